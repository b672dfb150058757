/*
 * Converts between study types, question types and the small numeric codes the collect model
 * stores, and builds the labels the lists show for those codes. A study entry's code comes from
 * quiz's CollectCodeOfKind for the type's kind. A question entry's code is its mixed study's base
 * from CollectQuestionBaseOfKind plus the question type's value. Every reverse lookup scans all
 * study types in order and takes the first match.
 */
#include "collect/collect_codes.h"

#include "quiz/collect_fit.h"
#include "quiz/section_kinds.h"

namespace collect {

namespace {

// Every question type but "None", the last, has a code behind a study of sections.
constexpr int QuestionTypesWithCodes = QuestionTypeCount - 1;
// None must be the last question type, so every type below QuestionTypesWithCodes has a code and
// None falls outside every code range.
static_assert(static_cast<int>(QuestionType::None) == QuestionTypesWithCodes);

// A negative base marks a study type whose questions have no codes of their own, so each caller
// checks for base >= 0 first.
int QuestionBaseOf(StudyType type) { return quiz::ValueOf(quiz::CollectQuestionBaseOfKind, quiz::KindOf(type)); }

// The study of sections a question entry's code belongs to.
std::optional<StudyType> MixedTypeOfQuestionCode(int questionCode)
{
    // The first study type whose range, base to base + QuestionTypesWithCodes - 1, holds the code
    // wins; a code that lies in no range gives nothing.
    for (int code = 0; code < StudyTypeCount; ++code) {
        const auto type = static_cast<StudyType>(code);
        const int base = QuestionBaseOf(type);
        if (base >= 0 && questionCode >= base && questionCode < base + QuestionTypesWithCodes) return type;
    }
    return std::nullopt;
}

}  // namespace

int CollectTypeCode(StudyType type) { return quiz::ValueOf(quiz::CollectCodeOfKind, quiz::KindOf(type)); }

std::optional<int> CollectTypeCode(std::string_view typeCell)
{
    // The name must match exactly; an unknown name gives no code at all rather than a default one.
    const std::optional<StudyType> type = StudyTypeFromName(typeCell);
    if (!type) return std::nullopt;
    return CollectTypeCode(*type);
}

std::optional<StudyType> StudyTypeOfCode(int code)
{
    // Linear scan: if two types shared a code, the one with the lower number would be returned.
    for (int typeCode = 0; typeCode < StudyTypeCount; ++typeCode) {
        const auto type = static_cast<StudyType>(typeCode);
        if (CollectTypeCode(type) == code) return type;
    }
    return std::nullopt;
}

std::optional<StudyType> StudyTypeOfCode(int code, bool questionEntry)
{
    return questionEntry ? MixedTypeOfQuestionCode(code) : StudyTypeOfCode(code);
}

// The code is always read as a study entry's code, never as a question entry's code.
bool IsMixedCode(int code) { return quiz::HoldsSections(KindOfCode(code, false)); }

std::optional<int> CollectQuestionCode(StudyType mixedType, QuestionType type)
{
    const int base = QuestionBaseOf(mixedType);
    const int code = static_cast<int>(type);
    // Rejects a study type without a base, and None or any value past the coded types; for
    // example, base b and question type 3 give code b + 3.
    if (base < 0 || code < 0 || code >= QuestionTypesWithCodes) return std::nullopt;
    return base + code;
}

std::optional<QuestionType> QuestionTypeOfCode(int questionCode)
{
    const std::optional<StudyType> mixed = MixedTypeOfQuestionCode(questionCode);
    if (!mixed) return std::nullopt;
    // Inverts CollectQuestionCode: a code b + 3 found in the range of base b gives question type
    // 3.
    return static_cast<QuestionType>(questionCode - QuestionBaseOf(*mixed));
}

quiz::QuestionKind KindOfCode(int code, bool questionEntry)
{
    if (questionEntry) {
        const std::optional<QuestionType> type = QuestionTypeOfCode(code);
        // A code that stands for no type gives QuestionKind::None rather than failing.
        return type ? quiz::KindOf(*type) : quiz::QuestionKind::None;
    }
    const std::optional<StudyType> type = StudyTypeOfCode(code);
    return type ? quiz::KindOf(*type) : quiz::QuestionKind::None;
}

std::string CodeLabel(int code, bool questionEntry)
{
    if (!questionEntry) {
        const std::optional<StudyType> type = StudyTypeOfCode(code);
        return type ? StudyTypeName(*type) : std::string();
    }
    const std::optional<StudyType> mixed = MixedTypeOfQuestionCode(code);
    const std::optional<QuestionType> type = QuestionTypeOfCode(code);
    // Both lookups scan the same ranges, so together they fail only for a code that lies in no
    // range; the label is then empty.
    if (!mixed || !type) return {};
    return std::string(StudyTypeName(*mixed)) + " - " + QuestionTypeName(*type);
}

}  // namespace collect
