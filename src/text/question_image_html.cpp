#include "text/question_image_html.h"

#include "text/html_text.h"
#include "ui/filesystem.h"
#include "ui/images.h"

QuestionImageHtml WriteQuestionImageHtml(bool hasImage, std::string_view studyName, std::string_view documentPath,
                                         int& pictureCounter, const PictureStore& store)
{
    QuestionImageHtml result;
    if (!hasImage) return result;

    const int n = ++pictureCounter;
    const std::string folderName = PictureFolderName(studyName);
    const std::string folder = std::string(DocumentFolder(documentPath)) + folderName;
    const std::string file = std::to_string(n) + ".jpg";
    result.picturePath = folder + "/" + file;

    result.ok = store.makeFolder(folder) && store.savePicture(result.picturePath);
    if (!result.ok) return result;

    result.html = "<img src=\"" + UrlEncode(folderName) + "/" + file +
                  "\" onload=\"if(this.width>'750'){this.width='750';}\" /><br />";
    return result;
}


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
