// Storing the answer given in the study window: which controls carry each
// kind's answer, how their values become the kind's givenAnswer and back, and
// which cells of the study a page's answers go to.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quiz/answer_judging.h"
#include "quiz/kind_column.h"
#include "quiz/positions.h"
#include "quiz/stored_answer.h"

namespace quiz {

// The controls of the study window that hold an answer of the kind.
enum class AnswerControls {
    ChoiceList,   // the check boxes of the choice list
    AnswerField,  // the one answer field
    Options,      // the options True and False
    ItemCombos,   // a drop-down list per row of the page
    BlankFields,  // a field per blank of the sentence
    ItemFields,   // a field per row of the page
    EssayEditor,  // the essay editor
    Nothing,      // no answer is given (a card, a section without a type)
};

inline constexpr KindColumn<AnswerControls> AnswerControlsOfKind = MakeKindColumn<AnswerControls>({
        {QuestionKind::MultipleChoice, AnswerControls::ChoiceList},
        {QuestionKind::Equals, AnswerControls::AnswerField},
        {QuestionKind::TrueFalse, AnswerControls::Options},
        {QuestionKind::QuestionAnswer, AnswerControls::AnswerField},
        {QuestionKind::Cards, AnswerControls::Nothing},
        {QuestionKind::Matching, AnswerControls::ItemCombos},
        {QuestionKind::FillInTheBlank, AnswerControls::BlankFields},
        {QuestionKind::ListOrder, AnswerControls::ItemCombos},
        {QuestionKind::ListWords, AnswerControls::ItemFields},
        {QuestionKind::KnowDefinition, AnswerControls::AnswerField},
        {QuestionKind::KnowTerm, AnswerControls::AnswerField},
        {QuestionKind::AllTypes, AnswerControls::Nothing},
        {QuestionKind::Test, AnswerControls::Nothing},
        {QuestionKind::Essay, AnswerControls::EssayEditor},
        {QuestionKind::None, AnswerControls::Nothing},
});
constexpr AnswerControls ControlsOf(QuestionKind kind) { return ValueOf(AnswerControlsOfKind, kind); }

// The answer of a question of `kind` as the controls in `snapshot` hold it:
// row `row` (from 1) of a page of several rows, `blanks` answers for a
// sentence. None for a kind that stores nothing.
std::optional<StoredAnswer> AnswerInControls(QuestionKind kind, const AnswerSnapshot& snapshot, int row, int blanks);

// The same for the question at `place` of `table`, the question being row
// `row` (from 1) of its page: a sentence's answer has one text a blank.
std::optional<StoredAnswer> AnswerInControls(const TextTable& table, const QuestionPlace& place,
                                             const AnswerSnapshot& snapshot, int row);

// The givenAnswer a store writes for that answer (WriteStoredAnswer).
std::optional<std::string> EncodeAnswer(QuestionKind kind, const AnswerSnapshot& snapshot, int row, int blanks);

// What the controls of a page have room for when they show an answer: the
// rows of its choice list, the blanks of its sentence, the entries of its
// drop-down lists.
struct AnswerRoom {
    int choices = 0;
    int blanks = 0;
    int entries = 0;
};

// The states of the controls that show `answer`: the inverse of
// AnswerInControls. The answer of one row of a page (a chosen entry, a word)
// is the snapshot's one item. Within `room`: a choice past the list is not
// shown, an entry the lists do not have shows none, a blank without an answer
// shows an empty field.
AnswerSnapshot ControlsShowing(const StoredAnswer& answer, AnswerRoom room = {});

// One cell a store writes.
struct StoredCell {
    int row = 0;
    int column = 0;
    std::string text;
    friend bool operator==(const StoredCell&, const StoredCell&) = default;
};

// The cells the answers of the page `page` go to, the page's row i being the
// question at position page.first + i - 1: its QuestionRow, item of row 2, or
// its section's row or item. Empty for a page whose kind stores nothing.
std::vector<StoredCell> StoredAnswers(const RunPositions& run, Page page, const AnswerSnapshot& snapshot);

}  // namespace quiz
