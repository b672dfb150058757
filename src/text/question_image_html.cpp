#include "text/question_image_html.h"

#include "ui/filesystem.h"
#include "ui/images.h"

namespace {

std::string PictureFolderName(std::string_view studyName)
{
    std::string name;
    bool onlyDots = true;
    for (char c : studyName) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F) c = '_';
        if (c != '.') onlyDots = false;
        name += c;
    }
    // "." and ".." would name the document's folder or the one above it.
    if (onlyDots) name = name.empty() ? "_" : std::string(name.size(), '_');
    return name;
}

std::string_view DocumentFolder(std::string_view documentPath)
{
    const std::size_t last = documentPath.find_last_of("/\\");
    return last == std::string_view::npos ? std::string_view{} : documentPath.substr(0, last + 1);
}

std::string UrlEncode(std::string_view text)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string out;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~';
        if (plain) {
            out += c;
        } else {
            out += '%';
            out += Digits[byte >> 4];
            out += Digits[byte & 0xF];
        }
    }
    return out;
}

}  // namespace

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
