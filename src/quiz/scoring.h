// Scoring the stored answers: each question is judged part by part, counted by
// one rule under its row's "A=a" and "Inside" boxes, and summed into the
// totals of a run (plainly, and for a "Test" also by the points of its sections).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "quiz/kind_column.h"
#include "quiz/positions.h"
#include "quiz/stored_answer.h"

namespace quiz {

// The two boxes of a result row: compare without regard to letter case, and
// count the parts of a question one by one.
struct ResultBoxes {
    bool ignoreCase = false;
    bool inside = false;
};

// The boxes each kind's rows have; a box a kind lacks is never read.
inline constexpr KindColumn<ResultBoxes> BoxesOfKind = MakeKindColumn<ResultBoxes>({
        {QuestionKind::MultipleChoice, {false, true}},
        {QuestionKind::Equals, {true, false}},
        {QuestionKind::TrueFalse, {false, false}},
        {QuestionKind::QuestionAnswer, {true, false}},
        {QuestionKind::Cards, {false, false}},
        {QuestionKind::Matching, {false, false}},
        {QuestionKind::FillInTheBlank, {true, true}},
        {QuestionKind::ListOrder, {false, false}},
        {QuestionKind::ListWords, {true, false}},
        {QuestionKind::KnowDefinition, {true, false}},
        {QuestionKind::KnowTerm, {true, false}},
        {QuestionKind::AllTypes, {false, false}},
        {QuestionKind::Test, {false, false}},
        {QuestionKind::Essay, {true, true}},
        {QuestionKind::None, {false, false}},
});

// The states of the boxes a kind has; the others read unchecked.
ResultBoxes BoxesThatCount(QuestionKind kind, ResultBoxes states);

// Earned of possible, for one question or a whole run.
struct Score {
    std::int64_t earned = 0;
    std::int64_t possible = 0;
    Score& operator+=(Score other)
    {
        earned += other.earned;
        possible += other.possible;
        return *this;
    }
    friend bool operator==(Score, Score) = default;
};

// Two texts compared exactly, or upper-cased first with "A=a"; nothing trimmed.
bool TextsMatch(const std::string& a, const std::string& b, bool ignoreCase);

// Whether an essay holds a required word: " " + word somewhere in it, else
// word + " " somewhere in it (an essay of the word alone does not).
bool EssayWordFound(const std::string& essay, const std::string& word, bool ignoreCase);

// Each part of the answer `given` to the question, right or wrong: the choices of a
// "Multiple Choice" question, the blanks of a sentence, the required words of
// an essay, or the one answer of the other kinds. None for the kinds that are
// not scored ("Cards", sections without a type).
std::optional<std::vector<bool>> JudgeParts(const TextTable& table, const QuestionPlace& place,
                                            const StoredAnswer& given, bool ignoreCase);
// The same for the answer stored in `table`.
std::optional<std::vector<bool>> JudgeParts(const TextTable& table, const QuestionPlace& place, bool ignoreCase);

// The one counting rule: with "Inside" (on a kind that has it) every part is
// worth `unit`; otherwise the question is worth `unit`, earned when no part is
// wrong (so a question without parts earns it). Not scored: 0 of 0.
Score CountParts(const std::optional<std::vector<bool>>& parts, bool inside, std::int64_t unit);

// The points a question of a "Test" is worth: its section's points, an empty
// cell reading 0 (and a damaged negative one too).
std::int64_t PointsOf(const TextTable& table, const QuestionPlace& place);

// The question at `position` of the order (order[p], index 0 unused), judged
// with its row's boxes and worth `unit`; a position no question is at adds 0 of 0.
Score ScoreQuestion(const TextTable& table, StudyType studyType, int position, const QuestionOrder& order,
                    ResultBoxes boxes, std::int64_t unit);
// The same with the study's questions located once for many positions.
Score ScoreQuestion(const QuestionLocator& locator, int position, const QuestionOrder& order, ResultBoxes boxes,
                    std::int64_t unit);
// The same for a question already located.
Score ScoreQuestion(const TextTable& table, const QuestionPlace& place, ResultBoxes boxes, std::int64_t unit);

// The totals of a run: every position of the order, with boxes[p] the boxes of
// position p (index 0 unused; a missing pair reads unchecked); for a "Test"
// also the totals by the points of each question's section.
struct StudyScore {
    Score plain;
    std::optional<Score> points;
};
StudyScore ScoreStudy(const TextTable& table, StudyType studyType, const QuestionOrder& order,
                      const std::vector<ResultBoxes>& boxes);

// The mark of a result, tested in this order: right when everything possible
// was earned (0 of 0 included), wrong when nothing was, else partly right.
enum class Mark { Right, Wrong, Partly };
Mark ResultMark(Score score);

// earned "/" possible in decimal, as a row and the totals show a score: "3/4".
std::string ScoreText(Score score);

// earned x 100 / possible as a single-precision value, with one decimal
// rounded as that value's exact binary value lies (half to even), and "%";
// "0%" when nothing is possible: 2/3 "66.7%", 1/16 "6.2%", 3/2000 "0.2%".
std::string PercentText(std::int64_t earned, std::int64_t possible);
inline std::string PercentText(Score score) { return PercentText(score.earned, score.possible); }

}  // namespace quiz
