/*
 * Builds and runs the read-only description dialog: DescriptionWindowLayout turns the study name
 * and text into a layout, and ShowDescriptionWindow builds that layout inside a modal loop, which
 * keeps the owner disabled until OK ends the loop.
 */
#include "app/description_window.h"

#include "app/language_texts.h"
#include "app/modal_window.h"
#include "ui/menus.h"

namespace app {

WindowLayout DescriptionWindowLayout(const std::string& studyName, const std::string& description, int owner)
{
    // The caption is the resolved caption text with the study name appended; OK sits 5 pixels
    // below the editor's bottom edge (5 + 265 = 270) and ends 5 pixels from the window's right
    // edge (345 + 50 = 395).
    WindowLayout layout = CentredDialog(DescriptionWindow, 400, 300,
                                        Lit(LangText(Txt::DescriptionCaption).Resolve() + studyName), owner);
    layout.controls = {
            {.kind = ControlKind::Editor,
             .number = DescriptionReadEditor,
             .rect = {5, 5, 390, 265},
             .text = Lit(description),
             .flags = ui::EditorReadOnly},
            {.kind = ControlKind::Button,
             .number = DescriptionOkButton,
             .rect = {345, 275, 50, 20},
             .text = Lit("OK"),
             .flags = ui::ButtonDefault},
    };
    layout.shortcuts = {{ui::KeyEscape, DescriptionOkButton}};
    layout.focus = DescriptionOkButton;
    return layout;
}

void ShowDescriptionWindow(const std::string& studyName, const std::string& description, int owner)
{
    const WindowLayout layout = DescriptionWindowLayout(studyName, description, owner);
    // The loop exists before the window is built, so its table can take the handlers below, and
    // End() from OK makes Run() return.
    ModalLoop loop(DescriptionWindow, owner, OwnerMode::Disable);
    BuildWindow(layout);
    loop.Table().OnControl(DescriptionWindow, DescriptionOkButton, [&loop] { loop.End(); });
    // The window has no close box: OK is the only way out.
    loop.Table().OnClose(DescriptionWindow, [] {});
    loop.Run();
}

}  // namespace app
