/*
 * Builds the About window from a layout description and runs it as a modal window over the main
 * window. AboutWindowLayout gives the fixed controls and the Escape shortcut. OpenAboutWindow
 * starts a loop that disables the owner, decodes the About picture on demand and builds the window
 * from the layout. The loop ends when Close is pressed.
 */
#include "app/about_window.h"

#include "app/builtin_pictures.h"
#include "app/language_texts.h"
#include "app/main_window.h"
#include "app/modal_window.h"
#include "ui/controls.h"
#include "ui/language.h"
#include "ui/language_texts.h"
#include "ui/menus.h"
#include "ui/windows.h"

namespace app {

WindowLayout AboutWindowLayout()
{
    // The owner is the main window only while it exists; otherwise -1 is passed as the owner.
    WindowLayout layout =
            CentredDialog(AboutWindow, 447, 353, LangText(Txt::About), ui::WindowExists(MainWindow) ? MainWindow : -1);
    layout.controls = {
            {.kind = ControlKind::Picture, .rect = {20, 20, 407, 232}, .image = AboutImage},
            {.kind = ControlKind::Label,
             .rect = {20, 272, 407, 20},
             .text = LangText(Txt::Website),
             .flags = ui::LabelRight},
            {.kind = ControlKind::Label,
             .rect = {20, 302, 407, 15},
             .text = Lit(ui::AboutNotice),
             .flags = ui::LabelCenter},
            {.kind = ControlKind::Separator, .rect = {1, 322, 447, 1}},
            {.kind = ControlKind::Button,
             .number = AboutCloseButton,
             .rect = {392, 328, 50, 20},
             .text = LangText(ui::TextClose),
             .flags = ui::ButtonDefault},
    };
    // Escape is mapped to the Close button, so both end the loop through the one handler
    // registered below.
    layout.shortcuts = {{ui::KeyEscape, AboutCloseButton}};
    return layout;
}

void OpenAboutWindow()
{
    const WindowLayout layout = AboutWindowLayout();
    ModalLoop loop(AboutWindow, layout.owner, OwnerMode::Disable);
    // The picture must be decoded before BuildWindow puts it in the Picture control;
    // DecodeBuiltInPicture returns at once when the image already exists, so reopening the window
    // decodes nothing twice.
    DecodeBuiltInPicture(AboutImage);  // left out at start-up
    BuildWindow(layout);
    loop.Table().OnControl(AboutWindow, AboutCloseButton, [&loop] { loop.End(); });
    loop.Run();
}

}  // namespace app
