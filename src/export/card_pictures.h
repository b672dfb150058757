// The Pictures tab: the cards of the open study drawn as JPEG pictures, and a
// test card shown in the picture window.
#pragma once

#include "app/dispatch.h"
#include "app/image_viewer.h"
#include "studyfile/study_table.h"

#include <cstdint>
#include <string>

namespace exporting {

inline constexpr int CardFrontFont = 0;
inline constexpr int CardBackFont = 1;
inline constexpr int ScratchImage = 13;
// A card side at its own size, drawn for a preview that shows it scaled down:
// a work image numbered past the last question image.
inline constexpr int PreviewSideImage = QuestionImageBase + LastImageSlot + 1;
using app::ImageCloseButton;  // of the picture window (app::ImageWindow)

// One side of a card: the background filled over the side's rectangle (full
// width, `height` high, from `top`) and the text laid out by FitTextInBox in
// `font`, its lines left-aligned to each other and the block centred. A text
// that does not fit leaves the plain background; false then.
bool DrawCardSide(int image, const std::string& text, int font, std::uint32_t textColour, std::uint32_t backColour,
                  int top, int width, int height);

// The sides of an export drawn one after another on one picture of the card
// size, made when the writer is and freed with it, and each written as a
// JPEG. Every side covers the whole picture with its background first, so
// nothing of one side shows on the next.
class CardSideWriter {
public:
    CardSideWriter(int width, int height);
    ~CardSideWriter();
    CardSideWriter(const CardSideWriter&) = delete;
    CardSideWriter& operator=(const CardSideWriter&) = delete;

    // Draws the side (DrawCardSide) and writes it to `path`; false when the
    // picture could not be made or the file not written.
    bool Write(const std::string& text, int font, std::uint32_t textColour, std::uint32_t backColour,
               const std::string& path);

private:
    int width_;
    int height_;
    bool made_;
};

// PicturesExportButton (289): asks for a folder and writes the pictures into
// a folder named after the study inside it, after asking whether to go on
// when a text does not fit. Stops at the first file that cannot be written,
// with a message naming it. The window stays open.
void ExportCardPictures();

// PicturesPreviewButton (288): a test card, front above back, in the picture
// window over the disabled export window: the whole card, as the export draws
// it, scaled down when it would not fit on the screen.
void ShowCardPreview();

// Registers the two buttons in `table` under the export window.
void RegisterCardHandlers(app::DispatchTable& table);

}  // namespace exporting
