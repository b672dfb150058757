// Numbered labels, the Matching model and the Matching editor headless.
#include "editor_fixture.h"

#include "editor/matching_editor.h"
#include "editor/matching_model.h"
#include "editor/numbered_labels.h"
#include "ui/control_text.h"

namespace {

using editor::Matching;
using editor::MatchingModel;
using quiz::QuestionKind;

// These are the style values given to the label functions and the model; the cases below show 0
// giving letter labels ("A.") and 1 giving number labels ("1.").
constexpr int Letters = 0;
constexpr int Numbers = 1;

// --- Labels.

struct LabelCase {
    // Positions count from 1: position 1 is "A." in letters and "1." in numbers.
    int position;
    std::string letters;
    std::string numbers;
};

class LabelTest : public testing::TestWithParam<LabelCase> {};

TEST_P(LabelTest, ByPositionAndAcrossAStyleSwitch)
{
    const LabelCase& c = GetParam();
    // Only the last entry of the sequence PositionLabels returns is checked, as the label for that
    // position.
    EXPECT_EQ(editor::PositionLabels(c.position, Letters).back(), c.letters);
    EXPECT_EQ(editor::PositionLabels(c.position, Numbers).back(), c.numbers);
    // Converting in both directions checks that a label round-trips between the two styles.
    EXPECT_EQ(editor::LabelInStyle(c.letters, Numbers), c.numbers);
    EXPECT_EQ(editor::LabelInStyle(c.numbers, Letters), c.letters);
    // Choosing the style in force relabels nothing.
    EXPECT_FALSE(editor::StyleSwitchRelabels(c.letters, Letters));
    // A switch counts as relabelling only when the chosen style differs from the one the label is
    // written in.
    EXPECT_TRUE(editor::StyleSwitchRelabels(c.letters, Numbers));
    EXPECT_FALSE(editor::StyleSwitchRelabels(c.numbers, Numbers));
}

// Positions 26 and 27 cover the step past the last single letter. The cases give 27 as "AA." and
// 53 as "AAA.", so the letter is repeated rather than counted like a base-26 number.
INSTANTIATE_TEST_SUITE_P(Positions, LabelTest,
                         testing::Values(LabelCase{1, "A.", "1."}, LabelCase{26, "Z.", "26."},
                                         LabelCase{27, "AA.", "27."}, LabelCase{53, "AAA.", "53."}));

// --- The model.

MatchingModel Capitals()
{
    MatchingModel m;
    m.style = Letters;
    m.choices = {"Paris", "Rome", "Oslo"};
    // Matchings point at choices by label: "B." is Rome and "C." is Oslo, which leaves Paris
    // unused.
    m.matchings = {{"B.", "Italy"}, {"C.", "Norway"}};
    return m;
}

TEST(MatchingModelTest, DeletingAChoiceTakesItsMatchingsAndMovesTheLaterLabelsDown)
{
    MatchingModel m = Capitals();
    EXPECT_TRUE(m.ChoiceInUse(1));
    // Deleting Rome drops the Italy matching that used it. Oslo moves from third to second place,
    // so the Norway matching's label follows it from "C." to "B.".
    m.DeleteChoice(1);
    EXPECT_EQ(m.choices, (std::vector<std::string>{"Paris", "Oslo"}));
    EXPECT_EQ(m.matchings, (std::vector<Matching>{{"B.", "Norway"}}));

    // An unused choice deleted still moves the matchings after it.
    MatchingModel unused = Capitals();
    // With only Oslo's matching left, Rome is unused, but the label after it must still shift.
    unused.matchings = {{"C.", "Norway"}};
    EXPECT_FALSE(unused.ChoiceInUse(1));
    unused.DeleteChoice(1);
    EXPECT_EQ(unused.matchings, (std::vector<Matching>{{"B.", "Norway"}}));
}

TEST(MatchingModelTest, AStyleSwitchRelabelsTheMatchingsOnceAndDanglingLabelsAreFound)
{
    MatchingModel m = Capitals();
    // Switching from letters to numbers rewrites each label by its position: "B." becomes "2." and
    // "C." becomes "3.".
    m.SetStyle(Numbers);
    EXPECT_EQ(m.matchings, (std::vector<Matching>{{"2.", "Italy"}, {"3.", "Norway"}}));
    // Choosing the style already in force must leave the labels untouched rather than convert them
    // a second time.
    m.SetStyle(Numbers);
    EXPECT_EQ(m.matchings[0].label, "2.");
    m.SetStyle(Letters);
    EXPECT_EQ(m.matchings[1].label, "C.");

    EXPECT_EQ(editor::CheckMatchings(m), editor::MatchingsCheck::Ok);
    // "E." names a fifth choice while only three exist, so the matching at index 2 is the dangling
    // one.
    m.matchings.push_back({"E.", "Spain"});
    EXPECT_EQ(m.DanglingMatchings(), std::vector<int>{2});
    EXPECT_EQ(editor::CheckMatchings(m), editor::MatchingsCheck::Dangling);
    // A model with no choices and no matchings reports Empty.
    EXPECT_EQ(editor::CheckMatchings(MatchingModel{}), editor::MatchingsCheck::Empty);
}

// --- The window.

class MatchingEditorTest : public EditorTest {
protected:
    // Each test gets a fresh Matching editor for the study "Capitals", which Finish writes as
    // Capitals.qzm.
    void SetUp() override
    {
        EditorTest::SetUp();
        OpenNewEditor(QuestionKind::Matching, "Capitals");
    }
    // The add and delete keys arrive as menu events to the matching editor window.
    static void Key(int number) { Send(Menu(editor::MatchingEditorWindow, number)); }
    static void Press(int number) { Send(Click(editor::MatchingEditorWindow, number)); }
    // Focus decides which list the add key adds to, so the field is filled and focused before the
    // key is sent.
    static void AddChoice(const std::string& text)
    {
        ui::SetText(editor::MatchChoiceField, text);
        ui::SetFocus(editor::MatchChoiceField);
        Key(editor::KeyAddMatchItem);
    }
    static void AddMatching(int combo, const std::string& text)
    {
        // The combo's state is the index of the chosen choice label, 0 for the first.
        ui::SetState(editor::MatchChoiceCombo, combo);
        ui::SetText(editor::MatchField, text);
        ui::SetFocus(editor::MatchField);
        Key(editor::KeyAddMatchItem);
    }
    // Letters, Paris Rome Oslo, Italy -> B., Norway -> C.
    void WriteCapitals()
    {
        // Letters are chosen first, because a new editor starts in number style.
        Press(editor::MatchLettersOption);
        for (const char* c : {"Paris", "Rome", "Oslo"})
            AddChoice(c);
        AddMatching(1, "Italy");
        AddMatching(2, "Norway");
    }
};

TEST_F(MatchingEditorTest, ReturnFollowsTheFocusAndTheMatchingControlsWaitForAChoice)
{
    // A new editor starts in number style, and the matching field and its Add button stay disabled
    // until a choice exists.
    EXPECT_EQ(ui::GetState(editor::MatchNumbersOption), 1);
    EXPECT_FALSE(ui::ControlEnabled(editor::MatchField));
    EXPECT_FALSE(ui::ControlEnabled(editor::MatchAddButton));

    // No choice yet: a matching is not added, but its empty field is told.
    ui::SetText(editor::MatchField, "Italy");
    // AddMatching is called directly, since the disabled controls cannot be used. With text but no
    // choice it adds nothing and shows no message, because only one message text is recorded
    // below.
    editor::AddMatching();
    EXPECT_EQ(ui::CountItems(editor::MatchList), 0);
    // The queued Ok answers the message raised by the next call, which finds the matching field
    // empty.
    requesters_.AnswerMessage(ui::MessageOk);
    ui::SetText(editor::MatchField, "");
    editor::AddMatching();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"The following observations has occured:\n\n"
                                                       "  - The Matching box is empty"});

    // Elsewhere Return does nothing.
    ui::SetText(editor::MatchChoiceField, "Paris");
    ui::SetFocus(editor::MatchList);
    // With focus on the matching list, the add key adds no choice even though the choice field
    // holds text.
    Key(editor::KeyAddMatchItem);
    EXPECT_EQ(ui::CountItems(editor::MatchChoiceList), 0);

    AddChoice("Paris");
    // In number style the first choice is labelled "1.", and the combo selects it.
    EXPECT_EQ(ui::GetItemText(editor::MatchChoiceList, 0, 0), "1.");
    EXPECT_TRUE(ui::ControlEnabled(editor::MatchField));
    EXPECT_EQ(ui::GetText(editor::MatchChoiceCombo), "1.");
    EXPECT_EQ(ui::FocusedControl(), editor::MatchChoiceField);
    // After each add, focus stays in the field that was used, so Return can add again at once.
    AddMatching(0, "France");
    EXPECT_EQ(ListColumn(editor::MatchList, 1), std::vector<std::string>{"France"});
    EXPECT_EQ(ui::FocusedControl(), editor::MatchField);
}

TEST_F(MatchingEditorTest, DeletingAChoiceInUseAsksAndOnlyYesDeletes)
{
    WriteCapitals();
    ui::SetFocus(editor::MatchChoiceList);
    // Both No and Cancel keep the choice and both matchings. The selection is set again on each
    // pass, and each answer produces one "In use" message.
    for (int answer : {ui::MessageNo, ui::MessageCancel}) {
        ui::SetItemState(editor::MatchChoiceList, 1, ui::ItemSelected);
        requesters_.AnswerMessage(answer);
        Key(editor::KeyDeleteMatchItem);
        EXPECT_EQ(ui::CountItems(editor::MatchChoiceList), 3);
        EXPECT_EQ(ui::CountItems(editor::MatchList), 2);
    }
    ASSERT_EQ(requesters_.Messages().size(), 2u);
    EXPECT_EQ(requesters_.Messages()[0].title, "In use");
    EXPECT_EQ(requesters_.Messages()[0].text.substr(0, 29), "The matching choice 'Rome' is");

    ui::SetItemState(editor::MatchChoiceList, 1, ui::ItemSelected);
    requesters_.AnswerMessage(ui::MessageYes);
    Key(editor::KeyDeleteMatchItem);
    // After Yes, Rome and its Italy matching are gone. Oslo moves up to "B." and the Norway
    // matching follows it.
    EXPECT_EQ(ListColumn(editor::MatchChoiceList, 0), (std::vector<std::string>{"A.", "B."}));
    EXPECT_EQ(ListColumn(editor::MatchChoiceList, 1), (std::vector<std::string>{"Paris", "Oslo"}));
    EXPECT_EQ(ListColumn(editor::MatchList, 0), std::vector<std::string>{"B."});
    EXPECT_EQ(ListColumn(editor::MatchList, 1), std::vector<std::string>{"Norway"});

    Press(editor::MatchFinishButton);
    const StudyReadResult read = ReadStudy(DataFile("Capitals.qzm"));
    ASSERT_TRUE(read.study.has_value());
    const TextTable& t = read.study->table;
    EXPECT_EQ(t.Number(0, StudyHeader::matchChoiceCount), 2);
    // The numbering style is stored as "0", the letters value, and the question count is 1 for the
    // one matching left.
    EXPECT_EQ(std::string{t.Text(0, StudyHeader::numberingStyle)}, "0");
    EXPECT_EQ(t.Number(0, StudyHeader::questionCount), 1);
    // Row 2 holds the item fields, and FieldIndex picks the field of the item at the given 1-based
    // position.
    EXPECT_EQ(std::string{t.Text(2, FieldIndex(1, ItemRow::matchLabel))}, "B.");
    EXPECT_EQ(std::string{t.Text(2, FieldIndex(1, ItemRow::firstText))}, "Norway");
    // The choice texts are stored by position too: the second entry holds Oslo.
    EXPECT_EQ(std::string{t.Text(2, FieldIndex(2, ItemRow::matchChoiceText))}, "Oslo");
    EXPECT_EQ(std::string{t.Text(2, FieldIndex(1, ItemRow::givenAnswer))}, "-1");

    // Filled back, the editor shows the same lists in the same style.
    ui::HideWindow(app::MainWindow);
    editor::EditorStart start;
    // EditorStart derives from EditorContent, so this assignment fills only the content part from
    // the table; the name and opener are set after it.
    static_cast<editor::EditorContent&>(start) = editor::ContentFromStudyTable(QuestionKind::Matching, t);
    start.studyName = "Capitals";
    start.openedBy = editor::OpenedBy::Edit;
    ASSERT_TRUE(editor::OpenEditorWindow(std::move(start)));
    EXPECT_EQ(ui::GetState(editor::MatchLettersOption), 1);
    EXPECT_EQ(ListColumn(editor::MatchChoiceList, 1), (std::vector<std::string>{"Paris", "Oslo"}));
    EXPECT_EQ(ListColumn(editor::MatchList, 0), std::vector<std::string>{"B."});
    // Reopened, the combo selects the first choice and the matching field is enabled, because
    // choices exist.
    EXPECT_EQ(ui::GetText(editor::MatchChoiceCombo), "A.");
    EXPECT_TRUE(ui::ControlEnabled(editor::MatchField));
}

TEST_F(MatchingEditorTest, ADanglingLabelStopsFinishAndYesRemovesItsMatchings)
{
    WriteCapitals();
    // The dangling "E." matching is pushed straight into the open editor's model, not entered
    // through the window.
    editor::OpenEditor().matching.matchings.push_back({"E.", "Spain"});
    requesters_.AnswerMessage(ui::MessageNo);
    // Answered No, Finish stops and the dangling matching stays in the model.
    Press(editor::MatchFinishButton);
    ASSERT_EQ(requesters_.Messages().size(), 1u);
    EXPECT_NE(requesters_.Messages()[0].text.find("\n\nIf you wanna delete the matchings click Yes"),
              std::string::npos);
    EXPECT_EQ(editor::OpenEditor().matching.matchings.size(), 3u);
    requesters_.AnswerMessage(ui::MessageYes);
    // Answered Yes, Finish removes the dangling matching but writes no file on that press. Only
    // the next press writes the study.
    Press(editor::MatchFinishButton);
    EXPECT_EQ(ui::CountItems(editor::MatchList), 2);
    EXPECT_FALSE(ui::FileExists(DataFile("Capitals.qzm")));
    Press(editor::MatchFinishButton);
    EXPECT_TRUE(ui::FileExists(DataFile("Capitals.qzm")));
}

TEST_F(MatchingEditorTest, FinishWithoutAChoiceOrAMatchingWritesNothing)
{
    // The Ok is queued before the message that Finish raises for a study with a choice but no
    // matching.
    requesters_.AnswerMessage(ui::MessageOk);
    AddChoice("Paris");
    Press(editor::MatchFinishButton);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"There has to be at least 1 matching and 1 matching choice!"});
    EXPECT_FALSE(ui::FileExists(DataFile("Capitals.qzm")));
}

}  // namespace
