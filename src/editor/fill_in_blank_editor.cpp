/*
 * Builds the blank mark and places it in a field's text at character positions, converting them to
 * UTF-8 byte offsets. InsertBlankMark inserts the template through the control and takes only the
 * new selection from WithBlankMark. SentenceObservations counts blanks across all rows.
 */
#include "editor/fill_in_blank_editor.h"

#include "app/dispatch.h"
#include "editor/editor_numbers.h"
#include "editor/language_texts.h"
#include "studyfile/body_items.h"
#include "text/blank_markup.h"
#include "ui/controls.h"
#include "ui/language.h"

namespace editor {

namespace {

constexpr int MostBlanks = 65500;
constexpr std::string_view BlankWord = "BLANK";

// The byte offset of character `position` of a UTF-8 text (its end past the last).
std::size_t ByteOffset(std::string_view text, int position)
{
    std::size_t offset = 0;
    for (int seen = 0; offset < text.size(); ++offset) {
        // Continuation bytes (10xxxxxx) are not counted, so a position lands on a lead byte. For
        // "é" followed by "x", position 1 gives byte offset 2.
        if ((static_cast<unsigned char>(text[offset]) & 0xC0) == 0x80) continue;
        if (seen++ == position) return offset;
    }
    return text.size();
}

int CharacterCount(std::string_view text)
{
    int count = 0;
    for (unsigned char c : text)
        count += (c & 0xC0) != 0x80;
    return count;
}

}  // namespace

std::string BlankTemplate()
{
    std::string blank{BlankOpenMark};
    blank += BlankWord;
    blank += BlankCloseMark;
    return blank;
}

FieldText WithBlankMark(const FieldText& field)
{
    const int length = CharacterCount(field.text);
    // A negative start puts the mark at the end. Start and end are both clamped to the character
    // count, so a selection that runs past the end shrinks to fit.
    const int start = field.selection.start < 0 ? length : std::min(field.selection.start, length);
    const int end = std::min(start + std::max(field.selection.length, 0), length);
    const std::size_t from = ByteOffset(field.text, start);
    const std::size_t to = ByteOffset(field.text, end);
    FieldText after;
    after.text = field.text.substr(0, from) + BlankTemplate() + field.text.substr(to);
    // The new selection covers the word BLANK: it starts at the character start plus the opening
    // mark's size and spans 5.
    after.selection = {start + static_cast<int>(BlankOpenMark.size()), static_cast<int>(BlankWord.size())};
    return after;
}

void InsertBlankMark()
{
    // Ctrl+B stays bound in a mixed editor whose pane has no sentence field.
    if (!ui::ControlExists(SentenceField)) return;
    ui::SetFocus(SentenceField);
    const FieldText after = WithBlankMark({ui::GetText(SentenceField), ui::GetSelection(SentenceField)});
    ui::InsertText(SentenceField, BlankTemplate());
    ui::SetSelection(SentenceField, after.selection.start, after.selection.length);
}

std::string SentenceObservations(const std::vector<std::string>& fieldTexts, const std::vector<EntryRow>& rows)
{
    std::string observations;
    if (!fieldTexts.empty() && !fieldTexts[0].empty() && ExtractMarkedParts(fieldTexts[0]).empty())
        observations += "\n" + ui::Text(Txt::NoBlanks);
    long long blanks = 0;
    for (const EntryRow& row : rows)
        blanks += row.texts.empty() ? 0 : SentenceBlankCount(row.texts[0]);
    // The sum over every row is compared with 65500, so the study is flagged once it reaches that
    // total.
    if (blanks >= MostBlanks) observations += "\n" + ui::Text(Txt::TooManyBlanks);
    return observations;
}

void RegisterFillInBlankControls(int window)
{
    app::MainLoopTable().OnControl(window, BlankAddButton, InsertBlankMark);
}

}  // namespace editor
