#include "studyfile/section_bodies.h"

#include <array>
#include <string>

#include "studyfile/section_body_kinds.h"

namespace {

// How a section adds to the study question count that taking a study starts
// from.
enum class CountShare {
    One,            // a Multiple Choice section is one question
    QuestionCount,  // items, blanks or required words, as its questionCount holds once read
    Nothing,        // a section without a type
};

struct SectionKind {
    SectionBodyReader read;  // nullptr: no body follows the type code
    SectionBodyWriter write;
    CountShare share;
};

// Indexed by the QuestionType code, which is the type byte of the section.
constexpr std::array<SectionKind, QuestionTypeCount> kSectionKinds = {{
        /* 0  Multiple Choice */ {ReadMultipleChoiceSection, WriteMultipleChoiceSection, CountShare::One},
        /* 1  Equals */ {ReadEqualsSection, WriteEqualsSection, CountShare::QuestionCount},
        /* 2  True/False */ {ReadTrueFalseSection, WriteTrueFalseSection, CountShare::QuestionCount},
        /* 3  Question - Answer */ {ReadTextPairSection, WriteTextPairSection, CountShare::QuestionCount},
        /* 4  Matching */ {ReadMatchingSection, WriteMatchingSection, CountShare::QuestionCount},
        /* 5  Fill in the blank */ {ReadFillInTheBlankSection, WriteFillInTheBlankSection, CountShare::QuestionCount},
        /* 6  List - Know order */ {ReadListOrderSection, WriteListOrderSection, CountShare::QuestionCount},
        /* 7  List - Know words */ {ReadListWordsSection, WriteListWordsSection, CountShare::QuestionCount},
        /* 8  Term/Definition - Know definition */
        {ReadTextPairSection, WriteTextPairSection, CountShare::QuestionCount},
        /* 9  Term/Definition - Know term */ {ReadTextPairSection, WriteTextPairSection, CountShare::QuestionCount},
        /* 10 Essay */ {ReadEssaySection, WriteEssaySection, CountShare::QuestionCount},
        /* 11 None */ {nullptr, nullptr, CountShare::Nothing},
}};

bool IsMixedType(StudyType type) { return type == StudyType::AllTypes || type == StudyType::Test; }

// The fewest bytes a section takes: its count word, an empty task text, the
// restart byte and the type code ("Test": and the points word), with no body.
std::size_t SmallestSectionBytes(StudyType type) { return type == StudyType::Test ? 8 : 6; }

// The type code a section is written under. The name of a section without a
// type follows the language the study was loaded in, so "None" and "Ingen"
// alike, and any name that is no question type, go out as a section without a
// type: the file then reads back in either language.
QuestionType TypeToWrite(std::string_view name)
{
    for (int code = 0; code < QuestionTypeCount; ++code) {
        if (code == static_cast<int>(QuestionType::None)) continue;
        if (name == QuestionTypeName(code)) return static_cast<QuestionType>(code);
    }
    return QuestionType::None;
}

}  // namespace

// --- Helpers shared by the bodies ------------------------------------------------

bool CountFitsFile(const ByteReader& in, std::int64_t count, int limit, std::size_t bytesPerItem)
{
    return count >= 0 && count <= limit && in.CanHold(count, bytesPerItem);
}

// --- The section loop ------------------------------------------------------------

bool ReadMixedBody(ByteReader& in, TextTable& table, StudyType type,
                   const std::function<void(int done, int total)>& progress)
{
    if (!IsMixedType(type)) return false;
    const bool isTest = type == StudyType::Test;

    const int sectionCount = in.Byte();
    const std::int64_t totalPoints = isTest ? in.CodedNumber() : 0;
    if (!CountFitsFile(in, sectionCount, MaxMixedSections, SmallestSectionBytes(type))) return false;

    table.Resize(sectionCount + Section::firstRow, SectionColumns);
    table.SetNumber(StudyHeader::row, StudyHeader::sectionCount, sectionCount);
    if (isTest) table.SetNumber(StudyHeader::row, StudyHeader::totalPoints, totalPoints);

    int lastImageSlot = 0;
    std::int64_t questionCount = 0;
    for (int s = 1; s <= sectionCount; ++s) {
        const int row = s + 1;
        table.SetNumber(row, Section::questionCount, in.Word());
        ReadTextCell(in, table, row, Section::taskText);
        if (isTest) table.SetNumber(row, Section::points, in.Word());
        table.SetNumber(row, Section::restartNumbering, in.Byte());

        // An unknown code is a section without a type, as it is written back:
        // no body, and what follows is read as the next section.
        const QuestionType questionType = QuestionTypeFromCode(in.Byte()).value_or(QuestionType::None);
        table.SetText(row, Section::questionType, QuestionTypeName(questionType));
        const SectionKind& kind = kSectionKinds[static_cast<std::size_t>(questionType)];
        if (kind.read) {
            SectionReading reading{in, table, row, lastImageSlot};
            if (!kind.read(reading)) return false;
        }
        if (kind.share == CountShare::One) questionCount += 1;
        if (kind.share == CountShare::QuestionCount) questionCount += table.Number(row, Section::questionCount);
        StepProgress(progress, s, sectionCount);
    }
    table.SetNumber(StudyHeader::row, StudyHeader::questionCount, questionCount);
    return true;
}

bool WriteMixedBody(ByteWriter& out, const TextTable& table, StudyType type,
                    const std::function<void(int done, int total)>& progress)
{
    if (!IsMixedType(type)) return false;
    const bool isTest = type == StudyType::Test;

    const auto sectionCount = WritableCount(table, StudyHeader::row, StudyHeader::sectionCount, MaxMixedSections);
    if (!sectionCount) return false;
    out.Byte(*sectionCount);
    if (isTest) out.CodedNumber(table.Number(StudyHeader::row, StudyHeader::totalPoints));

    const int total = static_cast<int>(*sectionCount);
    for (int s = 1; s <= total; ++s) {
        const int row = s + 1;
        out.Word(table.Number(row, Section::questionCount));
        out.CodedText(table.Text(row, Section::taskText));
        if (isTest) out.Word(table.Number(row, Section::points));
        out.Byte(table.Number(row, Section::restartNumbering));

        // The type code is written here and only here; the bodies begin after it.
        const QuestionType questionType = TypeToWrite(table.Text(row, Section::questionType));
        out.Byte(static_cast<int>(questionType));
        const SectionKind& kind = kSectionKinds[static_cast<std::size_t>(questionType)];
        if (kind.write) {
            SectionWriting writing{out, table, row};
            if (!kind.write(writing)) return false;
        }
        StepProgress(progress, s, total);
    }
    return true;
}
