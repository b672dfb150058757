/*
 * Saves a question's picture beside an HTML document and writes the img element that shows it. The
 * first WriteQuestionImageHtml builds the path from the document's folder and the study's picture
 * folder name, numbers the file from the caller's counter and leaves folder creation and saving to
 * a PictureStore. The second supplies a store that works on the disk and saves image as a JPEG.
 * HighestPictureNumber finds the largest number already used by a "<digits>.jpg" name in a list or
 * folder.
 */
#include "text/question_image_html.h"

#include "text/html_text.h"
#include "ui/filesystem.h"
#include "ui/images.h"

#include <algorithm>

QuestionImageHtml WriteQuestionImageHtml(bool hasImage, std::string_view studyName, std::string_view documentPath,
                                         int& pictureCounter, const PictureStore& store)
{
    QuestionImageHtml result;
    if (!hasImage) return result;

    // The counter goes up before anything is saved, so a picture that fails to save still uses up
    // its number.
    const int n = ++pictureCounter;
    const std::string folderName = PictureFolderName(studyName);
    const std::string folder = std::string(DocumentFolder(documentPath)) + folderName;
    const std::string file = std::to_string(n) + ".jpg";
    // Document "/out/quiz.html", study "Birds" and counter 4 give the path "/out/Birds/5.jpg".
    result.picturePath = folder + "/" + file;

    // savePicture is called only when makeFolder succeeds. On failure, html stays empty while
    // picturePath is already set.
    result.ok = store.makeFolder(folder) && store.savePicture(result.picturePath);
    if (!result.ok) return result;

    // The src is relative to the document's folder, with the folder name percent-encoded ("My
    // Birds" gives "My%20Birds/5.jpg"); the onload script caps the shown width at 750.
    result.html = "<img src=\"" + UrlEncode(folderName) + "/" + file +
                  "\" onload=\"if(this.width>'750'){this.width='750';}\" /><br />";
    return result;
}

// The disk store reuses an existing folder or creates one, then saves image at the given path as a
// JPEG.
QuestionImageHtml WriteQuestionImageHtml(bool hasImage, int image, std::string_view studyName,
                                         std::string_view documentPath, int& pictureCounter)
{
    // A file in the folder's place makes the folder fail, and so the picture.
    const PictureStore disk{
            [](const std::string& folder) { return ui::DirectoryExists(folder) || ui::CreateDirectory(folder); },
            [image](const std::string& path) { return ui::SaveImage(image, path, ui::ImageFormat::Jpeg, 10); },
    };
    return WriteQuestionImageHtml(hasImage, studyName, documentPath, pictureCounter, disk);
}

int HighestPictureNumber(const std::vector<std::string>& names)
{
    constexpr std::string_view Extension = ".jpg";
    int highest = 0;
    for (const std::string& name : names) {
        // At most nine digits before ".jpg", so the number stays below 10^9 and fits an int; the
        // bare ".jpg" is skipped.
        if (name.size() <= Extension.size() || name.size() > Extension.size() + 9) continue;
        // The extension is compared exactly, so "5.JPG" does not count.
        if (name.compare(name.size() - Extension.size(), Extension.size(), Extension) != 0) continue;
        int n = 0;
        bool digits = true;
        for (std::size_t i = 0; i < name.size() - Extension.size(); ++i) {
            if (name[i] < '0' || name[i] > '9') {
                digits = false;
                break;
            }
            n = n * 10 + (name[i] - '0');
        }
        // "3.jpg", "12.jpg" and "a1.jpg" give 12; "007.jpg" counts as 7.
        if (digits) highest = std::max(highest, n);
    }
    return highest;
}

int HighestPictureNumber(const std::string& folder)
{
    std::vector<std::string> names;
    // A folder that cannot be listed counts as having no pictures, giving 0.
    if (!ui::ListDirectory(folder, "*.jpg", names)) return 0;
    return HighestPictureNumber(names);
}
