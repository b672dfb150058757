#include "editor/editor_kinds.h"

#include "editor/editor_layouts.h"
#include "editor/editor_numbers.h"
#include "editor/fill_in_blank_editor.h"
#include "editor/language_texts.h"
#include "editor/matching_editor.h"
#include "editor/multiple_choice_editor.h"
#include "quiz/kind_column.h"
#include "quiz/question_kinds.h"
#include "quiz/section_kinds.h"
#include "studyfile/study_table.h"

namespace editor {

namespace {

using quiz::QuestionKind;

// A kind's pane is the entry part of its window, the same for every section.
template <app::WindowLayout (*Pane)()>
app::WindowLayout FixedPane(const EditorKind&, bool)
{
    return Pane();
}

// The list and the buttons every editor window has.
void SetListAndButtons(EditorKind& e, int list, int add, int remove, int up, int down, int cancel, int finish)
{
    e.list = list;
    e.addControl = add;
    e.deleteControl = remove;
    e.upControl = up;
    e.downControl = down;
    e.cancelControl = cancel;
    e.finishControl = finish;
}

// The numbers of a two-text editor: two required fields (the first also the
// first column), its list and buttons, and Ctrl+1 and Ctrl+2.
struct TwoTextNumbers {
    int window;
    int first;
    ui::TextId firstEmpty;
    int second;
    ui::TextId secondEmpty;
    int list, add, remove, up, down, cancel, finish, keyFirst, keySecond;
};

EditorKind TwoTexts(std::string caption, const TwoTextNumbers& n, app::WindowLayout (*layout)(bool),
                    app::WindowLayout (*pane)(const EditorKind&, bool) = nullptr)
{
    EditorKind e;
    e.window = n.window;
    e.caption = std::move(caption);
    e.required = {{n.first, n.firstEmpty}, {n.second, n.secondEmpty}};
    e.columns = {{n.first, ItemRow::firstText}, {n.second, ItemRow::secondText}};
    SetListAndButtons(e, n.list, n.add, n.remove, n.up, n.down, n.cancel, n.finish);
    e.focusKeys = {n.keyFirst, n.keySecond};
    e.focusTargets = {n.first, n.second};
    e.deleteRule = DeleteRule::ListFocused;
    e.emptiedAfterAdd = {n.first, n.second};
    e.focusAfterAdd = n.first;
    e.focusAfterLoad = n.first;
    e.layout = layout;
    e.pane = pane;
    return e;
}

constexpr TwoTextNumbers TermNumbers{TermDefinitionEditorWindow,
                                     DefinitionField,
                                     Txt::DefinitionEmpty,
                                     TermField,
                                     Txt::TermEmpty,
                                     TermList,
                                     TermAddButton,
                                     TermDeleteLabel,
                                     TermUpButton,
                                     TermDownButton,
                                     TermCancelButton,
                                     TermFinishButton,
                                     KeyFocusDefinitionField,
                                     KeyFocusTermField};

EditorKind QuestionAnswer()
{
    return TwoTexts("Question - Answer - ",
                    {QuestionAnswerEditorWindow, QaQuestionField, Txt::QuestionEmpty, QaAnswerField, Txt::AnswerEmpty,
                     QaList, QaAddButton, QaDeleteLabel, QaUpButton, QaDownButton, QaCancelButton, QaFinishButton,
                     KeyFocusQaQuestionField, KeyFocusQaAnswerField},
                    QuestionAnswerLayout, FixedPane<QuestionAnswerPane>);
}

EditorKind Cards()
{
    EditorKind e = TwoTexts("Cards - ",
                            {CardsEditorWindow, CardFrontField, Txt::FrontEmpty, CardBackField, Txt::BackEmpty,
                             CardList, CardAddButton, CardDeleteButton, CardUpButton, CardDownButton, CardCancelButton,
                             CardFinishButton, KeyFocusCardFrontField, KeyFocusCardBackField},
                            CardsLayout);
    // Cards delete with their button too, whatever has the focus, and count themselves.
    e.deleteRule = DeleteRule::Always;
    e.focusAfterLoad = -1;
    e.focusAfterDelete = CardFrontField;
    e.totalLabel = CardTotalLabel;
    e.asksTask = false;  // a card is its own task
    return e;
}

EditorKind Equals()
{
    EditorKind e;
    e.window = EqualsEditorWindow;
    e.caption = "Equals - ";
    e.required = {{EqualsExpression1Field, Txt::Expression1Empty},
                  {EqualsValue1Field, Txt::Value1Empty},
                  {EqualsExpression2Field, Txt::Expression2Empty},
                  {EqualsValue2Field, Txt::Value2Empty}};
    e.columns = {{EqualsExpression1Field, ItemRow::expression1},
                 {EqualsValue1Field, ItemRow::firstText},
                 {EqualsExpression2Field, ItemRow::expression2},
                 {EqualsValue2Field, ItemRow::secondText}};
    SetListAndButtons(e, EqualsList, EqualsAddButton, EqualsDeleteLabel, EqualsUpButton, EqualsDownButton,
                      EqualsCancelButton, EqualsFinishButton);
    e.focusKeys = {KeyFocusExpression1Field, KeyFocusExpression2Field, KeyFocusValue1Field, KeyFocusValue2Field};
    e.focusTargets = {EqualsExpression1Field, EqualsExpression2Field, EqualsValue1Field, EqualsValue2Field};
    // Both expressions stay for the next item; only the values are new.
    e.emptiedAfterAdd = {EqualsValue1Field, EqualsValue2Field};
    e.focusAfterAdd = EqualsValue1Field;
    e.focusAfterLoad = EqualsValue1Field;
    e.layout = EqualsLayout;
    e.pane = FixedPane<EqualsPane>;
    return e;
}

EditorKind TrueFalse()
{
    EditorKind e;
    e.window = TrueFalseEditorWindow;
    e.caption = "True/False - ";
    e.required = {{TrueFalseStatementField, Txt::StatementEmpty}};
    e.columns = {{TrueFalseStatementField, ItemRow::firstText}};
    SetListAndButtons(e, TrueFalseList, TrueFalseAddButton, TrueFalseDeleteLabel, TrueFalseUpButton,
                      TrueFalseDownButton, TrueFalseCancelButton, TrueFalseFinishButton);
    e.focusKeys = {KeyFocusStatementField};
    e.focusTargets = {TrueFalseStatementField};
    e.emptiedAfterAdd = {TrueFalseStatementField};
    e.focusAfterAdd = TrueFalseStatementField;
    e.focusAfterLoad = TrueFalseStatementField;
    // The tick is the statement's truth; the state, selection included, is stored.
    e.checkBoxes = true;
    e.stateField = ItemRow::secondText;
    e.layout = TrueFalseLayout;
    e.pane = FixedPane<TrueFalsePane>;
    return e;
}

EditorKind MultipleChoice()
{
    EditorKind e;
    e.window = MultipleChoiceEditorWindow;
    e.caption = "Multiple Choice - ";
    // The panel holds the shown question's choices; the question itself is the hooks' part.
    e.required = {{ChoiceField, Txt::ChoiceEmpty}};
    e.columns = {{ChoiceField, QuestionRow::choiceText}};
    SetListAndButtons(e, ChoiceList, ChoiceAddButton, ChoiceDeleteLabel, ChoiceUpButton, ChoiceDownButton,
                      ChoiceCancelButton, ChoiceFinishButton);
    e.focusKeys = {KeyFocusChoiceQuestionField, KeyFocusChoiceField};
    e.focusTargets = {ChoiceQuestionField, ChoiceField};
    e.deleteRule = DeleteRule::Always;
    e.emptiedAfterAdd = {ChoiceField};
    e.focusAfterAdd = ChoiceField;
    e.checkBoxes = true;
    e.stateField = QuestionRow::choiceState;
    e.pictureInRows = false;  // the picture is the question's
    e.entryCheck = ChoiceLimitObservation;
    e.hooks = {RegisterMultipleChoiceControls, FillMultipleChoice, CollectMultipleChoice, CheckMultipleChoice};
    e.layout = MultipleChoiceLayout;
    // A section is one question: its text beside the choices.
    e.pane = FixedPane<MultipleChoicePane>;
    e.paneHooks = {CollectChoiceSection, FillChoiceSection};
    return e;
}

EditorKind MatchingEditor()
{
    EditorKind e;
    e.window = MatchingEditorWindow;
    e.caption = "Matching - ";
    // The label is stored as written; the two lists are the hooks' part.
    e.columns = {{-1, ItemRow::matchLabel}, {MatchField, ItemRow::firstText}};
    SetListAndButtons(e, -1, -1, -1, -1, -1, MatchCancelButton, MatchFinishButton);
    e.focusKeys = {KeyFocusMatchChoiceField, KeyFocusMatchField};
    e.focusTargets = {MatchChoiceField, MatchField};
    e.hooks = {nullptr, FillMatching, CollectMatching, CheckMatchingFinish, RegisterMatchingControls};
    e.layout = MatchingLayout;
    e.pane = FixedPane<MatchingPane>;
    e.paneHooks = {CollectMatching, FillMatching, NoDanglingMatchings, WarnOfDanglingMatchings};
    return e;
}

EditorKind FillInBlank()
{
    EditorKind e;
    e.window = FillInBlankEditorWindow;
    e.caption = "Fill in the blank - ";
    e.required = {{SentenceField, Txt::SentenceEmpty}};
    e.columns = {{SentenceField, ItemRow::firstText}};
    SetListAndButtons(e, SentenceList, SentenceAddButton, SentenceDeleteLabel, SentenceUpButton, SentenceDownButton,
                      BlankCancelButton, BlankFinishButton);
    e.focusKeys = {KeyFocusSentenceField};
    e.focusTargets = {SentenceField};
    e.deleteRule = DeleteRule::ListFocused;
    e.emptiedAfterAdd = {SentenceField};
    e.focusAfterAdd = SentenceField;
    e.focusAfterLoad = SentenceField;
    e.entryCheck = SentenceObservations;
    e.hooks.registerEntryControls = RegisterFillInBlankControls;
    e.layout = FillInBlankLayout;
    e.pane = FixedPane<FillInBlankPane>;
    e.sectionLimit = Txt::SentenceLimit;
    return e;
}

EditorKind List(std::string caption)
{
    EditorKind e;
    e.window = ListEditorWindow;
    e.caption = std::move(caption);
    e.required = {{ListItemField, Txt::ListEmpty}};
    // The label is made anew from the position.
    e.columns = {{-1, -1}, {ListItemField, ItemRow::listItemText}};
    SetListAndButtons(e, ListItemList, ListItemAddButton, ListDeleteLabel, ListUpButton, ListDownButton,
                      ListCancelButton, ListFinishButton);
    e.focusKeys = {KeyFocusListItemField};
    e.focusTargets = {ListItemField};
    e.deleteRule = DeleteRule::Always;
    e.emptiedAfterAdd = {ListItemField};
    e.focusAfterAdd = ListItemField;
    e.numbersOption = ListNumbersOption;
    e.lettersOption = ListLettersOption;
    e.layout = ListLayout;
    e.pane = FixedPane<ListPane>;
    e.sectionLimit = Txt::ListLimit;
    return e;
}

// The words an essay must hold: a pane of the mixed editor `window` only,
// under that window's numbers.
EditorKind Essay(int window, int add, int field, int list, int deleteLabel)
{
    EditorKind e;
    e.window = window;
    e.required = {{field, Txt::WordEmpty}};
    e.columns = {{field, ItemRow::essayWord}};
    SetListAndButtons(e, list, add, deleteLabel, -1, -1, -1, -1);
    e.focusTargets = {field};
    e.deleteRule = DeleteRule::Always;
    e.emptiedAfterAdd = {field};
    e.focusAfterAdd = field;
    e.focusAfterLoad = field;
    e.asksTask = false;
    e.pane = [](const EditorKind& k, bool shownSection) {
        // The hint is wrapped a little narrower when a stored section is shown.
        return EssayPane(k.addControl, k.columns.front().field, k.list, k.deleteControl, shownSection ? 95 : 100);
    };
    e.sectionLimit = Txt::WordLimit;
    return e;
}

const EditorKind& AllTypesEssay()
{
    static const EditorKind essay =
            Essay(AllTypesEditorWindow, EssayWordAddButton, EssayWordField, EssayWordList, EssayDeleteLabel);
    return essay;
}

const EditorKind& TestEssay()
{
    static const EditorKind essay = Essay(TestEditorWindow, TestEssayWordAddButton, TestEssayWordField,
                                          TestEssayWordList, TestEssayDeleteLabel);
    return essay;
}

EditorKind KnowTerm()
{
    return TwoTexts("Term/Definition - Know term - ", TermNumbers, TermDefinitionLayout, FixedPane<TermDefinitionPane>);
}

EditorKind KnowDefinition()
{
    return TwoTexts("Term/Definition - Know definition - ", TermNumbers, TermDefinitionLayout,
                    FixedPane<TermDefinitionPane>);
}

EditorKind ListOrder() { return List("List - Know the order - "); }
EditorKind ListWords() { return List("List - Know the words - "); }

// Each editor is made once, at its first use.
template <EditorKind (*Make)()>
const EditorKind* Held()
{
    static const EditorKind kind = Make();
    return &kind;
}

const EditorKind* AllTypesEssayPane() { return &AllTypesEssay(); }

// What the editors do with each kind: its editor (the window of a single-type
// study, or for Essay the pane of a section), and the entry of the new study's
// type list that makes a study of it, with the target that tells it from the
// other type of that entry. A study of sections has no editor here: the mixed
// editors (mixed_windows.h) serve it.
struct KindEditing {
    const EditorKind* (*editor)() = nullptr;
    const char* newStudyEntry = nullptr;                      // nullptr: no study is made of the kind
    std::optional<ui::TextId> newStudyTarget = std::nullopt;  // none for an entry of one type
};

using K = QuestionKind;

// clang-format off
constexpr quiz::KindColumn<KindEditing> Editing = quiz::MakeKindColumn<KindEditing>({
        {K::MultipleChoice, {Held<MultipleChoice>, "Multiple Choice"}},
        {K::Equals,         {Held<Equals>,         "Equals"}},
        {K::TrueFalse,      {Held<TrueFalse>,      "True/False"}},
        {K::QuestionAnswer, {Held<QuestionAnswer>, "Question - Answer"}},
        {K::Cards,          {Held<Cards>,          "Cards"}},
        {K::Matching,       {Held<MatchingEditor>, "Matching"}},
        {K::FillInTheBlank, {Held<FillInBlank>,    "Fill in the blank"}},
        {K::ListOrder,      {Held<ListOrder>,      "List", Txt::TheOrder}},
        {K::ListWords,      {Held<ListWords>,      "List", Txt::TheWords}},
        {K::KnowDefinition, {Held<KnowDefinition>, "Term - Definition", Txt::TheDefinition}},
        {K::KnowTerm,       {Held<KnowTerm>,       "Term - Definition", Txt::TheTerm}},
        {K::AllTypes,       {nullptr,              "All types"}},
        {K::Test,           {nullptr,              "Test"}},
        {K::Essay,          {AllTypesEssayPane,    nullptr}},
        {K::None,           {nullptr,              nullptr}},
});
// clang-format on

// Every study type can be made new, and edited: by an editor of its own, or
// by a mixed editor when it holds sections.
constexpr bool EveryStudyTypeIsEdited()
{
    for (int code = 0; code < StudyTypeCount; ++code) {
        const QuestionKind kind = quiz::KindOf(static_cast<StudyType>(code));
        const KindEditing& editing = quiz::ValueOf(Editing, kind);
        if (editing.newStudyEntry == nullptr) return false;
        if (editing.editor == nullptr && !quiz::HoldsSections(kind)) return false;
    }
    return true;
}
static_assert(EveryStudyTypeIsEdited(), "every study type has its editor and its entry in the new study's list");

const KindEditing* EditingOf(QuestionKind kind)
{
    const auto index = static_cast<std::size_t>(kind);
    return index < Editing.size() ? &Editing[index] : nullptr;
}

}  // namespace

const EditorKind* EditorOf(QuestionKind kind)
{
    const KindEditing* editing = EditingOf(kind);
    return editing != nullptr && editing->editor != nullptr ? editing->editor() : nullptr;
}

NewStudyEntry NewStudyEntryOf(QuestionKind kind)
{
    const KindEditing* editing = EditingOf(kind);
    if (editing == nullptr || editing->newStudyEntry == nullptr) return {};
    return {editing->newStudyEntry, editing->newStudyTarget};
}

const EditorKind* PaneOf(QuestionKind kind, int window)
{
    const EditorKind* editor = EditorOf(kind);
    if (editor == nullptr || editor->pane == nullptr) return nullptr;
    if (editor->layout != nullptr) return editor;
    return window == TestEditorWindow ? &TestEssay() : &AllTypesEssay();
}

bool EntriesCarryPictures(QuestionKind kind)
{
    const EditorKind* editor = EditorOf(kind);
    return editor != nullptr && editor->pictureInRows && quiz::Kind(kind).pictures == quiz::PictureScope::PerEntry;
}

int FirstField(const EditorKind& kind) { return kind.focusTargets.empty() ? -1 : kind.focusTargets.front(); }

int LabelColumn(const EditorKind& kind)
{
    for (std::size_t c = 0; c < kind.columns.size(); ++c) {
        if (kind.columns[c].field < 0) return static_cast<int>(c);
    }
    return -1;
}

std::vector<QuestionKind> KindsWithEditors()
{
    std::vector<QuestionKind> kinds;
    for (int code = 0; code < quiz::QuestionKindCount; ++code) {
        const EditorKind* editor = EditorOf(static_cast<QuestionKind>(code));
        if (editor != nullptr && editor->layout != nullptr) kinds.push_back(static_cast<QuestionKind>(code));
    }
    return kinds;
}

}  // namespace editor
