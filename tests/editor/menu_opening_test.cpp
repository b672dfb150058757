// The editor menu (pictures, "Save study"), Edit on a stored study and the
// offer of drafts at start-up, headless.
#include "editor_fixture.h"

#include "app/main_window.h"
#include "app/study_access_window.h"
#include "common/picture_bytes.h"
#include "editor/editor_menu.h"
#include "editor/editor_opening.h"
#include "studyfile/open_study.h"
#include "ui/desktop.h"
#include "ui/events.h"
#include "ui/images.h"
#include "ui/test_seams.h"
#include "ui/windows.h"

#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <fstream>

namespace {

using quiz::QuestionKind;

// Reads the whole file as bytes. A file that cannot be opened gives an empty string.
std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct SizeCase {
    int width;
    int height;
    bool accepted;
};

class PictureSizeTest : public testing::TestWithParam<SizeCase> {};

TEST_P(PictureSizeTest, BothSidesBelow8000)
{
    EXPECT_EQ(editor::PictureSizeAccepted(GetParam().width, GetParam().height), GetParam().accepted);
}

// Sizes of 7999 on both sides are accepted. A size of 8000 on either side alone is refused, and 1
// x 1 is accepted.
INSTANTIATE_TEST_SUITE_P(Sizes, PictureSizeTest,
                         testing::Values(SizeCase{7999, 7999, true}, SizeCase{8000, 10, false},
                                         SizeCase{10, 8000, false}, SizeCase{1, 1, true}));

class EditorMenuTest : public EditorTest {
protected:
    // A PNG of the given size in the program folder, its path.
    std::string MakePng(const std::string& name, int width, int height) const
    {
        const std::string path = DataFile(name);
        // Image slot 20 is used as scratch and freed after saving, so each call can reuse it. The
        // fill colour is the one the pixel check later expects.
        EXPECT_TRUE(ui::CreateImage(20, width, height, 24, 0x336699));
        EXPECT_TRUE(ui::SaveImage(20, path, ui::ImageFormat::Png));
        ui::FreeImage(20);
        return path;
    }
    // This Menu hides the fixture's Menu and sends to whichever editor window is open.
    static void Menu(int number) { Send(EditorTest::Menu(editor::OpenEditorWindow(), number)); }
    // Finishes the "Question - Answer" study "Pics" and reads it back, with the
    // picture its first item holds (0: none).
    StudyReadResult FinishPics(int& firstPicture) const
    {
        Send(Click(editor::QuestionAnswerEditorWindow, editor::QaFinishButton));
        StudyReadResult read = ReadStudy(DataFile("Pics.qzm"));
        firstPicture = 0;
        // The picture is looked up only when the first item's hasImage field is 1. The stored slot
        // is mapped to an image through the study's pictures, and firstPicture stays 0 otherwise.
        if (read.study && read.study->table.Number(2, FieldIndex(1, ItemRow::hasImage)) == 1) {
            const int64_t slot = read.study->table.Number(2, FieldIndex(1, ItemRow::imageSlot));
            firstPicture = read.study->pictures.ImageOf(static_cast<int>(slot));
        }
        return read;
    }
    static bool UploadEnabled() { return ui::MenuEntryEnabled(editor::EditorMenu, editor::MenuUploadImage); }
};

TEST_F(EditorMenuTest, AFileThatIsNoPictureOrTooLargeIsNotTaken)
{
    OpenNewEditor(QuestionKind::QuestionAnswer, "Pics");
    const std::string text = DataFile("notes.txt");
    std::ofstream(text) << "no picture";
    requesters_.AnswerOpen({text});
    Menu(editor::MenuUploadImage);
    // A file that is no picture is refused without a message, and upload stays enabled.
    EXPECT_TRUE(requesters_.Messages().empty());
    EXPECT_TRUE(UploadEnabled());

    // AnswerOpen and AnswerMessage chain; the queued answers are used in the order the requesters
    // appear.
    requesters_.AnswerOpen({MakePng("wide.png", 8000, 10)}).AnswerMessage(ui::MessageOk);
    Menu(editor::MenuUploadImage);
    ASSERT_EQ(requesters_.Messages().size(), 1u);
    EXPECT_EQ(requesters_.Messages()[0].title, "Large image");
    EXPECT_TRUE(UploadEnabled());
    EXPECT_TRUE(editor::OpenEditor().panel.Picture().Empty());
}

TEST_F(EditorMenuTest, APictureWhoseHeaderSays8000IsRefusedWithoutBeingDecoded)
{
    using namespace picture_bytes;
    OpenNewEditor(QuestionKind::QuestionAnswer, "Pics");
    // Headers over bodies that would not decode: a picture decoded would be
    // no picture, and taken silently or not at all.
    const std::vector<uint8_t> garbage = {'n', 'o', 't', ' ', 'p', 'i', 'x', 'e', 'l', 's'};
    // Each body is garbage behind its header, so only a check of the header can produce the "Large
    // image" refusal. The unchanged PicturesDecoded count shows that no decoding was started.
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
            {"wide.png", GreyPng(8000, 10, 8, garbage)},
            {"tall.jpg", Jpeg{.width = 10, .height = 8000, .scans = {{.components = {0}, .keep = 3}}}.Bytes()},
            {"square.tga", {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x40, 0x1F, 0x40, 0x1F, 24, 0, 1, 2, 3}},
            {"huge.j2k", Codestream{.width = 20000, .height = 20000, .packets = false}.Bytes()},
    };
    for (const auto& c : cases) {
        const std::string path = DataFile(c.name);
        std::ofstream(path, std::ios::binary)
                .write(reinterpret_cast<const char*>(c.bytes.data()), static_cast<std::streamsize>(c.bytes.size()));
        // The counts are taken per case, so each pass expects exactly one new message and no new
        // decode.
        const size_t messages = requesters_.Messages().size();
        const size_t decoded = ui::PicturesDecoded();
        requesters_.AnswerOpen({path}).AnswerMessage(ui::MessageOk);
        Menu(editor::MenuUploadImage);
        ASSERT_EQ(requesters_.Messages().size(), messages + 1) << c.name;
        EXPECT_EQ(requesters_.Messages().back().title, "Large image") << c.name;
        EXPECT_EQ(ui::PicturesDecoded(), decoded) << c.name;
        EXPECT_TRUE(editor::OpenEditor().panel.Picture().Empty()) << c.name;
    }

    // Below 8000 a side the same is decoded, found no picture, and passed over in silence.
    const std::string path = DataFile("narrower.png");
    // The same garbage behind a header of width 7999 passes the size check. It is decoded once,
    // found to be no picture, and dropped with no message.
    const std::vector<uint8_t> narrower = GreyPng(7999, 10, 8, garbage);
    std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(narrower.data()), static_cast<std::streamsize>(narrower.size()));
    const size_t messages = requesters_.Messages().size();
    const size_t decoded = ui::PicturesDecoded();
    requesters_.AnswerOpen({path});
    Menu(editor::MenuUploadImage);
    EXPECT_EQ(requesters_.Messages().size(), messages);
    EXPECT_EQ(ui::PicturesDecoded(), decoded + 1);
    EXPECT_TRUE(editor::OpenEditor().panel.Picture().Empty());
}

TEST_F(EditorMenuTest, AnAcceptedPictureIsDecodedOnceUnderTheBusyCursor)
{
    OpenNewEditor(QuestionKind::QuestionAnswer, "Pics");
    const std::string png = MakePng("small.png", 50, 40);
    const size_t decoded = ui::PicturesDecoded();
    // This counter shows the decode ran while the busy cursor was shown, and the next check shows
    // the cursor is gone afterwards.
    const size_t decodedWhileBusy = ui::PicturesDecodedWhileBusy();
    requesters_.AnswerOpen({png});
    Menu(editor::MenuUploadImage);
    EXPECT_EQ(ui::PicturesDecoded(), decoded + 1);
    EXPECT_EQ(ui::PicturesDecodedWhileBusy(), decodedWhileBusy + 1);
    EXPECT_FALSE(ui::BusyCursorShown());
    EXPECT_EQ(editor::OpenEditor().panel.Picture().path, png);
    // The picture decoded is the one the editor keeps.
    const int held = editor::OpenEditor().pictures.ImageOf(png);
    EXPECT_EQ(ui::ImageWidth(held), 50);
    EXPECT_EQ(ui::ImageHeight(held), 40);
}

TEST_F(EditorMenuTest, AChosenPictureGoesWithTheEntryAndIsWrittenWithTheStudy)
{
    OpenNewEditor(QuestionKind::QuestionAnswer, "Pics");
    const std::string png = MakePng("small.png", 50, 40);
    requesters_.AnswerOpen({png});
    Menu(editor::MenuUploadImage);
    // While a chosen picture waits for an entry, upload is disabled and viewing is enabled.
    EXPECT_FALSE(UploadEnabled());
    EXPECT_TRUE(ui::MenuEntryEnabled(editor::EditorMenu, editor::MenuViewImage));

    // The viewer opens over the editor and Escape closes it.
    ui::ScriptEvents({{ui::MenuEvent, app::ImageWindow, 292}});
    Menu(editor::MenuViewImage);
    EXPECT_FALSE(ui::WindowExists(app::ImageWindow));
    EXPECT_FALSE(ui::IsImage(14));
    // It is the editor's own: the window system keeps it above the greyed
    // editor, and the close box it draws closes it as Escape does.
    const QWindow* owner = nullptr;
    bool editorEnabled = true;
    // The zero-delay timer runs once the viewer's event loop is running. It records the viewer's
    // owner and whether the editor is enabled, then closes the viewer through its close box.
    QTimer::singleShot(0, [&] {
        auto* viewer = static_cast<QWidget*>(ui::WindowWidgetForTest(app::ImageWindow));
        owner = viewer->windowHandle()->transientParent();
        editorEnabled = ui::WindowEnabled(app::QuestionAnswerEditorWindow);
        viewer->close();
    });
    Menu(editor::MenuViewImage);
    EXPECT_FALSE(ui::WindowExists(app::ImageWindow));
    // The viewer's transient parent is the editor's window. The editor is disabled while the
    // viewer is open and enabled again after it closes.
    EXPECT_EQ(owner, static_cast<QWidget*>(ui::WindowWidgetForTest(app::QuestionAnswerEditorWindow))->windowHandle());
    EXPECT_FALSE(editorEnabled);
    EXPECT_TRUE(ui::WindowEnabled(app::QuestionAnswerEditorWindow));

    AddEntry(QuestionKind::QuestionAnswer, {"Colour?", "Blue"});
    // Column 2 of the entry's row holds the path of the picture that went with the entry, and
    // upload becomes available again.
    EXPECT_EQ(ui::GetItemText(editor::QaList, 0, 2), png);
    EXPECT_TRUE(UploadEnabled());

    int image = 0;
    const StudyReadResult read = FinishPics(image);
    ASSERT_TRUE(read.study.has_value());
    ASSERT_NE(image, 0);
    EXPECT_EQ(ui::ImageWidth(image), 50);
    EXPECT_EQ(ui::ImageHeight(image), 40);
    // The pixel is masked to its low 24 bits so that only the colour MakePng used is compared.
    EXPECT_EQ(ui::ImagePixel(image, 10, 10) & 0xFFFFFF, 0x336699u);
}

TEST_F(EditorMenuTest, APictureTooCostlyToReadIsNotTakenAndTheStudyKeepsItsPictures)
{
    OpenNewEditor(QuestionKind::QuestionAnswer, "Pics");
    requesters_.AnswerOpen({MakePng("small.png", 50, 40)});
    Menu(editor::MenuUploadImage);
    AddEntry(QuestionKind::QuestionAnswer, {"Colour?", "Blue"});

    // A few kilobytes that name a JPEG of 7999 x 7999 whose luminance no scan
    // codes: not read, and treated as a file that is no picture.
    const std::string costly = DataFile("costly.jpg");
    std::vector<uint8_t> bytes;
    for (const picture_bytes::NamedPicture& picture : picture_bytes::CostlyPictures()) {
        // The test picks the named costly picture, and the assertion below fails it if the name is
        // absent.
        if (std::string(picture.name) == "dc-scan-of-chroma-only-7999.jpg") bytes = picture.bytes;
    }
    ASSERT_FALSE(bytes.empty());
    std::ofstream(costly, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    requesters_.AnswerOpen({costly});
    Menu(editor::MenuUploadImage);
    // The costly file is refused as a file that is no picture: no message, upload stays enabled
    // and the panel holds no picture.
    EXPECT_TRUE(requesters_.Messages().empty());
    EXPECT_TRUE(UploadEnabled());
    EXPECT_TRUE(editor::OpenEditor().panel.Picture().Empty());
    AddEntry(QuestionKind::QuestionAnswer, {"Shape?", "Round"});

    int image = 0;
    const StudyReadResult read = FinishPics(image);
    ASSERT_TRUE(read.study.has_value());
    ASSERT_NE(image, 0);
    EXPECT_EQ(ui::ImageWidth(image), 50);
    const TextTable& t = read.study->table;
    // The second entry carries no picture, while the first keeps the PNG chosen earlier.
    EXPECT_EQ(t.Number(2, FieldIndex(2, ItemRow::hasImage)), 0);
    EXPECT_EQ(t.Text(2, FieldIndex(2, ItemRow::firstText)), "Shape?");
}

TEST_F(EditorMenuTest, SaveStudyWritesADraftAndLeavesTheEditorOpen)
{
    OpenNewEditor(QuestionKind::Cards, "Deck");
    Menu(editor::MenuSaveStudy);
    // Save Study writes a draft with the .mzq extension; the .qzm study file is not written.
    std::ifstream draft(DataFile("Deck.mzq"), std::ios::binary);
    ASSERT_TRUE(draft.good());
    const int marker = draft.get();
    EXPECT_GE(marker, 0);
    EXPECT_LE(marker, 20);
    EXPECT_FALSE(ui::FileExists(DataFile("Deck.qzm")));
    EXPECT_EQ(editor::OpenEditorWindow(), editor::CardsEditorWindow);
}

TEST_F(EditorMenuTest, DraftsAnsweredNoGoAndTheFirstYesOpensItsEditor)
{
    CopySample("sample_cards.qzm", "A", ".mzq");
    CopySample("sample_equals.qzm", "B", ".mzq");
    CopySample("sample_matching.qzm", "C", ".mzq");
    // Drafts A, B and C are offered in turn. No to A deletes it, and Yes to B opens its editor,
    // which ends the offer before C.
    requesters_.AnswerMessage(ui::MessageNo).AnswerMessage(ui::MessageYes);
    // The Equals editor opens through the task window, which the scripted Continue answers.
    ui::ScriptEvents({{ui::MenuEvent, editor::TaskWindow, editor::TaskContinueButton}});
    app::RunHook(app::gOfferUnfinishedDrafts);
    ASSERT_EQ(requesters_.Messages().size(), 2u);
    EXPECT_EQ(requesters_.Messages()[0].text,
              "You did not complete your last created study/test 'A' succesfully.\n"
              "If you wanna complete your study/test click Yes?\n"
              "Or if you want to delete the incomplete study/test click No?");
    EXPECT_FALSE(ui::FileExists(DataFile("A.mzq")));
    EXPECT_TRUE(ui::FileExists(DataFile("B.mzq")));
    EXPECT_TRUE(ui::FileExists(DataFile("C.mzq")));  // offered at the next start
    EXPECT_EQ(editor::OpenEditorWindow(), editor::EqualsEditorWindow);
    EXPECT_EQ(ui::GetWindowTitle(editor::EqualsEditorWindow), "Equals - B");
    EXPECT_GT(ui::CountItems(editor::EqualsList), 0);
    // The main window is hidden while the resumed editor is open.
    EXPECT_FALSE(ui::WindowVisible(app::MainWindow));
}

TEST_F(EditorMenuTest, AnEmptyMultipleChoiceDraftResumesWithOneQuestion)
{
    OpenNewEditor(QuestionKind::MultipleChoice, "Quiz");
    Menu(editor::MenuSaveStudy);
    // The draft saved with no question is closed, then offered again at start-up and answered Yes.
    editor::CloseEditor();
    requesters_.AnswerMessage(ui::MessageYes);
    ui::ScriptEvents({{ui::MenuEvent, editor::TaskWindow, editor::TaskSkipButton}});
    app::RunHook(app::gOfferUnfinishedDrafts);
    EXPECT_EQ(editor::OpenEditorWindow(), editor::MultipleChoiceEditorWindow);
    // "1/1" shows the resumed editor starts with one question even though the draft held none.
    EXPECT_EQ(ui::GetText(editor::ChoicePositionLabel), "1/1");
}

TEST_F(EditorMenuTest, ADamagedDraftShowsTheLibraryKeepsTheFileAndEndsTheOffer)
{
    std::ofstream(DataFile("A.mzq"), std::ios::binary) << "\x64garbage";
    CopySample("sample_cards.qzm", "B", ".mzq");
    // The queued Yes accepts the damaged draft A, and Ok answers the library's message about it.
    requesters_.AnswerMessage(ui::MessageYes).AnswerMessage(ui::MessageOk);
    app::RunHook(app::gOfferUnfinishedDrafts);
    // Only two messages appear, the offer for A and the error, so B is never offered. Both files
    // are kept and no editor opens.
    ASSERT_EQ(requesters_.Messages().size(), 2u);
    EXPECT_NE(requesters_.Messages()[1].text.find("A"), std::string::npos);
    EXPECT_TRUE(ui::WindowVisible(app::MainWindow));
    EXPECT_TRUE(ui::FileExists(DataFile("A.mzq")));
    EXPECT_TRUE(ui::FileExists(DataFile("B.mzq")));
    EXPECT_EQ(editor::OpenEditorWindow(), -1);
}

TEST_F(EditorMenuTest, EditOpensTheSelectedRowsOwnStudyByItsStoredType)
{
    // The cards without the sample's password and lock, under a name with a blank before it.
    StudyReadResult cards = ReadStudy(std::string(QUIZMORA_FIXTURES) + "/study_files/sample_cards.qzm");
    ASSERT_TRUE(cards.study.has_value());
    for (int field : {StudyOptions::hasPassword, StudyOptions::password, StudyOptions::isLocked})
        cards.study->table.SetText(1, field, "");
    // The name " Foo" has a leading blank, and a true/false study is stored as "Foo". Edit must
    // open the exact row's study, which is of type Cards.
    ASSERT_TRUE(WriteStudy(*cards.study, " Foo", SaveAs::Study));
    CopySample("sample_true_false.qzm", "Foo");
    app::RefreshStudyList();
    int row = -1;
    for (int i = 0; i < ui::CountItems(app::StudyList); ++i) {
        // The row is matched on its exact text, blank included.
        if (ui::GetItemText(app::StudyList, i, 0) == " Foo") row = i;
    }
    ASSERT_GE(row, 0);
    ui::SetState(app::StudyList, row);
    app::RunHook(app::gEditSelectedStudy);  // Cards ask no task
    EXPECT_EQ(editor::OpenEditorWindow(), editor::CardsEditorWindow);
    // The title is "Cards - " followed by the name, hence the two spaces.
    EXPECT_EQ(ui::GetWindowTitle(editor::CardsEditorWindow), "Cards -  Foo");
    EXPECT_GT(ui::CountItems(editor::CardList), 0);
}

TEST_F(EditorMenuTest, EditedListStudyKeepsItsPasswordDescriptionAndLock)
{
    StudyReadResult read = ReadStudy(std::string(QUIZMORA_FIXTURES) + "/study_files/sample_list_order.qzm");
    ASSERT_TRUE(read.study.has_value());
    TextTable& t = read.study->table;
    t.SetText(1, StudyOptions::hasPassword, "1");
    t.SetText(1, StudyOptions::password, "secret");
    t.SetText(1, StudyOptions::hasDescription, "1");
    t.SetText(1, StudyOptions::description, "About steps");
    t.SetText(1, StudyOptions::isLocked, "1");
    t.SetText(1, StudyOptions::lockedUntil, "60");  // long past
    ASSERT_TRUE(WriteStudy(*read.study, "Order", SaveAs::Study));

    // Without the password nothing opens.
    ui::ScriptEvents({{ui::MenuEvent, app::PasswordPromptWindowNumber, app::PasswordCancelButton}});
    app::RefreshStudyList();
    ui::SetState(app::StudyList, 0);
    app::RunHook(app::gEditSelectedStudy);
    EXPECT_EQ(editor::OpenEditorWindow(), -1);
    EXPECT_TRUE(ui::WindowVisible(app::MainWindow));

    ui::ScriptEvents({{ui::MenuEvent, editor::TaskWindow, editor::TaskContinueButton}});
    // OpenStoredStudy goes past the list and the password prompt. Finish must then write back the
    // password, description and lock time unchanged.
    ASSERT_TRUE(editor::OpenStoredStudy("Order", DataFile("Order.qzm"), editor::OpenedBy::Edit));
    Send(Click(editor::ListEditorWindow, editor::ListFinishButton));
    const StudyReadResult again = ReadStudy(DataFile("Order.qzm"));
    ASSERT_TRUE(again.study.has_value());
    const TextTable& a = again.study->table;
    EXPECT_EQ(std::string{a.Text(1, StudyOptions::password)}, "secret");
    EXPECT_EQ(std::string{a.Text(1, StudyOptions::description)}, "About steps");
    EXPECT_EQ(std::string{a.Text(1, StudyOptions::lockedUntil)}, "60");
    // timesStudied reads back as "0", and the study type is written as "List - " followed by the
    // name.
    EXPECT_EQ(std::string{a.Text(0, StudyHeader::timesStudied)}, "0");
    EXPECT_EQ(std::string{a.Text(0, StudyHeader::studyType)}, "List - Order");
}

TEST_F(EditorMenuTest, CancelAfterSaveStudyRemovesTheDraftAndLeavesTheStudyAsItWas)
{
    CopySample("sample_question_answer.qzm", "QA");
    // The study's bytes are taken before editing, to show that Cancel leaves the file byte for
    // byte as it was.
    const std::string before = FileBytes(DataFile("QA.qzm"));
    ui::ScriptEvents({{ui::MenuEvent, editor::TaskWindow, editor::TaskContinueButton}});
    ASSERT_TRUE(editor::OpenStoredStudy("QA", DataFile("QA.qzm"), editor::OpenedBy::Edit));
    AddEntry(QuestionKind::QuestionAnswer, {"New?", "Yes"});
    Menu(editor::MenuSaveStudy);
    EXPECT_TRUE(ui::FileExists(DataFile("QA.mzq")));
    // Yes answers the Cancel question. The draft written by Save Study is then deleted, and no
    // picture slots of an open study remain.
    requesters_.AnswerMessage(ui::MessageYes);
    Send(Click(editor::QuestionAnswerEditorWindow, editor::QaCancelButton));
    EXPECT_FALSE(ui::FileExists(DataFile("QA.mzq")));
    EXPECT_EQ(FileBytes(DataFile("QA.qzm")), before);
    EXPECT_TRUE(OpenStudyPictureSlots().empty());
}

}  // namespace
