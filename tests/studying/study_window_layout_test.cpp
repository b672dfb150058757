// The study window's controls and keys as the run decides them: for a run of
// every study type, with none, some or all of the options that add a control.
#include "studying/run_state.h"
#include "studying/study_numbers.h"
#include "studying/study_window.h"
#include "ui/menus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace {

using namespace studying;

using Keys = std::vector<std::pair<int, int>>;  // key, number

// One expected study window: the control numbers, the shortcut pairs and the minimum width. The
// minimum height is not stored because ExpectWindow requires 200 for every study type.
struct Window {
    std::vector<int> controls;  // in the order they are made
    Keys keys;
    int minimumWidth;
};

// Shortcut chords used by several expected windows. The picture key Ctrl+F appears only in
// CardWindow, so it is built inline there.
const int CtrlG = ui::Ctrl(ui::KeyLetter('G'));
const int CtrlS = ui::Ctrl(ui::KeyLetter('S'));
const int CtrlLeft = ui::Ctrl(ui::KeyLeft);
const int CtrlRight = ui::Ctrl(ui::KeyRight);

// Cards: one side of a card, the picture button, Flip and Cancel whatever the options.
const Window CardWindow{{GotoLabel, GotoField, GotoCountLabel, QuestionArea, CardTextLabel, ShowImageButton, FlipButton,
                         ButtonSeparatorLine, QuitButton, PreviousButton, NextButton, FinishButton},
                        {{CtrlG, KeyFocusGotoField},
                         {ui::KeyLetter('F'), FlipButton},
                         {ui::Ctrl(ui::KeyLetter('F')), ShowImageButton},
                         {CtrlLeft, PreviousButton},
                         {CtrlRight, NextButton}},
                        191};

// A study of one question a page.
const Window PagedWindow{{GotoLabel, GotoField, GotoCountLabel, ButtonSeparatorLine, PreviousButton, NextButton,
                          FinishButton, TaskSeparatorLine, TaskCaptionLabel, TaskField, QuestionSeparatorLine},
                         {{CtrlG, KeyFocusGotoField}, {CtrlLeft, PreviousButton}, {CtrlRight, NextButton}},
                         300};
// Same as PagedWindow plus SaveAnswerButton and HintButton ahead of the go-to controls, and
// QuitButton just before PreviousButton. Its shortcut Ctrl+S comes before Ctrl+G, so the order of
// both lists matters.
const Window PagedWindowWithAll{
        {SaveAnswerButton, HintButton, GotoLabel, GotoField, GotoCountLabel, ButtonSeparatorLine, QuitButton,
         PreviousButton, NextButton, FinishButton, TaskSeparatorLine, TaskCaptionLabel, TaskField,
         QuestionSeparatorLine},
        {{CtrlS, SaveAnswerButton}, {CtrlG, KeyFocusGotoField}, {CtrlLeft, PreviousButton}, {CtrlRight, NextButton}},
        300};

// A "Test": the question's points beside the task.
const Window TestWindow{
        {GotoLabel, GotoField, GotoCountLabel, ButtonSeparatorLine, PreviousButton, NextButton, FinishButton,
         TaskSeparatorLine, TaskCaptionLabel, TaskField, QuestionPointsLabel, QuestionSeparatorLine},
        {{CtrlG, KeyFocusGotoField}, {CtrlLeft, PreviousButton}, {CtrlRight, NextButton}},
        300};
// The Test window gains the same three option controls and Ctrl+S as PagedWindowWithAll.
// QuestionPointsLabel stays between TaskField and QuestionSeparatorLine.
const Window TestWindowWithAll{
        {SaveAnswerButton, HintButton, GotoLabel, GotoField, GotoCountLabel, ButtonSeparatorLine, QuitButton,
         PreviousButton, NextButton, FinishButton, TaskSeparatorLine, TaskCaptionLabel, TaskField, QuestionPointsLabel,
         QuestionSeparatorLine},
        {{CtrlS, SaveAnswerButton}, {CtrlG, KeyFocusGotoField}, {CtrlLeft, PreviousButton}, {CtrlRight, NextButton}},
        300};

// A study of one page: no go-to field, no Previous and Next.
const Window OnePageWindow{
        {ButtonSeparatorLine, FinishButton, TaskSeparatorLine, TaskCaptionLabel, TaskField, QuestionSeparatorLine},
        {},
        300};
// Ctrl+S is the only shortcut because a one-page study has no go-to field and no paging keys.
const Window OnePageWindowWithAll{{SaveAnswerButton, HintButton, ButtonSeparatorLine, QuitButton, FinishButton,
                                   TaskSeparatorLine, TaskCaptionLabel, TaskField, QuestionSeparatorLine},
                                  {{CtrlS, SaveAnswerButton}},
                                  300};

// Every flag left at its default, so no option control should appear.
constexpr RunOptions NoOptions{};
// Sets exactly the three flags that add a control. The second test shows which control each flag
// adds: ableToQuit adds QuitButton, saveLatestAnswers adds SaveAnswerButton, and ableToShowAnswer
// adds HintButton.
constexpr RunOptions AllOptions{.ableToQuit = true, .saveLatestAnswers = true, .ableToShowAnswer = true};

// Every case gets the same name and question count, so only the study type and the options differ
// between the expected windows.
RunState RunOf(StudyType type, const RunOptions& options)
{
    RunState run;
    run.studyName = "Name";
    run.studyType = type;
    run.options = options;
    run.questionCount = 7;
    return run;
}

// Reduces the layout to the same shape as Window so that a mismatch prints whole vectors. The
// order of controls and shortcuts is therefore checked, not just which ones are present.
void ExpectWindow(const RunState& run, const Window& expected)
{
    const app::WindowLayout layout = StudyWindowLayout(run);
    std::vector<int> controls;
    for (const app::ControlLayout& control : layout.controls)
        controls.push_back(control.number);
    EXPECT_EQ(controls, expected.controls);
    Keys keys;
    for (const app::Shortcut& shortcut : layout.shortcuts)
        keys.emplace_back(shortcut.key, shortcut.number);
    EXPECT_EQ(keys, expected.keys);
    EXPECT_EQ(layout.minimumWidth, expected.minimumWidth);
    // Every study type shares this minimum height, whatever its minimum width (191 for cards, 300
    // otherwise).
    EXPECT_EQ(layout.minimumHeight, 200);
}

TEST(StudyWindowLayout, EveryStudyTypeGetsItsControlsWithAndWithoutTheOptions)
{
    // The members are references to the namespace-level constants. Cards point both members at
    // CardWindow because the options change nothing for them.
    const struct {
        StudyType type;
        const Window& plain;
        const Window& withAll;
    } cases[] = {
            {StudyType::MultipleChoice, PagedWindow, PagedWindowWithAll},
            {StudyType::Equals, PagedWindow, PagedWindowWithAll},
            {StudyType::TrueFalse, PagedWindow, PagedWindowWithAll},
            {StudyType::QuestionAnswer, PagedWindow, PagedWindowWithAll},
            {StudyType::Cards, CardWindow, CardWindow},
            {StudyType::Matching, OnePageWindow, OnePageWindowWithAll},
            {StudyType::FillInTheBlank, PagedWindow, PagedWindowWithAll},
            {StudyType::ListOrder, OnePageWindow, OnePageWindowWithAll},
            {StudyType::ListWords, OnePageWindow, OnePageWindowWithAll},
            {StudyType::KnowDefinition, PagedWindow, PagedWindowWithAll},
            {StudyType::KnowTerm, PagedWindow, PagedWindowWithAll},
            {StudyType::AllTypes, PagedWindow, PagedWindowWithAll},
            {StudyType::Test, TestWindow, TestWindowWithAll},
    };
    // Ties the table to the number of study types, so adding a type fails to compile until it gets
    // a row here.
    static_assert(std::size(cases) == StudyTypeCount);
    for (const auto& c : cases) {
        // The nested traces name the study type and the option set in each failure message.
        SCOPED_TRACE(StudyTypeName(c.type));
        {
            SCOPED_TRACE("no options");
            ExpectWindow(RunOf(c.type, NoOptions), c.plain);
        }
        {
            SCOPED_TRACE("every option");
            ExpectWindow(RunOf(c.type, AllOptions), c.withAll);
        }
    }
}

// Each option adds its own control alone; a study of cards keeps and hints
// nothing, and has Cancel without asking.
TEST(StudyWindowLayout, EachOptionAddsOnlyItsControl)
{
    // Derives an expected window by removing the given controls and every shortcut whose target is
    // one of them. For example, PagedWindowWithAll without HintButton and QuitButton keeps all
    // four shortcuts, because none of them targets either button.
    const auto without = [](const Window& window, std::initializer_list<int> gone) {
        Window w = window;
        for (const int number : gone)
            std::erase(w.controls, number);
        // Matches on the pair's second member, the target number, not the key chord.
        std::erase_if(w.keys, [&](const std::pair<int, int>& key) {
            return std::find(gone.begin(), gone.end(), key.second) != gone.end();
        });
        return w;
    };
    // Holds the expected Window by value because `without` returns a new window rather than one of
    // the constants.
    const struct {
        const char* name;
        StudyType type;
        RunOptions options;
        Window expected;
    } cases[] = {
            {"Save",
             StudyType::QuestionAnswer,
             {.saveLatestAnswers = true},
             without(PagedWindowWithAll, {HintButton, QuitButton})},
            {"Hint",
             StudyType::QuestionAnswer,
             {.ableToShowAnswer = true},
             without(PagedWindowWithAll, {SaveAnswerButton, QuitButton})},
            {"Cancel",
             StudyType::QuestionAnswer,
             {.ableToQuit = true},
             without(PagedWindowWithAll, {SaveAnswerButton, HintButton})},
            {"cards kept", StudyType::Cards, {.saveLatestAnswers = true}, CardWindow},
            {"cards hinted", StudyType::Cards, {.ableToShowAnswer = true}, CardWindow},
            {"cards left", StudyType::Cards, {.ableToQuit = true}, CardWindow},
    };
    // Each case sets a single option, so a control that appears beyond the expected one fails that
    // case alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectWindow(RunOf(c.type, c.options), c.expected);
    }
}

}  // namespace
