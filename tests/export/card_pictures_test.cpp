// Card pictures and the test card preview, driven through the export window.
#include "export/card_pictures.h"
#include "export_window_fixture.h"

#include "ui/drawing.h"
#include "ui/fonts.h"

#include <gtest/gtest.h>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace exporting;
using quiz_test::SetItem;
using quiz_test::SingleStudy;

constexpr int BlueBack = 200 * 65536;  // the front's background
constexpr int GreenBack = 180 * 256;   // the back's background

// Builds a two-card question-answer study whose first back is the given text. The other sides,
// "A", "B" and "C", are short enough for any size used here.
TextTable TwoCards(const std::string& firstBack)
{
    TextTable t = SingleStudy(StudyType::QuestionAnswer, 2);
    SetItem(t, ItemRow::row, 1, ItemRow::firstText, "A");
    SetItem(t, ItemRow::row, 1, ItemRow::secondText, firstBack);
    SetItem(t, ItemRow::row, 2, ItemRow::firstText, "B");
    SetItem(t, ItemRow::row, 2, ItemRow::secondText, "C");
    return t;
}

// Near enough for a JPEG: each component within 12.
bool Near(std::uint32_t pixel, int colour)
{
    // Only the three low bytes are compared, so whatever the top byte of a read pixel holds is
    // ignored.
    for (int shift : {0, 8, 16}) {
        if (std::abs(static_cast<int>((pixel >> shift) & 0xFF) - ((colour >> shift) & 0xFF)) > 12) return false;
    }
    return true;
}

// Every pixel of the picture is near `colour`.
bool Plain(int image, int colour)
{
    // The loops read each pixel of the loaded picture.
    for (int y = 0; y < ui::ImageHeight(image); ++y)
        for (int x = 0; x < ui::ImageWidth(image); ++x)
            if (!Near(ui::ImagePixel(image, x, y), colour)) return false;
    return true;
}

// These cases export real pictures through the export window. Each one opens a study, sets the
// card size and both side backgrounds, then presses a button with the folder and message answers
// queued in advance.
class CardPictures : public ExportWindowTest {
protected:
    // Writes the study first, so OpenSized finds it in the list.
    void OpenWithSize(const TextTable& table, int width, int height)
    {
        SaveTable("Deck", table);
        OpenSized("Deck", width, height);
    }
    // Opens a study already written. The spins and background labels are set after the window
    // opens, because opening fills them with their defaults.
    void OpenSized(const std::string& name, int width, int height)
    {
        OpenOn(name);
        ui::SetState(CardWidthSpin, width);
        ui::SetState(CardHeightSpin, height);
        ui::SetBackColor(FrontBackgroundLabel, BlueBack);
        ui::SetBackColor(BackBackgroundLabel, GreenBack);
    }
    // Lists every name in the folder through the "*" pattern. The result is an empty list when
    // nothing was written there.
    std::vector<std::string> Files(const std::string& folder) const
    {
        std::vector<std::string> names;
        ui::ListDirectory(folder, "*", names);
        return names;
    }
};

TEST_F(CardPictures, FittingCardsAreWrittenAsJpegsOfTheCardSize)
{
    // 120 × 60 is large enough for every text of TwoCards.
    OpenWithSize(TwoCards("Z"), 120, 60);
    // The folder requester's answer must be queued before the press, since the press runs the
    // whole export through the main loop.
    requesters_.AnswerFolder(outside_);
    Press(PicturesExportButton);
    // Two cards make four pictures numbered in order, front then back of each card, which is why
    // odd numbers carry the front's blue below.
    EXPECT_EQ(Files(outside_ + "Deck"), (std::vector<std::string>{"1.jpg", "2.jpg", "3.jpg", "4.jpg"}));
    for (int n = 1; n <= 4; ++n) {
        // The picture is loaded into image number 100, which each iteration reuses, so each load
        // replaces the previous one.
        ASSERT_TRUE(ui::LoadImage(100, outside_ + "Deck/" + std::to_string(n) + ".jpg")) << n;
        EXPECT_EQ(ui::ImageWidth(100), 120);
        EXPECT_EQ(ui::ImageHeight(100), 60);
        // A corner shows the side's background, the middle the dark text.
        EXPECT_TRUE(Near(ui::ImagePixel(100, 1, 1), n % 2 == 1 ? BlueBack : GreenBack)) << n;
        // A side that is only background would mean its text was never drawn.
        EXPECT_FALSE(Plain(100, n % 2 == 1 ? BlueBack : GreenBack)) << n;
    }
    // With every text fitting, no question is asked and nothing is reported.
    EXPECT_TRUE(requesters_.Messages().empty());
    EXPECT_TRUE(ui::WindowEnabled(app::ExportWindow));
    // The export hands the window back enabled and leaves no progress window behind.
    EXPECT_FALSE(ui::WindowExists(app::ProgressWindowNumber));
}

TEST_F(CardPictures, EverySideIsTheSameWhicheverSidesWereDrawnBeforeIt)
{
    // The sides of an export share one picture: a side drawn after others
    // must come out exactly as one drawn first.
    const auto cards = [](const std::vector<std::pair<std::string, std::string>>& sides) {
        // The lambda builds one card per pair, with the first text on the front and the second on
        // the back.
        TextTable t = SingleStudy(StudyType::QuestionAnswer, static_cast<int>(sides.size()));
        for (std::size_t k = 0; k < sides.size(); ++k) {
            SetItem(t, ItemRow::row, static_cast<int>(k) + 1, ItemRow::firstText, sides[k].first);
            SetItem(t, ItemRow::row, static_cast<int>(k) + 1, ItemRow::secondText, sides[k].second);
        }
        return t;
    };
    // One card has a front that wraps onto several lines and a short back. The other has an empty
    // front, so anything left over from the wordy side would show on it.
    const std::pair<std::string, std::string> wordy{"A front long enough to fill three lines of it", "Z"};
    const std::pair<std::string, std::string> bare{"", "B"};
    // Flipped holds the same two cards in the opposite order, so each card's sides are drawn after
    // different sides in the two exports.
    SaveTable("Flipped", cards({bare, wordy}));
    OpenWithSize(cards({wordy, bare}), 160, 90);
    requesters_.AnswerFolder(outside_);
    Press(PicturesExportButton);
    // The second study is exported to the same chosen folder, and its pictures go into its own
    // "Flipped" folder beside "Deck".
    OpenSized("Flipped", 160, 90);
    requesters_.AnswerFolder(outside_);
    Press(PicturesExportButton);
    ASSERT_TRUE(requesters_.Messages().empty());

    const auto bytes = [this](const std::string& study, int number) {
        return ReadAllBytes(outside_ + study + "/" + std::to_string(number) + ".jpg");
    };
    for (int number = 1; number <= 4; ++number) {
        // Deck's pictures 1 and 2 are Flipped's 3 and 4, and the other way round.
        const int flipped = number <= 2 ? number + 2 : number - 2;
        ASSERT_FALSE(bytes("Deck", number).empty()) << number;
        // The comparison is byte for byte on the JPEG files, not on the decoded pixels.
        EXPECT_EQ(bytes("Deck", number), bytes("Flipped", flipped)) << number;
    }
    // The wordy front and the empty front must differ, or the equalities above would prove
    // nothing.
    EXPECT_NE(bytes("Deck", 1), bytes("Deck", 3));
}

TEST_F(CardPictures, TextsThatDoNotFitAskAndOnlyYesWritesThemAsPlainBackgrounds)
{
    // The first back cannot fit on a 60 × 20 card, so the export must ask before writing.
    OpenWithSize(TwoCards("a text far too long for so small a card"), 60, 20);
    // The answers are queued for two presses: a folder and No for the first, then a folder and Yes
    // for the second.
    requesters_.AnswerFolder(outside_).AnswerMessage(ui::MessageNo);
    requesters_.AnswerFolder(outside_).AnswerMessage(ui::MessageYes);
    Press(PicturesExportButton);
    EXPECT_TRUE(ui::DirectoryExists(outside_ + "Deck"));
    // No leaves the study's folder made but empty.
    EXPECT_TRUE(Files(outside_ + "Deck").empty());
    // Yes writes every picture, and the back that does not fit becomes a plain background.
    Press(PicturesExportButton);
    ASSERT_EQ(requesters_.Messages().size(), 2u);
    EXPECT_EQ(requesters_.Messages()[1].title, "Invalid size");
    // Picture 2 is the first card's back, the one with the long text.
    ASSERT_TRUE(ui::LoadImage(100, outside_ + "Deck/2.jpg"));
    EXPECT_TRUE(Plain(100, GreenBack));
    ASSERT_TRUE(ui::LoadImage(100, outside_ + "Deck/1.jpg"));
    // The first card's front "A" fits, so it is still drawn with its text.
    EXPECT_FALSE(Plain(100, BlueBack));
}

TEST_F(CardPictures, AJoinedMultipleChoiceBackThatDoesNotFitAsks)
{
    // One multiple-choice question with two equal choices, both given the same choice state.
    TextTable t = SingleStudy(StudyType::MultipleChoice, 1);
    t.SetText(2, QuestionRow::questionText, "Q");
    t.SetNumber(2, QuestionRow::choiceCount, 2);
    t.SetText(2, FieldIndex(1, QuestionRow::choiceText), "WWWW");
    t.SetText(2, FieldIndex(2, QuestionRow::choiceText), "WWWW");
    // 2 is stored as the state of both choices. Which state it names is not checked here; the case
    // only needs both choices to end up on the joined back.
    t.SetNumber(2, FieldIndex(1, QuestionRow::choiceState), 2);
    t.SetNumber(2, FieldIndex(2, QuestionRow::choiceState), 2);
    // Wide enough for one choice on a line, high enough for one line only.
    ui::LoadFont(99, "Times New Roman", 12);
    // The size is measured in the font the back is drawn in, and that font is freed before the
    // export so it holds no font number.
    const int width = ui::TextWidth(99, "WWWW") + 4;
    const int height = ui::LineHeight(99) + 2;
    ui::FreeFont(99);
    OpenWithSize(t, width, height);
    // Cancel is the only answer queued after the folder, so the single message must be the size
    // question.
    requesters_.AnswerFolder(outside_).AnswerMessage(ui::MessageCancel);
    Press(PicturesExportButton);
    ASSERT_EQ(requesters_.Messages().size(), 1u);
    EXPECT_EQ(requesters_.Messages()[0].title, "Invalid size");
}

TEST_F(CardPictures, FailuresAreReportedAndNothingIsMadeOfATooLargeSize)
{
    // The largest size is refused before anything is made: no study folder appears.
    OpenWithSize(TwoCards("Z"), 65535, 65535);
    requesters_.AnswerFolder(outside_).AnswerMessage(ui::MessageOk);
    Press(PicturesExportButton);
    EXPECT_FALSE(ui::DirectoryExists(outside_ + "Deck"));

    // The spins are changed on the same open window, so the later presses keep the study and
    // backgrounds already set.
    ui::SetState(CardWidthSpin, 50);
    ui::SetState(CardHeightSpin, 50);
    // The chosen folder does not exist, so the study's folder inside it cannot be made.
    requesters_.AnswerFolder(outside_ + "missing/").AnswerMessage(ui::MessageOk);
    Press(PicturesExportButton);
    // The picture folder's place taken by a file: the first picture cannot be written.
    WriteFileText(outside_ + "Deck", "a file");
    requesters_.AnswerFolder(outside_).AnswerMessage(ui::MessageOk);
    Press(PicturesExportButton);

    // Messages are in press order: too large, the missing folder, then the file in the folder's
    // place.
    const std::vector<ui::Request> messages = requesters_.Messages();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].text, "The cards are too large to be made into pictures. Please choose a smaller size.");
    // Each failure names the path that could not be made, not only the study.
    EXPECT_NE(messages[1].text.find(outside_ + "missing/Deck"), std::string::npos) << messages[1].text;
    EXPECT_NE(messages[2].text.find(outside_ + "Deck"), std::string::npos) << messages[2].text;
    // None of the three failures closes or leaves the export window disabled.
    EXPECT_TRUE(ui::WindowExists(app::ExportWindow));
    EXPECT_TRUE(ui::WindowEnabled(app::ExportWindow));
}

TEST_F(CardPictures, AStudyNamedDotDotKeepsItsFolderInsideTheChosenOne)
{
    SaveTable("x", TwoCards("Z"));
    // Renaming the saved file to "...qzm" gives a study named "..", a name that would climb out of
    // the chosen folder if used as it stands.
    ASSERT_TRUE(ui::RenameFile(DataFile("x.qzm"), DataFile("...qzm")));
    // The window is opened on the renamed study alone, which is listed under the name "..".
    OpenSized("..", 50, 30);
    ui::CreateDirectory(outside_ + "inner");
    requesters_.AnswerFolder(outside_ + "inner/");
    Press(PicturesExportButton);
    // The four pictures land in "__" inside the chosen folder.
    EXPECT_EQ(Files(outside_ + "inner/__").size(), 4u);
    // Nothing is written to the folder above the chosen one.
    EXPECT_FALSE(ui::FileExists(outside_ + "1.jpg"));
}

// Draws straight onto ScratchImage with no window, so the text's placement can be measured
// exactly.
TEST(DrawCardSide, CentresTheTextBlock)
{
    // Starts from a fresh drawing state, because this case uses no fixture.
    ui::ResetForTest();
    ASSERT_TRUE(ui::LoadFont(98, "Times New Roman", 20));
    // A white 200 × 100 picture, so any dark pixel afterwards belongs to the text.
    ASSERT_TRUE(ui::CreateImage(ScratchImage, 200, 100, 24, 0xFFFFFF));
    EXPECT_TRUE(DrawCardSide(ScratchImage, "HH", 98, 0, 0xFFFFFF, 0, 200, 100));
    int left = 200, right = -1, top = 100, bottom = -1;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            if ((ui::ImagePixel(ScratchImage, x, y) & 0xFF) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // At least one pixel must be dark, or the box would still hold its starting values.
    ASSERT_GE(right, 0);
    // Left and right margins equal within 3 pixels means the text is centred across the width.
    EXPECT_NEAR(left, 199 - right, 3);
    // 99 is the sum of the top and bottom rows when the box is centred vertically.
    EXPECT_NEAR(top + bottom, 99, 12);  // the glyphs sit within the centred line box
    // A text too long for a 20 × 10 area returns false instead of being drawn cut off.
    EXPECT_FALSE(DrawCardSide(ScratchImage, "too long to fit here", 98, 0, 0xFFFFFF, 0, 20, 10));
    ui::FreeImage(ScratchImage);
    ui::FreeFont(98);
}

TEST_F(CardPictures, ThePreviewEndsOnCloseOrEscapeAndGivesTheWindowBack)
{
    OpenWithSize(TwoCards("Z"), 120, 60);
    // The same Close button is scripted once as a control event and once as a menu event, and
    // either must end the preview.
    for (int type : {ui::ControlEvent, ui::MenuEvent}) {
        ui::ScriptEvents({{type, app::ImageWindow, ImageCloseButton, ui::ClickDetail}});
        // The press returns only once the preview has closed, so the checks below see the state
        // after it.
        Press(PicturesPreviewButton);
        // All scripted events were consumed, so the preview really read the close event.
        EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
        EXPECT_FALSE(ui::WindowExists(app::ImageWindow));
        EXPECT_TRUE(ui::WindowEnabled(app::ExportWindow));
        // The preview's scratch picture is freed when the preview ends.
        EXPECT_FALSE(ui::IsImage(ScratchImage));
    }
    // Kept above the greyed export window by the window system, and closed
    // by the close box it draws there as by Escape.
    const QWindow* owner = nullptr;
    // The timer fires once the preview's own event loop is running inside the press below, which
    // is the only time the preview window exists.
    QTimer::singleShot(0, [&owner] {
        auto* preview = static_cast<QWidget*>(ui::WindowWidgetForTest(app::ImageWindow));
        // The preview's transient parent is the window the window system keeps it above.
        owner = preview->windowHandle()->transientParent();
        // Closing the widget is the same path as the window system's close box.
        preview->close();
    });
    Press(PicturesPreviewButton);
    EXPECT_FALSE(ui::WindowExists(app::ImageWindow));
    EXPECT_EQ(owner, static_cast<QWidget*>(ui::WindowWidgetForTest(app::ExportWindow))->windowHandle());
    EXPECT_TRUE(ui::WindowEnabled(app::ExportWindow));
}

// Whether a progress window stood when each message was asked.
class NotingRequesters : public ui::ScriptedRequesters {
public:
    // One entry per message, true when the progress window stood as that message was asked.
    std::vector<bool> progressShown;
    int Message(const std::string& title, const std::string& text, ui::MessageButtons buttons) override
    {
        // Recorded before the message is passed on, so the entry reflects the moment of asking.
        progressShown.push_back(ui::WindowExists(app::ProgressWindowNumber));
        return ui::ScriptedRequesters::Message(title, text, buttons);
    }
};

// Whether to start is asked before the progress window opens, and what goes
// wrong on the way is told once it has closed: no message of an export
// stands behind an empty progress window.
TEST_F(CardPictures, NoMessageOfAnExportIsAskedWhileItsProgressWindowStands)
{
    struct Case {
        const char* name;
        int button;
        int answer;
        std::string title;
        // Optional step run before the case's press; null for cases that need no change.
        void (*before)(const std::string& outside);
    };
    const Case cases[] = {
            {"cards too small, declined", PicturesExportButton, ui::MessageNo, "Invalid size", nullptr},
            {"cards too small, taken", PicturesExportButton, ui::MessageYes, "Invalid size", nullptr},
            {"a card picture not written", PicturesExportButton, ui::MessageOk, "OBS!",
             [](const std::string& outside) {
                 // Cards the texts fit, and a folder in the first picture's place.
                 ui::SetState(CardWidthSpin, 2000);
                 ui::SetState(CardHeightSpin, 400);
                 // The previous case's Yes wrote Deck/1.jpg. Putting a folder in its place makes
                 // the first picture fail while every text fits.
                 ui::DeleteFile(outside + "Deck/1.jpg");
                 ui::CreateDirectory(outside + "Deck/1.jpg");
             }},
            {"the sheet offered", DocumentExportButton, ui::MessageNo, "Open document?", nullptr},
    };
    // The cases run in order on the one window, each starting from the state the previous case
    // left.
    OpenWithSize(TwoCards("a text far too long for so small a card"), 60, 20);
    NotingRequesters noting;
    // Swaps in the noting requesters for the loop; the fixture's requesters are put back after it.
    ui::SetRequesters(&noting);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.before != nullptr) c.before(outside_);
        // Only this case's messages are compared.
        noting.progressShown.clear();
        // The sheet asks for a file to save, while pictures ask for a folder.
        if (c.button == DocumentExportButton)
            noting.AnswerSave(outside_ + "sheet.html");
        else
            noting.AnswerFolder(outside_);
        noting.AnswerMessage(c.answer);
        Press(c.button);
        // Every queued answer was used, so no requester went unasked.
        EXPECT_EQ(noting.AnswersLeft(), 0u);
        ASSERT_FALSE(noting.Messages().empty());
        EXPECT_EQ(noting.Messages().back().title, c.title);
        // Exactly one message was asked, and no progress window stood while it was.
        EXPECT_EQ(noting.progressShown, std::vector<bool>{false});
        EXPECT_FALSE(ui::WindowExists(app::ProgressWindowNumber));
        EXPECT_TRUE(ui::WindowEnabled(app::ExportWindow));
    }
    ui::SetRequesters(&requesters_);
}

// The preview shows the whole card as the export draws it: as it is when it
// fits the screen, else scaled down, both sides by one factor, in a viewer
// that shows it whole and never runs off the screen.
TEST_F(CardPictures, ThePreviewShowsTheWholeCardWhateverItsSize)
{
    struct Case {
        int width;
        int height;
        bool scaled;
    };
    // Only 120 × 60 fits the screen as it is. The others are too wide, too high, or both, and must
    // be scaled.
    const Case cases[] = {{120, 60, false}, {3000, 2000, true}, {200, 4000, true}, {5000, 30, true}};
    // Opened at 1 × 1; each case sets its own size on the same window before pressing Preview.
    OpenWithSize(TwoCards("Z"), 1, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        ui::SetState(CardWidthSpin, c.width);
        ui::SetState(CardHeightSpin, c.height);
        struct Shown {
            int pictureWidth = 0, pictureHeight = 0, windowWidth = 0, windowHeight = 0;
            std::uint32_t top = 0, line = 0, bottom = 0;
        } shown;
        // The timer runs while the preview is shown. It reads the picture, the window size and
        // three pixels, then posts a Close click so the press returns.
        QTimer::singleShot(0, [&shown] {
            shown.pictureWidth = ui::ImageWidth(ScratchImage);
            shown.pictureHeight = ui::ImageHeight(ScratchImage);
            shown.windowWidth = ui::WindowWidth(app::ImageWindow);
            shown.windowHeight = ui::WindowHeight(app::ImageWindow);
            // The picture is side, line, side from top to bottom. For 120 × 60 it is 121 rows, and
            // row 121 / 2 = 60 is the line between rows 0–59 and 61–120.
            const int middle = shown.pictureHeight / 2;
            shown.top = ui::ImagePixel(ScratchImage, 0, 0);
            // Sampled in the middle of the row, where only the line can be.
            shown.line = ui::ImagePixel(ScratchImage, shown.pictureWidth / 2, middle);
            // The bottom row belongs to the back, so it shows the back's green.
            shown.bottom = ui::ImagePixel(ScratchImage, 0, shown.pictureHeight - 1);
            ui::PostEvent({ui::ControlEvent, app::ImageWindow, ImageCloseButton, ui::ClickDetail});
        });
        Press(PicturesPreviewButton);
        ASSERT_FALSE(ui::WindowExists(app::ImageWindow));
        ASSERT_GT(shown.pictureWidth, 0);
        // Both sides have the same height, so the total height must be odd.
        const int side = (shown.pictureHeight - 1) / 2;
        EXPECT_EQ(shown.pictureHeight, 2 * side + 1);
        if (c.scaled) {
            EXPECT_LT(shown.pictureWidth, c.width);
            // The card's proportions, within the rounding to whole pixels.
            EXPECT_NEAR(static_cast<double>(shown.pictureWidth) * c.height / c.width, side,
                        1.0 + static_cast<double>(c.height) / c.width);
        } else {
            EXPECT_EQ(shown.pictureWidth, c.width);
            EXPECT_EQ(side, c.height);
        }
        // Shown whole: the window holds the picture with Close under it, on the screen.
        EXPECT_EQ(shown.windowWidth, std::max(shown.pictureWidth + 10, 110));
        EXPECT_EQ(shown.windowHeight, shown.pictureHeight + 41);
        EXPECT_LE(shown.windowWidth, ui::LargestInnerWidth());
        EXPECT_LE(shown.windowHeight, ui::LargestInnerHeight());
        EXPECT_TRUE(Near(shown.top, BlueBack));
        EXPECT_TRUE(Near(shown.line, 0));
        EXPECT_TRUE(Near(shown.bottom, GreenBack));
        EXPECT_TRUE(ui::WindowEnabled(app::ExportWindow));
    }
}

}  // namespace
