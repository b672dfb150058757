#include "editor/choice_questions.h"

#include "ui/language.h"

#include <algorithm>

namespace editor {

namespace {

namespace Txt {
inline constexpr int NoExpression = 251;     // "  - There is no Expression in question #"
inline constexpr int NoChoices = 252;        // "  - There is no Choices in question #"
inline constexpr int NoCorrectChoice = 253;  // "  - There is no correct Choices in question #"
}  // namespace Txt

constexpr int FirstQuestionRow = QuestionRow::firstRow;

void ClearCell(TextTable& t, int row, int column) { t.SetText(row, column, std::string{}); }

void ClearRow(TextTable& t, int row)
{
    for (int column = 0; column < t.ColumnCount(); ++column) ClearCell(t, row, column);
}

// Row `to` gets every cell of row `from`.
void CopyRow(TextTable& t, int from, int to)
{
    for (int column = 0; column < t.ColumnCount(); ++column) t.SetText(to, column, std::string{t.Text(from, column)});
}

int ChoiceCountOf(const TextTable& t, int row)
{
    return static_cast<int>(std::clamp<std::int64_t>(t.Number(row, QuestionRow::choiceCount), 0, MaxChoices));
}

}  // namespace

ChoiceQuestions::ChoiceQuestions() : table_(FirstQuestionRow + 1, MultipleChoiceColumns) {}

ChoiceQuestions ChoiceQuestions::FromStudyTable(const TextTable& study)
{
    ChoiceQuestions q;
    const int stored = static_cast<int>(std::clamp<std::int64_t>(study.Number(StudyHeader::row,
                                                                              StudyHeader::questionCount),
                                                                 0, std::max(0, study.RowCount() - FirstQuestionRow)));
    q.table_.Create(FirstQuestionRow + std::max(stored, 1), MultipleChoiceColumns);
    for (int row = 0; row < FirstQuestionRow + stored; ++row) {
        for (int column = 0; column < std::min(study.ColumnCount(), MultipleChoiceColumns); ++column) {
            std::string_view text = study.Text(row, column);
            if (!text.empty()) q.table_.SetText(row, column, std::string{text});
        }
    }
    // What was answered in earlier runs does not belong to the edited study.
    for (int row = FirstQuestionRow; row < q.table_.RowCount(); ++row)
        q.table_.SetText(row, QuestionRow::givenAnswer, "0");
    q.current_ = 1;
    return q;
}

std::string ChoiceQuestions::Position() const { return std::to_string(current_) + "/" + std::to_string(Count()); }

void ChoiceQuestions::Store(const ShownQuestion& shown)
{
    const int row = Row();
    table_.SetText(row, QuestionRow::questionText, shown.text);
    const int count = std::min(static_cast<int>(shown.choices.size()), MaxChoices);
    for (int k = 1; k <= MaxChoices; ++k) {
        if (k <= count) {
            const EntryRow& choice = shown.choices[static_cast<std::size_t>(k - 1)];
            table_.SetText(row, FieldIndex(k, QuestionRow::choiceText), choice.texts.empty() ? "" : choice.texts[0]);
            table_.SetNumber(row, FieldIndex(k, QuestionRow::choiceState), choice.state);
        } else {
            ClearCell(table_, row, FieldIndex(k, QuestionRow::choiceText));
            ClearCell(table_, row, FieldIndex(k, QuestionRow::choiceState));
        }
    }
    table_.SetNumber(row, QuestionRow::choiceCount, count);

    // The picture cells always follow the picture state: a removed picture
    // leaves none behind to come back when the question is shown again.
    ClearCell(table_, row, QuestionRow::imagePath);
    ClearCell(table_, row, QuestionRow::imageSlot);
    table_.SetText(row, QuestionRow::hasImage, "0");
    switch (shown.picture.kind) {
    case PictureState::Kind::Path: table_.SetText(row, QuestionRow::imagePath, shown.picture.path); break;
    case PictureState::Kind::Slot:
        table_.SetText(row, QuestionRow::hasImage, "1");
        table_.SetNumber(row, QuestionRow::imageSlot, shown.picture.slot);
        break;
    case PictureState::Kind::None: break;
    }
}

ShownQuestion ChoiceQuestions::Shown() const
{
    const int row = Row();
    ShownQuestion shown;
    shown.text = std::string{table_.Text(row, QuestionRow::questionText)};
    const int count = ChoiceCountOf(table_, row);
    for (int k = 1; k <= count; ++k) {
        EntryRow choice;
        choice.texts.emplace_back(table_.Text(row, FieldIndex(k, QuestionRow::choiceText)));
        choice.state = static_cast<int>(table_.Number(row, FieldIndex(k, QuestionRow::choiceState)) & 3);
        shown.choices.push_back(std::move(choice));
    }
    std::string path{table_.Text(row, QuestionRow::imagePath)};
    const std::int64_t slot = table_.Number(row, QuestionRow::imageSlot);
    if (!path.empty()) {
        shown.picture = PictureState::File(std::move(path));
    } else if (table_.Number(row, QuestionRow::hasImage) == 1 && slot >= FirstImageSlot && slot <= LastImageSlot) {
        shown.picture = PictureState::Held(static_cast<int>(slot));
    }
    return shown;
}

bool ChoiceQuestions::Previous()
{
    if (current_ <= 1) return false;
    --current_;
    return true;
}

void ChoiceQuestions::Next()
{
    if (OnLast()) {
        table_.ResizeRows(table_.RowCount() + 1);
        table_.SetText(table_.RowCount() - 1, QuestionRow::givenAnswer, "0");
    }
    ++current_;
}

void ChoiceQuestions::DeleteShown()
{
    if (Count() <= 1) {
        ClearRow(table_, Row());
        table_.SetText(Row(), QuestionRow::givenAnswer, "0");
        return;
    }
    for (int row = Row(); row + 1 < table_.RowCount(); ++row) CopyRow(table_, row + 1, row);
    table_.ResizeRows(table_.RowCount() - 1);
    current_ = std::min(current_, Count());
}

std::string ChoiceQuestions::FinishObservations() const
{
    std::string observations;
    for (int q = 1; q <= Count(); ++q) {
        const int row = q + 1;
        const std::string number = std::to_string(q);
        if (table_.Text(row, QuestionRow::questionText).empty())
            observations += "\n" + ui::Text(Txt::NoExpression) + number;
        const int count = ChoiceCountOf(table_, row);
        if (count == 0) {
            observations += "\n" + ui::Text(Txt::NoChoices) + number;
            continue;
        }
        bool correct = false;
        for (int k = 1; k <= count; ++k)
            correct = correct || IsChecked(table_.Number(row, FieldIndex(k, QuestionRow::choiceState)));
        if (!correct) observations += "\n" + ui::Text(Txt::NoCorrectChoice) + number;
    }
    return observations;
}

}  // namespace editor
