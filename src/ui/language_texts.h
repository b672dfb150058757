// Numbers of the language table's texts (language.h) that more than one
// module uses, named after the text they stand for in English; a text that one
// module alone uses is named in that module's language_texts.h. Where a word
// is shown both as a label and alone, the label ("Question:") has the plain
// name and the word alone ("Question") the name ending in Word.
#pragma once

#include "ui/text_id.h"

namespace ui {

inline constexpr auto TextNone = TextNumber(0);                 // "None"
inline constexpr auto TextImage = TextNumber(1);                // "Image"
inline constexpr auto TextClose = TextNumber(2);                // "Close"
inline constexpr auto TextQuestion = TextNumber(4);             // "Question:"
inline constexpr auto TextAnswer = TextNumber(5);               // "Answer:"
inline constexpr auto TextTrue = TextNumber(6);                 // "True"
inline constexpr auto TextPoints = TextNumber(7);               // "Points:"
inline constexpr auto TextFile = TextNumber(8);                 // "File"
inline constexpr auto TextExport = TextNumber(10);              // "Export"
inline constexpr auto TextTotal = TextNumber(15);               // "Total:"
inline constexpr auto TextSaveFile = TextNumber(22);            // "Save file"
inline constexpr auto TextStudyFileFilter = TextNumber(24);     // "Quizmora file|*.qzm"
inline constexpr auto TextBack = TextNumber(25);                // "Back"
inline constexpr auto TextFront = TextNumber(26);               // "Front"
inline constexpr auto TextChoices = TextNumber(27);             // "Choices"
inline constexpr auto TextContinue = TextNumber(32);            // "Continue"
inline constexpr auto TextCorrect = TextNumber(37);             // "Correct"
inline constexpr auto TextUnableToLoadTitle = TextNumber(66);   // "Unable to load"
inline constexpr auto TextUnableToLoad = TextNumber(67);        // "Unable to load - " (followed by the study's name)
inline constexpr auto TextName = TextNumber(69);                // "Name:"
inline constexpr auto TextCancel = TextNumber(77);              // "Cancel"
inline constexpr auto TextFinish = TextNumber(78);              // "Finish"
inline constexpr auto TextTask = TextNumber(82);                // "Task:"
inline constexpr auto TextTaskWord = TextNumber(90);            // "Task"
inline constexpr auto TextSentence = TextNumber(96);            // "Sentence"
inline constexpr auto TextYes = TextNumber(99);                 // "Yes"
inline constexpr auto TextQuestionWord = TextNumber(100);       // "Question"
inline constexpr auto TextTrueFalse = TextNumber(101);          // "T/F"
inline constexpr auto TextExpressionWord = TextNumber(102);     // "Expression"
inline constexpr auto TextDelete = TextNumber(118);             // "Delete"
inline constexpr auto TextDeleteShortcut = TextNumber(122);     // "Shortcut: Ctrl + Del"
inline constexpr auto TextNewStudy = TextNumber(131);           // "New study"
inline constexpr auto TextNameWord = TextNumber(148);           // "Name"
inline constexpr auto TextDescription = TextNumber(153);        // "Description"
inline constexpr auto TextPointsWord = TextNumber(154);         // "Points"
inline constexpr auto TextChange = TextNumber(156);             // "Change"
inline constexpr auto TextAnswers = TextNumber(159);            // "Answers:"
inline constexpr auto TextNewName = TextNumber(176);            // "New name:"
inline constexpr auto TextSearchHint = TextNumber(190);         // "Search..."
inline constexpr auto TextCollect = TextNumber(203);            // "Collect"
inline constexpr auto TextPassword = TextNumber(219);           // "Password"
inline constexpr auto TextEdit = TextNumber(223);               // "Edit"
inline constexpr auto TextNameCannotContain = TextNumber(237);  // "A study name can't contain:"
inline constexpr auto TextNameMissing = TextNumber(238);        // "You have to name the study!"
inline constexpr auto TextNameTaken = TextNumber(239);          // "There is already a study with the name '"
inline constexpr auto TextSaveDocument = TextNumber(327);       // "Save document"
inline constexpr auto TextHtmlFilter = TextNumber(328);         // "HTML document (*.html)|*.html"
inline constexpr auto TextExporting = TextNumber(329);          // "Exporting..."
inline constexpr auto TextOpenDocumentTitle = TextNumber(337);  // "Open document?"
inline constexpr auto TextOpenDocument = TextNumber(338);       // "Would you like to open the document?"
inline constexpr auto TextAnswerWord = TextNumber(397);         // "Answer"

// The title of the program's warnings and reports, the same in every language.
inline constexpr const char* ObsTitle = "OBS!";

}  // namespace ui
