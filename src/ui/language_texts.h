// Numbers of the language table's texts (language.h) that more than one
// module uses, named after the text they stand for in English; a text that one
// module alone uses is named in that module's language_texts.h. Where a word
// is shown both as a label and alone, the label ("Question:") has the plain
// name and the word alone ("Question") the name ending in Word.
#pragma once

namespace ui {

inline constexpr int TextNone = 0;                 // "None"
inline constexpr int TextImage = 1;                // "Image"
inline constexpr int TextClose = 2;                // "Close"
inline constexpr int TextQuestion = 4;             // "Question:"
inline constexpr int TextAnswer = 5;               // "Answer:"
inline constexpr int TextTrue = 6;                 // "True"
inline constexpr int TextPoints = 7;               // "Points:"
inline constexpr int TextFile = 8;                 // "File"
inline constexpr int TextExport = 10;              // "Export"
inline constexpr int TextTotal = 15;               // "Total:"
inline constexpr int TextSaveFile = 22;            // "Save file"
inline constexpr int TextStudyFileFilter = 24;     // "Quizmora file|*.qzm"
inline constexpr int TextBack = 25;                // "Back"
inline constexpr int TextFront = 26;               // "Front"
inline constexpr int TextChoices = 27;             // "Choices"
inline constexpr int TextContinue = 32;            // "Continue"
inline constexpr int TextCorrect = 37;             // "Correct"
inline constexpr int TextUnableToLoadTitle = 66;   // "Unable to load"
inline constexpr int TextUnableToLoad = 67;        // "Unable to load - " (followed by the study's name)
inline constexpr int TextName = 69;                // "Name:"
inline constexpr int TextCancel = 77;              // "Cancel"
inline constexpr int TextFinish = 78;              // "Finish"
inline constexpr int TextTask = 82;                // "Task:"
inline constexpr int TextTaskWord = 90;            // "Task"
inline constexpr int TextSentence = 96;            // "Sentence"
inline constexpr int TextYes = 99;                 // "Yes"
inline constexpr int TextQuestionWord = 100;       // "Question"
inline constexpr int TextTrueFalse = 101;          // "T/F"
inline constexpr int TextExpressionWord = 102;     // "Expression"
inline constexpr int TextDelete = 118;             // "Delete"
inline constexpr int TextDeleteShortcut = 122;     // "Shortcut: Ctrl + Del"
inline constexpr int TextNewStudy = 131;           // "New study"
inline constexpr int TextNameWord = 148;           // "Name"
inline constexpr int TextDescription = 153;        // "Description"
inline constexpr int TextPointsWord = 154;         // "Points"
inline constexpr int TextChange = 156;             // "Change"
inline constexpr int TextAnswers = 159;            // "Answers:"
inline constexpr int TextNewName = 176;            // "New name:"
inline constexpr int TextSearchHint = 190;         // "Search..."
inline constexpr int TextCollect = 203;            // "Collect"
inline constexpr int TextPassword = 219;           // "Password"
inline constexpr int TextEdit = 223;               // "Edit"
inline constexpr int TextNameCannotContain = 237;  // "A study name can't contain:"
inline constexpr int TextNameMissing = 238;        // "You have to name the study!"
inline constexpr int TextNameTaken = 239;          // "There is already a study with the name '"
inline constexpr int TextSaveDocument = 327;       // "Save document"
inline constexpr int TextHtmlFilter = 328;         // "HTML document (*.html)|*.html"
inline constexpr int TextExporting = 329;          // "Exporting..."
inline constexpr int TextOpenDocumentTitle = 337;  // "Open document?"
inline constexpr int TextOpenDocument = 338;       // "Would you like to open the document?"
inline constexpr int TextAnswerWord = 397;         // "Answer"

// The title of the program's warnings and reports, the same in every language.
inline constexpr const char* ObsTitle = "OBS!";

}  // namespace ui
