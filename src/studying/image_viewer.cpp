/*
 * Lays out, opens and closes the picture viewer for the question on display. OpenImageViewer finds
 * the question's picture slot through the run's positions, closes any viewer already open, and
 * calls BuildImageViewer. BuildImageViewer gets every rectangle from ViewerGeometryFor and turns
 * them into a window layout. When the picture must scroll, the window is built with a scroll area
 * first, and the picture is then added as that area's child.
 */
#include "studying/image_viewer.h"

#include "quiz/page_kinds.h"
#include "studying/language_texts.h"
#include "studying/run_state.h"
#include "studying/study_numbers.h"
#include "ui/images.h"
#include "ui/language.h"
#include "ui/language_texts.h"
#include "ui/menus.h"
#include "ui/scrolling.h"
#include "ui/windows.h"

#include <algorithm>
#include <span>
#include <vector>

namespace studying {

namespace {

// The smallest inner width of the viewer: a narrower picture is centred in it, and Close, 50 wide
// and 5 from the right edge, still fits.
constexpr int NarrowestWindow = 110;
// A scrolled picture keeps at least a strip of itself above Close.
constexpr int LowestScrolledWindow = 41 + 50;
// Pixels the scroll area moves per step.
constexpr int ScrollStep = 20;
}  // namespace

ViewerGeometry ViewerGeometryFor(int w, int h, int maxWidth, int maxHeight, int scrollBar)
{
    ViewerGeometry g;
    // The picture gets a 5-pixel margin at the sides and top, and 41 pixels under it for the
    // separator and Close, which are both placed from the bottom edge.
    const int fullWidth = std::max(w + 10, NarrowestWindow);
    const int fullHeight = h + 41;
    if (fullWidth <= maxWidth && fullHeight <= maxHeight) {
        g.width = fullWidth;
        g.height = fullHeight;
        // A picture narrower than the window is centred: 60 wide gives x = 55 - 30 = 25, leaving
        // 25 on each side of the 110.
        g.picture = {w < NarrowestWindow ? 55 - w / 2 : 5, 5, w, h};
    } else {
        // The title bar and Close stay on the screen; the picture scrolls,
        // with room for the scroll bars where the screen has it.
        g.width = std::min(fullWidth + scrollBar, std::max(maxWidth, NarrowestWindow));
        // Neither size drops under its floor, even on a smaller screen. For example, a 2000x1500
        // picture on an 800x600 screen with 16-pixel bars gives an 800x600 window and a 790x559
        // scroll area.
        g.height = std::min(fullHeight + scrollBar, std::max(maxHeight, LowestScrolledWindow));
        g.area = {5, 5, g.width - 10, g.height - 41};
        g.picture = {0, 0, w, h};
    }
    g.separator = {1, g.height - 31, g.width, 1};
    g.closeButton = {g.width - 55, g.height - 25, 50, 20};
    return g;
}

void OpenImageViewer()
{
    const std::optional<quiz::QuestionPlace> place = RunPositionsOfRun().Locate(gRun.currentQuestion);
    if (!place) return;
    const int slot = quiz::PictureSlot(StudyTable, *place);
    const int image = QuestionImageBase + slot;
    // Slot 0 means the question has no picture, and the numbered image must also be loaded.
    if (slot == 0 || !ui::IsImage(image)) return;
    // Opened again, the viewer takes the place of the one open before.
    CloseImageViewer();
    // Beside the study window, not over it: the study goes on while it is open.
    BuildImageViewer(image, -1);
}

void BuildImageViewer(int image, int owner)
{
    const ViewerGeometry g = ViewerGeometryFor(ui::ImageWidth(image), ui::ImageHeight(image), ui::LargestInnerWidth(),
                                               ui::LargestInnerHeight(), ui::ScrollBarWidth());
    // Only the scrolling case fills area, so its width tells the two cases apart.
    const bool scrolled = g.area.width > 0;
    app::WindowLayout layout =
            app::CentredDialog(app::ImageWindow, g.width, g.height, app::LangText(Txt::Image), owner);
    app::ControlLayout picture{.kind = app::ControlKind::Picture, .rect = g.picture, .image = image};
    layout.controls = {
            scrolled ? app::ControlLayout{.kind = app::ControlKind::ScrollArea,
                                          .rect = g.area,
                                          .innerWidth = g.picture.width,
                                          .innerHeight = g.picture.height,
                                          .step = ScrollStep}
                     : picture,
            {.kind = app::ControlKind::Separator, .rect = g.separator},
            {.kind = app::ControlKind::Button,
             .number = ImageCloseButton,
             .rect = g.closeButton,
             .text = app::LangText(ui::TextClose),
             .flags = ui::ButtonDefault},
    };
    layout.shortcuts = {{ui::KeyEscape, ImageCloseButton}};
    layout.focus = ImageCloseButton;
    const std::vector<int> made = app::BuildWindow(layout);
    // The first control built is the scroll area, and its number becomes the picture's parent;
    // when the window could not be made, nothing more is built.
    if (!scrolled || made.empty() || made.front() < 0) return;
    picture.parent = made.front();
    app::BuildControls(app::ImageWindow, std::span(&picture, 1));
}

void CloseImageViewer()
{
    if (ui::WindowExists(app::ImageWindow)) ui::CloseWindow(app::ImageWindow);
}

}  // namespace studying
