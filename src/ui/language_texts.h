// Numbers of the language table's texts (language.h) that more than one
// place uses, named after the text they stand for in English.
#pragma once

namespace ui {

inline constexpr int TextNone = 0;                // "None"
inline constexpr int TextClose = 2;               // "Close"
inline constexpr int TextQuestion = 4;            // "Question:"
inline constexpr int TextAnswer = 5;              // "Answer:"
inline constexpr int TextTrue = 6;                // "True"
inline constexpr int TextPoints = 7;              // "Points:"
inline constexpr int TextTotal = 15;              // "Total:"
inline constexpr int TextUnableToLoadTitle = 66;  // "Unable to load"
inline constexpr int TextUnableToLoad = 67;       // "Unable to load - " (followed by the study's name)
inline constexpr int TextCancel = 77;             // "Cancel"
inline constexpr int TextRename = 136;            // "Rename"
inline constexpr int TextCopyWord = 141;          // " Copy " (between a name and its copy number)
inline constexpr int TextObservations = 144;      // "The following observations has occured:"
inline constexpr int TextConvert = 172;           // "Convert"
inline constexpr int TextSearchHint = 190;        // "Search..."
inline constexpr int TextAbout = 215;             // "About"
inline constexpr int TextNameTaken = 239;         // "There is already a study with the name '"

// The title of the program's warnings and reports, the same in every language.
inline constexpr const char* ObsTitle = "OBS!";

}  // namespace ui
