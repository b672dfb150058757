// Texts of the library commands that the language table does not hold: the
// reports of an import, copy, conversion or rename that failed and of
// preferences that could not be stored, and of a study that could not be saved. Like the language table, each text
// exists in English (0) and Danish (1) and follows ui::gLanguage.
#pragma once

#include <string>

namespace ui {

enum class LibraryText {
    NotImported,            // after "  - The file '" and the file name
    HasNoName,              // after "  - The file '" and the file name
    StudyNotCopiedStart,    // before the study name
    StudyNotCopiedEnd,      // after the study name
    SettingsNotWritten,     // the language window's report of an unwritable "Settings.dat"
    NotLoadedNotConverted,  // after StudyNotCopiedStart and the study name
    NotSaved,               // after StudyNotCopiedStart and the study name
    NotRenamedStart,        // a refused rename: before the old name
    NotRenamedMiddle,       // between the old and the new name
    NotRenamedEnd,          // after the new name
    StudyNotSaved,          // a study that could not be written; %1 stands for its name
    StudyNameTooLong,       // a new study's name too long for its file
    DocumentNotWritten,     // a results document that could not be written; %1 stands for its path
    PicturesNotWritten,     // the mark pictures of a results document; %1 stands for their folder
    StudyNotExported,       // an answered study that could not be exported; %1 stands for the target
    CollectSourceLost,      // a collected question no longer found in its study; %1 stands for the study's name
    CopyOntoItself,         // an export of a study file chosen onto the study's own file
    FileNotWritten,         // a document or picture that could not be written; %1 stands for its path
    CardSizeTooLarge,       // card pictures of a size no picture can have
    TextTooLong,            // a text refused for its length; %1 stands for the most characters a field takes
    DocumentNotOpened,      // a written document that no program could open; %1 stands for its path
    Count,                  // how many there are; new texts go before it
};

const std::string& LibraryTextOf(LibraryText text);

// The text with its "%1" replaced by `value`.
std::string LibraryTextWith(LibraryText text, const std::string& value);

}  // namespace ui
