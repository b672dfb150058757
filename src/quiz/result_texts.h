// The texts of a result row: the question and the answer given, as the score
// window's result pictures draw them and as the results document writes them,
// and the document's cells of a row and of the totals.
#pragma once

#include <optional>
#include <string>

#include "quiz/positions.h"
#include "quiz/scoring.h"

namespace quiz {

// A column of a result picture: word-wrapped to the column, or drawn as one
// line neither wrapped nor cut (the "-" of nothing given, a position label).
struct ColumnText {
    std::string text;
    bool wrapped = true;
};

struct PictureTexts {
    ColumnText question;
    ColumnText answer;
};

struct DocumentTexts {
    std::string question;
    std::string answer;  // as stored, line breaks kept
};

// `trueWord` is the current language's "True"; "False" is the same in every language.
PictureTexts ResultPictureTexts(const TextTable& table, const QuestionPlace& place, const std::string& trueWord);
DocumentTexts ResultDocumentTexts(const TextTable& table, const QuestionPlace& place, const std::string& trueWord);

// Whether a study of a type shows result rows: a picture per question in the
// score window and a row per question in the results document. "Cards" has
// nothing to judge and shows none.
inline constexpr KindColumn<bool> ResultRowKinds = MakeKindColumn<bool>({
        {QuestionKind::MultipleChoice, true},
        {QuestionKind::Equals, true},
        {QuestionKind::TrueFalse, true},
        {QuestionKind::QuestionAnswer, true},
        {QuestionKind::Cards, false},
        {QuestionKind::Matching, true},
        {QuestionKind::FillInTheBlank, true},
        {QuestionKind::ListOrder, true},
        {QuestionKind::ListWords, true},
        {QuestionKind::KnowDefinition, true},
        {QuestionKind::KnowTerm, true},
        {QuestionKind::AllTypes, true},
        {QuestionKind::Test, true},
        {QuestionKind::Essay, true},
        {QuestionKind::None, false},
});
constexpr bool HasResultRows(StudyType type) { return ValueOf(ResultRowKinds, KindOf(type)); }

// The results document's row of position p: the number, the two box cells of
// the question's kind, the mark's picture in the picture folder of
// `studyName` (its name URL-encoded), the question and the answer
// HTML-escaped, the score and (for a "Test") the points, then the separator
// row. The empty text for a position no question is at.
std::string ResultDocumentRow(const TextTable& table, const std::optional<QuestionPlace>& place, int position,
                              ResultBoxes boxes, Score score, const std::optional<Score>& points,
                              const std::string& studyName, const std::string& trueWord);

// The totals row: `caption` ("Total:") across the first six columns, then the
// plain totals and (for a "Test") the points totals with their percentages.
// The document then ends with "</table></body></html>".
std::string ResultDocumentTotals(const std::string& caption, Score plain, const std::optional<Score>& points);

}  // namespace quiz
