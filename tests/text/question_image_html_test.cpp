/*
 * Tests WriteQuestionImageHtml, which numbers a question's picture from a caller's counter and
 * places it in a folder named after the study, right beside the document. It returns the img tag,
 * the picture's path and whether it worked. Most tests pass a FakeDisk store, whose two callables
 * record every folder and picture path and answer with settable flags, so naming and failure
 * handling are checked without a disk. The OnDisk tests use the overload that takes an image
 * number: they save real JPEGs into a TempFolder and reload one to check its size.
 */
#include "text/question_image_html.h"

#include "common/temp_folder.h"
#include "text/printable_case.h"
#include "ui/colour.h"
#include "ui/images.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Records what would be written instead of writing it.
struct FakeDisk {
    // Every argument handed to the two callables, in call order, so tests can check the paths and
    // how often each step ran.
    std::vector<std::string> folders;
    std::vector<std::string> pictures;
    // Returned by the folder and picture callables; a test sets one to false to make that step
    // fail.
    bool folderWorks = true;
    bool pictureWorks = true;

    // The lambdas capture this, so the store must not outlive the FakeDisk; each test builds a
    // fresh store per call while disk is in scope.
    PictureStore Store()
    {
        return {[this](const std::string& folder) {
                    folders.push_back(folder);
                    return folderWorks;
                },
                [this](const std::string& path) {
                    pictures.push_back(path);
                    return pictureWorks;
                }};
    }
};

std::string Tag(const std::string& src)
{
    // The exact markup expected for a picture: the src as given, plus an onload handler that caps
    // the shown width at 750.
    return "<img src=\"" + src + "\" onload=\"if(this.width>'750'){this.width='750';}\" /><br />";
}

TEST(WriteQuestionImageHtml, NumbersThePicturesOneAfterTheOther)
{
    FakeDisk disk;
    // The counter is advanced before it is used, so from 4 the two pictures are 5 and 6 and it
    // ends at 6.
    int counter = 4;
    const QuestionImageHtml first = WriteQuestionImageHtml(true, "Birds", "/home/a/Sheet.html", counter, disk.Store());
    const QuestionImageHtml second = WriteQuestionImageHtml(true, "Birds", "/home/a/Sheet.html", counter, disk.Store());

    EXPECT_EQ(counter, 6);
    EXPECT_TRUE(first.ok);
    EXPECT_TRUE(second.ok);
    EXPECT_EQ(first.html, Tag("Birds/5.jpg"));
    EXPECT_EQ(second.html, Tag("Birds/6.jpg"));
    // The folder is asked for again with each picture, not remembered between calls.
    EXPECT_EQ(disk.folders, (std::vector<std::string>{"/home/a/Birds", "/home/a/Birds"}));
    EXPECT_EQ(disk.pictures, (std::vector<std::string>{"/home/a/Birds/5.jpg", "/home/a/Birds/6.jpg"}));
    EXPECT_EQ(second.picturePath, "/home/a/Birds/6.jpg");
}

TEST(WriteQuestionImageHtml, DoesNothingWithoutAPicture)
{
    FakeDisk disk;
    int counter = 3;
    const QuestionImageHtml result =
            WriteQuestionImageHtml(false, "Birds", "/home/a/Sheet.html", counter, disk.Store());
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.html, "");
    // Without a picture the counter stays at 3 and neither callable runs.
    EXPECT_EQ(counter, 3);
    EXPECT_TRUE(disk.folders.empty());
    EXPECT_TRUE(disk.pictures.empty());
}

// pictureFolder is the path on disk and src the relative URL; they differ where the cleaned name
// needs percent-encoding.
struct FolderCase {
    const char* studyName;
    const char* documentPath;
    const char* pictureFolder;  // where the picture goes
    const char* src;            // how the document names it
};

void PrintTo(const FolderCase& c, std::ostream* os)
{
    *os << PrintableText(c.studyName) << " beside " << PrintableText(c.documentPath);
}

class PictureFolderTable : public testing::TestWithParam<FolderCase> {};

TEST_P(PictureFolderTable, StaysRightUnderTheDocumentsFolder)
{
    const FolderCase& c = GetParam();
    FakeDisk disk;
    // Starting at 0 makes every case's picture 1.jpg.
    int counter = 0;
    const QuestionImageHtml result = WriteQuestionImageHtml(true, c.studyName, c.documentPath, counter, disk.Store());
    EXPECT_EQ(disk.folders, std::vector<std::string>{c.pictureFolder});
    EXPECT_EQ(result.picturePath, std::string(c.pictureFolder) + "/1.jpg");
    EXPECT_EQ(result.html, Tag(c.src));
}

// Separators and tabs become underscores, and a name of only dots becomes underscores, so .. or
// ../../etc cannot climb out of /docs. The src is the same name URL-encoded: Fugle & dyr #2? keeps
// its characters on disk but becomes Fugle%20%26%20dyr%20%232%3F in the tag.
INSTANTIATE_TEST_SUITE_P(Names, PictureFolderTable,
                         testing::Values(FolderCase{"..", "/docs/t.html", "/docs/__", "__/1.jpg"},
                                         FolderCase{".", "/docs/t.html", "/docs/_", "_/1.jpg"},
                                         FolderCase{"", "/docs/t.html", "/docs/_", "_/1.jpg"},
                                         FolderCase{"../../etc", "/docs/t.html", "/docs/.._.._etc", ".._.._etc/1.jpg"},
                                         FolderCase{"a\\..\\b", "/docs/t.html", "/docs/a_.._b", "a_.._b/1.jpg"},
                                         // A "\" in the document's name separates nothing.
                                         FolderCase{"Birds", "/docs/C:\\t.html", "/docs/Birds", "Birds/1.jpg"},
                                         FolderCase{"..hidden", "/docs/t.html", "/docs/..hidden", "..hidden/1.jpg"},
                                         FolderCase{"Fugle & dyr #2?", "/docs/t.html", "/docs/Fugle & dyr #2?",
                                                    "Fugle%20%26%20dyr%20%232%3F/1.jpg"},
                                         FolderCase{"Æbler", "t.html", "Æbler", "%C3%86bler/1.jpg"},
                                         FolderCase{"Quote\"d", "/d/t.html", "/d/Quote\"d", "Quote%22d/1.jpg"},
                                         FolderCase{"tab\tname", "/d/t.html", "/d/tab_name", "tab_name/1.jpg"}));

TEST(WriteQuestionImageHtml, ReportsAPictureThatCannotBeWritten)
{
    FakeDisk disk;
    disk.pictureWorks = false;
    int counter = 0;
    const QuestionImageHtml result = WriteQuestionImageHtml(true, "Birds", "/d/t.html", counter, disk.Store());
    // A failed picture write still takes number 1 and reports its path, but gives no html.
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.html, "");
    EXPECT_EQ(result.picturePath, "/d/Birds/1.jpg");

    // The next picture still gets a number of its own.
    disk.pictureWorks = true;
    const QuestionImageHtml next = WriteQuestionImageHtml(true, "Birds", "/d/t.html", counter, disk.Store());
    EXPECT_TRUE(next.ok);
    EXPECT_EQ(next.html, Tag("Birds/2.jpg"));
}

TEST(WriteQuestionImageHtml, ReportsAFolderThatCannotBeMadeAndSavesNothing)
{
    FakeDisk disk;
    disk.folderWorks = false;
    int counter = 0;
    const QuestionImageHtml result = WriteQuestionImageHtml(true, "Birds", "/d/t.html", counter, disk.Store());
    // A folder that cannot be made stops the call before the picture callable runs.
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.html, "");
    EXPECT_TRUE(disk.pictures.empty());
}

// Image number the on-disk tests create, save from and free; 9102 below holds the reloaded copy.
constexpr int PictureImage = 9101;

TEST(WriteQuestionImageHtmlOnDisk, SavesTheImageAsAJpegBesideTheDocument)
{
    TempFolder temp("text");
    ASSERT_FALSE(temp.path().empty());
    // A 40 by 30 picture, so the size of the reloaded JPEG can be compared.
    ASSERT_TRUE(ui::CreateImage(PictureImage, 40, 30, 24, ui::Rgb(200, 30, 30)));
    int counter = 0;
    const std::string document = temp.path() + "Sheet.html";

    // Both calls share the counter, so the second picture lands at Birds/2.jpg beside Sheet.html.
    const QuestionImageHtml first = WriteQuestionImageHtml(true, PictureImage, "Birds", document, counter);
    const QuestionImageHtml second = WriteQuestionImageHtml(true, PictureImage, "Birds", document, counter);

    EXPECT_TRUE(first.ok);
    EXPECT_TRUE(second.ok);
    EXPECT_EQ(second.html, Tag("Birds/2.jpg"));
    EXPECT_EQ(second.picturePath, temp.path() + "Birds/2.jpg");
    constexpr int Reloaded = 9102;
    // Reading 1.jpg back shows the first save wrote a real image file of the right size.
    ASSERT_TRUE(ui::LoadImage(Reloaded, temp.path() + "Birds/1.jpg"));
    EXPECT_EQ(ui::ImageWidth(Reloaded), 40);
    EXPECT_EQ(ui::ImageHeight(Reloaded), 30);
    ui::FreeImage(Reloaded);
    ui::FreeImage(PictureImage);
}

TEST(WriteQuestionImageHtmlOnDisk, NeverWritesOutsideTheDocumentsFolder)
{
    TempFolder temp("text");
    ASSERT_FALSE(temp.path().empty());
    ASSERT_TRUE(ui::CreateImage(PictureImage, 8, 8));
    const std::string documents = temp.path() + "docs/";
    ASSERT_TRUE(std::filesystem::create_directory(documents));
    int counter = 0;

    // A study named .. must land in docs/__ and leave nothing in the folder above docs.
    const QuestionImageHtml result = WriteQuestionImageHtml(true, PictureImage, "..", documents + "t.html", counter);

    EXPECT_TRUE(result.ok);
    EXPECT_TRUE(std::filesystem::exists(documents + "__/1.jpg"));
    EXPECT_FALSE(std::filesystem::exists(temp.path() + "1.jpg"));
    ui::FreeImage(PictureImage);
}

TEST(WriteQuestionImageHtmlOnDisk, ReportsAPictureThatCannotBeSaved)
{
    TempFolder temp("text");
    ASSERT_FALSE(temp.path().empty());
    int counter = 0;
    // No image under the number: nothing can be saved.
    ui::FreeImage(PictureImage);
    const QuestionImageHtml missingImage =
            WriteQuestionImageHtml(true, PictureImage, "Birds", temp.path() + "t.html", counter);
    EXPECT_FALSE(missingImage.ok);
    EXPECT_EQ(missingImage.html, "");

    // A file where the picture folder should be.
    ASSERT_TRUE(ui::CreateImage(PictureImage, 8, 8));
    temp.WriteText("Fish", "not a folder");
    const QuestionImageHtml blocked =
            WriteQuestionImageHtml(true, PictureImage, "Fish", temp.path() + "t.html", counter);
    // The file named Fish blocks the folder, so the call fails even though the image exists.
    EXPECT_FALSE(blocked.ok);
    EXPECT_EQ(blocked.html, "");
    ui::FreeImage(PictureImage);
}

}  // namespace
