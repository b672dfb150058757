#include "app/language_window.h"

#include "app/main_window.h"
#include "app/preferences_file.h"
#include "ui/controls.h"
#include "ui/events.h"
#include "ui/language.h"
#include "ui/language_texts.h"
#include "ui/library_texts.h"
#include "ui/menus.h"
#include "ui/requesters.h"
#include "ui/windows.h"

namespace app {

namespace {

namespace Txt {
inline constexpr int Close = ui::TextClose;
inline constexpr int Change = 156;
inline constexpr int Caption = 392;       // "Change language"
inline constexpr int LanguageLabel = 393; // "Language:"
inline constexpr int RestartTitle = 394;  // "Restart program"
inline constexpr int RestartText = 395;
}  // namespace Txt

// The main window comes back and the language window goes on every way out.
class LanguageWindowGuard {
public:
    LanguageWindowGuard() = default;
    ~LanguageWindowGuard()
    {
        ui::EnableWindow(MainWindow);
        ui::CloseWindow(LanguageWindow);
    }
    LanguageWindowGuard(const LanguageWindowGuard&) = delete;
    LanguageWindowGuard& operator=(const LanguageWindowGuard&) = delete;
};

void StoreChosenLanguage(PreferencesFile& settings)
{
    settings.WriteInteger(LanguageKey, ui::GetState(LanguageCombo));
    if (settings.Close()) {
        ui::AskMessage(ui::Text(Txt::RestartTitle), ui::Text(Txt::RestartText), ui::MessageButtons::Ok);
    } else {
        ui::AskMessage(ui::ObsTitle, ui::LibraryTextOf(ui::LibraryText::SettingsNotWritten), ui::MessageButtons::Ok);
    }
}

}  // namespace

void OpenLanguageWindow()
{
    const int w = LanguageWindow;
    ui::OpenWindow(w, 0, 0, 200, 70, ui::Text(Txt::Caption), ui::WindowTitleBar | ui::WindowCentered,
                   ui::WindowExists(MainWindow) ? MainWindow : -1);
    ui::DisableWindow(MainWindow);
    LanguageWindowGuard guard;
    ui::MakeLabel(w, ui::AnyNumber, 5, 5, 190, 15, ui::Text(Txt::LanguageLabel));
    ui::MakeCombo(w, LanguageCombo, 5, 20, 190, 20);
    // The names of the languages are written in their own language.
    ui::AddItem(LanguageCombo, -1, "English");
    ui::AddItem(LanguageCombo, -1, "Dansk");

    PreferencesFile settings;
    settings.Open(SettingsFileName);
    settings.SelectGroup(PreferencesGroup);
    const int stored = settings.ReadInteger(LanguageKey, DefaultLanguage);
    ui::SetState(LanguageCombo, stored == 0 || stored == 1 ? stored : -1);

    ui::MakeButton(w, LanguageCloseButton, 5, 45, 50, 20, ui::Text(Txt::Close));
    ui::MakeButton(w, LanguageChangeButton, 125, 45, 70, 20, ui::Text(Txt::Change), ui::ButtonDefault);
    ui::AddShortcut(w, ui::KeyEscape, LanguageCloseButton);
    ui::AddShortcut(w, ui::KeyReturn, LanguageChangeButton);
    ui::SetFocus(LanguageCombo);

    for (;;) {
        const int code = ui::WaitEvent();
        if (code != ui::ControlEvent && code != ui::MenuEvent) continue;
        if (ui::EventWindow() != w) continue;
        if (ui::EventNumber() == LanguageCloseButton) break;
        if (ui::EventNumber() == LanguageChangeButton) {
            StoreChosenLanguage(settings);
            break;
        }
    }
    // Nothing was written unless Change was chosen, so closing writes nothing then.
    settings.Close();
}

}  // namespace app
