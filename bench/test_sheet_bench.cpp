/*
 * Times the writing of a test sheet for the largest "Question - Answer" study with every option
 * turned on. The table and settings are built once, outside the timing, and each iteration writes
 * the whole sheet again. The first lambda answers each call with the value it is given, so every
 * run sees the same input. The second lambda only counts progress reports.
 */
#include "quiz/test_sheet.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The largest "Question - Answer" study: 65,500 items with short texts.
TextTable LargeQuestionAnswerStudy()
{
    constexpr int Count = 65500;
    TextTable table(3, ColumnsForItems(Count));
    table.SetText(StudyHeader::row, StudyHeader::studyType, "Question - Answer");
    table.SetNumber(StudyHeader::row, StudyHeader::questionCount, Count);
    table.SetText(StudyHeader::row, StudyHeader::taskText, "Answer every question");
    for (int k = 1; k <= Count; ++k) {
        // Each text holds & or <, which have a special meaning in HTML, so all 131,000 texts carry
        // such characters.
        table.SetText(ItemRow::row, FieldIndex(k, ItemRow::firstText), "What is " + std::to_string(k) + " & more?");
        table.SetText(ItemRow::row, FieldIndex(k, ItemRow::secondText), "The answer <" + std::to_string(k) + ">");
    }
    return table;
}

void BM_TestSheetOfLargeStudy(benchmark::State& state)
{
    const TextTable table = LargeQuestionAnswerStudy();
    quiz::TestSheetSettings settings;
    // Every font in the settings gets the same face.
    for (quiz::SheetFont& font : settings.fonts)
        font = {"Times New Roman, 12, Bold Italic", 255};
    settings.includeAnswers = true;
    settings.includeCount = settings.includeType = true;
    const quiz::TestSheetTexts texts = quiz::CurrentTestSheetTexts();
    // Kept alive by DoNotOptimize after the loop, so the progress callback is not dropped.
    int reports = 0;
    for (auto _ : state) {
        const quiz::TestSheetResult sheet = quiz::WriteTestSheet(
                table, "Large", settings, texts, [](int maximum) { return maximum; }, {},
                [&reports](int, int) { ++reports; });
        benchmark::DoNotOptimize(sheet.html.data());
    }
    benchmark::DoNotOptimize(reports);
}
BENCHMARK(BM_TestSheetOfLargeStudy)->Unit(benchmark::kMillisecond);

}  // namespace
