// The item panel: the entry fields, the entry list and its buttons of one
// kind's editor, with the working rows behind the list. It works on control
// numbers and the kind's row of the editor table only, never on a window, so
// the panes of the mixed-type editors embed it as the single-type windows do.
#pragma once

#include "editor/editor_kinds.h"
#include "editor/entry_list.h"
#include "quiz/question_kind.h"

#include <functional>
#include <string>
#include <vector>

namespace editor {

class ItemPanel {
public:
    ItemPanel() = default;
    explicit ItemPanel(quiz::QuestionKind kind);
    // The panel of `editor`'s controls, for a kind whose controls are numbered
    // by the window it is in.
    ItemPanel(quiz::QuestionKind kind, const EditorKind* editor) : kind_(kind), editor_(editor) {}

    // In a section of a mixed study: an add beyond MaxSectionItems entries
    // is refused with the kind's observation.
    void LimitToSection() { sectionLimited_ = true; }

    quiz::QuestionKind Kind() const { return kind_; }
    const EditorKind* Editor() const { return editor_; }

    // The rows with the list's current selection and check states.
    const std::vector<EntryRow>& Rows();
    // The rows as they were last shown, without reading the list's states.
    const std::vector<EntryRow>& ShownRows() const { return rows_; }
    // Replaces every row (the filling from a study) and shows them.
    void Fill(std::vector<EntryRow> rows);

    // The picture of the entry being composed (or of the whole study for the
    // kinds with one picture); `onPictureChange` runs after each change made here.
    const PictureState& Picture() const { return picture_; }
    void SetPicture(PictureState picture);
    void OnPictureChange(std::function<void()> action) { onPictureChange_ = std::move(action); }

    // The observations of the entry fields, each "\n" + its text, in order,
    // then those of the kind's own limits.
    std::string AddObservations() const;

    // The numbering style of a numbered list (NumberingStyle code). Choosing
    // the other style relabels the rows when the first label is in the old one.
    int NumberingStyle() const { return style_; }
    void SetNumberingStyle(int style);

    // The user's actions.
    void Add();
    void LoadBack();           // a double click on a row
    void DeleteSelected();     // Ctrl+Del, the delete button
    void Move(int step);       // up -1, down 1
    void FocusField(int key);  // Ctrl+1, Ctrl+2 ...

private:
    void ReadStates();
    void ShowRow(int index, const EntryRow& row);
    void ShowAll();
    void ShowTotal();
    bool RowPictures() const;
    void Relabel();

    quiz::QuestionKind kind_ = quiz::QuestionKind::None;
    const EditorKind* editor_ = nullptr;
    std::vector<EntryRow> rows_;
    PictureState picture_;
    int style_ = 1;
    bool sectionLimited_ = false;
    std::function<void()> onPictureChange_;
};

// The list row's text: an empty check column where the list has check boxes,
// the texts of its columns and, where the kind keeps a picture per entry, the
// picture column, joined by line feeds.
std::string ListRowText(const EntryRow& row, bool checkColumn, bool pictureColumn);

}  // namespace editor
