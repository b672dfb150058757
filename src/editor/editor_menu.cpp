#include "editor/editor_menu.h"

#include "app/dispatch.h"
#include "app/image_viewer.h"
#include "app/modal_window.h"
#include "editor/editor_frame.h"
#include "editor/editor_numbers.h"
#include "editor/language_texts.h"
#include "studyfile/study_pictures.h"
#include "ui/desktop.h"
#include "ui/images.h"
#include "ui/language.h"
#include "ui/requesters.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace editor {

namespace {

constexpr int LargestSide = 8000;

ItemPanel& Panel() { return OpenEditor().panel; }

}  // namespace

bool PictureSizeAccepted(int64_t width, int64_t height) { return width < LargestSide && height < LargestSide; }

void ChooseImage(bool change)
{
    const PictureState& now = Panel().Picture();
    const std::string preset = change && now.kind == PictureState::Kind::Path ? now.path : std::string{};
    const std::string path = ui::OpenFileRequester(ui::Text(Txt::FindFile), preset, ui::Text(Txt::PictureFilter));
    if (path.empty()) return;
    int64_t width = 0;
    int64_t height = 0;
    HeldImage image;
    {
        // A large picture takes a while to read and decode.
        const ui::BusyCursor busy;
        std::vector<uint8_t> bytes;
        if (!ui::ReadImageFile(path, bytes) || !ui::ImageSizeFromHeader(bytes, width, height)) return;
        // A picture too large is refused by the size its header gives, before
        // any of it is decoded. One that is not is decoded here, the only
        // time: the editor keeps it to show and to write with the study.
        if (PictureSizeAccepted(width, height)) {
            image = HeldImage::Take();
            if (!ui::DecodeImage(image.Number(), bytes)) return;
            width = ui::ImageWidth(image.Number());
            height = ui::ImageHeight(image.Number());
        }
    }
    if (!PictureSizeAccepted(width, height)) {
        ui::AskMessage(ui::Text(Txt::LargeImageTitle), ui::Text(Txt::LargeImage), ui::MessageButtons::Ok);
        return;
    }
    OpenEditor().pictures.Hold(path, std::move(image));
    Panel().SetPicture(PictureState::File(path));
}

void RemoveImage() { Panel().SetPicture(PictureState::None()); }

void ViewImage()
{
    const PictureState picture = Panel().Picture();
    int image = -1;
    if (picture.kind == PictureState::Kind::Path) image = OpenEditor().pictures.ImageOf(picture.path);
    if (picture.kind == PictureState::Kind::Slot) image = QuestionImageBase + picture.slot;
    if (image < 0 || !ui::IsImage(image)) {
        if (!picture.Empty())
            ui::AskMessage(ui::Text(Txt::ImageFailedTitle), ui::Text(Txt::ImageFailed), ui::MessageButtons::Ok);
        return;
    }
    const int editor = OpenEditorWindow();
    app::ModalLoop loop(app::ImageWindow, editor);
    app::BuildImageViewer(image, editor);
    loop.Table().OnControl(app::ImageWindow, app::ImageCloseButton, [&] { loop.End(); });
    loop.Run();
}

void SaveDraft()
{
    EditorSession& session = OpenEditor();
    if (!session.open) return;
    // The draft replaces the last one only once it is written.
    WriteEditorStudy(StudyTableToWrite(CurrentContent(), true), true);
}

void RegisterEditorMenu(int window, void (*save)())
{
    app::DispatchTable& table = app::MainLoopTable();
    table.OnMenu(window, MenuUploadImage, [] { ChooseImage(false); });
    table.OnMenu(window, MenuChangeImage, [] { ChooseImage(true); });
    table.OnMenu(window, MenuRemoveImage, RemoveImage);
    table.OnMenu(window, MenuViewImage, ViewImage);
    table.OnMenu(window, MenuSaveStudy, save);
}

}  // namespace editor
