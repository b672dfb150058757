/*
 * Builds, once per sheet, the style attribute and the opening and closing tags for each kind of
 * sheet text from the user's font settings. It also gives the document being written its two
 * shared writers: a styled label and a question picture. A SheetStyles must exist before any
 * SheetContext that refers to it, since Label reads its three strings per kind. Picture records a
 * picture failure in failed and failedPath, and once failed is set it writes no further picture.
 */
#include "quiz/sheet_writer.h"

#include "text/colour_font.h"
#include "text/html_text.h"

namespace quiz::sheet {

namespace {

// The tag a style word opens; "Regular" and unknown words open none.
std::string_view TagOf(std::string_view word)
{
    if (word == "Bold") return "b";
    if (word == "Italic") return "i";
    if (word == "Strikeout") return "strike";
    if (word == "Underlined") return "u";
    return {};
}

}  // namespace

SheetStyles::SheetStyles(const TestSheetSettings& settings)
{
    for (int i = 0; i < SheetTextCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        const SheetFont& font = settings.fonts[index];
        const FontParts parts = ReadFontDescription(font.description);
        // The face comes from the user's font and goes into an attribute.
        style_[index] = "font-family:" + HtmlEscape(parts.face) + "; font-size:" + std::to_string(parts.size) +
                        "; color:#" + ColorToHex(font.colour) + ";";
        // Each closing tag is put in front of the ones already collected, so tags close in the
        // reverse order they opened: Bold then Italic opens "<b><i>" and closes "</i></b>".
        std::string closing;
        for (std::string_view word : FontStyleWords(font.description)) {
            const std::string_view tag = TagOf(word);
            if (tag.empty()) continue;
            open_[index] += "<" + std::string(tag) + ">";
            closing = "</" + std::string(tag) + ">" + closing;
        }
        close_[index] = std::move(closing);
    }
}

void SheetContext::Label(SheetText kind, std::string_view html)
{
    out += "<label style=\"";
    out += styles.Style(kind);
    out += "\">";
    out += styles.Open(kind);
    out += html;
    out += styles.Close(kind);
    out += "</label>";
}

void SheetContext::Picture(const TextTable& table, int row, int item)
{
    if (failed) return;
    // Only a stored 1 counts as having a picture; any other number, or a picture writer that is
    // empty, writes nothing and leaves failed unset.
    const bool hasImage = table.Number(row, FieldIndex(item, StudyHeader::hasImage)) == 1;
    if (!hasImage || !pictures) return;
    const int slot = static_cast<int>(table.Number(row, FieldIndex(item, StudyHeader::imageSlot)));
    const QuestionImageHtml written = pictures(true, slot);
    if (!written.ok) {
        failed = true;
        failedPath = written.picturePath;
        return;
    }
    out += written.html;
}

}  // namespace quiz::sheet
