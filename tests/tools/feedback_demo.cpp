// Opens the answer status window or the overview of answers with sample
// values, over a stand-in study window, so that they can be looked at as a
// user sees them (e.g. with a screenshot tool).
//
//   feedback-demo right|wrong|long|items|overview|overview-single [LANGUAGE]
//
// LANGUAGE is 0 (English, the default) or 1 (Danish).
#include "app/builtin_pictures.h"
#include "app/window_numbers.h"
#include "feedback/answer_overview.h"
#include "feedback/answer_status.h"
#include "quiz/positions.h"
#include "studyfile/study_table.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/language.h"
#include "ui/windows.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// These are joined around "cat" and "mat" in the Fill in the blank sentence below and are used as
// they stand.
const std::string Open = "/[\\\"";
const std::string Close = "\"/]\\";

// FieldIndex turns an item number and one of its fields into the table column of that question
// row.
void SetItem(TextTable& table, int row, int item, int field, const std::string& text)
{
    table.SetText(row, FieldIndex(item, field), text);
}

// An "All types" study: a Multiple Choice section, a True/False section of
// two, a Fill in the blank section, an Essay, a section without a type and a
// Question - Answer section of three.
TextTable SampleStudy()
{
    // Section s is written to row s + 1, so sections 1 to 6 fill rows 2 to 7 of the eight rows.
    TextTable table(8, SectionColumns);
    table.SetText(StudyHeader::row, StudyHeader::studyType, "All types");
    table.SetNumber(StudyHeader::row, StudyHeader::sectionCount, 6);
    const auto section = [&](int s, const char* type, int count) {
        table.SetText(s + 1, Section::questionType, type);
        table.SetNumber(s + 1, Section::questionCount, count);
    };
    section(1, "Multiple Choice", 1);
    table.SetText(2, Section::questionText, "Which of these cities are capitals of a European country?");
    table.SetNumber(2, Section::choiceCount, 3);
    SetItem(table, 2, 1, QuestionRow::choiceText, "Oslo");
    SetItem(table, 2, 2, QuestionRow::choiceText, "Sydney");
    SetItem(table, 2, 3, QuestionRow::choiceText, "Rome");
    table.SetText(2, Section::givenAnswer, "5");
    section(2, "True/False", 2);
    SetItem(table, 3, 1, ItemRow::firstText, "Water boils at 100 degrees at sea level.");
    SetItem(table, 3, 1, ItemRow::givenAnswer, "1");
    SetItem(table, 3, 2, ItemRow::firstText, "The moon is larger than the earth.");
    SetItem(table, 3, 2, ItemRow::givenAnswer, "2");
    section(3, "Fill in the blank", 2);
    table.SetNumber(4, Section::sentenceCount, 1);
    SetItem(table, 4, 1, ItemRow::firstText,
            "The " + Open + "cat" + Close + " sat on the " + Open + "mat" + Close + " and looked out of the window.");
    SetItem(table, 4, 1, ItemRow::givenAnswer, "cat\n\n");
    section(4, "Essay", 1);
    table.SetText(5, Section::taskText,
                  "Write about the weather of the last week: the rain, the wind, the sun and what you did when the "
                  "sky cleared up again in the afternoon, and how the evenings were, and the nights, and whether "
                  "you slept well.");
    table.SetText(5, Section::givenAnswer, "It rained.\nThen it stopped.");
    table.SetText(6, Section::questionType, "None");
    table.SetNumber(6, Section::questionCount, 1);
    // Its question count of 3 brings the total over all sections to 1 + 2 + 2 + 1 + 1 + 3 = 10,
    // which matches the ten entries of the question order used for the overview.
    section(6, "Question - Answer", 3);
    SetItem(table, 7, 1, ItemRow::firstText, "What is the capital of France?");
    SetItem(table, 7, 1, ItemRow::givenAnswer, "Paris");
    SetItem(table, 7, 2, ItemRow::firstText, "What is the largest planet?");
    SetItem(table, 7, 3, ItemRow::firstText, "Who wrote the play about the prince of Denmark?");
    SetItem(table, 7, 3, ItemRow::givenAnswer, "Shakespeare");
    return table;
}

}  // namespace

int main(int argc, char** argv)
{
    // The first argument picks the window, "right" by default; atoi turns a language argument that
    // is not a number into 0, which is English.
    const std::string what = argc > 1 ? argv[1] : "right";
    ui::gLanguage = argc > 2 ? std::atoi(argv[2]) : 0;
    // The application must be started before the built-in pictures are decoded and any window is
    // opened.
    if (!ui::StartApplication(argc, argv)) return 1;
    app::DecodeBuiltInPictures();
    // A study window with a question label and a typed answer field, opened so that the feedback
    // window appears over it.
    ui::OpenWindow(app::StudyWindow, 120, 80, 640, 480, "Study - sample", ui::WindowTitleBar | ui::WindowCloseBox);
    ui::MakeLabel(app::StudyWindow, 300, 20, 20, 600, 20, "What is the capital of France?");
    ui::MakeTextField(app::StudyWindow, 311, 20, 50, 300, 20, "paris");

    feedback::AnswerStatusRequest request;
    // Sample position, question count and counts shown by the status window; the items case
    // changes the position to 3.
    request.position = 7;
    request.questionCount = 12;
    request.counts = {4, 2};
    if (what == "right") {
        request.judged.single = quiz::AnswerJudgement{true, "Paris", "Paris"};
    } else if (what == "wrong") {
        // The two answer texts differ only in capitalisation.
        request.judged.single = quiz::AnswerJudgement{false, "paris", "Paris"};
    } else if (what == "long") {
        // Thirty copies of a 27-character phrase give an answer of 810 characters, for a look at
        // how a long answer is laid out.
        std::string given;
        for (int i = 0; i < 30; ++i)
            given += "a long answer that goes on ";
        request.judged.single = quiz::AnswerJudgement{false, given, "short"};
    } else if (what == "items") {
        // A Matching judgement with four rows, the third judged wrong and the fourth long enough
        // to need a second line; it is set in place of a single judgement.
        feedback::JudgedItems items{quiz::QuestionKind::Matching, {}};
        items.rows = {{true, "1. - Paris", "1. Paris"},
                      {true, "2. - Berlin", "2. Berlin"},
                      {false, "3. - Oslo", "3. Stockholm"},
                      {true, "4. - A city whose name is long enough to need a second line in this pane",
                       "4. A city whose name is long enough to need a second line in this pane"}};
        request.judged.items = std::move(items);
        request.position = 3;
    } else if (what == "overview" || what == "overview-single") {
        const TextTable table = SampleStudy();
        const quiz::RunPositions run(table, quiz::QuestionOrder{0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
        // The overview returns before the status window is shown; an empty result is printed as 0.
        const std::optional<int> back =
                feedback::ShowAnswerOverview({.run = run, .singleColumn = what == "overview-single"});
        std::printf("%d\n", back.value_or(0));
        return 0;
    } else {
        // An unknown window name exits with code 2 before any feedback window is shown.
        std::fprintf(stderr, "unknown window %s\n", what.c_str());
        return 2;
    }
    // Shows the status window for the chosen case and prints the right and wrong counts it
    // returns.
    const feedback::RunCounts counts = feedback::ShowAnswerStatus(request);
    std::printf("%d %d\n", counts.right, counts.wrong);
    return 0;
}
