#include "editor/mixed_editor.h"

#include "app/builtin_pictures.h"
#include "app/dispatch.h"
#include "app/main_window.h"
#include "app/observations.h"
#include "app/study_search.h"
#include "app/window_layout.h"
#include "editor/editor_handlers.h"
#include "editor/editor_layouts.h"
#include "editor/editor_menu.h"
#include "editor/editor_numbers.h"
#include "editor/language_texts.h"
#include "editor/mixed_windows.h"
#include "editor/section_table.h"
#include "studyfile/study_file.h"
#include "ui/control_text.h"
#include "ui/controls.h"
#include "ui/events.h"
#include "ui/filesystem.h"
#include "ui/language.h"
#include "ui/language_texts.h"
#include "ui/menus.h"
#include "ui/requesters.h"
#include "ui/windows.h"

#include <optional>

namespace editor {

namespace {

using quiz::QuestionKind;

EditorSession& Session() { return OpenEditor(); }
const MixedWindow& Window() { return *MixedWindowOf(Session().kind); }
TextTable& Sections() { return Session().sections; }
int Shown() { return Session().shownSection; }
int ShownRow() { return SectionRowOf(Shown()); }
bool Open() { return Session().open && MixedWindowOf(Session().kind) != nullptr; }

// The kind the type list shows.
QuestionKind ChosenKind() { return SectionTypeEntryKind(ui::GetState(Window().typeCombo)); }

const EditorKind* PaneEditor(QuestionKind kind) { return PaneOf(kind, Window().window); }

// Next, Numbering and Delete act on a section with a type.
void EnableSectionButtons(bool enabled)
{
    for (int control : {Window().nextButton, Window().numberingButton, Window().deleteButton})
        ui::EnableControl(control, enabled);
}

// The shown section's task, type and points in the section controls; Next
// adds a section after the last, Previous goes back from the second on.
void ShowSectionControls()
{
    const MixedWindow& w = Window();
    const TextTable& t = Sections();
    ui::SetText(w.taskField, std::string{t.Text(ShownRow(), Section::taskText)});
    ui::SetState(w.typeCombo, SectionTypeEntryOf(t.Text(ShownRow(), Section::questionType)));
    if (w.HasPoints()) {
        // A section given no points yet (a new study's first) counts none: it shows "0".
        const std::string_view points = t.Text(ShownRow(), Section::points);
        ui::SetText(w.pointsField, points.empty() ? std::string{"0"} : std::string{points});
    }
    ui::SetControlImage(w.nextButton, Shown() == SectionCountOf(t) ? app::AddImage : app::NextArrowImage);
    ui::EnableControl(w.previousButton, Shown() > 1);
}

// Shows section `section` afresh: its controls, no picture being composed, its pane.
void EnterSection(int section)
{
    Session().shownSection = section;
    ShowSectionControls();
    Session().panel.SetPicture(PictureState::None());
    ShowSection();
}

// What the pane of `kind` holds now, as a section's content.
EditorContent CollectPane(QuestionKind kind, const EditorKind& editor)
{
    EditorContent content;
    content.kind = kind;
    content.entries = Session().panel.Rows();
    if (!EntriesCarryPictures(kind)) content.studyPicture = Session().panel.Picture();
    if (editor.numbersOption >= 0) content.numberingStyle = Session().panel.NumberingStyle();
    if (editor.paneHooks.collect != nullptr) editor.paneHooks.collect(content);
    return content;
}

void FillPane(const EditorKind& editor, const EditorContent& content)
{
    ShowNumberingStyle(editor, content.numberingStyle);
    if (editor.paneHooks.fill != nullptr)
        editor.paneHooks.fill(content);
    else
        Session().panel.Fill(content.entries);
}

// The control of the pane of the type the type list shows that takes the
// focus, -1 for none.
int PaneFocus()
{
    const EditorKind* editor = PaneEditor(ChosenKind());
    return editor != nullptr ? editor->pane(*editor, false).focus : -1;
}

// Replaces the container with the pane of `kind` filled with `content`, the
// window sized for it; the picture being composed stays. The pane takes the
// focus when `focusPane` says so.
void BuildEntryPane(QuestionKind kind, const EditorContent& content, bool shownSection, bool focusPane = true)
{
    const MixedWindow& w = Window();
    const EditorKind* editor = PaneEditor(kind);
    std::optional<app::WindowLayout> pane;
    if (editor != nullptr) pane = editor->pane(*editor, shownSection);

    ui::FreeControl(w.container);
    const WindowSize size = MixedWindowSize(pane ? &*pane : nullptr);
    // The layer keeps the window on the screen as it grows.
    ui::ResizeWindow(w.window, size.width, size.height);
    app::ApplyResizeRule(w.window, MixedResizeRule(w));
    ui::MakeContainer(w.window, w.container, 0, PaneTop, size.width, pane ? pane->height : 1);

    const PictureState picture = Session().panel.Picture();
    Session().panel = ItemPanel(kind, editor);
    Session().matching = MatchingModel{};
    FollowPanelPicture();
    Session().panel.SetPicture(picture);
    if (!pane) return;

    for (app::ControlLayout& control : pane->controls)
        control.parent = w.container;
    app::BuildControls(w.window, pane->controls);
    // A key the pane binds again sends this pane's number; the others stay bound, harmless.
    for (const app::Shortcut& key : pane->shortcuts)
        ui::AddShortcut(w.window, key.key, key.number);
    Session().panel.LimitToSection();
    FillPane(*editor, content);
    // Typing goes on at the end of what the field holds.
    if (focusPane && pane->focus >= 0) ui::FocusAtTextEnd(pane->focus);
}

EditorContent EmptyContent(QuestionKind kind)
{
    EditorContent content;
    content.kind = kind;
    return content;
}

// Stores the shown section; when its pane may not be stored, asks the user
// what to do about it and returns false.
bool StoreOrAsk()
{
    if (StoreSection()) return true;
    const EditorKind* editor = PaneEditor(ChosenKind());
    if (editor != nullptr && editor->paneHooks.refused != nullptr) editor->paneHooks.refused();
    return false;
}

// Finish found sections without questions: Yes deletes them and shows the last left.
void EmptySectionsWarning()
{
    const std::string text = ui::Text(Txt::EmptyGroups) + "\n\n" + ui::Text(Txt::DeleteEmptyGroups);
    if (ui::AskMessage(ui::ObsTitle, text, ui::MessageButtons::YesNo) != ui::MessageYes) return;
    DeleteEmptySections(Sections());
    EnterSection(SectionCountOf(Sections()));
}

}  // namespace

bool OpenMixedEditor(EditorStart start)
{
    const MixedWindow* w = MixedWindowOf(start.kind);
    if (w == nullptr) return false;
    EditorSession& s = Session();
    s = EditorSession{};
    s.open = true;
    s.studyName = start.studyName;
    s.kind = start.kind;
    s.openedBy = start.openedBy;
    s.sections = start.questions.RowCount() > 0 ? SectionTableFromStudy(start.questions) : NewSectionTable();
    s.shownSection = 1;

    app::WindowLayout layout = MixedWindowLayout(*w, start.studyName, SectionCountOf(s.sections) > 1);
    layout.menu = EditorMenu;
    layout.menuItems = EditorMenuItems();
    // Shown once its first section is in it.
    layout.flags |= ui::WindowHidden;
    app::BuildWindow(layout);
    ui::ReportComboChoice(w->typeCombo);
    FollowPanelPicture();
    for (int control : {w->previousButton, w->nextButton, w->numberingButton, w->deleteButton})
        ui::EnableControl(control, false);
    // A new study has nothing to finish before a section has a type.
    ui::EnableControl(w->finishButton, start.openedBy != OpenedBy::NewStudy);
    EnterSection(1);
    ui::ShowWindow(w->window);
    return true;
}

void ChangeSectionType()
{
    if (!Open()) return;
    const MixedWindow& w = Window();
    // The pane follows every step through the types; the focus goes into it
    // only once the user has made the choice.
    if (ui::EventDetail() == ui::ChosenDetail) {
        if (const int focus = PaneFocus(); focus >= 0) ui::FocusAtTextEnd(focus);
        return;
    }
    const std::string chosen = ui::GetText(w.typeCombo);
    if (chosen == Sections().Text(ShownRow(), Section::questionType)) return;
    const QuestionKind kind = ChosenKind();
    ui::SetText(w.taskField, "");
    if (kind == QuestionKind::None) {
        WipeSection(Sections(), Shown());
        EnableSectionButtons(false);
        if (SectionCountOf(Sections()) == 1) ui::EnableControl(w.finishButton, false);
        BuildEntryPane(kind, EmptyContent(kind), false);
        ui::SetFocus(w.typeCombo);
        UpdatePositionLabel();
        return;
    }
    // The former type's cells stay in the row until the section is stored.
    Sections().SetText(ShownRow(), Section::questionType, chosen);
    EnableSectionButtons(true);
    ui::EnableControl(w.finishButton, true);
    BuildEntryPane(kind, EmptyContent(kind), false, false);
    // A step by the wheel may have found the focus in the pane it replaced.
    ui::SetFocus(w.typeCombo);
}

bool StoreSection()
{
    if (!Open()) return true;
    const MixedWindow& w = Window();
    TextTable& t = Sections();
    t.SetText(ShownRow(), Section::taskText, ui::GetText(w.taskField));
    // The points as typed; what is written is clamped.
    if (w.HasPoints()) t.SetText(ShownRow(), Section::points, ui::GetText(w.pointsField));
    const QuestionKind kind = ChosenKind();
    const EditorKind* editor = PaneEditor(kind);
    if (editor == nullptr) return true;
    if (editor->paneHooks.storable != nullptr && !editor->paneHooks.storable()) return false;
    WriteSectionContent(t, Shown(), CollectPane(kind, *editor));
    return true;
}

void ShowSection()
{
    const MixedWindow& w = Window();
    const QuestionKind kind = ChosenKind();
    EnableSectionButtons(kind != QuestionKind::None);
    if (kind == QuestionKind::None) {
        BuildEntryPane(kind, EmptyContent(kind), true);
        ui::SetText(w.taskField, "");
        ui::SetFocus(w.typeCombo);
    } else {
        ui::EnableControl(w.finishButton, true);
        // The row holds the kind the list shows; a row of another kind shows an empty pane.
        const EditorContent content =
                SectionKindOf(Sections(), Shown()) == kind ? SectionContentOf(Sections(), Shown()) : EmptyContent(kind);
        BuildEntryPane(kind, content, true);
        if (!EntriesCarryPictures(kind)) Session().panel.SetPicture(content.studyPicture);
    }
    UpdatePositionLabel();
}

void UpdatePositionLabel()
{
    const SectionPosition position = PositionOfSection(SectionNumberings(Sections()), Shown());
    ui::SetText(Window().numberingButton, ui::Text(position.caption));
    ui::SetText(Window().positionLabel, position.label);
}

void PreviousSection()
{
    if (!Open() || Shown() <= 1) return;
    if (!StoreOrAsk()) return;
    EnterSection(Shown() - 1);
}

void NextSection()
{
    if (!Open()) return;
    if (!StoreOrAsk()) return;
    TextTable& t = Sections();
    if (Shown() < SectionCountOf(t)) return EnterSection(Shown() + 1);
    if (SectionCountOf(t) >= MaxSections) {
        ui::AskMessage(ui::Text(Txt::GroupLimitTitle), ui::Text(Txt::GroupLimit), ui::MessageButtons::Ok);
        return;
    }
    // The new section starts with the task and type of the one just left (a
    // Test's points stay in their field and are stored when it is left).
    const MixedWindow& w = Window();
    AppendSection(t, ui::GetText(w.taskField), ui::GetText(w.typeCombo));
    Session().shownSection = SectionCountOf(t);
    ui::SetControlImage(w.nextButton, app::AddImage);
    ui::EnableControl(w.previousButton, true);
    Session().panel.SetPicture(PictureState::None());
    ShowSection();
}

void DeleteSection()
{
    if (!Open() || ChosenKind() == QuestionKind::None) return;
    if (ui::AskMessage(ui::ObsTitle, ui::Text(Txt::SureToDelete), ui::MessageButtons::YesNoCancel) != ui::MessageYes)
        return;
    TextTable& t = Sections();
    if (SectionCountOf(t) >= 2) {
        RemoveSection(t, Shown());
        return EnterSection(std::min(Shown(), SectionCountOf(t)));
    }
    ResetOnlySection(t, Window().HasPoints());
    EnterSection(1);
}

void ToggleNumbering()
{
    if (!Open()) return;
    ToggleRestart(Sections(), Shown());
    UpdatePositionLabel();
}

void ClampPoints()
{
    if (!Open() || !Window().HasPoints() || ui::EventDetail() != ui::FocusLostDetail) return;
    const int field = Window().pointsField;
    const std::string clamped = ClampedPointsText(ui::GetText(field));
    if (clamped != ui::GetText(field)) ui::SetText(field, clamped);
}

void SaveMixedDraft()
{
    if (!Open()) return;
    // A Matching pane that may not be stored is left out of the draft, unasked.
    StoreSection();
    WriteEditorStudy(MixedTableToWrite(Sections(), Session().kind, Today(), FileMarker(true), true), true);
}

void FinishMixedStudy()
{
    if (!Open() || !StoreOrAsk()) return;
    const std::string observations = MultipleChoiceSectionObservations(Sections());
    if (!observations.empty()) return app::ShowObservations(observations);
    if (HasEmptySection(Sections())) return EmptySectionsWarning();
    // The study is written first; only then the draft goes and the editor closes.
    if (!WriteEditorStudy(MixedTableToWrite(Sections(), Session().kind, Today(), FileMarker(false), false), false))
        return;
    ui::DeleteFile(StudySavePath(Session().studyName, SaveAs::Draft));
    CloseEditor();
    app::ResetSearch();
}

void RegisterMixedEditorHandlers()
{
    app::DispatchTable& table = app::MainLoopTable();
    for (const MixedWindow* w : MixedWindows()) {
        const int window = w->window;
        table.OnControl(window, w->typeCombo, ChangeSectionType);
        table.OnControl(window, w->previousButton, PreviousSection);
        table.OnControl(window, w->nextButton, NextSection);
        table.OnControl(window, w->deleteButton, DeleteSection);
        table.OnControl(window, w->numberingButton, ToggleNumbering);
        table.OnControl(window, w->cancelButton, CancelEditor);
        table.OnControl(window, w->finishButton, FinishMixedStudy);
        if (w->HasPoints()) table.OnControl(window, w->pointsField, ClampPoints);
        table.OnClose(window, CancelEditor);
        RegisterEditorMenu(window, SaveMixedDraft);
        for (int code = 0; code < quiz::QuestionKindCount; ++code) {
            const EditorKind* pane = PaneOf(static_cast<QuestionKind>(code), window);
            if (pane != nullptr) RegisterEntryControls(*pane, window);
        }
    }
}

}  // namespace editor
