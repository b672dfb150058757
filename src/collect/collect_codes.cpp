#include "collect/collect_codes.h"

namespace collect {

int CollectTypeCode(StudyType type)
{
    switch (type) {
    case StudyType::AllTypes: return AllTypesCode;
    case StudyType::Test: return TestCode;
    case StudyType::KnowDefinition: return KnowDefinitionCode;
    case StudyType::KnowTerm: return KnowTermCode;
    default: return static_cast<int>(type);
    }
}

std::optional<int> CollectTypeCode(std::string_view typeCell)
{
    const std::optional<StudyType> type = StudyTypeFromName(typeCell);
    if (!type) return std::nullopt;
    return CollectTypeCode(*type);
}

std::optional<StudyType> StudyTypeOfCode(int code)
{
    switch (code) {
    case AllTypesCode: return StudyType::AllTypes;
    case TestCode: return StudyType::Test;
    case KnowDefinitionCode: return StudyType::KnowDefinition;
    case KnowTermCode: return StudyType::KnowTerm;
    default: break;
    }
    if (code >= 0 && code < AllTypesCode) return static_cast<StudyType>(code);
    return std::nullopt;
}

std::optional<int> CollectQuestionCode(StudyType mixedType, QuestionType type)
{
    if (type == QuestionType::None) return std::nullopt;
    const int code = static_cast<int>(type);
    if (code < 0 || code >= static_cast<int>(QuestionType::None)) return std::nullopt;
    if (mixedType == StudyType::AllTypes) return AllTypesQuestionBase + code;
    if (mixedType == StudyType::Test) return TestQuestionBase + code;
    return std::nullopt;
}

namespace {

constexpr int QuestionTypesWithCodes = static_cast<int>(QuestionType::None);

// The mixed study type of a question entry's code.
std::optional<StudyType> MixedTypeOfQuestionCode(int questionCode)
{
    if (questionCode >= AllTypesQuestionBase && questionCode < AllTypesQuestionBase + QuestionTypesWithCodes)
        return StudyType::AllTypes;
    if (questionCode >= TestQuestionBase && questionCode < TestQuestionBase + QuestionTypesWithCodes)
        return StudyType::Test;
    return std::nullopt;
}

}  // namespace

std::optional<QuestionType> QuestionTypeOfCode(int questionCode)
{
    const std::optional<StudyType> mixed = MixedTypeOfQuestionCode(questionCode);
    if (!mixed) return std::nullopt;
    const int base = *mixed == StudyType::AllTypes ? AllTypesQuestionBase : TestQuestionBase;
    return static_cast<QuestionType>(questionCode - base);
}

quiz::QuestionKind KindOfCode(int code, bool questionEntry)
{
    if (questionEntry) {
        const std::optional<QuestionType> type = QuestionTypeOfCode(code);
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
    if (!mixed || !type) return {};
    return std::string(StudyTypeName(*mixed)) + " - " + QuestionTypeName(*type);
}

}  // namespace collect
