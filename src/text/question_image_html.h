// Question pictures in HTML documents: each picture is written as a JPEG file
// into a folder named after the study beside the document, and the document
// shows it with an <img> tag through a relative path.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Where the pictures go, so the rule can be tried without touching disk.
struct PictureStore {
    // True when the folder exists afterwards (made when it was missing).
    std::function<bool(const std::string& folder)> makeFolder;
    // Writes the picture to the path as a JPEG at the highest quality.
    std::function<bool(const std::string& path)> savePicture;
};

// What became of one question picture.
struct QuestionImageHtml {
    std::string html;         // the tag to append to the document; empty when nothing is to be shown
    std::string picturePath;  // the file the picture was (or should have been) written to
    bool ok = true;           // false when the folder or the picture could not be written
};

// Writes the picture of a question or item when it has one (`hasImage`):
// raises `pictureCounter` by one, makes the picture folder under the folder of
// `documentPath` when it is missing, saves the picture there as
// "<counter>.jpg" and gives the tag that shows it, at most 750 pixels wide.
// The folder is named after the study but always lies right under the
// document's folder: "/", "\" and control characters in the name become "_",
// and a name that is empty or only dots becomes underscores; the tag's
// relative URL carries the folder name percent-encoded. The counter runs on
// over every document of the run, so it is never reset here. When the folder
// or the picture cannot be written, `ok` is false and there is no tag.
// Without a picture nothing happens: no tag, the counter unchanged.
QuestionImageHtml WriteQuestionImageHtml(bool hasImage, std::string_view studyName, std::string_view documentPath,
                                         int& pictureCounter, const PictureStore& store);

// The same for the numbered image `image` of the platform layer (for a
// question picture QuestionImageBase + its imageSlot), written to disk.
QuestionImageHtml WriteQuestionImageHtml(bool hasImage, int image, std::string_view studyName,
                                         std::string_view documentPath, int& pictureCounter);

// The highest n of the pictures named "<n>.jpg" among `names` (file names of
// a picture folder), 0 when there is none. A document's pictures are
// numbered from above it, so a second document written beside the first
// never writes over the first one's pictures.
int HighestPictureNumber(const std::vector<std::string>& names);

// The same for the pictures in `folder` (0 when it does not exist).
int HighestPictureNumber(const std::string& folder);
