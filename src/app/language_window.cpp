/*
 * Runs the language dialog in a modal loop over the main window. The settings file is opened
 * before the loop, and its stored language selects the combo. The same open file is shared with
 * Change's handler, which writes the combo's choice and closes the file. After the loop the file
 * is closed again, whichever button ended it.
 */
#include "app/language_window.h"

#include "app/language_texts.h"
#include "app/main_window.h"
#include "app/modal_window.h"
#include "app/observations.h"
#include "app/preferences_file.h"
#include "ui/controls.h"
#include "ui/language.h"
#include "ui/language_texts.h"
#include "ui/library_texts.h"
#include "ui/menus.h"
#include "ui/requesters.h"
#include "ui/windows.h"

namespace app {

namespace {

void StoreChosenLanguage(PreferencesFile& settings)
{
    // The combo's index is what gets stored: 0 for the first item and 1 for the second, in the
    // order the layout lists them.
    settings.WriteInteger(LanguageKey, ui::GetState(LanguageCombo));
    // The restart message appears only when Close reports the write went through; otherwise the
    // observations title is shown with the library's settings-not-written text.
    if (settings.Close()) {
        ui::AskMessage(ui::Text(Txt::RestartTitle), ui::Text(Txt::RestartText), ui::MessageButtons::Ok);
    } else {
        ui::AskMessage(ui::ObsTitle, ui::LibraryTextOf(ui::LibraryText::SettingsNotWritten), ui::MessageButtons::Ok);
    }
}

}  // namespace

WindowLayout LanguageWindowLayout()
{
    // The main window is the owner only when it exists, and -1 otherwise, so the dialog can also
    // open with no main window.
    WindowLayout layout = CentredDialog(LanguageWindow, 200, 70, LangText(Txt::LanguageCaption),
                                        ui::WindowExists(MainWindow) ? MainWindow : -1);
    layout.controls = {
            {.kind = ControlKind::Label, .rect = {5, 5, 190, 15}, .text = LangText(Txt::LanguageLabel)},
            // The names of the languages are written in their own language.
            {.kind = ControlKind::Combo,
             .number = LanguageCombo,
             .rect = {5, 20, 190, 20},
             .items = {Lit("English"), Lit("Dansk")}},
            {.kind = ControlKind::Button,
             .number = LanguageCloseButton,
             .rect = {5, 45, 50, 20},
             .text = LangText(ui::TextClose)},
            {.kind = ControlKind::Button,
             .number = LanguageChangeButton,
             .rect = {125, 45, 70, 20},
             .text = LangText(ui::TextChange),
             .flags = ui::ButtonDefault},
    };
    layout.shortcuts = {{ui::KeyEscape, LanguageCloseButton}, {ui::KeyReturn, LanguageChangeButton}};
    layout.focus = LanguageCombo;
    return layout;
}

void OpenLanguageWindow()
{
    const WindowLayout layout = LanguageWindowLayout();
    ModalLoop loop(LanguageWindow, layout.owner, OwnerMode::Disable);
    BuildWindow(layout);

    PreferencesFile settings;
    settings.Open(SettingsFileName);
    settings.SelectGroup(PreferencesGroup);
    const int stored = settings.ReadInteger(LanguageKey, DefaultLanguage);
    // Only 0 and 1 match a combo item; any other stored value leaves the combo with no selection
    // (-1).
    ui::SetState(LanguageCombo, stored == 0 || stored == 1 ? stored : -1);

    loop.Table().OnControl(LanguageWindow, LanguageCloseButton, [&loop] { loop.End(); });
    // Both lambdas hold references to this function's locals, which stay alive for as long as
    // Run() serves them.
    loop.Table().OnControl(LanguageWindow, LanguageChangeButton, [&loop, &settings] {
        StoreChosenLanguage(settings);
        loop.End();
    });
    loop.Run();
    // Nothing was written unless Change was chosen, so closing writes nothing then.
    settings.Close();
}

}  // namespace app
