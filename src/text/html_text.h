// Texts written into the program's HTML documents: escaped text, relative
// URLs and the folder that holds a document's pictures.
#pragma once

#include <string>
#include <string_view>

// The text with &, <, > and the double quote written as entities, so that it
// shows as itself in an element's content and inside a quoted attribute.
std::string HtmlEscape(std::string_view text);

// The text percent-encoded byte by byte: letters, digits and "-", ".", "_",
// "~" stay; every other byte becomes "%" and two upper-case hex digits.
std::string UrlEncode(std::string_view text);

// The name of the folder of a document's pictures, named after the study but
// always right under the document's folder: "/", "\" and control characters
// become "_", and a name that is empty or only dots becomes underscores.
std::string PictureFolderName(std::string_view studyName);

// The folder part of a document's path, with its last "/"; "" when none. A
// "\" is part of the name it stands in.
std::string_view DocumentFolder(std::string_view documentPath);
