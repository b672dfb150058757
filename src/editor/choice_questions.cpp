/*
 * Keeps the multiple-choice questions under edit in a TextTable laid out like the study's table:
 * header rows, then one row per question from FirstQuestionRow. ChoiceQuestions tracks a current
 * question numbered from 1. Store and Shown move a question between that row and a ShownQuestion
 * through WriteQuestion and ReadQuestion. Next grows the table past the last question, and
 * DeleteShown removes rows but empties the last remaining question instead. FinishObservations
 * gathers the warnings of every question through QuestionObservations.
 */
#include "editor/choice_questions.h"

#include "editor/language_texts.h"
#include "editor/table_rows.h"
#include "ui/language.h"

#include <algorithm>

namespace editor {

namespace {

constexpr int FirstQuestionRow = QuestionRow::firstRow;

void ClearCell(TextTable& t, int row, int column) { t.SetText(row, column, std::string{}); }

int ChoiceCountOf(const TextTable& t, int row)
{
    // The stored choice count is clamped to 0..MaxChoices, so a bad cell cannot drive the loops
    // past the choice columns.
    return static_cast<int>(std::clamp<std::int64_t>(t.Number(row, QuestionRow::choiceCount), 0, MaxChoices));
}

}  // namespace

// An empty edit holds the header rows plus one blank question row.
ChoiceQuestions::ChoiceQuestions() : table_(FirstQuestionRow + 1, MultipleChoiceColumns) {}

ChoiceQuestions ChoiceQuestions::FromStudyTable(const TextTable& study)
{
    ChoiceQuestions q;
    // The header's question count is clamped to the rows that exist; if the header says 10 but
    // only four question rows follow, 4 are copied.
    const int stored =
            static_cast<int>(std::clamp<std::int64_t>(study.Number(StudyHeader::row, StudyHeader::questionCount), 0,
                                                      std::max(0, study.RowCount() - FirstQuestionRow)));
    // At least one question row exists even when none is stored, so an empty study opens on a
    // blank question.
    q.table_.Create(FirstQuestionRow + std::max(stored, 1), MultipleChoiceColumns);
    for (int row = 0; row < FirstQuestionRow + stored; ++row) {
        // Columns beyond MultipleChoiceColumns are dropped.
        for (int column = 0; column < std::min(study.ColumnCount(), MultipleChoiceColumns); ++column) {
            std::string_view text = study.Text(row, column);
            // Empty cells are skipped, because the freshly created table already leaves them
            // empty.
            if (!text.empty()) q.table_.SetText(row, column, std::string{text});
        }
    }
    // What was answered in earlier runs does not belong to the edited study.
    for (int row = FirstQuestionRow; row < q.table_.RowCount(); ++row)
        q.table_.SetText(row, QuestionRow::givenAnswer, "0");
    q.current_ = 1;
    return q;
}

// For example, "3/7" while on question 3 of 7.
std::string ChoiceQuestions::Position() const { return std::to_string(current_) + "/" + std::to_string(Count()); }

void ChoiceQuestions::Store(const ShownQuestion& shown) { WriteQuestion(table_, Row(), shown); }

ShownQuestion ChoiceQuestions::Shown() const { return ReadQuestion(table_, Row()); }

bool ChoiceQuestions::Previous()
{
    // Stays on the first question and reports that it did not move.
    if (current_ <= 1) return false;
    --current_;
    return true;
}

void ChoiceQuestions::Next()
{
    // Stepping past the last question appends a blank row whose given answer is "0", like the
    // loaded rows.
    if (OnLast()) {
        table_.ResizeRows(table_.RowCount() + 1);
        table_.SetText(table_.RowCount() - 1, QuestionRow::givenAnswer, "0");
    }
    ++current_;
}

void ChoiceQuestions::DeleteShown()
{
    // With one question left, the row is cleared rather than removed, so the table keeps a
    // question row; the given answer is set back to "0".
    if (Count() <= 1) {
        ClearTableRow(table_, Row());
        table_.SetText(Row(), QuestionRow::givenAnswer, "0");
        return;
    }
    RemoveTableRow(table_, Row());
    // After removing the last of 5 questions while on 5, the current question becomes 4.
    current_ = std::min(current_, Count());
}

std::string ChoiceQuestions::FinishObservations() const
{
    std::string observations;
    for (int q = 1; q <= Count(); ++q)
        observations += QuestionObservations(table_, q + 1, q);
    return observations;
}

void WriteQuestion(TextTable& table, int row, const ShownQuestion& shown)
{
    table.SetText(row, QuestionRow::questionText, shown.text);
    const int count = std::min(static_cast<int>(shown.choices.size()), MaxChoices);
    // The loop also stops at the table's column count, so a narrower table gets only the choices
    // it has columns for; surplus slots up to MaxChoices are cleared.
    for (int k = 1; k <= MaxChoices && FieldIndex(k, QuestionRow::choiceState) < table.ColumnCount(); ++k) {
        if (k <= count) {
            const EntryRow& choice = shown.choices[static_cast<std::size_t>(k - 1)];
            // Only a choice's first text is stored; a choice without texts stores "".
            table.SetText(row, FieldIndex(k, QuestionRow::choiceText), choice.texts.empty() ? "" : choice.texts[0]);
            table.SetNumber(row, FieldIndex(k, QuestionRow::choiceState), choice.state);
        } else {
            ClearCell(table, row, FieldIndex(k, QuestionRow::choiceText));
            ClearCell(table, row, FieldIndex(k, QuestionRow::choiceState));
        }
    }
    // The count written is the clamped count, so choices beyond MaxChoices are lost.
    table.SetNumber(row, QuestionRow::choiceCount, count);

    // The picture cells always follow the picture state: a removed picture
    // leaves none behind to come back when the question is shown again.
    ClearCell(table, row, QuestionRow::imagePath);
    ClearCell(table, row, QuestionRow::imageSlot);
    table.SetText(row, QuestionRow::hasImage, "0");
    // A path sets only the path cell, leaving hasImage "0"; a slot sets hasImage "1" and the slot
    // number.
    switch (shown.picture.kind) {
    case PictureState::Kind::Path: table.SetText(row, QuestionRow::imagePath, shown.picture.path); break;
    case PictureState::Kind::Slot:
        table.SetText(row, QuestionRow::hasImage, "1");
        table.SetNumber(row, QuestionRow::imageSlot, shown.picture.slot);
        break;
    case PictureState::Kind::None: break;
    }
}

ShownQuestion ReadQuestion(const TextTable& table, int row)
{
    ShownQuestion shown;
    shown.text = std::string{table.Text(row, QuestionRow::questionText)};
    // The count is capped by the stored count and also by the table's column count.
    const int count = std::min(ChoiceCountOf(table, row), std::max(0, (table.ColumnCount() - 1) / FieldsPerItem));
    for (int k = 1; k <= count; ++k) {
        EntryRow choice;
        choice.texts.emplace_back(table.Text(row, FieldIndex(k, QuestionRow::choiceText)));
        // Only the low two bits of the stored state are kept, so a state is 0 to 3.
        choice.state = static_cast<int>(table.Number(row, FieldIndex(k, QuestionRow::choiceState)) & 3);
        shown.choices.push_back(std::move(choice));
    }
    std::string path{table.Text(row, QuestionRow::imagePath)};
    const std::int64_t slot = table.Number(row, QuestionRow::imageSlot);
    // A path wins over a slot. A slot counts only when hasImage is 1 and the slot lies within
    // FirstImageSlot..LastImageSlot; otherwise the question has no picture.
    if (!path.empty()) {
        shown.picture = PictureState::File(std::move(path));
    } else if (table.Number(row, QuestionRow::hasImage) == 1 && slot >= FirstImageSlot && slot <= LastImageSlot) {
        shown.picture = PictureState::Held(static_cast<int>(slot));
    }
    return shown;
}

std::string QuestionObservations(const TextTable& table, int row, int number)
{
    std::string observations;
    const std::string suffix = std::to_string(number);
    // Each warning is a new line ending in the question's number; an empty text for question 4
    // adds the NoExpression text followed by "4".
    if (table.Text(row, QuestionRow::questionText).empty()) observations += "\n" + ui::Text(Txt::NoExpression) + suffix;
    const int count = ChoiceCountOf(table, row);
    // With no choices it returns at once, so no missing correct choice is reported as well.
    if (count == 0) return observations + "\n" + ui::Text(Txt::NoChoices) + suffix;
    bool correct = false;
    for (int k = 1; k <= count && FieldIndex(k, QuestionRow::choiceState) < table.ColumnCount(); ++k)
        correct = correct || IsChecked(table.Number(row, FieldIndex(k, QuestionRow::choiceState)));
    if (!correct) observations += "\n" + ui::Text(Txt::NoCorrectChoice) + suffix;
    return observations;
}

}  // namespace editor
