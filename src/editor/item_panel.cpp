/*
 * Keeps one kind's working entry rows in rows_ and mirrors them into the editor's list control,
 * which it reaches only through the kind's EditorKind record. The list control holds the selection
 * and check states, so each action that reads or reorders rows first copies them back with
 * ReadStates. Rows are then changed in rows_ and shown either one at a time with ShowRow or by
 * clearing and refilling the list with ShowAll. In a numbered list, Relabel rebuilds the label
 * column after deletions and style switches. With a null editor_ the public actions return at
 * once, and the private show and relabel steps are reached only past that check.
 */
#include "editor/item_panel.h"

#include "app/observations.h"
#include "editor/language_texts.h"
#include "editor/numbered_labels.h"
#include "quiz/question_kinds.h"
#include "text/lines.h"
#include "ui/controls.h"
#include "ui/language.h"

namespace editor {

namespace {

// True when the kind's quiz table gives each entry its own picture rather than one picture for the
// whole study.
bool PicturePerEntry(quiz::QuestionKind kind) { return quiz::Kind(kind).pictures == quiz::PictureScope::PerEntry; }

// The integer a row's list row keeps: its picture's slot, when it has one held.
int RowData(const EntryRow& row) { return row.picture.kind == PictureState::Kind::Slot ? row.picture.slot : 0; }

}  // namespace

// Example: texts {"1","cat"} with both extra columns give "\n1\ncat\n" plus the picture text,
// which splits into four cells with an empty check cell first. Without check boxes the string
// starts with "1" and has no empty first cell.
std::string ListRowText(const EntryRow& row, bool checkColumn, bool pictureColumn)
{
    std::string text;
    for (std::size_t c = 0; c < row.texts.size(); ++c) {
        if (c > 0 || checkColumn) text += '\n';
        text += row.texts[c];
    }
    if (pictureColumn) text += "\n" + ImageColumnText(row.picture);
    return text;
}

// EditorOf may give no editor for the kind; the null checks in the actions cover that case.
ItemPanel::ItemPanel(quiz::QuestionKind kind) : kind_(kind), editor_(EditorOf(kind)) {}

void ItemPanel::ReadStates()
{
    if (editor_ == nullptr) return;
    // Only rows present both in rows_ and in the list get a state. The smaller count wins, so when
    // the list is shorter, the extra rows keep their old states.
    const int count = std::min(static_cast<int>(rows_.size()), ui::CountItems(editor_->list));
    for (int i = 0; i < count; ++i)
        rows_[static_cast<std::size_t>(i)].state = ui::GetItemState(editor_->list, i);
}

const std::vector<EntryRow>& ItemPanel::Rows()
{
    ReadStates();
    return rows_;
}

void ItemPanel::ShowRow(int index, const EntryRow& row)
{
    const bool pictureColumn = RowPictures();
    const bool checkColumn = editor_->checkBoxes;
    // Example: two texts, a picture column and check boxes give 4 columns. A cell that the split
    // text lacks is written empty, so an existing row never keeps a stale cell.
    const int columns = static_cast<int>(row.texts.size()) + (pictureColumn ? 1 : 0) + (checkColumn ? 1 : 0);
    const std::string text = ListRowText(row, checkColumn, pictureColumn);
    // An index at or past the list's end appends; any lower index rewrites that row in place. In
    // both cases the data and state are set afterwards.
    if (index >= ui::CountItems(editor_->list)) {
        ui::AddItem(editor_->list, -1, text);
    } else {
        const std::vector<std::string_view> cells = SplitLines(text);
        for (int c = 0; c < columns; ++c) {
            const auto at = static_cast<std::size_t>(c);
            ui::SetItemText(editor_->list, index, at < cells.size() ? std::string{cells[at]} : std::string{}, c);
        }
    }
    ui::SetItemData(editor_->list, index, RowData(row));
    ui::SetItemState(editor_->list, index, row.state);
}

bool ItemPanel::RowPictures() const { return editor_ != nullptr && editor_->pictureInRows && PicturePerEntry(kind_); }

void ItemPanel::Relabel()
{
    // A negative LabelColumn means the list has no label column. Otherwise each row's texts are
    // grown to reach that column, and the column gets the label PositionLabels gives for the row's
    // position in style_.
    const int column = LabelColumn(*editor_);
    if (column < 0) return;
    const std::vector<std::string> labels = PositionLabels(static_cast<int>(rows_.size()), style_);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        rows_[i].texts.resize(std::max(rows_[i].texts.size(), static_cast<std::size_t>(column) + 1));
        rows_[i].texts[static_cast<std::size_t>(column)] = labels[i];
    }
}

void ItemPanel::SetNumberingStyle(int style)
{
    // The style is kept even when nothing is relabelled, so that later adds label new rows in it.
    style_ = style;
    if (editor_ == nullptr || rows_.empty()) return;
    const int column = LabelColumn(*editor_);
    if (column < 0 || rows_.front().texts.size() <= static_cast<std::size_t>(column)) return;
    // StyleSwitchRelabels judges only the first row's label, which is why an empty list or a first
    // row too short to hold the label column returns early.
    if (!StyleSwitchRelabels(rows_.front().texts[static_cast<std::size_t>(column)], style)) return;
    // The states are read before the refill so that ShowAll restores the selection and checks.
    ReadStates();
    Relabel();
    ShowAll();
}

void ItemPanel::ShowAll()
{
    ui::ClearItems(editor_->list);
    // The rows join the list in one batch, cut into cells as a row added
    // alone is, so that a study of thousands of entries opens at once.
    const bool pictureColumn = RowPictures();
    {
        ui::ListRowBatch batch(editor_->list);
        for (const EntryRow& row : rows_) {
            const std::string text = ListRowText(row, editor_->checkBoxes, pictureColumn);
            batch.Add(SplitLines(text), RowData(row));
        }
    }
    // A new row is neither selected nor checked.
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].state != 0) ui::SetItemState(editor_->list, static_cast<int>(i), rows_[i].state);
    ShowTotal();
}

void ItemPanel::ShowTotal()
{
    // A negative totalLabel means this editor shows no total.
    if (editor_->totalLabel >= 0)
        ui::SetText(editor_->totalLabel, ui::Text(Txt::TotalCards) + std::to_string(rows_.size()));
}

void ItemPanel::Fill(std::vector<EntryRow> rows)
{
    if (editor_ == nullptr) return;
    // The incoming rows replace rows_ outright, including their states, which ShowAll then
    // applies.
    rows_ = std::move(rows);
    ShowAll();
}

void ItemPanel::SetPicture(PictureState picture)
{
    picture_ = std::move(picture);
    // The callback runs on every call, even when the picture is unchanged.
    if (onPictureChange_) onPictureChange_();
}

// An empty result lets the add proceed. Each required field whose control text is empty adds its
// observation. entryCheck receives one text per column, empty for a column without a field,
// together with the rows already present.
std::string ItemPanel::AddObservations() const
{
    std::string observations;
    if (editor_ == nullptr) return observations;
    for (const RequiredField& field : editor_->required) {
        if (ui::GetText(field.control).empty()) observations += "\n" + ui::Text(field.observation);
    }
    if (editor_->entryCheck != nullptr) {
        std::vector<std::string> texts;
        for (const EntryColumn& column : editor_->columns)
            texts.push_back(column.field >= 0 ? ui::GetText(column.field) : std::string{});
        observations += editor_->entryCheck(texts, rows_);
    }
    // A study file holds at most that many entries in a section.
    if (sectionLimited_ && static_cast<int>(rows_.size()) >= MaxSectionItems)
        observations += "\n" + ui::Text(editor_->sectionLimit);
    return observations;
}

void ItemPanel::Add()
{
    if (editor_ == nullptr) return;
    const std::string observations = AddObservations();
    if (!observations.empty()) return app::ShowObservations(observations);

    ReadStates();
    EntryRow row;
    for (const EntryColumn& column : editor_->columns) {
        // A column without a field gets the label of the next position. With 3 rows this is the
        // 4th of the four labels PositionLabels returns.
        row.texts.push_back(column.field >= 0 ? ui::GetText(column.field)
                                              : PositionLabels(static_cast<int>(rows_.size()) + 1, style_).back());
    }
    if (RowPictures()) row.picture = picture_;
    rows_.push_back(row);
    ShowRow(static_cast<int>(rows_.size()) - 1, row);
    ShowTotal();

    // Fields listed in emptiedAfterAdd are blanked only after a successful add. Refused adds
    // return earlier and keep what the user typed.
    for (int field : editor_->emptiedAfterAdd)
        ui::SetText(field, "");
    if (editor_->focusAfterAdd >= 0) ui::SetFocus(editor_->focusAfterAdd);
    // The picture went with the entry; the next one starts without.
    if (RowPictures()) SetPicture(PictureState::None());
}

void ItemPanel::LoadBack()
{
    if (editor_ == nullptr) return;
    // GetState gives the selected row; a negative or stale index does nothing.
    const int row = ui::GetState(editor_->list);
    if (row < 0 || row >= static_cast<int>(rows_.size())) return;
    const EntryRow& entry = rows_[static_cast<std::size_t>(row)];
    // Only columns that have a field and a text are loaded, so a generated label is never copied
    // into a field.
    for (std::size_t c = 0; c < editor_->columns.size() && c < entry.texts.size(); ++c) {
        if (editor_->columns[c].field >= 0) ui::SetText(editor_->columns[c].field, entry.texts[c]);
    }
    if (RowPictures()) SetPicture(entry.picture);
    if (editor_->focusAfterLoad >= 0) ui::SetFocus(editor_->focusAfterLoad);
}

void ItemPanel::DeleteSelected()
{
    if (editor_ == nullptr) return;
    // Under the ListFocused rule a delete request is ignored unless the list holds the focus.
    if (editor_->deleteRule == DeleteRule::ListFocused && ui::FocusedControl() != editor_->list) return;
    // DeleteSelectedRows decides by the states in rows_, so they must be read from the list first.
    ReadStates();
    if (DeleteSelectedRows(rows_) > 0) {
        // The labels stay consecutive.
        Relabel();
        ShowAll();
    }
    // The focus moves even when no row was selected for deletion.
    if (editor_->focusAfterDelete >= 0) ui::SetFocus(editor_->focusAfterDelete);
}

void ItemPanel::Move(int step)
{
    if (editor_ == nullptr) return;
    ReadStates();
    const int from = ui::GetState(editor_->list);
    if (from < 0) return;
    // In a numbered list only the texts move; the labels stay in place.
    const int labels = LabelColumn(*editor_);
    // In a list without labels the whole row moves. Otherwise the TextsOnly scope and the column
    // after the label column are passed to MoveRow.
    const int to =
            labels < 0 ? MoveRow(rows_, from, step) : MoveRow(rows_, from, step, MoveScope::TextsOnly, labels + 1);
    if (to != from) {
        // Only the two rows that swapped places are redrawn, not the whole list.
        ShowRow(from, rows_[static_cast<std::size_t>(from)]);
        ShowRow(to, rows_[static_cast<std::size_t>(to)]);
    }
    ui::SetFocus(editor_->list);
    ui::SetState(editor_->list, to);
    // Selecting the moved row changed the list's states, so they are read again to keep rows_ in
    // step.
    ReadStates();
}

void ItemPanel::FocusField(int key)
{
    if (editor_ == nullptr) return;
    // focusKeys and focusTargets pair up by index, and the shorter list bounds the loop. Every
    // pair with a matching key sets the focus, so the last one wins.
    for (std::size_t i = 0; i < editor_->focusKeys.size() && i < editor_->focusTargets.size(); ++i) {
        if (editor_->focusKeys[i] == key) ui::SetFocus(editor_->focusTargets[i]);
    }
}

}  // namespace editor
