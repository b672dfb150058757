/*
 * Runs the window that converts the selected library studies from their shared type to another.
 * OpenConvertWindow checks the selection and the access to each study, then keeps the admitted
 * names and their type in file-level state. It builds a window shaped for one study or several.
 * ConvertStudies reads the target and, for a single study kept beside the old one, a new name. It
 * converts each study through ConvertOneStudy under a progress window and reports failures. When
 * every save succeeds the window closes and the state is cleared. Otherwise it stays open holding
 * only the studies that were not saved.
 */
#include "app/convert_window.h"

#include "app/convert_rename_texts.h"
#include "app/dispatch.h"
#include "app/language_texts.h"
#include "app/library_commands.h"
#include "app/list_rows.h"
#include "app/main_window.h"
#include "app/observations.h"
#include "app/progress_window.h"
#include "app/rename_window.h"
#include "app/study_access_window.h"
#include "app/study_io.h"
#include "app/study_messages.h"
#include "app/study_name_check.h"
#include "app/study_search.h"
#include "app/window_layout.h"
#include "quiz/conversion.h"
#include "studyfile/study_file.h"
#include "ui/controls.h"
#include "ui/events.h"
#include "ui/language.h"
#include "ui/language_texts.h"
#include "ui/library_texts.h"
#include "ui/menus.h"
#include "ui/requesters.h"
#include "ui/windows.h"

#include <optional>
#include <utility>

namespace app {

namespace {

constexpr int Width = 173;
// Heights and button rows of the three shapes: one study, one study with the name row shown (40
// pixels more), and several studies, which have no check box row and so sit 20 pixels higher.
constexpr int OneStudyHeight = 130;
constexpr int OneStudyWithNameHeight = 170;
constexpr int SeveralStudiesHeight = 110;
constexpr int ButtonsY = 105;
constexpr int ButtonsWithNameY = 145;
constexpr int SeveralStudiesButtonsY = 85;

// The studies of the open window, each name whole (a name may hold "|").
std::vector<std::string> gNames;
// The type all of gNames share, set only when the window opens; each file is checked against it
// again when converted.
StudyType gSourceType = StudyType::MultipleChoice;

// Separates names with " | " for the read-only field only: {"A", "B"} gives "A | B". Since a name
// may itself hold "|", the names are never split back from this text.
std::string Joined(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : " | ") + name;
    return text;
}

// Only the row changes; the other three values are passed as ui::Keep.
void PlaceButtons(int y)
{
    ui::ResizeControl(ConvertButton, ui::Keep, y, ui::Keep, ui::Keep);
    ui::ResizeControl(ConvertCloseButton, ui::Keep, y, ui::Keep, ui::Keep);
}

// The combo lists the targets quiz::ConvertTargets gives for gSourceType, so gSourceType must be
// set before the layout is made; the first target starts selected.
WindowLayout ConvertWindowLayout(bool oneStudy)
{
    WindowLayout layout = CentredDialog(ConvertWindow, Width, oneStudy ? OneStudyHeight : SeveralStudiesHeight,
                                        LangText(Txt::Convert), MainWindow);
    std::vector<LayoutText> targets;
    for (StudyType target : quiz::ConvertTargets(gSourceType))
        targets.push_back(Lit(StudyTypeName(target)));
    layout.controls = {
            {.kind = ControlKind::Label, .rect = {5, 5, 100, 15}, .text = LangText(Txt::StudiesSelected)},
            {.kind = ControlKind::TextField,
             .number = ConvertSelectedField,
             .rect = {5, 20, 163, 20},
             .text = Lit(Joined(gNames)),
             .flags = ui::FieldReadOnly},
            {.kind = ControlKind::Label, .rect = {5, 45, 163, 15}, .text = LangText(Txt::ConvertTo)},
            {.kind = ControlKind::Combo,
             .number = ConvertTargetCombo,
             .rect = {5, 60, 163, 20},
             .items = std::move(targets),
             .state = 0},
    };
    // Only a single study can be kept beside its converted copy, so only then come the check box
    // and the hidden name row that UseKeepOldStudyCheckBox reveals.
    if (oneStudy) {
        layout.controls.push_back({.kind = ControlKind::CheckBox,
                                   .number = KeepOldStudyCheckBox,
                                   .rect = {5, 85, 163, 15},
                                   .text = LangText(Txt::KeepOldStudy)});
        layout.controls.push_back({.kind = ControlKind::Label,
                                   .number = ConvertNameLabel,
                                   .rect = {5, 105, 163, 15},
                                   .text = LangText(ui::TextNewName),
                                   .hidden = true});
        layout.controls.push_back({.kind = ControlKind::TextField,
                                   .number = ConvertNameField,
                                   .rect = {5, 120, 163, 20},
                                   .hidden = true});
    }
    const int y = oneStudy ? ButtonsY : SeveralStudiesButtonsY;
    layout.controls.push_back({.kind = ControlKind::Button,
                               .number = ConvertButton,
                               .rect = {62, y, 55, 20},
                               .text = LangText(Txt::Convert),
                               .flags = ui::ButtonDefault});
    layout.controls.push_back({.kind = ControlKind::Button,
                               .number = ConvertCloseButton,
                               .rect = {118, y, 50, 20},
                               .text = LangText(ui::TextClose)});
    layout.shortcuts = {{ui::KeyReturn, ConvertButton}, {ui::KeyEscape, ConvertCloseButton}};
    layout.focus = ConvertTargetCombo;
    return layout;
}

void BuildConvertWindow(bool oneStudy)
{
    BuildWindow(ConvertWindowLayout(oneStudy));
    // The main window stays disabled while this window is open; EndConvertWindow enables it again
    // before closing.
    ui::DisableWindow(MainWindow);
}

void EndConvertWindow()
{
    ui::EnableWindow(MainWindow);
    ui::CloseWindow(ConvertWindow);
    // With the names cleared, ConvertStudies returns at once until the window is opened again.
    gNames.clear();
}

// Tells why the new name cannot be used and puts the focus back on it.
std::nullopt_t RefuseNewName(const std::string& title, const std::string& text)
{
    // Returning nullopt lets AcceptedNewName hand the refusal straight back as its own empty
    // result.
    ui::AskMessage(title, text, ui::MessageButtons::Ok);
    ui::SetFocus(ConvertNameField);
    return std::nullopt;
}

// The name a converted single study is kept under beside the old one, when
// that is chosen and the name can be used; otherwise tells why and gives nothing.
std::optional<std::string> AcceptedNewName()
{
    const std::string name = ui::GetText(ConvertNameField);
    // An empty name or one with a disallowed character gets a message that also lists the
    // forbidden characters.
    if (name.empty() || !StudyNameCharactersValid(name))
        return RefuseNewName(ui::Text(Txt::InvalidNameTitle),
                             ui::Text(Txt::InvalidName) + "\n" + ForbiddenNameCharacters());
    if (StudyNameTooLong(name))
        return RefuseNewName(ui::Text(Txt::InvalidNameTitle), ui::LibraryTextOf(ui::LibraryText::StudyNameTooLong));
    // Studies hidden by a search count too: saving must never replace one.
    if (StudyNameTaken(name)) return RefuseNewName(ui::ObsTitle, ui::Text(ui::TextNameTaken) + name + "'!");
    return name;
}

}  // namespace

const std::vector<std::string>& StudiesToConvert() { return gNames; }
StudyType ConvertSourceType() { return gSourceType; }

// Returns NotLoaded when the file does not read, its stored type is no longer `source`, or the
// conversion gives no table. It returns NotSaved only when the save itself fails.
ConversionOutcome ConvertOneStudy(const std::string& studyName, StudyType source, StudyType target,
                                  const std::string& saveName)
{
    // Read as a study of its own, so the open study and its pictures stay as they are.
    StudyReadResult read = ReadStudy(StudySavePath(studyName, SaveAs::Study));
    if (!read.study) return ConversionOutcome::NotLoaded;
    Study& study = *read.study;
    // The file may have changed since the list was read; its own type decides.
    std::optional<TextTable> converted;
    if (StudyTypeFromName(study.table.Text(StudyHeader::row, StudyHeader::studyType)) == source)
        converted = quiz::ConvertStudyTable(study.table, source, target);
    if (!converted) return ConversionOutcome::NotLoaded;
    study.table = std::move(*converted);
    // The progress is hidden here because ConvertStudies already shows one progress window for the
    // whole batch.
    const bool saved = SaveStudy(study, saveName, SaveAs::Study, Progress::Hidden, 0);
    return saved ? ConversionOutcome::Converted : ConversionOutcome::NotSaved;
}

void OpenConvertWindow()
{
    // Does nothing when the window is already open or the study list's state is below zero.
    if (ui::WindowExists(ConvertWindow) || ui::GetState(StudyList) < 0) return;

    std::vector<std::string> selected;
    std::string typeName;
    // The first selected row sets the type name, and a row of any other type ends the command with
    // a message before any study is checked for access.
    for (const StudyRow& row : StudyListRows(StudyList)) {
        if (!row.selected) continue;
        // A damaged study listed without its type cannot be read, so not converted.
        if (!StudyTypeFromName(row.typeName)) {
            ShowUnableToLoad(row.name);
            return;
        }
        if (selected.empty()) {
            typeName = row.typeName;
        } else if (row.typeName != typeName) {
            ui::AskMessage(ui::Text(Txt::DifferentTypes), ui::Text(Txt::SameTypeNeeded), ui::MessageButtons::Ok);
            return;
        }
        selected.push_back(row.name);
    }
    const std::optional<StudyType> source = StudyTypeFromName(typeName);
    // With no row selected typeName stays empty, so no source type is found and the command ends.
    if (selected.empty() || !source) return;

    std::vector<std::string> admitted;
    for (const std::string& name : selected) {
        // Only a result of 1 admits the study; any other result leaves it out and the check moves
        // on to the next name.
        if (CheckStudyAccess(name, LockTest::Made) != 1) continue;
        // A study that cannot be converted from its listed type is refused
        // now, as the other commands refuse a study that does not load,
        // rather than once Convert is pressed.
        if (LoadableStudyType(StudySavePath(name, SaveAs::Study), Progress::Shown, MainWindow) != source) {
            ShowUnableToLoad(name);
            continue;
        }
        admitted.push_back(name);
    }
    if (admitted.empty()) return;

    // The state changes only when at least one study was admitted.
    gSourceType = *source;
    gNames = std::move(admitted);
    // The window's shape follows the admitted studies, so one admitted study out of several
    // selected still gets the keep-old option.
    BuildConvertWindow(gNames.size() == 1);
}

void UseConvertToolButton()
{
    // Only a left click opens the window.
    if (IsLeftClick()) OpenConvertWindow();
}

namespace {

// The window converts one study: it offers to keep the old one under its
// name and to name the new one.
bool ConvertsOneStudy() { return gNames.size() == 1; }

}  // namespace

void UseKeepOldStudyCheckBox()
{
    // Ignored when several studies are converted, since that window has no check box or name row.
    if (!ConvertsOneStudy()) return;
    const bool keep = ui::GetState(KeepOldStudyCheckBox) == 1;
    ui::HideControl(ConvertNameLabel, !keep);
    ui::HideControl(ConvertNameField, !keep);
    // Ticking the box grows the window from 130 to 170 and moves the buttons from row 105 to 145,
    // below the name label at 105 and its field at 120.
    ui::ResizeWindow(ConvertWindow, ui::Keep, keep ? OneStudyWithNameHeight : OneStudyHeight);
    PlaceButtons(keep ? ButtonsWithNameY : ButtonsY);
}

void ConvertStudies()
{
    if (!ui::WindowExists(ConvertWindow) || gNames.empty()) return;
    // The target is read back from the combo's text; a text that names no type ends the command.
    const std::optional<StudyType> target = StudyTypeFromName(ui::GetText(ConvertTargetCombo));
    if (!target) return;

    // Keeping the old study applies only to a single study with the box ticked. The new name is
    // checked before any file is touched, and a refusal leaves the window open.
    const bool keepOld = ConvertsOneStudy() && ui::GetState(KeepOldStudyCheckBox) == 1;
    std::string newName;
    if (keepOld) {
        const std::optional<std::string> accepted = AcceptedNewName();
        if (!accepted) return;
        newName = *accepted;
    }

    ProgressWindow progress;
    progress.Open(ui::Text(Txt::Converting), ConvertWindow);
    std::string observations;
    std::vector<std::string> notSaved;
    const int count = static_cast<int>(gNames.size());
    for (int k = 0; k < count; ++k) {
        const std::string& name = gNames[static_cast<std::size_t>(k)];
        // Kept aside, the study is saved under the new name; otherwise the converted table is
        // saved under its own name.
        const std::string saveName = keepOld ? newName : name;
        switch (ConvertOneStudy(name, gSourceType, *target, saveName)) {
        case ConversionOutcome::Converted:
            // The reminder is shown once for each converted study that needs it, so a batch can
            // show it several times.
            if (quiz::ConversionNeedsPointsReminder(gSourceType, *target)) {
                ui::AskMessage(ui::Text(ui::TextPointsWord), ui::Text(Txt::PointsReminder), ui::MessageButtons::Ok);
            }
            break;
        case ConversionOutcome::NotLoaded: observations += StudyNotLoadedObservation(name); break;
        // The report names the name saved under, while notSaved keeps the study's own name so that
        // a retry reads it again.
        case ConversionOutcome::NotSaved:
            observations += StudyNotSavedObservation(saveName);
            notSaved.push_back(name);
            break;
        }
        // Advances the bar after each study, whatever its outcome: with 4 studies it shows 1 of 4
        // up to 4 of 4.
        progress.Update(k + 1, count);
    }
    progress.Close();

    ShowObservations(observations);
    // The observations are shown and the search is reset whether or not any study was converted.
    ResetSearch();
    if (notSaved.empty()) {
        EndConvertWindow();
        return;
    }
    // Only what is still of the old type stays, so a second try converts nothing twice.
    gNames = std::move(notSaved);
    // The field is refreshed so it lists only the studies left to retry.
    ui::SetText(ConvertSelectedField, Joined(gNames));
}

void CloseConvertWindow()
{
    // Harmless when no window is open, so it can serve both the Close button and other callers.
    if (ui::WindowExists(ConvertWindow)) EndConvertWindow();
}

void RegisterConvertAndRenameHandlers()
{
    // Hooks the tool button and menu entry, then the convert window's three controls in the main
    // loop's table, and finally the rename window's handlers.
    RegisterControlHandler(ConvertToolButton, UseConvertToolButton);
    RegisterMenuHandler(MenuConvert, OpenConvertWindow);
    MainLoopTable().OnControl(ConvertWindow, KeepOldStudyCheckBox, UseKeepOldStudyCheckBox);
    MainLoopTable().OnControl(ConvertWindow, ConvertButton, ConvertStudies);
    MainLoopTable().OnControl(ConvertWindow, ConvertCloseButton, CloseConvertWindow);
    RegisterRenameWindowHandlers();
}

}  // namespace app
