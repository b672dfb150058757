#include "app/about_window.h"

#include "app/builtin_pictures.h"
#include "app/main_window.h"
#include "ui/controls.h"
#include "ui/events.h"
#include "ui/language.h"
#include "ui/menus.h"
#include "ui/windows.h"

namespace app {

namespace {

namespace Txt {
inline constexpr int Close = 2;
inline constexpr int Caption = 215;  // "About"
inline constexpr int Website = 396;  // "Website: " and the web address
}  // namespace Txt

class AboutWindowGuard {
public:
    AboutWindowGuard() = default;
    ~AboutWindowGuard()
    {
        ui::EnableWindow(MainWindow);
        ui::CloseWindow(AboutWindow);
    }
    AboutWindowGuard(const AboutWindowGuard&) = delete;
    AboutWindowGuard& operator=(const AboutWindowGuard&) = delete;
};

}  // namespace

void OpenAboutWindow()
{
    const int w = AboutWindow;
    ui::OpenWindow(w, 0, 0, 447, 353, ui::Text(Txt::Caption), ui::WindowTitleBar | ui::WindowCentered,
                   ui::WindowExists(MainWindow) ? MainWindow : -1);
    ui::DisableWindow(MainWindow);
    AboutWindowGuard guard;
    DecodeBuiltInPicture(AboutImage);  // left out at start-up
    ui::MakePicture(w, ui::AnyNumber, 20, 20, 407, 232, AboutImage);
    ui::MakeLabel(w, ui::AnyNumber, 20, 272, 407, 20, ui::Text(Txt::Website), ui::LabelRight);
    ui::MakeLabel(w, ui::AnyNumber, 20, 302, 407, 15, ui::AboutNotice, ui::LabelCenter);
    ui::MakeSeparator(w, ui::AnyNumber, 1, 322, 447, 1);
    ui::MakeButton(w, AboutCloseButton, 392, 328, 50, 20, ui::Text(Txt::Close), ui::ButtonDefault);
    ui::AddShortcut(w, ui::KeyEscape, AboutCloseButton);

    for (;;) {
        const int code = ui::WaitEvent();
        if ((code == ui::ControlEvent || code == ui::MenuEvent) && ui::EventWindow() == w &&
            ui::EventNumber() == AboutCloseButton) {
            break;
        }
    }
}

}  // namespace app
