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

// The local path that the file URL `url` names, its bytes exactly as the URL
// carries them: a name that is not UTF-8 arrives percent-encoded, and
// QUrl::toLocalFile, giving a QString, would put U+FFFD in place of such bytes
// and so name another file. Otherwise the path QUrl::toLocalFile gives; empty
// for a URL that names no local file.
std::string LocalFilePath(const QUrl& url);

}  // namespace ui
