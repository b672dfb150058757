/*
 * Sizes and builds the picture viewer. ViewerGeometryFor works out the window, scroll area,
 * picture, separator and Close rectangles from the picture size and the screen's limits.
 * BuildImageViewer feeds it the screen's values and builds the window; when the picture scrolls,
 * it adds the picture in a second step, as a child of the scroll area.
 */
#include "app/image_viewer.h"

#include "app/window_numbers.h"
#include "ui/images.h"
#include "ui/language.h"
#include "ui/language_texts.h"
#include "ui/menus.h"
#include "ui/scrolling.h"
#include "ui/windows.h"

#include <algorithm>
#include <span>
#include <vector>

namespace app {

namespace {

// A small picture still gets a window this wide, with the picture centred in it.
constexpr int NarrowestWindow = 110;
// A scrolled picture keeps at least a strip of itself above Close.
constexpr int LowestScrolledWindow = 41 + 50;
constexpr int ScrollStep = 20;
}  // namespace

ViewerGeometry ViewerGeometryFor(int w, int h, int maxWidth, int maxHeight, int scrollBar)
{
    ViewerGeometry g;
    // The 10 is a 5-pixel margin on each side; the 41 is 5 above the picture plus 36 for the
    // separator and Close below it. Example: a 200 x 100 picture gives 210 x 141 and sits at (5,
    // 5); a 60 x 60 picture gives 110 x 101 and sits at x = 55 - 30 = 25.
    const int fullWidth = std::max(w + 10, NarrowestWindow);
    const int fullHeight = h + 41;
    if (fullWidth <= maxWidth && fullHeight <= maxHeight) {
        g.width = fullWidth;
        g.height = fullHeight;
        g.picture = {w < NarrowestWindow ? 55 - w / 2 : 5, 5, w, h};
    } else {
        // The title bar and Close stay on the screen; the picture scrolls,
        // with room for the scroll bars where the screen has it.
        g.width = std::min(fullWidth + scrollBar, std::max(maxWidth, NarrowestWindow));
        g.height = std::min(fullHeight + scrollBar, std::max(maxHeight, LowestScrolledWindow));
        g.area = {5, 5, g.width - 10, g.height - 41};
        g.picture = {0, 0, w, h};
    }
    g.separator = {1, g.height - 31, g.width, 1};
    g.closeButton = {g.width - 55, g.height - 25, 50, 20};
    return g;
}

void BuildImageViewer(int image, int owner)
{
    const ViewerGeometry g = ViewerGeometryFor(ui::ImageWidth(image), ui::ImageHeight(image), ui::LargestInnerWidth(),
                                               ui::LargestInnerHeight(), ui::ScrollBarWidth());
    // The scrolled case is told apart by a non-zero area width, since the fitting case leaves area
    // empty.
    const bool scrolled = g.area.width > 0;
    WindowLayout layout = CentredDialog(ImageWindow, g.width, g.height, LangText(ui::TextImage), owner);
    ControlLayout picture{.kind = ControlKind::Picture, .rect = g.picture, .image = image};
    layout.controls = {
            scrolled ? ControlLayout{.kind = ControlKind::ScrollArea,
                                     .rect = g.area,
                                     .innerWidth = g.picture.width,
                                     .innerHeight = g.picture.height,
                                     .step = ScrollStep}
                     : picture,
            {.kind = ControlKind::Separator, .rect = g.separator},
            {.kind = ControlKind::Button,
             .number = ImageCloseButton,
             .rect = g.closeButton,
             .text = LangText(ui::TextClose),
             .flags = ui::ButtonDefault},
    };
    layout.shortcuts = {{ui::KeyEscape, ImageCloseButton}};
    layout.focus = ImageCloseButton;
    const std::vector<int> made = BuildWindow(layout);
    // In the scrolled case the first control made is the scroll area; when nothing was made or its
    // number is negative, the picture is not added.
    if (!scrolled || made.empty() || made.front() < 0) return;
    // The picture is built after the window because its parent is the scroll area's number, which
    // is known only once that area exists.
    picture.parent = made.front();
    BuildControls(ImageWindow, std::span(&picture, 1));
}

void CloseImageViewer()
{
    if (ui::WindowExists(ImageWindow)) ui::CloseWindow(ImageWindow);
}

}  // namespace app
