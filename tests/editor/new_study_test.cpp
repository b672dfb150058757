// The new-study dialog: the checks of the name in their order, the type and
// target choice, Cancel, and the task window.
#include "editor_fixture.h"

#include "app/study_search.h"
#include "ui/library_texts.h"

#include <QTimer>
#include <QWidget>

namespace {

using quiz::QuestionKind;

// The name typed into the dialog, and the message it must cause; an empty message means the editor
// opens instead.
struct NameCase {
    const char* label;
    std::string typed;
    std::string message;  // the box shown; empty: the editor opens
};

class NewStudyNameTest : public EditorTest, public testing::WithParamInterface<NameCase> {};

TEST_P(NewStudyNameTest, RefusesWithItsMessageOrOpensTheEditor)
{
    const NameCase& c = GetParam();
    // Three existing studies are created: two under .qzm-style names and "Draft" with the ".mzq"
    // extension. The name check must catch all three.
    CopySample("sample_question_answer.qzm", "Capitals");
    CopySample("sample_cards.qzm", "Hidden");
    CopySample("sample_cards.qzm", "Draft", ".mzq");
    app::RefreshStudyList();
    // A search leaves only "Capitals" in the list; the other two must still be found.
    ui::SetFrontColor(app::SearchField, app::SearchTextColor);
    ui::SetText(app::SearchField, "Cap");
    app::FilterStudyList("Cap");
    ASSERT_EQ(Names(), std::vector<std::string>{"Capitals"});

    FillNewStudyDialog(c.typed, "Question - Answer");
    // An OK is queued only when a refusal box is expected. PressStart is told to expect the task
    // window only when the name is accepted.
    if (!c.message.empty()) requesters_.AnswerMessage(ui::MessageOk);
    PressStart(c.message.empty());

    if (c.message.empty()) {
        // The title shows "  Rivers " trimmed to "Rivers".
        EXPECT_EQ(ui::GetWindowTitle(editor::QuestionAnswerEditorWindow), "Question - Answer - Rivers");
        EXPECT_FALSE(ui::WindowVisible(app::MainWindow));
        EXPECT_FALSE(ui::WindowVisible(editor::NewStudyWindow));
        EXPECT_TRUE(requesters_.Messages().empty());
        return;
    }
    ASSERT_EQ(requesters_.Messages().size(), 1u);
    EXPECT_EQ(requesters_.Messages()[0].title, "OBS!");
    EXPECT_EQ(requesters_.Messages()[0].text, c.message);
    // On a refusal the dialog stays open, no editor opens, and the main window still exists.
    EXPECT_TRUE(ui::WindowVisible(editor::NewStudyWindow));
    EXPECT_EQ(editor::OpenEditorWindow(), -1);
    EXPECT_TRUE(ui::WindowExists(app::MainWindow));
}

const std::string BadCharacters = "A study name can't contain:\n\\ / : * ? < > | .\"";

// Names are compared without regard to case, and the message quotes the trimmed name as typed, for
// example " capitals " becomes 'capitals'. A name of blanks only counts as empty, and 300
// characters is too long.
INSTANTIATE_TEST_SUITE_P(
        Names, NewStudyNameTest,
        testing::Values(NameCase{"TrimmedAndFree", "  Rivers ", ""},
                        NameCase{"ListedOtherCase", " capitals ", "There is already a study with the name 'capitals'!"},
                        NameCase{"HiddenBySearch", "HIDDEN", "There is already a study with the name 'HIDDEN'!"},
                        NameCase{"ADraft", "draft", "There is already a study with the name 'draft'!"},
                        NameCase{"Empty", "", "You have to name the study!"},
                        NameCase{"BlanksOnly", "   ", "You have to name the study!"},
                        NameCase{"FullStop", "a.b", BadCharacters}, NameCase{"Slash", "a/b", BadCharacters},
                        NameCase{"QuestionMark", "x?y", BadCharacters},
                        NameCase{"TooLongForItsFile", std::string(300, 'n'),
                                 "The name is too long to be the name of a study!"}),
        [](const auto& info) { return std::string(info.param.label); });

// 251 characters is the longest name accepted. Both NewStudyNameProblem and IsValidStudyName
// refuse 252.
TEST(NewStudyNameProblemTest, TheLongestNameThatFitsItsFileIsAccepted)
{
    EXPECT_EQ(editor::NewStudyNameProblem(std::string(251, 'n'), {}), "");
    EXPECT_NE(editor::NewStudyNameProblem(std::string(252, 'n'), {}), "");
    // Rename and convert refuse it too.
    EXPECT_FALSE(app::IsValidStudyName(std::string(252, 'n')));
    EXPECT_TRUE(app::IsValidStudyName(std::string(251, 'n')));
}

// The target row appears for Term - Definition, defaulting to "The definition". Switching to Cards
// hides it and shrinks the window from 150 to 110 pixels, so the bottom button moves from y 125 to
// y 85.
TEST_F(EditorTest, TheTargetRowFollowsTheTypeAndDecidesTheKind)
{
    FillNewStudyDialog("Words", "Term - Definition");
    EXPECT_TRUE(ui::ControlVisible(editor::StudyTargetCombo));
    EXPECT_EQ(ui::GetText(editor::StudyTargetCombo), "The definition");
    EXPECT_EQ(ui::WindowHeight(editor::NewStudyWindow), 150);
    EXPECT_EQ(ui::ControlY(editor::NewStudyStartButton), 125);

    ui::SetState(editor::StudyTypeCombo, 1);  // Cards
    Send({ui::ControlEvent, editor::NewStudyWindow, editor::StudyTypeCombo, ui::ChangeDetail});
    EXPECT_FALSE(ui::ControlVisible(editor::StudyTargetCombo));
    EXPECT_FALSE(ui::ControlVisible(editor::StudyTargetLabel));
    EXPECT_EQ(ui::WindowHeight(editor::NewStudyWindow), 110);
    EXPECT_EQ(ui::ControlY(editor::NewStudyCancelButton), 85);

    // Entry 8 of the type list is Term - Definition; target 0 makes KnowDefinition and target 1
    // makes KnowTerm. Entry 4, List, makes ListOrder or ListWords in the same way.
    const int termEntry = 8;
    EXPECT_EQ(editor::NewStudyKind(termEntry, 0), QuestionKind::KnowDefinition);
    EXPECT_EQ(editor::NewStudyKind(termEntry, 1), QuestionKind::KnowTerm);
    EXPECT_EQ(editor::NewStudyKind(4, 0), QuestionKind::ListOrder);
    EXPECT_EQ(editor::NewStudyKind(4, 1), QuestionKind::ListWords);
}

// Each study type is made by one entry (and target) of the dialog.
TEST_F(EditorTest, EveryStudyTypeHasOneEntryOfTheTypeList)
{
    FillNewStudyDialog("Words", "List");
    const std::vector<std::string> entries = {"All types",
                                              "Cards",
                                              "Equals",
                                              "Fill in the blank",
                                              "List",
                                              "Matching",
                                              "Multiple Choice",
                                              "Question - Answer",
                                              "Term - Definition",
                                              "Test",
                                              "True/False"};
    ASSERT_EQ(ui::CountItems(editor::StudyTypeCombo), static_cast<int>(entries.size()));
    for (int e = 0; e < static_cast<int>(entries.size()); ++e)
        EXPECT_EQ(ui::GetItemText(editor::StudyTypeCombo, e), entries[static_cast<std::size_t>(e)]);
    ASSERT_EQ(ui::CountItems(editor::StudyTargetCombo), 2);
    EXPECT_EQ(ui::GetItemText(editor::StudyTargetCombo, 0), "The order");
    EXPECT_EQ(ui::GetItemText(editor::StudyTargetCombo, 1), "The words");

    std::vector<QuestionKind> made;
    // Each entry yields one kind per target, or one kind with target -1 when it has no targets.
    // The sorted result must equal the kinds of study type codes 0 to StudyTypeCount-1, so no type
    // is missing or made twice. This comparison also needs those codes' kinds to already be in
    // ascending order.
    for (int e = 0; e < static_cast<int>(entries.size()); ++e) {
        const int targets = static_cast<int>(editor::NewStudyTargets(e).size());
        for (int t = 0; t < std::max(targets, 1); ++t)
            made.push_back(editor::NewStudyKind(e, targets > 0 ? t : -1));
    }
    std::vector<QuestionKind> everyType;
    for (int code = 0; code < StudyTypeCount; ++code)
        everyType.push_back(quiz::KindOf(static_cast<StudyType>(code)));
    std::sort(made.begin(), made.end());
    EXPECT_EQ(made, everyType);
}

TEST_F(EditorTest, KnowTermOpensTheTermEditorWithItsCaptionAfterTheTask)
{
    // The third argument picks target 1, Know term. PressStart answers the task window with
    // Continue.
    FillNewStudyDialog("Words", "Term - Definition", 1);
    PressStart(true, editor::TaskContinueButton);
    EXPECT_EQ(ui::GetWindowTitle(editor::TermDefinitionEditorWindow), "Term/Definition - Know term - Words");
    EXPECT_EQ(editor::OpenEditor().kind, QuestionKind::KnowTerm);
    EXPECT_FALSE(ui::WindowExists(editor::TaskWindow));
    // The term editor opens with the focus on the definition field, with Upload image offered and
    // View image not.
    EXPECT_EQ(ui::FocusedControlIn(editor::TermDefinitionEditorWindow), editor::DefinitionField);
    EXPECT_TRUE(ui::MenuEntryEnabled(editor::EditorMenu, editor::MenuUploadImage));
    EXPECT_FALSE(ui::MenuEntryEnabled(editor::EditorMenu, editor::MenuViewImage));
}

TEST_F(EditorTest, CardsOpenWithoutTheTaskWindow)
{
    FillNewStudyDialog("Deck", "Cards");
    // false, because Cards opens its editor with no task window.
    PressStart(false);
    EXPECT_EQ(ui::GetWindowTitle(editor::CardsEditorWindow), "Cards - Deck");
    EXPECT_EQ(ui::GetText(editor::CardTotalLabel), "Total cards: 0");
}

TEST_F(EditorTest, MixedTypesOpenTheirEditorWithoutATaskWindow)
{
    FillNewStudyDialog("Mixed", "All types");
    PressStart(false);
    EXPECT_EQ(editor::OpenEditorWindow(), editor::AllTypesEditorWindow);
    EXPECT_FALSE(ui::WindowVisible(app::MainWindow));
    EXPECT_FALSE(ui::WindowVisible(editor::NewStudyWindow));
}

TEST_F(EditorTest, CancelClosesTheDialogAndEnablesTheMainWindow)
{
    FillNewStudyDialog("Words", "Cards");
    // The dialog disables the main window while it is open; closing it enables the main window
    // again.
    EXPECT_FALSE(ui::WindowEnabled(app::MainWindow));
    Send(Menu(editor::NewStudyWindow, editor::NewStudyCancelButton));  // Escape
    EXPECT_FALSE(ui::WindowExists(editor::NewStudyWindow));
    EXPECT_TRUE(ui::WindowEnabled(app::MainWindow));
}

TEST_F(EditorTest, TheWindowManagersCloseBoxCancelsTheDialogAndSkipsTheTask)
{
    // What the window manager does when its close box is clicked.
    const auto closeBox = [](int window) { static_cast<QWidget*>(ui::WindowWidgetForTest(window))->close(); };
    FillNewStudyDialog("Words", "Cards");
    closeBox(editor::NewStudyWindow);
    RunPendingPasses();
    EXPECT_FALSE(ui::WindowExists(editor::NewStudyWindow));
    EXPECT_TRUE(ui::WindowEnabled(app::MainWindow));

    // The zero-delay timer fires only once AskTaskDescription is waiting below. It types into the
    // field and then closes the window, so the typed text must be dropped and "" returned.
    QTimer::singleShot(0, [&closeBox] {
        ui::SetText(editor::TaskDescriptionField, "typed, then left");
        closeBox(editor::TaskWindow);
    });
    EXPECT_EQ(editor::AskTaskDescription("Name the capital"), "");
    EXPECT_FALSE(ui::WindowExists(editor::TaskWindow));
}

TEST_F(EditorTest, TheTaskWindowTakesTheFieldOnContinueAndNothingOnSkip)
{
    // The scripted events are delivered while AskTaskDescription waits. Continue with the field
    // untouched returns the text that was passed in.
    ui::ScriptEvents({{ui::MenuEvent, editor::TaskWindow, editor::TaskContinueButton}});
    EXPECT_EQ(editor::AskTaskDescription("Name the capital"), "Name the capital");
    // The click on the main window's New study button comes first and must be dropped while the
    // task window waits; Skip then returns "".
    ui::ScriptEvents({{ui::ControlEvent, app::MainWindow, app::NewStudyButton, ui::ClickDetail},
                      {ui::ControlEvent, editor::TaskWindow, editor::TaskSkipButton, ui::ClickDetail}});
    EXPECT_EQ(editor::AskTaskDescription("Name the capital"), "");
    // Zero left means both scripted events were used, the dropped click included.
    EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
    EXPECT_FALSE(ui::WindowExists(editor::TaskWindow));
    EXPECT_FALSE(ui::WindowExists(editor::NewStudyWindow));  // the other window's click was dropped
}

}  // namespace
