#include "studying/image_viewer.h"

#include "quiz/page_kinds.h"
#include "studying/run_state.h"
#include "studying/study_numbers.h"
#include "ui/images.h"
#include "ui/language.h"
#include "ui/menus.h"
#include "ui/windows.h"

namespace studying {

namespace {
namespace Txt {
inline constexpr int Image = 1;
inline constexpr int Close = 2;
}  // namespace Txt

constexpr int NarrowestWindow = 110;
}  // namespace

ViewerGeometry ViewerGeometryFor(int w, int h)
{
    ViewerGeometry g;
    g.height = h + 41;
    if (w < NarrowestWindow) {
        g.width = NarrowestWindow;
        g.picture = {55 - w / 2, 5, w, h};
        g.separator = {1, h + 10, NarrowestWindow, 1};
        g.closeButton = {55, h + 16, 50, 20};
    } else {
        g.width = w + 10;
        g.picture = {5, 5, w, h};
        g.separator = {1, h + 10, w + 10, 1};
        g.closeButton = {w - 45, h + 16, 50, 20};
    }
    return g;
}

void OpenImageViewer()
{
    const std::optional<quiz::QuestionPlace> place = RunPositionsOfRun().Locate(gCurrentQuestion);
    if (!place) return;
    const int slot = quiz::PictureSlot(StudyTable, *place);
    const int image = QuestionImageBase + slot;
    if (slot == 0 || !ui::IsImage(image)) return;
    // Opened again, the viewer takes the place of the one open before.
    CloseImageViewer();
    app::BuildWindow(ViewerSpec(image));
}

app::WindowSpec ViewerSpec(int image)
{
    const ViewerGeometry g = ViewerGeometryFor(ui::ImageWidth(image), ui::ImageHeight(image));
    app::WindowSpec spec = app::CentredDialog(app::ImageWindow, g.width, g.height, app::LangText(Txt::Image), -1);
    spec.controls = {
            {.kind = app::SpecKind::Picture, .rect = g.picture, .image = image},
            {.kind = app::SpecKind::Separator, .rect = g.separator},
            {.kind = app::SpecKind::Button,
             .number = ImageCloseButton,
             .rect = g.closeButton,
             .text = app::LangText(Txt::Close),
             .flags = ui::ButtonDefault},
    };
    spec.shortcuts = {{ui::KeyEscape, ImageCloseButton}};
    spec.focus = ImageCloseButton;
    return spec;
}

void CloseImageViewer()
{
    if (ui::WindowExists(app::ImageWindow)) ui::CloseWindow(app::ImageWindow);
}

}  // namespace studying
