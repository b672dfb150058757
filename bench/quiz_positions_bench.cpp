// The start of a run of the largest mixed study: its question order, and the
// search for the first unanswered question over every position.
#include <benchmark/benchmark.h>

#include <random>

#include "quiz/positions.h"
#include "quiz/question_order.h"
#include "quiz/unanswered.h"

namespace {

// 255 sections of 250 questions, the types taking turns, every question
// answered but the very last, so the search examines every position.
const TextTable& LargestMixedStudy()
{
    static const TextTable table = [] {
        constexpr int Sections = 255;
        constexpr int Items = MaxSectionItems;
        const QuestionType types[] = {QuestionType::Equals,        QuestionType::Matching,
                                      QuestionType::ListKnowOrder, QuestionType::TrueFalse,
                                      QuestionType::ListKnowWords, QuestionType::FillInTheBlank};
        TextTable t(Sections + 2, SectionColumns);
        t.SetText(StudyHeader::row, StudyHeader::studyType, StudyTypeName(StudyType::AllTypes));
        t.SetNumber(StudyHeader::row, StudyHeader::sectionCount, Sections);
        for (int s = 1; s <= Sections; ++s) {
            const int row = s + 1;
            const QuestionType type = types[(s - 1) % 6];
            t.SetText(row, Section::questionType, QuestionTypeName(type));
            t.SetNumber(row, Section::questionCount, Items);
            if (type == QuestionType::FillInTheBlank) t.SetNumber(row, Section::sentenceCount, Items);
            const bool entry = type == QuestionType::Matching || type == QuestionType::ListKnowOrder;
            for (int k = 1; k <= Items; ++k)
                t.SetText(row, FieldIndex(k, ItemRow::givenAnswer), entry ? "0" : "a\n");
        }
        t.SetText(Sections + 1, FieldIndex(Items, ItemRow::givenAnswer), "\n");
        return t;
    }();
    return table;
}

void BM_BuildShuffledOrderOfLargestStudy(benchmark::State& state)
{
    const TextTable& table = LargestMixedStudy();
    std::mt19937 engine(7);
    const RandomSource random = [&](int maximum) { return std::uniform_int_distribution<int>(0, maximum)(engine); };
    for (auto _ : state)
        benchmark::DoNotOptimize(quiz::BuildQuestionOrder(table, true, random));
    state.SetItemsProcessed(state.iterations() * quiz::RunQuestionCount(table));
}
BENCHMARK(BM_BuildShuffledOrderOfLargestStudy)->Unit(benchmark::kMillisecond);

void BM_FirstUnansweredOfLargestStudy(benchmark::State& state)
{
    const TextTable& table = LargestMixedStudy();
    const int count = static_cast<int>(quiz::RunQuestionCount(table));
    std::mt19937 engine(7);
    const RandomSource random = [&](int maximum) { return std::uniform_int_distribution<int>(0, maximum)(engine); };
    const quiz::QuestionOrder order = quiz::BuildQuestionOrder(table, false, random);
    for (auto _ : state) {
        // Locating the order's questions and taking the saved answers into
        // the run's record are part of starting a run that may not go back.
        const quiz::RunPositions run(table, order);
        const quiz::RunAnswers answers = quiz::RunAnswers::AtStart(table, false, true);
        benchmark::DoNotOptimize(quiz::FirstUnanswered(run, answers));
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FirstUnansweredOfLargestStudy)->Unit(benchmark::kMillisecond);

}  // namespace
