// The Fill in the blank editor's own part: the blank mark put into the
// sentence field ("Add blank", Ctrl+B) and the limits of a sentence's add.
#pragma once

#include "editor/entry_list.h"
#include "ui/control_text.h"

#include <string>
#include <string_view>
#include <vector>

namespace editor {

// A blank as it is inserted: the opening mark, the word BLANK and the closing mark.
std::string BlankTemplate();

// A field's text and selection (positions count characters).
struct FieldText {
    std::string text{};
    ui::TextSelection selection{};
    friend bool operator==(const FieldText& a, const FieldText& b)
    {
        return a.text == b.text && a.selection.start == b.selection.start && a.selection.length == b.selection.length;
    }
};

// The field after a blank is put in: the template replaces the selection (or
// goes in at the caret) and the word BLANK is selected, so what the user
// types next becomes the blank's answer.
FieldText WithBlankMark(const FieldText& field);

// BlankAddButton, Ctrl+B: puts a blank into the sentence field, which gets
// the focus. The clipboard is left as the user had it.
void InsertBlankMark();

// The observations of a sentence's add beyond the empty field: a sentence
// without a blank, or a study that holds as many blanks as it may.
std::string SentenceObservations(const std::vector<std::string>& fieldTexts, const std::vector<EntryRow>& rows);

// The hooks of the editor table: "Add blank" on `window`.
void RegisterFillInBlankControls(int window);

}  // namespace editor
