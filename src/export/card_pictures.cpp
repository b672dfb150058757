#include "export/card_pictures.h"

#include "app/modal_window.h"
#include "app/progress_window.h"
#include "app/study_messages.h"
#include "app/window_numbers.h"
#include "export/card_layout.h"
#include "export/export_window.h"
#include "export/language_texts.h"
#include "quiz/cards.h"
#include "text/colour_font.h"
#include "text/html_text.h"
#include "text/random_order.h"
#include "text/text_drawing.h"
#include "ui/controls.h"
#include "ui/drawing.h"
#include "ui/events.h"
#include "ui/filesystem.h"
#include "ui/fonts.h"
#include "ui/images.h"
#include "ui/language.h"
#include "ui/language_texts.h"
#include "ui/library_texts.h"
#include "ui/menus.h"
#include "ui/requesters.h"
#include "ui/windows.h"

#include <algorithm>
#include <tuple>

namespace exporting {

namespace {

constexpr std::uint32_t Black = 0;

// The size from the Pictures tab, each field's value first written back into
// its text (a value typed but not yet taken counts as the field shows it).
CardSize CardSizeFromWindow()
{
    for (int spin : {CardWidthSpin, CardHeightSpin})
        ui::SetText(spin, std::to_string(ui::GetState(spin)));
    const auto unit = static_cast<CardUnit>(std::clamp(ui::GetState(CardUnitCombo), 0, 3));
    return {CardPixelSize(ui::GetState(CardWidthSpin), unit), CardPixelSize(ui::GetState(CardHeightSpin), unit)};
}

bool AcceptedSize(const CardSize& size)
{
    if (CardSizeWritable(size.width, size.height)) return true;
    ui::AskMessage(ui::ObsTitle, ui::LibraryTextOf(ui::LibraryText::CardSizeTooLarge), ui::MessageButtons::Ok);
    return false;
}

// The card fonts, loaded from the labels' font descriptions, freed on the way out.
class CardFonts {
public:
    CardFonts()
    {
        for (const auto& [font, label] : {std::pair{CardFrontFont, FrontFontLabel}, {CardBackFont, BackFontLabel}}) {
            const FontParts parts = ReadFontDescription(ui::GetText(label));
            ui::LoadFont(font, parts.face, parts.size, parts.style);
        }
    }
    ~CardFonts()
    {
        ui::FreeFont(CardFrontFont);
        ui::FreeFont(CardBackFont);
    }
    CardFonts(const CardFonts&) = delete;
    CardFonts& operator=(const CardFonts&) = delete;
};

std::uint32_t Colour(int colour) { return static_cast<std::uint32_t>(colour) & 0xFFFFFFu; }

struct SideLook {
    int font;
    std::uint32_t text;
    std::uint32_t back;
};

SideLook FrontLook()
{
    return {CardFrontFont, Colour(ui::GetFrontColor(FrontFontLabel)), Colour(ui::GetBackColor(FrontBackgroundLabel))};
}
SideLook BackLook()
{
    return {CardBackFont, Colour(ui::GetFrontColor(BackFontLabel)), Colour(ui::GetBackColor(BackBackgroundLabel))};
}

// One side of the preview at `top` of ScratchImage, `side` large: drawn
// there when that is the card's size, else drawn at the card's size as the
// export draws it and scaled down, so that the text lies as on the card.
void DrawPreviewSide(const std::string& text, const SideLook& look, CardSize card, CardSize side, int top)
{
    if (side == card) {
        DrawCardSide(ScratchImage, text, look.font, look.text, look.back, top, card.width, card.height);
        return;
    }
    // The background alone when the card's picture cannot be made.
    ui::DrawBox(ui::ImageTarget(ScratchImage), 0, top, side.width, side.height, look.back);
    if (!ui::CreateImage(PreviewSideImage, card.width, card.height, 24, look.back)) return;
    DrawCardSide(PreviewSideImage, text, look.font, look.text, look.back, 0, card.width, card.height);
    ui::DrawPicture(ui::ImageTarget(ScratchImage), PreviewSideImage, 0, top, side.width, side.height);
    ui::FreeImage(PreviewSideImage);
}

}  // namespace

bool DrawCardSide(int image, const std::string& text, int font, std::uint32_t textColour, std::uint32_t backColour,
                  int top, int width, int height)
{
    const ui::DrawTarget target = ui::ImageTarget(image);
    const std::string laidOut = FitTextInBox(text, width, height, font);
    ui::DrawBox(target, 0, top, width, height, backColour);
    if (laidOut.empty()) return text.empty();
    const int lines = static_cast<int>(std::count(laidOut.begin(), laidOut.end(), '\n')) + 1;
    const int x = (width - MaxLineWidth(laidOut, font)) / 2;
    const int y = top + (height - ui::LineHeight(font) * lines) / 2;
    DrawTextLines(target, x, y, laidOut, font, textColour, backColour);
    return true;
}

CardSideWriter::CardSideWriter(int width, int height)
    : width_(width), height_(height), made_(ui::CreateImage(ScratchImage, width, height, 24))
{}

CardSideWriter::~CardSideWriter()
{
    if (made_) ui::FreeImage(ScratchImage);
}

bool CardSideWriter::Write(const std::string& text, int font, std::uint32_t textColour, std::uint32_t backColour,
                           const std::string& path)
{
    if (!made_) return false;
    DrawCardSide(ScratchImage, text, font, textColour, backColour, 0, width_, height_);
    return ui::SaveImage(ScratchImage, path, ui::ImageFormat::Jpeg, 10);
}

void ExportCardPictures()
{
    if (!ui::WindowExists(app::ExportWindow)) return;
    const std::string chosen = ui::PathRequester(ui::Text(Txt::SavePictures), "");
    if (chosen.empty()) return;
    const CardSize size = CardSizeFromWindow();
    if (!AcceptedSize(size)) return;

    // Named after the study, but always inside the chosen folder.
    std::string folder = chosen;
    if (folder.back() != '/') folder += '/';
    folder += PictureFolderName(ExportStudyName());
    if (!ui::DirectoryExists(folder) && !ui::CreateDirectory(folder)) {
        app::ShowFileNotWritten(folder);
        return;
    }
    folder += '/';

    const CardFonts fonts;
    const SideLook front = FrontLook();
    const SideLook back = BackLook();
    const std::vector<quiz::Card> cards = quiz::StudyCards(StudyTable, ui::Text(ui::TextTrue), ProgramRandom);

    // Whether to start at all is asked before the progress window opens,
    // which would otherwise stand empty in front of the question.
    if (!CardsFit(cards, size.width, size.height, ui::FontMeasure(CardFrontFont), ui::FontMeasure(CardBackFont)) &&
        ui::AskMessage(ui::Text(Txt::InvalidSize), ui::Text(Txt::WillNotFit), ui::MessageButtons::YesNoCancel) !=
                ui::MessageYes)
        return;
    app::ProgressWindow progress;
    progress.Open(ui::Text(ui::TextExporting), app::ExportWindow);

    const int sections = quiz::CardSectionCount(StudyTable);
    const int count = static_cast<int>(cards.size());
    CardSideWriter writer(size.width, size.height);
    for (int c = 1; c <= count; ++c) {
        const quiz::Card& card = cards[static_cast<std::size_t>(c - 1)];
        for (const auto& [text, look, number] :
             {std::tuple{&card.front, &front, 2 * c - 1}, {&card.back, &back, 2 * c}}) {
            const std::string path = folder + std::to_string(number) + ".jpg";
            if (!writer.Write(*text, look->font, look->text, look->back, path)) {
                progress.Close();
                app::ShowFileNotWritten(path);
                return;
            }
        }
        // A study of sections counts its sections, one of one type its cards.
        if (sections == 0)
            progress.Step(c, count);
        else if (c == count || cards[static_cast<std::size_t>(c)].section != card.section)
            progress.Step(card.section, sections);
    }
}

void ShowCardPreview()
{
    if (!ui::WindowExists(app::ExportWindow)) return;
    const CardSize card = CardSizeFromWindow();
    if (!AcceptedSize(card)) return;
    // The whole card on the screen: the viewer shows a picture whole when its
    // largest window holds it with the margins, separator and Close around
    // it, which take the same room around a picture of any size.
    const app::ViewerGeometry framed = app::ViewerGeometryFor(1000, 1000);
    const CardSize side = PreviewSideSize(card, ui::LargestInnerWidth() - (framed.width - 1000),
                                          ui::LargestInnerHeight() - (framed.height - 1000));
    const int pictureHeight = 2 * side.height + 1;

    const CardFonts fonts;
    const SideLook front = FrontLook();
    const SideLook back = BackLook();
    if (!ui::CreateImage(ScratchImage, side.width, pictureHeight, 24, front.back)) return;
    DrawPreviewSide(ui::Text(Txt::FrontTest), front, card, side, 0);
    ui::DrawLine(ui::ImageTarget(ScratchImage), 0, side.height, side.width - 1, side.height, Black);
    DrawPreviewSide(ui::Text(Txt::BackTest), back, card, side, side.height + 1);

    {
        app::ModalLoop loop(app::ImageWindow, app::ExportWindow, app::OwnerMode::Disable);
        app::BuildImageViewer(ScratchImage, app::ExportWindow);
        loop.Table().OnControl(app::ImageWindow, ImageCloseButton, [&loop] { loop.End(); });
        loop.Run();
    }
    ui::FreeImage(ScratchImage);
}

void RegisterCardHandlers(app::DispatchTable& table)
{
    table.OnControl(app::ExportWindow, PicturesExportButton, ExportCardPictures);
    table.OnControl(app::ExportWindow, PicturesPreviewButton, ShowCardPreview);
}

}  // namespace exporting
