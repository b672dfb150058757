// The open study in memory: one table of texts addressed by (row, column),
// its record layouts (row 0 header, row 1 options, question / item / section
// rows) and the enumerations whose values its cells hold.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "studyfile/text_table.h"

// ---------------------------------------------------------------------------
// Globals of the open study.

// The one open study (its pictures: studyfile/open_study.h).
extern TextTable StudyTable;

// ---------------------------------------------------------------------------
// Columns.

inline constexpr int FieldsPerItem = 32;
// Item 0 holds the row's own fields; item k >= 1 the fields of item/choice k.
constexpr int FieldIndex(int item, int field) { return item * FieldsPerItem + field; }

// The highest field any block uses; a row holding items 1..n needs the columns
// 0 .. FieldIndex(n, LastUsedField).
inline constexpr int LastUsedField = 27;
// Column count of a row with room for items 1..n.
constexpr int ColumnsForItems(int n) { return FieldIndex(n, LastUsedField) + 1; }

inline constexpr int MaxChoices = 32;                                      // choices of a Multiple Choice question
inline constexpr int MaxSectionItems = 250;                                // items of a section of a mixed study
inline constexpr int MultipleChoiceColumns = ColumnsForItems(MaxChoices);  // 1052
inline constexpr int SectionColumns = ColumnsForItems(MaxSectionItems);    // 8028

// Question pictures live in image objects QuestionImageBase + slot.
inline constexpr int QuestionImageBase = 28;
inline constexpr int FirstImageSlot = 1;
inline constexpr int LastImageSlot = 65530;

// ---------------------------------------------------------------------------
// Records. Each names the field numbers of one kind of row; a field of item k
// lies in column FieldIndex(k, field).

namespace StudyHeader {
inline constexpr int row = 0;
inline constexpr int studyType = 0;  // StudyType name
inline constexpr int questionCount = 1;
inline constexpr int sectionCount = 2;
inline constexpr int fileMarker = 3;
inline constexpr int editedDay = 4;  // days since 1970-01-01
inline constexpr int timesStudied = 5;
inline constexpr int taskText = 6;
inline constexpr int imagePath = 9;        // study picture (Matching, lists), memory only
inline constexpr int numberingStyle = 13;  // NumberingStyle code
inline constexpr int matchChoiceCount = 14;
inline constexpr int sentenceCount = 15;
inline constexpr int totalPoints = 23;  // Test
inline constexpr int hasImage = 25;
inline constexpr int imageSlot = 26;
}  // namespace StudyHeader

namespace StudyOptions {
inline constexpr int row = 1;
inline constexpr int hasPassword = 0;
inline constexpr int hasDescription = 1;
inline constexpr int password = 2;
inline constexpr int description = 3;
inline constexpr int ableToQuit = 4;
inline constexpr int cantGoBack = 5;
inline constexpr int showUnanswered = 6;
inline constexpr int showDescription = 7;
inline constexpr int showTips = 8;
inline constexpr int showCorrectAfterAnswer = 9;
inline constexpr int onlyOnce = 10;
inline constexpr int clearClipboard = 11;
inline constexpr int askStudentName = 12;
inline constexpr int shuffleQuestions = 13;
inline constexpr int saveLatestAnswers = 14;
inline constexpr int showScore = 15;
inline constexpr int ableToShowAnswer = 16;
inline constexpr int isLocked = 17;
inline constexpr int lockedUntil = 18;  // minutes since 1970-01-01, local time
inline constexpr int studentName = 19;
inline constexpr int answersSavedAt = 20;  // minutes since 1970-01-01
}  // namespace StudyOptions

// A question of a Multiple Choice study (question q in row q + 1), and the own
// fields of a Multiple Choice section.
namespace QuestionRow {
inline constexpr int firstRow = 2;
inline constexpr int questionText = 7;
inline constexpr int imagePath = 9;
inline constexpr int choiceCount = 10;
inline constexpr int choiceText = 11;   // item k = choice k
inline constexpr int choiceState = 12;  // item k: CheckState code
inline constexpr int hasImage = 25;
inline constexpr int imageSlot = 26;
inline constexpr int givenAnswer = 27;  // ChosenMask
}  // namespace QuestionRow

// Row 2 of every single type but Multiple Choice: item k in block k. Also the
// item fields of the sections of a mixed study.
namespace ItemRow {
inline constexpr int row = 2;
inline constexpr int firstText = 7;
inline constexpr int secondText = 8;
inline constexpr int imagePath = 9;
inline constexpr int choiceText = 11;
inline constexpr int choiceState = 12;
inline constexpr int expression1 = 16;
inline constexpr int expression2 = 17;
inline constexpr int essayWord = 18;
inline constexpr int matchLabel = 19;
inline constexpr int matchChoiceText = 20;
inline constexpr int listItemText = 21;
inline constexpr int hasImage = 25;
inline constexpr int imageSlot = 26;
inline constexpr int givenAnswer = 27;
}  // namespace ItemRow

// A section of an "All types" or "Test" study (section s in row s + 1): its own
// fields (item 0); its items use the ItemRow fields.
namespace Section {
inline constexpr int firstRow = 2;
inline constexpr int questionCount = 1;
inline constexpr int taskText = 6;
inline constexpr int questionText = 7;  // Multiple Choice section
inline constexpr int imagePath = 9;
inline constexpr int choiceCount = 10;       // Multiple Choice section
inline constexpr int numberingStyle = 13;    // Matching, list sections
inline constexpr int matchChoiceCount = 14;  // Matching section
inline constexpr int sentenceCount = 15;     // Fill in the blank section
inline constexpr int questionType = 22;      // QuestionType name
inline constexpr int points = 23;            // Test: points per question
inline constexpr int restartNumbering = 24;
inline constexpr int hasImage = 25;
inline constexpr int imageSlot = 26;
inline constexpr int givenAnswer = 27;  // Multiple Choice and Essay sections
}  // namespace Section

// ---------------------------------------------------------------------------
// Enumerations.

// The code is the study file's type byte.
enum class StudyType : int {
    MultipleChoice = 0,
    Equals = 1,
    TrueFalse = 2,
    QuestionAnswer = 3,
    Cards = 4,
    Matching = 5,
    FillInTheBlank = 6,
    ListOrder = 7,
    ListWords = 8,
    KnowDefinition = 9,
    KnowTerm = 10,
    AllTypes = 11,
    Test = 12,
};
inline constexpr int StudyTypeCount = 13;

// The type's name as held in the studyType cell ("Multiple Choice" ...), the
// same in every language; the empty text for a code outside 0..12.
const char* StudyTypeName(int code);
inline const char* StudyTypeName(StudyType type) { return StudyTypeName(static_cast<int>(type)); }
std::optional<StudyType> StudyTypeFromCode(int code);
// Exact, case-sensitive comparison with the thirteen names.
std::optional<StudyType> StudyTypeFromName(std::string_view name);

// The code is a section's type byte.
enum class QuestionType : int {
    MultipleChoice = 0,
    Equals = 1,
    TrueFalse = 2,
    QuestionAnswer = 3,
    Matching = 4,
    FillInTheBlank = 5,
    ListKnowOrder = 6,
    ListKnowWords = 7,
    KnowDefinition = 8,
    KnowTerm = 9,
    Essay = 10,
    None = 11,  // a section without a type; nothing follows its code
};
inline constexpr int QuestionTypeCount = 12;

// The name held in a section's questionType cell. None is named by the text
// "None" of the current language; the empty text for a code outside 0..11.
std::string QuestionTypeName(int code);
inline std::string QuestionTypeName(QuestionType type) { return QuestionTypeName(static_cast<int>(type)); }
std::optional<QuestionType> QuestionTypeFromCode(int code);
// Compares first with the current language's "None", then with the eleven
// fixed names; anything else (an empty cell, the other language's "None")
// has no type.
std::optional<QuestionType> QuestionTypeFromName(std::string_view name);

// The state of a check box in the editors' lists.
enum class CheckState : int { Unchecked = 0, Checked = 2 };
// A choice is correct (a statement true) when the flag of value 2 is set.
constexpr bool IsChecked(std::int64_t code) { return (code & 2) != 0; }

// givenAnswer of a True/False item.
enum class TrueFalseAnswer : int { FalseChosen = 0, TrueChosen = 1, NeitherChosen = 2 };

// How the choices or items of Matching and list studies are labelled.
enum class NumberingStyle : int { Letters = 0, Numbers = 1 };

// ChosenMask: bit i is set when choice i + 1 was chosen.
constexpr std::uint32_t ChosenMaskBit(int choice) { return std::uint32_t{1} << (choice - 1); }
