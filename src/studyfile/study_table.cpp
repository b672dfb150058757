/*
 * Maps StudyType and QuestionType codes to the names kept in table cells, and maps those names
 * back to codes. Study type names come from one fixed list. Question types use a fixed list for
 * codes 0..10 and the current language's None text for code 11. A None name written under another
 * language therefore finds no type. The file also defines the global table holding the open
 * study's cells.
 */
#include "studyfile/study_table.h"

#include <array>

#include "studyfile/enum_column.h"

#include "ui/language.h"
#include "ui/language_texts.h"

TextTable StudyTable;

// ---------------------------------------------------------------------------

namespace {

// Indexed by StudyType code: StudyTypeName reads a name at position code, and StudyTypeFromName
// turns a matching position back into its code.
constexpr EnumColumn<StudyType, StudyTypeCount, const char*> kStudyTypeNames =
        MakeEnumColumn<StudyType, StudyTypeCount, const char*>({
                {StudyType::MultipleChoice, "Multiple Choice"},
                {StudyType::Equals, "Equals"},
                {StudyType::TrueFalse, "True/False"},
                {StudyType::QuestionAnswer, "Question - Answer"},
                {StudyType::Cards, "Cards"},
                {StudyType::Matching, "Matching"},
                {StudyType::FillInTheBlank, "Fill in the blank"},
                {StudyType::ListOrder, "List - Order"},
                {StudyType::ListWords, "List - Words"},
                {StudyType::KnowDefinition, "Know definition"},
                {StudyType::KnowTerm, "Know term"},
                {StudyType::AllTypes, "All types"},
                {StudyType::Test, "Test"},
        });

// Codes 0..10; code 11 (None) is named by the language table.
constexpr std::array<const char*, QuestionTypeCount - 1> kQuestionTypeNames = {
        "Multiple Choice",
        "Equals",
        "True/False",
        "Question - Answer",
        "Matching",
        "Fill in the blank",
        "List - Know order",
        "List - Know words",
        "Term/Definition - Know definition",
        "Term/Definition - Know term",
        "Essay",
};

}  // namespace

const char* StudyTypeName(int code)
{
    // The range check comes before indexing: code 13 or -1 gives the empty text instead of reading
    // outside the column.
    if (code < 0 || code >= StudyTypeCount) return "";
    return kStudyTypeNames[static_cast<std::size_t>(code)];
}

std::optional<StudyType> StudyTypeFromCode(int code)
{
    if (code < 0 || code >= StudyTypeCount) return std::nullopt;
    return static_cast<StudyType>(code);
}

std::optional<StudyType> StudyTypeFromName(std::string_view name)
{
    // Tries codes 0..12 in order; the first exact match gives its code.
    for (int code = 0; code < StudyTypeCount; ++code)
        if (name == kStudyTypeNames[static_cast<std::size_t>(code)]) return static_cast<StudyType>(code);
    return std::nullopt;
}

std::string QuestionTypeName(int code)
{
    // None is tested before the range check because the fixed array has no entry for it; its name
    // depends on the language.
    if (code == static_cast<int>(QuestionType::None)) return ui::Text(ui::TextNone);
    if (code < 0 || code >= QuestionTypeCount) return "";
    return kQuestionTypeNames[static_cast<std::size_t>(code)];
}

std::optional<QuestionType> QuestionTypeFromCode(int code)
{
    if (code < 0 || code >= QuestionTypeCount) return std::nullopt;
    return static_cast<QuestionType>(code);
}

std::optional<QuestionType> QuestionTypeFromName(std::string_view name)
{
    // The empty check keeps an empty cell from ever being read as None.
    if (!name.empty() && name == ui::Text(ui::TextNone)) return QuestionType::None;
    // Stops before code 11, since None's name was already compared above and the array holds only
    // codes 0..10.
    for (int code = 0; code < QuestionTypeCount - 1; ++code)
        if (name == kQuestionTypeNames[static_cast<std::size_t>(code)]) return static_cast<QuestionType>(code);
    return std::nullopt;
}
