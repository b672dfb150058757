/*
 * Holds the table of kinds, one row a kind, and the functions that read it. Kind looks up a row
 * and falls back to the None row for a code outside the kinds. QuestionCount derives a count from
 * a row's count rule, EntriesInTable limits that count to the table's room, and NothingGiven
 * derives an empty answer from a row's encoding. For a study of sections, QuestionCount adds up
 * each section, counted by the kind its questionType names (read through SectionKind).
 * Compile-time checks keep the rows in code order and the count columns shared between study and
 * section rows.
 */
#include "quiz/question_kinds.h"

#include "quiz/section_kinds.h"

#include <algorithm>
#include <array>

namespace quiz {

namespace {

using K = QuestionKind;
using C = EntryContent;
using P = PictureScope;
using A = AnswerEncoding;
using N = CountRule;

// clang-format off
// One row a kind, in the order of the kinds' codes.
constexpr std::array<KindInfo, QuestionKindCount> Kinds = {{
    {K::MultipleChoice, C::QuestionWithChoices, P::PerEntry,   A::ChosenMask,   N::OneInSection},
    {K::Equals,         C::TwoTexts,            P::PerEntry,   A::TypedText,    N::Entries},
    {K::TrueFalse,      C::Statement,           P::PerEntry,   A::TrueFalse,    N::Entries},
    {K::QuestionAnswer, C::TwoTexts,            P::PerEntry,   A::TypedText,    N::Entries},
    {K::Cards,          C::TwoTexts,            P::PerEntry,   A::NotStored,    N::Entries},
    {K::Matching,       C::Matching,            P::Whole,      A::ChosenEntry,  N::Matchings},
    {K::FillInTheBlank, C::SentenceWithBlanks,  P::PerEntry,   A::BlankAnswers, N::Sentences},
    {K::ListOrder,      C::ListEntry,           P::Whole,      A::ChosenEntry,  N::Entries},
    {K::ListWords,      C::ListEntry,           P::Whole,      A::ListWord,     N::Entries},
    {K::KnowDefinition, C::TwoTexts,            P::PerEntry,   A::TypedText,    N::Entries},
    {K::KnowTerm,       C::TwoTexts,            P::PerEntry,   A::TypedText,    N::Entries},
    {K::AllTypes,       C::Sections,            P::PerSection, A::PerSection,   N::SectionEntries},
    {K::Test,           C::Sections,            P::PerSection, A::PerSection,   N::SectionEntries},
    {K::Essay,          C::EssayWord,           P::Whole,      A::EssayText,    N::Words},
    {K::None,           C::Nothing,             P::None,       A::NotStored,    N::Nothing},
}};
// clang-format on

constexpr bool RowsInKindOrder()
{
    for (int code = 0; code < QuestionKindCount; ++code) {
        if (static_cast<int>(Kinds[static_cast<std::size_t>(code)].kind) != code) return false;
    }
    return true;
}
static_assert(RowsInKindOrder(), "the table of kinds holds one row a kind, in the order of their codes");

// A study's counts and a section's lie in the same columns of their own rows.
static_assert(StudyHeader::questionCount == Section::questionCount);
static_assert(StudyHeader::sentenceCount == Section::sentenceCount);

// Clamps a stored count to 0 .. 1 << 30. For example, -5 becomes 0 and five billion becomes
// 1073741824, so a damaged cell never yields a negative count or one that does not fit in int.
int NonNegative(std::int64_t count) { return static_cast<int>(std::clamp<std::int64_t>(count, 0, 1 << 30)); }

}  // namespace

const KindInfo& Kind(QuestionKind kind)
{
    const int code = static_cast<int>(kind);
    // A code outside the kinds reads the None row, whose rules count nothing and store nothing.
    return Kinds[static_cast<std::size_t>(code >= 0 && code < QuestionKindCount ? code : static_cast<int>(K::None))];
}

bool EntriesInOwnRows(QuestionKind kind) { return Kind(kind).content == C::QuestionWithChoices; }

std::string NothingGiven(AnswerEncoding encoding)
{
    switch (encoding) {
    // Each value is what its encoding reads as no answer: an empty mask, neither True nor False,
    // or no chosen index. The text encodings use the empty text.
    case A::ChosenMask: return "0";
    case A::TrueFalse: return "2";
    case A::ChosenEntry: return "-1";
    case A::BlankAnswers:
    case A::TypedText:
    case A::ListWord:
    case A::EssayText:
    case A::PerSection:
    case A::NotStored: break;
    }
    return {};
}

QuestionKind SectionKind(const TextTable& table, int row)
{
    const std::optional<QuestionType> type = QuestionTypeFromName(table.Text(row, Section::questionType));
    return type ? KindOf(*type) : K::None;
}

int QuestionCount(const TextTable& table, int ownRow, QuestionKind kind, bool inSection)
{
    switch (Kind(kind).count) {
    case N::Entries:
    case N::Matchings:
    case N::Words: return NonNegative(table.Number(ownRow, StudyHeader::questionCount));
    case N::Sentences: return NonNegative(table.Number(ownRow, StudyHeader::sentenceCount));
    // A Multiple Choice section is one question whatever its questionCount; only a Multiple Choice
    // study counts its questions.
    case N::OneInSection: return inSection ? 1 : NonNegative(table.Number(ownRow, StudyHeader::questionCount));
    case N::SectionEntries: {
        const int sections = NonNegative(table.Number(StudyHeader::row, StudyHeader::sectionCount));
        int total = 0;
        for (int s = 1; s <= sections; ++s) {
            // Section s lies in row Section::firstRow + s - 1. A section whose questionType names
            // no type reads as None and adds 0.
            const int row = Section::firstRow + s - 1;
            const QuestionKind sectionKind = SectionKind(table, row);
            // A study of sections never holds another one.
            if (!HoldsSections(sectionKind)) total += QuestionCount(table, row, sectionKind, true);
        }
        return total;
    }
    case N::Nothing: break;
    }
    return 0;
}

int EntriesInTable(const TextTable& table, int ownRow, QuestionKind kind, bool inSection)
{
    const int counted = QuestionCount(table, ownRow, kind, inSection);
    // A Multiple Choice study holds one entry a row, so its room is the rows from
    // QuestionRow::firstRow on. Every other entry takes FieldsPerItem columns, so its room is the
    // whole item blocks of one row. A negative room, as in a table shorter than
    // QuestionRow::firstRow, caps the count at 0.
    const int room = EntriesInOwnRows(kind) && !inSection ? table.RowCount() - QuestionRow::firstRow
                                                          : table.ColumnCount() / FieldsPerItem;
    return std::clamp(counted, 0, std::max(room, 0));
}

}  // namespace quiz
