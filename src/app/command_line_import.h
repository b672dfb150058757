// A study file named on the command line, copied into the library at start-up.
#pragma once

#include <string>

namespace app {

// The path of the command-line argument as the user meant it: a relative path
// is taken from the folder the program was started from (`startFolder`), since
// start-up moves the current folder to the program's folder before it copies
// the file. An absolute path (beginning with "/") stays as it is, and so does
// the empty argument. A "\" is a character of a name like any other.
std::string ResolveCommandLinePath(const std::string& argument, const std::string& startFolder);

enum class ImportOutcome {
    NoFile,          // no argument: nothing happens
    WrongExtension,  // not ending exactly in ".qzm": text 209 is shown
    CannotOpen,      // cannot be read: nothing is shown
    NotAStudy,       // first byte not 210..230 (a draft or another file): text 208 is shown
    Copied,          // copied into the library
    CopyFailed,      // the copy itself failed: not reported
};

struct ImportResult {
    ImportOutcome outcome = ImportOutcome::NoFile;
    std::string copiedTo;  // the new file's path when copied
};

// The free name for `fileName` in `dataFolder` (ending in "/"): the name
// itself when no file has it, else base + " Copy " + n + ".qzm" with the first
// free n from 1, base being the name without its last four characters.
// `copyWord` is the language text placed between base and n.
std::string FreeCopyName(const std::string& dataFolder, const std::string& fileName, const std::string& copyWord);

// Copies the study file at `path` into `dataFolder` (created when missing),
// never replacing a file there. Shows no message.
ImportResult ImportStudyFile(const std::string& path, const std::string& dataFolder);

// Start-up's import: ImportStudyFile, then the message its outcome calls for,
// always in English (the language is read only afterwards).
ImportResult ImportCommandLineFile(const std::string& path, const std::string& dataFolder);

}  // namespace app
