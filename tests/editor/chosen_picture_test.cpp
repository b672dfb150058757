// A picture file chosen in an editor: decoded once when it is chosen, shown
// and written from what the editor holds, and let go once nothing names it.
#include "mixed_editor_fixture.h"

#include "app/image_viewer.h"
#include "editor/editor_menu.h"
#include "editor/editor_opening.h"
#include "editor/multiple_choice_editor.h"
#include "ui/desktop.h"
#include "ui/events.h"
#include "ui/images.h"
#include "ui/test_seams.h"

namespace {

using namespace mixed_test;

// Image slot numbers for the ui image calls. MakePicture frees kMadeImage after saving and
// StoredIs frees kReferenceImage after comparing, so every call can use the same two numbers
// again.
constexpr int kMadeImage = 20;
constexpr int kReferenceImage = 21;

// Whether images `a` and `b` have the same size and the same pixels.
::testing::AssertionResult SamePixels(int a, int b)
{
    // A missing image fails first. Then size is checked, so the pixel loop below only reads
    // coordinates that exist in both images.
    if (!ui::IsImage(a) || !ui::IsImage(b)) return ::testing::AssertionFailure() << "an image is missing";
    if (ui::ImageWidth(a) != ui::ImageWidth(b) || ui::ImageHeight(a) != ui::ImageHeight(b))
        return ::testing::AssertionFailure() << "sizes differ";
    // Pixels are compared row by row and the first one that differs is reported. Two images of the
    // same size with no pixels pass.
    for (int y = 0; y < ui::ImageHeight(a); ++y) {
        for (int x = 0; x < ui::ImageWidth(a); ++x) {
            if (ui::ImagePixel(a, x, y) != ui::ImagePixel(b, x, y))
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << " differs";
        }
    }
    return ::testing::AssertionSuccess();
}

class ChosenPictureTest : public MixedEditorTest {
protected:
    // A PNG whose every pixel differs from its neighbours, in the program folder.
    std::string MakePicture(const std::string& name, int width, int height, int seed) const
    {
        // The pixel colour comes from x, y and the seed. With seed 0, pixel (1, 2) gets red 5,
        // green 14 and blue 3. Pictures with different seeds differ even when their sizes match.
        const std::string path = DataFile(name);
        EXPECT_TRUE(ui::CreateImage(kMadeImage, width, height, 24));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                ui::SetImagePixel(kMadeImage, x, y, ui::Rgb((x * 5 + seed) % 256, (y * 7) % 256, (x + y + seed) % 256));
        }
        EXPECT_TRUE(ui::SaveImage(kMadeImage, path, ui::ImageFormat::Png));
        // The slot is freed once the file is written, so the picture the editor later holds can
        // only come from decoding the file.
        ui::FreeImage(kMadeImage);
        return path;
    }

    static void EditorMenu(int number) { Send(Menu(editor::OpenEditorWindow(), number)); }

    void Upload(const std::string& path, bool change = false)
    {
        // The file path is queued as the answer to the open-file requester before the menu is
        // sent, because the menu handler asks for a file while it runs.
        requesters_.AnswerOpen({path});
        EditorMenu(change ? editor::MenuChangeImage : editor::MenuUploadImage);
        EXPECT_EQ(editor::OpenEditor().panel.Picture(), PictureState::File(path));
    }

    // "View image", closed by its Close button; false when no viewer opened.
    static bool View()
    {
        // The close click is scripted before the menu opens the viewer, so the viewer closes
        // itself. The result is true only if that event was used up and the window is gone.
        ui::ScriptEvents({{ui::MenuEvent, app::ImageWindow, app::ImageCloseButton}});
        EditorMenu(editor::MenuViewImage);
        return ui::ScriptedEventsLeft() == 0 && !ui::WindowExists(app::ImageWindow);
    }

    // Gives the held image number for the path, or -1 when the editor holds nothing for it (the
    // tests below compare with -1).
    static int Held(const std::string& path) { return editor::OpenEditor().pictures.ImageOf(path); }

    // Whether the picture of item `item` of `row` (0: the row's own) in a
    // study read back has the pixels of the picture file at `path`.
    static ::testing::AssertionResult StoredIs(const Study& study, int row, int item, const std::string& path)
    {
        // These asserts make the picture fields sit at the same offsets in question, item and
        // section rows, so one FieldIndex call serves all three kinds of row.
        static_assert(QuestionRow::hasImage == ItemRow::hasImage && Section::hasImage == ItemRow::hasImage);
        static_assert(QuestionRow::imageSlot == ItemRow::imageSlot && Section::imageSlot == ItemRow::imageSlot);
        if (study.table.Number(row, FieldIndex(item, ItemRow::hasImage)) != 1)
            return ::testing::AssertionFailure() << "no picture stored";
        // The stored field holds a slot number, which the study's own pictures map to an image.
        // The file is then loaded beside that image for the comparison.
        const int image =
                study.pictures.ImageOf(static_cast<int>(study.table.Number(row, FieldIndex(item, ItemRow::imageSlot))));
        if (!ui::LoadImage(kReferenceImage, path)) return ::testing::AssertionFailure() << "the file does not load";
        ::testing::AssertionResult same = SamePixels(image, kReferenceImage);
        // The reference slot is freed before the result is returned, whether the pixels matched or
        // not.
        ui::FreeImage(kReferenceImage);
        return same;
    }
};

TEST_F(ChosenPictureTest, APictureIsDecodedOnceAcrossUploadViewDraftAndFinishUnderTheBusyCursor)
{
    OpenNewEditor(QuestionKind::QuestionAnswer, "Pics");
    const std::string path = MakePicture("photo.png", 64, 48, 0);
    // The baselines are taken after MakePicture, so only decoding done by the editor counts.
    const size_t decoded = ui::PicturesDecoded();
    const size_t decodedWhileBusy = ui::PicturesDecodedWhileBusy();

    Upload(path);
    // The upload decodes exactly once, under the busy cursor, and the cursor is gone again once
    // the upload returns.
    EXPECT_EQ(ui::PicturesDecoded(), decoded + 1);
    EXPECT_EQ(ui::PicturesDecodedWhileBusy(), decodedWhileBusy + 1);
    EXPECT_FALSE(ui::BusyCursorShown());
    EXPECT_TRUE(View());
    AddEntry(QuestionKind::QuestionAnswer, {"Colour?", "Blue"});
    // Viewing, saving the draft and finishing must all reuse the held picture. The count checked
    // after Finish is still only one above the baseline.
    EditorMenu(editor::MenuSaveStudy);
    Send(Click(editor::QuestionAnswerEditorWindow, editor::QaFinishButton));
    ASSERT_EQ(editor::OpenEditorWindow(), -1);
    EXPECT_TRUE(requesters_.Messages().empty());
    EXPECT_EQ(ui::PicturesDecoded(), decoded + 1);

    // The finished study holds the file's own pixels.
    const StudyReadResult read = ReadStudy(DataFile("Pics.qzm"));
    ASSERT_TRUE(read.study.has_value());
    // Item 1 is the entry added above. Its stored picture must match the file pixel for pixel.
    EXPECT_TRUE(StoredIs(*read.study, ItemRow::row, 1, path));
}

TEST_F(ChosenPictureTest, ADraftIsWrittenFromTheHeldPicturesAndResumesShowingThem)
{
    OpenNewEditor(QuestionKind::QuestionAnswer, "Pics");
    const std::string first = MakePicture("first.png", 30, 20, 1);
    const std::string second = MakePicture("second.png", 20, 30, 2);
    Upload(first);
    AddEntry(QuestionKind::QuestionAnswer, {"One?", "1"});
    Upload(second);
    AddEntry(QuestionKind::QuestionAnswer, {"Two?", "2"});
    // The baseline is taken after both uploads, so the check that follows covers only the draft
    // save.
    const size_t decoded = ui::PicturesDecoded();
    EditorMenu(editor::MenuSaveStudy);
    EXPECT_EQ(ui::PicturesDecoded(), decoded);
    editor::CloseEditor();

    const StudyReadResult draft = ReadStudy(DataFile("Pics.mzq"));
    ASSERT_TRUE(draft.study.has_value());
    EXPECT_TRUE(StoredIs(*draft.study, ItemRow::row, 1, first));
    EXPECT_TRUE(StoredIs(*draft.study, ItemRow::row, 2, second));

    // Resumed, the entries have their pictures, and one loaded back is shown.
    ui::ScriptEvents({{ui::MenuEvent, editor::TaskWindow, editor::TaskContinueButton}});
    // The task window that appears while resuming is answered by the scripted Continue press
    // queued just above.
    ASSERT_TRUE(editor::OpenStoredStudy("Pics", DataFile("Pics.mzq"), editor::OpenedBy::Resume));
    // The list's column 2 shows "Yes" for both resumed entries.
    EXPECT_EQ(ListColumn(editor::QaList, 2), (std::vector<std::string>{"Yes", "Yes"}));
    ui::SetState(editor::QaList, 1);
    Send({ui::ControlEvent, editor::QuestionAnswerEditorWindow, editor::QaList, ui::DoubleClickDetail});
    // Loaded back from the draft, the entry's picture is a slot of the study rather than the
    // chosen file.
    EXPECT_EQ(editor::OpenEditor().panel.Picture().kind, PictureState::Kind::Slot);
    EXPECT_TRUE(View());
    EXPECT_TRUE(requesters_.Messages().empty());
}

TEST_F(ChosenPictureTest, ARemovedOrReplacedPictureIsLetGoUnlessAnEntryStillHasIt)
{
    OpenNewEditor(QuestionKind::QuestionAnswer, "Pics");
    const std::string a = MakePicture("a.png", 16, 12, 1);
    const std::string b = MakePicture("b.png", 12, 16, 2);
    Upload(a);
    const int imageA = Held(a);
    ASSERT_GE(imageA, 0);
    EXPECT_TRUE(ui::IsImage(imageA));
    // Changing the picture lets go of the one it replaces: its image number stops being an image.
    Upload(b, true);
    EXPECT_EQ(Held(a), -1);
    EXPECT_FALSE(ui::IsImage(imageA));
    const int imageB = Held(b);
    EXPECT_TRUE(ui::IsImage(imageB));
    // With no entry holding either picture, removing the picture leaves the editor holding none.
    EditorMenu(editor::MenuRemoveImage);
    EXPECT_TRUE(editor::OpenEditor().pictures.Empty());
    EXPECT_FALSE(ui::IsImage(imageB));

    // The picture of an entry stays while the entry has it, also when it is
    // loaded back and removed from what is being composed.
    Upload(a);
    AddEntry(QuestionKind::QuestionAnswer, {"One?", "1"});
    const int withEntry = Held(a);
    EXPECT_TRUE(ui::IsImage(withEntry));
    ui::SetState(editor::QaList, 0);
    // Double-clicking the row loads the entry back into the panel with its file picture. Removing
    // the picture from the panel then still leaves the entry's image alive.
    Send({ui::ControlEvent, editor::QuestionAnswerEditorWindow, editor::QaList, ui::DoubleClickDetail});
    EXPECT_EQ(editor::OpenEditor().panel.Picture(), PictureState::File(a));
    EditorMenu(editor::MenuRemoveImage);
    EXPECT_TRUE(ui::IsImage(withEntry));

    // The entry deleted, its picture goes at the next change of picture.
    ui::SetItemState(editor::QaList, 0, ui::ItemSelected);
    ui::SetFocus(editor::QaList);
    // The delete reaches the row only because the row is selected and the list has the focus.
    Send(Menu(editor::QuestionAnswerEditorWindow, Kind(QuestionKind::QuestionAnswer).deleteControl));
    ASSERT_EQ(ui::CountItems(editor::QaList), 0);
    // The deleted entry's picture is dropped only when this upload changes the picture, not at the
    // deletion itself.
    Upload(b);
    EXPECT_EQ(Held(a), -1);
    EXPECT_FALSE(ui::IsImage(withEntry));

    // Closing the editor lets go of the rest.
    const int last = Held(b);
    EXPECT_TRUE(ui::IsImage(last));
    // Cancel asks for confirmation. The queued Yes lets the editor close, and closing frees the
    // last held image.
    requesters_.AnswerMessage(ui::MessageYes);
    Send(Click(editor::QuestionAnswerEditorWindow, editor::QaCancelButton));
    EXPECT_EQ(editor::OpenEditorWindow(), -1);
    EXPECT_FALSE(ui::IsImage(last));
}

TEST_F(ChosenPictureTest, EachQuestionKeepsItsPictureAndTheStudyIsWrittenWithoutDecodingAgain)
{
    OpenNewEditor(QuestionKind::MultipleChoice, "Quiz");
    const std::string first = MakePicture("first.png", 24, 18, 3);
    const std::string second = MakePicture("second.png", 18, 24, 4);
    const std::string dropped = MakePicture("dropped.png", 10, 10, 5);
    // Each question gets one choice, "yes", which is added and then ticked, so every question has
    // a choice before Next is pressed.
    const auto question = [](const std::string& text) {
        ui::SetText(editor::ChoiceQuestionField, text);
        ui::SetText(editor::ChoiceField, "yes");
        Send(Menu(editor::MultipleChoiceEditorWindow, editor::ChoiceAddButton));
        ui::SetItemState(editor::ChoiceList, 0, ui::ItemChecked);
    };
    const auto press = [](int button) { Send(Click(editor::MultipleChoiceEditorWindow, button)); };
    const size_t decoded = ui::PicturesDecoded();
    question("First?");
    Upload(first);
    press(editor::ChoiceNextButton);
    question("Second?");
    Upload(second);
    press(editor::ChoiceNextButton);
    // A third question with a picture, deleted: its picture goes with it.
    question("Third?");
    Upload(dropped);
    const int droppedImage = Held(dropped);
    // Deleting the question asks for confirmation first. The Yes answer lets the deletion go on,
    // and the picture goes with the question.
    requesters_.AnswerMessage(ui::MessageYes);
    press(editor::ChoiceDeleteQuestionButton);
    EXPECT_EQ(Held(dropped), -1);
    EXPECT_FALSE(ui::IsImage(droppedImage));

    press(editor::ChoicePreviousButton);
    // Going back to the first question shows its own picture, not the last one uploaded.
    EXPECT_EQ(editor::OpenEditor().panel.Picture(), PictureState::File(first));
    EXPECT_TRUE(View());
    press(editor::ChoiceFinishButton);
    ASSERT_EQ(editor::OpenEditorWindow(), -1);
    // Three files were chosen, the dropped one included. Each was decoded once, and Finish decoded
    // none of them again.
    EXPECT_EQ(ui::PicturesDecoded(), decoded + 3);

    const StudyReadResult read = ReadStudy(DataFile("Quiz.qzm"));
    ASSERT_TRUE(read.study.has_value());
    // Item 0 is a row's own picture. The two kept questions are read back at rows 2 and 3.
    EXPECT_TRUE(StoredIs(*read.study, 2, 0, first));
    EXPECT_TRUE(StoredIs(*read.study, 3, 0, second));
}

TEST_F(ChosenPictureTest, ASectionKeepsItsPictureWhileAnotherIsShown)
{
    EditorContent capital = Content(QuestionKind::MultipleChoice, {{{"Paris"}, {}, 2}});
    capital.questionText = "Capital?";
    EditorContent colour = Content(QuestionKind::MultipleChoice, {{{"Blue"}, {}, 2}});
    colour.questionText = "Colour?";
    // The editor opens on a two-section study, one multiple-choice question per section. The first
    // section is shown.
    OpenOn(QuestionKind::AllTypes, SectionsOf({capital, colour}), "Mixed");
    const std::string first = MakePicture("first.png", 24, 18, 6);
    const std::string second = MakePicture("second.png", 18, 24, 7);
    const size_t decoded = ui::PicturesDecoded();
    Upload(first);
    Key(Open().nextButton);
    // The second section shows no picture, yet the first section's picture is still held.
    EXPECT_TRUE(editor::OpenEditor().panel.Picture().Empty());
    EXPECT_GE(Held(first), 0);
    Upload(second);
    Key(Open().previousButton);
    EXPECT_EQ(editor::OpenEditor().panel.Picture(), PictureState::File(first));
    EXPECT_TRUE(View());
    Send(Click(Window(), Open().finishButton));
    ASSERT_EQ(editor::OpenEditorWindow(), -1);
    // Each of the two files was decoded once, even though the first section was shown again and
    // its picture viewed.
    EXPECT_EQ(ui::PicturesDecoded(), decoded + 2);

    const StudyReadResult read = ReadStudy(DataFile("Mixed.qzm"));
    ASSERT_TRUE(read.study.has_value());
    // SectionRowOf maps section numbers 1 and 2 to the rows that carry each section's own picture.
    EXPECT_TRUE(StoredIs(*read.study, editor::SectionRowOf(1), 0, first));
    EXPECT_TRUE(StoredIs(*read.study, editor::SectionRowOf(2), 0, second));
}

}  // namespace
