// The HTML test sheet of a study and its preview: every question numbered,
// with room for the student's answers and, when asked, the correct answers,
// each kind of text in the font and colour chosen for it. Built from values:
// the study's table, the settings of the export window and the language's
// texts; the pictures are written through a function the caller gives.
#pragma once

#include "quiz/question_kind.h"
#include "studyfile/study_table.h"
#include "text/question_image_html.h"
#include "text/random_order.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace quiz {

// The kinds of text of a sheet, each with a font and colour of its own.
enum class SheetText { Title, Types, Task, Points, Questions, Answers, Others };
inline constexpr int SheetTextCount = 7;

// A kind's font as the export window holds it: a font description ("Times
// New Roman, 12, Bold") and the text colour (red + green x 256 + blue x 65536).
struct SheetFont {
    std::string description;
    int colour = 0;
};

// What the user chose on the Document tab.
struct TestSheetSettings {
    bool includeName = false;
    bool includeDate = false;
    bool includeClass = false;
    bool includeCount = false;
    bool includeType = false;
    bool includeTitle = false;
    bool includeAnswers = false;
    bool includeDescription = false;  // counts only when the study has a description
    bool includePoints = false;       // counts only for a "Test"
    std::string title;
    std::array<SheetFont, SheetTextCount> fonts{};

    const SheetFont& Font(SheetText kind) const { return fonts[static_cast<std::size_t>(kind)]; }
    SheetFont& Font(SheetText kind) { return fonts[static_cast<std::size_t>(kind)]; }
};

// The sheet's texts of the current language (each may hold mark-up of the
// program's own; they are written as they are).
struct TestSheetTexts {
    std::string previewTitleEnd;     // " - Preview</title>"
    std::string previewTitle;        // "Title"
    std::string totalQuestions;      // "Total questions: "
    std::string name;                // "Name: "
    std::string className;           // "Class: "
    std::string date;                // "Date: "
    std::string previewDescription;  // "Description:<br />This is the description!"
    std::string questionTypeSample;  // "Question type"
    std::string taskSample;          // "Task"
    std::string questionSample;      // "#. Question"
    std::string pointsSample;        // "Points:"
    std::string answerSample;        // "Correct answer"
    std::string description;         // "Description:<br />"
    std::string questionType;        // "Question type: "
    std::string task;                // "Task: "
    std::string termOf;              // ". Term - "
    std::string expression;          // "Expression"
    std::string value;               // "Value"
    std::string points;              // "Points: "
    std::string each;                // " each"
    std::string trueWord;            // "True"
};

// The texts of the language in use.
TestSheetTexts CurrentTestSheetTexts();

// Writes the picture of a question, item or section beside the document when
// it has one (`hasImage`), from image slot `slot`, and gives what became of
// it (text/question_image_html.h).
using SheetPictureWriter = std::function<QuestionImageHtml(bool hasImage, int slot)>;

// Called after each block of a single-type study (each item line of a
// Matching study) and after each section of a mixed one: `done` of `total`.
using SheetProgress = std::function<void(int done, int total)>;

struct TestSheetResult {
    std::string html;
    // False when a picture could not be written; the sheet then stops there
    // and `failedPath` names the picture.
    bool ok = true;
    std::string failedPath;
};

// Whether a study of the kind can be written as a test sheet: a deck of
// cards has no questions to answer on paper.
bool HasTestSheet(QuestionKind kind);

// The test sheet of the study in `table` named `studyName` (one that
// HasTestSheet). A "List - Order" study or section draws its order from `random`.
// Every text of the study and of the user is written escaped, so that it
// shows as itself.
TestSheetResult WriteTestSheet(const TextTable& table, std::string_view studyName, const TestSheetSettings& settings,
                               const TestSheetTexts& texts, const RandomSource& random,
                               const SheetPictureWriter& pictures, const SheetProgress& progress = {});

// The preview: the sheet's frame with placeholder texts in the chosen fonts.
// `isTest` adds the points line when the settings include points.
std::string WritePreviewSheet(std::string_view studyName, bool isTest, const TestSheetSettings& settings,
                              const TestSheetTexts& texts);

}  // namespace quiz
