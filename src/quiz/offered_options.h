// The options of taking a study that the per-study settings offer for a study
// of each kind. A study that keeps no answers ("Cards") has no use for the
// options about answers; a study shown as one page ("Matching" and the two
// lists) has no question to go back to and none to judge on its own; a
// "Test" gives no hints and does not tell whether an answer was right.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "quiz/kind_column.h"
#include "studyfile/study_table.h"

namespace quiz {

// A set of StudyOptions fields: bit f for the field in column f of row 1.
using OptionSet = std::uint32_t;

constexpr OptionSet OptionFields(std::initializer_list<int> fields)
{
    OptionSet set = 0;
    for (const int field : fields)
        set |= OptionSet{1} << field;
    return set;
}

namespace offered {
namespace O = StudyOptions;
inline constexpr OptionSet Always = OptionFields({O::shuffleQuestions, O::showTips, O::showDescription});
inline constexpr OptionSet Answered =
        Always |
        OptionFields({O::askStudentName, O::onlyOnce, O::clearClipboard, O::saveLatestAnswers, O::showScore,
                      O::ableToQuit, O::cantGoBack, O::ableToShowAnswer, O::showCorrectAfterAnswer, O::showUnanswered});
inline constexpr OptionSet OnePage = Answered & ~OptionFields({O::cantGoBack, O::showCorrectAfterAnswer});
inline constexpr OptionSet Graded = Answered & ~OptionFields({O::ableToShowAnswer, O::showCorrectAfterAnswer});
// Only sections are of these kinds; no study is.
inline constexpr OptionSet SectionOnly = 0;
}  // namespace offered

inline constexpr KindColumn<OptionSet> OfferedOptionsOfKind = MakeKindColumn<OptionSet>({
        {QuestionKind::MultipleChoice, offered::Answered},
        {QuestionKind::Equals, offered::Answered},
        {QuestionKind::TrueFalse, offered::Answered},
        {QuestionKind::QuestionAnswer, offered::Answered},
        {QuestionKind::Cards, offered::Always},
        {QuestionKind::Matching, offered::OnePage},
        {QuestionKind::FillInTheBlank, offered::Answered},
        {QuestionKind::ListOrder, offered::OnePage},
        {QuestionKind::ListWords, offered::OnePage},
        {QuestionKind::KnowDefinition, offered::Answered},
        {QuestionKind::KnowTerm, offered::Answered},
        {QuestionKind::AllTypes, offered::Answered},
        {QuestionKind::Test, offered::Graded},
        {QuestionKind::Essay, offered::SectionOnly},
        {QuestionKind::None, offered::SectionOnly},
});

// Whether the settings of a study of `kind` offer the StudyOptions field `field`.
constexpr bool OffersOption(QuestionKind kind, int field)
{
    return field >= 0 && field < 32 && (ValueOf(OfferedOptionsOfKind, kind) & (OptionSet{1} << field)) != 0;
}

}  // namespace quiz
