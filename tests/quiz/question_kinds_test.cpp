// The table of question kinds: the answer encoding and "nothing given" value
// of every kind, and the count rule on hand-laid studies and sections.
#include "quiz/question_kinds.h"
#include "quiz/unanswered.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using quiz::AnswerEncoding;
using quiz::QuestionKind;
using K = QuestionKind;
using A = AnswerEncoding;

TEST(QuestionKinds, EveryKindHasItsAnswerEncodingAndNothingGivenValue)
{
    struct Case {
        QuestionKind kind;
        AnswerEncoding encoding;
        std::string nothingGiven;
    };
    // As an editor, a collected study and the clearing of answers write an
    // answer for which nothing is given.
    const Case cases[] = {
            {K::MultipleChoice, A::ChosenMask, "0"},
            {K::Equals, A::TypedText, ""},
            {K::TrueFalse, A::TrueFalse, "2"},
            {K::QuestionAnswer, A::TypedText, ""},
            {K::Cards, A::NotStored, ""},
            {K::Matching, A::ChosenEntry, "-1"},
            {K::FillInTheBlank, A::BlankAnswers, ""},
            {K::ListOrder, A::ChosenEntry, "-1"},
            {K::ListWords, A::ListWord, ""},
            {K::KnowDefinition, A::TypedText, ""},
            {K::KnowTerm, A::TypedText, ""},
            {K::AllTypes, A::PerSection, ""},
            {K::Test, A::PerSection, ""},
            {K::Essay, A::EssayText, ""},
            {K::None, A::NotStored, ""},
    };
    // One row per kind: a kind added to the enum without a row makes the sizes differ and stops
    // the test here.
    ASSERT_EQ(std::size(cases), static_cast<std::size_t>(quiz::QuestionKindCount));
    for (const Case& c : cases) {
        const quiz::KindInfo& row = quiz::Kind(c.kind);
        // The row's own kind field must match the kind asked for, so the table cannot fall out of
        // step with the enum order.
        EXPECT_EQ(row.kind, c.kind) << static_cast<int>(c.kind);
        EXPECT_EQ(row.encoding, c.encoding) << static_cast<int>(c.kind);
        EXPECT_EQ(quiz::NothingGiven(c.kind), c.nothingGiven) << static_cast<int>(c.kind);
    }
}

// Every value that means nothing was given reads as unanswered.
TEST(QuestionKinds, NothingGivenCountsAsUnanswered)
{
    // Walks every code below QuestionKindCount, so each kind's NothingGiven value must be one that
    // IsUnansweredAnswer accepts.
    for (int k = 0; k < quiz::QuestionKindCount; ++k) {
        const auto kind = static_cast<QuestionKind>(k);
        EXPECT_TRUE(quiz::IsUnansweredAnswer(kind, quiz::NothingGiven(kind))) << k;
    }
}

TEST(QuestionKinds, AKindOutsideTheTableReadsAsNone)
{
    // Codes past the end and below zero both fall back to the None row.
    EXPECT_EQ(quiz::Kind(static_cast<QuestionKind>(99)).kind, K::None);
    EXPECT_EQ(quiz::Kind(static_cast<QuestionKind>(-1)).kind, K::None);
}

// Writes both counts into one row; the sentence count is 0 unless one is given.
void SetCount(TextTable& t, int row, int questions, int sentences = 0)
{
    t.SetNumber(row, StudyHeader::questionCount, questions);
    t.SetNumber(row, StudyHeader::sentenceCount, sentences);
}

TEST(QuestionKinds, SingleStudiesCountTheirEntriesAndSentences)
{
    // Three rows with room for 8 items; the header row carries 8 questions and 3 sentences.
    TextTable t(3, ColumnsForItems(8));
    SetCount(t, StudyHeader::row, 8, 3);
    // A "Fill in the blank" study counts its sentences; questionCount holds its blanks.
    EXPECT_EQ(quiz::QuestionCount(t, StudyHeader::row, K::FillInTheBlank), 3);
    // Every other single kind counts questionCount, 8, and ignores the sentence count.
    for (K kind : {K::MultipleChoice, K::Equals, K::TrueFalse, K::QuestionAnswer, K::Cards, K::Matching, K::ListOrder,
                   K::ListWords, K::KnowDefinition, K::KnowTerm})
        EXPECT_EQ(quiz::QuestionCount(t, StudyHeader::row, kind), 8) << static_cast<int>(kind);

    // Negative counts read as 0 under both rules.
    SetCount(t, StudyHeader::row, -4, -2);
    EXPECT_EQ(quiz::QuestionCount(t, StudyHeader::row, K::Equals), 0);
    EXPECT_EQ(quiz::QuestionCount(t, StudyHeader::row, K::FillInTheBlank), 0);
}

TEST(QuestionKinds, AStudyOfSectionsCountsEachSectionByItsOwnKind)
{
    TextTable t(8, SectionColumns);
    t.SetText(StudyHeader::row, StudyHeader::studyType, StudyTypeName(StudyType::Test));
    t.SetNumber(StudyHeader::row, StudyHeader::sectionCount, 6);
    struct Part {
        QuestionType type;
        int questions;
        int sentences;
    };
    const Part sections[] = {
            {QuestionType::MultipleChoice, 1, 0},  // one question
            {QuestionType::FillInTheBlank, 5, 2},  // two sentences holding five blanks
            {QuestionType::Essay, 3, 0},           // three required words
            {QuestionType::None, 1, 0},            // counts for nothing
            {QuestionType::Matching, 4, 0},        // four matchings
            {QuestionType::KnowTerm, 2, 0},
    };
    // Sections are laid one per row from Section::firstRow, in the order listed.
    int row = Section::firstRow;
    for (const Part& s : sections) {
        t.SetText(row, Section::questionType, QuestionTypeName(s.type));
        SetCount(t, row, s.questions, s.sentences);
        ++row;
    }
    EXPECT_EQ(quiz::SectionKind(t, Section::firstRow + 1), K::FillInTheBlank);
    EXPECT_EQ(quiz::SectionKind(t, Section::firstRow + 3), K::None);
    // The true argument reads the row as a section rather than a study header.
    EXPECT_EQ(quiz::QuestionCount(t, Section::firstRow, K::MultipleChoice, true), 1);
    // Here an essay section counts its 3 required words, while the run's QuestionSpan makes it one
    // question.
    EXPECT_EQ(quiz::QuestionCount(t, Section::firstRow + 2, K::Essay, true), 3);
    // Test sums each section by its own kind: 1 + 2 sentences + 3 + 0 for None + 4 + 2 = 12;
    // AllTypes gives the same 12 on the same rows, so the study type does not change the sum.
    EXPECT_EQ(quiz::QuestionCount(t, StudyHeader::row, K::Test), 1 + 2 + 3 + 0 + 4 + 2);
    EXPECT_EQ(quiz::QuestionCount(t, StudyHeader::row, K::AllTypes), 12);
}

}  // namespace
