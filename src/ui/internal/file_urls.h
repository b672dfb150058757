// File URLs for the platform layer's .cpp files (nothing outside src/ui/ may
// include this header).
#pragma once

#include <QUrl>
#include <string>

namespace ui {

// The file URL of the absolute `path`, its bytes kept exactly: a file name need
// not be UTF-8, and QUrl::fromLocalFile, taking a QString, would put U+FFFD in
// place of such bytes and so name another file. A relative path gets the URL
// QUrl::fromLocalFile gives it.
QUrl LocalFileUrl(const std::string& path);

}  // namespace ui
