// Where the questions of a study lie: how many positions a run has, which
// section of a mixed study holds a question number, which row and item hold
// a question's fields, and which positions one page of the study window shows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "quiz/kind_column.h"
#include "quiz/question_kinds.h"
#include "studyfile/study_table.h"

namespace quiz {

// ---------------------------------------------------------------------------
// Columns of the table of kinds.

// How many question numbers a section of a kind takes (its span), and how many
// positions a single-type study of a kind has.
enum class SpanRule {
    QuestionCount,  // its questionCount: one number per question
    SentenceCount,  // "Fill in the blank": one number per sentence, not per blank
    One,            // "Essay": the whole essay is one question, however many words it asks for
    SumOfSections,  // "All types", "Test": the spans of all sections together
};

inline constexpr KindColumn<SpanRule> SpanRuleOfKind = MakeKindColumn<SpanRule>({
        {QuestionKind::MultipleChoice, SpanRule::QuestionCount},
        {QuestionKind::Equals, SpanRule::QuestionCount},
        {QuestionKind::TrueFalse, SpanRule::QuestionCount},
        {QuestionKind::QuestionAnswer, SpanRule::QuestionCount},
        {QuestionKind::Cards, SpanRule::QuestionCount},
        {QuestionKind::Matching, SpanRule::QuestionCount},
        {QuestionKind::FillInTheBlank, SpanRule::SentenceCount},
        {QuestionKind::ListOrder, SpanRule::QuestionCount},
        {QuestionKind::ListWords, SpanRule::QuestionCount},
        {QuestionKind::KnowDefinition, SpanRule::QuestionCount},
        {QuestionKind::KnowTerm, SpanRule::QuestionCount},
        {QuestionKind::AllTypes, SpanRule::SumOfSections},
        {QuestionKind::Test, SpanRule::SumOfSections},
        {QuestionKind::Essay, SpanRule::One},
        {QuestionKind::None, SpanRule::QuestionCount},
});

// Kinds shown as one page holding all their questions: the single-type study
// as a whole, or in a mixed study the whole section.
inline constexpr KindColumn<bool> OnePageKinds = MakeKindColumn<bool>({
        {QuestionKind::MultipleChoice, false},
        {QuestionKind::Equals, false},
        {QuestionKind::TrueFalse, false},
        {QuestionKind::QuestionAnswer, false},
        {QuestionKind::Cards, false},
        {QuestionKind::Matching, true},
        {QuestionKind::FillInTheBlank, false},
        {QuestionKind::ListOrder, true},
        {QuestionKind::ListWords, true},
        {QuestionKind::KnowDefinition, false},
        {QuestionKind::KnowTerm, false},
        {QuestionKind::AllTypes, false},
        {QuestionKind::Test, false},
        {QuestionKind::Essay, false},
        {QuestionKind::None, false},
});
constexpr bool IsOnePage(QuestionKind kind) { return ValueOf(OnePageKinds, kind); }

// Kinds whose question is held in the row's own fields (item 0) rather than
// in an item block: a "Multiple Choice" question or section, an "Essay" section.
inline constexpr KindColumn<bool> HeldInRowKinds = MakeKindColumn<bool>({
        {QuestionKind::MultipleChoice, true},
        {QuestionKind::Equals, false},
        {QuestionKind::TrueFalse, false},
        {QuestionKind::QuestionAnswer, false},
        {QuestionKind::Cards, false},
        {QuestionKind::Matching, false},
        {QuestionKind::FillInTheBlank, false},
        {QuestionKind::ListOrder, false},
        {QuestionKind::ListWords, false},
        {QuestionKind::KnowDefinition, false},
        {QuestionKind::KnowTerm, false},
        {QuestionKind::AllTypes, false},
        {QuestionKind::Test, false},
        {QuestionKind::Essay, true},
        {QuestionKind::None, false},
});

// ---------------------------------------------------------------------------
// Cells of items.

// Item `item`'s field of a row, or the row's own field for item 0; the empty
// text for an item the row cannot hold (below 0 or past its last column), so
// a damaged count or answer never addresses a column outside the table.
// Like TextTable::Text, valid until the next write to the table.
std::string_view ItemText(const TextTable& table, int row, std::int64_t item, int field);
std::int64_t ItemNumber(const TextTable& table, int row, std::int64_t item, int field);

// A cell read as a number and kept within int (counts, styles).
int CellInt(const TextTable& table, int row, int column);

// The label of place m (from 1) of a list or of the matching choices: under
// numbers (style 1) m in decimal and "."; under any other style the letter of
// m repeated, "A." to "Z.", then "AA." ... The empty text under letters for m
// below 1 or so high that no list could hold it (a damaged answer must not
// make a label of millions of letters).
std::string PositionLabel(std::int64_t m, int style);

// ---------------------------------------------------------------------------
// The study and its sections.

// The kind of the open study, from its studyType name; none for a name that is
// no study type.
std::optional<QuestionKind> StudyKind(const TextTable& table);

// The question numbers the section in `row` takes; never below 0.
std::int64_t QuestionSpan(const TextTable& table, int row);

// Sections of a mixed study: its sectionCount, limited to the rows the table has.
int SectionCount(const TextTable& table);

// The number of positions of a run: questionCount for the single types,
// sentenceCount for "Fill in the blank", and for "All types" and "Test" the sum
// of the spans of all sections (sections without a type included, since they
// take question numbers too). 0 for a study of no known type.
std::int64_t RunQuestionCount(const TextTable& table);

// The section holding a question number of a mixed study.
struct SectionPlace {
    int row = 0;              // the section's row (section s is row s + 1)
    std::int64_t offset = 0;  // numbers taken by the sections before it
    int item = 0;             // the question's number within the section
};

// Running sums of the spans of a mixed study's sections, built once, so that
// each question is found by a binary search instead of a walk.
class SectionSums {
public:
    explicit SectionSums(const TextTable& table);
    std::int64_t Total() const { return ends_.empty() ? 0 : ends_.back(); }
    // None for a number that no section holds (below 1 or past the last).
    std::optional<SectionPlace> Find(std::int64_t q) const;

private:
    std::vector<std::int64_t> ends_;  // ends_[s - 1]: the spans of sections 1..s together
};

// The section of question number q of a mixed study, or none outside the study.
std::optional<SectionPlace> FindQuestionSection(const TextTable& table, std::int64_t q);

// ---------------------------------------------------------------------------
// Questions.

// Where a question lies and what it is.
struct QuestionPlace {
    QuestionKind kind = QuestionKind::None;  // the study's kind, or its section's in a mixed study
    int row = 0;                             // its QuestionRow, the ItemRow (row 2) or its Section row
    int item = 0;                            // its number within the study, or within its section
    std::int64_t offset = 0;                 // mixed studies: the numbers of the sections before
    bool inSection = false;                  // located in a section of a mixed study
    int numberingStyle = 0;                  // of the study or the section: 1 numbers, any other value letters
    std::int64_t matchChoiceCount = 0;       // of the study or the section
};

// The column of the question's givenAnswer (-1, which no write reaches, for an
// item past what a row can address).
int GivenAnswerColumn(const QuestionPlace& place);
std::string_view GivenAnswer(const TextTable& table, const QuestionPlace& place);

// Locates question numbers of one study: row q + 1 for "Multiple Choice", item
// q of row 2 for the other single types, the section for "All types" and "Test".
class QuestionLocator {
public:
    QuestionLocator(const TextTable& table, StudyType studyType);
    // None for a number outside 1 .. the study's count.
    std::optional<QuestionPlace> Locate(std::int64_t q) const;
    std::int64_t Count() const { return count_; }
    StudyType Type() const { return type_; }
    const TextTable& Table() const { return table_; }

private:
    const TextTable& table_;
    StudyType type_;
    std::int64_t count_ = 0;
    std::optional<SectionSums> sums_;
};

std::optional<QuestionPlace> LocateQuestion(const TextTable& table, StudyType studyType, std::int64_t q);

// ---------------------------------------------------------------------------
// Positions of a run.

// The question numbers of a run's order: [p] is the question at position p,
// index 0 unused (as OrderNumbers reads an order text).
using QuestionOrder = std::vector<int>;

// The positions one drawing of the study window shows.
struct Page {
    int first = 0;  // its first position
    int size = 0;   // its number of positions
};

// A run's positions over its study: the order and the located questions.
class RunPositions {
public:
    // The study's type comes from its studyType cell. The table must outlive this.
    RunPositions(const TextTable& table, QuestionOrder order);
    RunPositions(const TextTable& table, StudyType studyType, QuestionOrder order);

    const TextTable& Table() const { return table_; }
    StudyType Type() const { return locator_.Type(); }
    int Count() const { return static_cast<int>(order_.size()) - 1; }
    // The question number at position p; 0 outside 1 .. Count().
    int QuestionAt(int p) const;
    std::optional<QuestionPlace> Locate(int p) const;
    // The page holding position p: a one-page study is one page of all
    // positions; a one-page section the positions of its questions around p;
    // any other question its own position. Size 0 outside 1 .. Count().
    Page PageOf(int p) const;

private:
    bool OnePageStudy() const;
    const TextTable& table_;
    QuestionLocator locator_;
    QuestionOrder order_;
};

}  // namespace quiz
