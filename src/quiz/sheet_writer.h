// The inside of the test sheet writer, shared by its frame (test_sheet.cpp)
// and its blocks by kind (test_sheet_blocks.cpp).
#pragma once

#include "quiz/test_sheet.h"

#include <array>
#include <string>
#include <string_view>

namespace quiz::sheet {

// The styles of the seven kinds of text, worked out once per document.
class SheetStyles {
public:
    explicit SheetStyles(const TestSheetSettings& settings);
    // "font-family:<face>; font-size:<size>; color:#RRGGBB;"
    const std::string& Style(SheetText kind) const { return style_[Index(kind)]; }
    // The tags that open the style words of the kind's font, and those that close them.
    const std::string& Open(SheetText kind) const { return open_[Index(kind)]; }
    const std::string& Close(SheetText kind) const { return close_[Index(kind)]; }

private:
    static std::size_t Index(SheetText kind) { return static_cast<std::size_t>(kind); }
    std::array<std::string, SheetTextCount> style_;
    std::array<std::string, SheetTextCount> open_;
    std::array<std::string, SheetTextCount> close_;
};

// A document being written.
struct SheetContext {
    const TestSheetSettings& settings;
    const TestSheetTexts& texts;
    const SheetStyles& styles;
    const RandomSource& random;
    const SheetPictureWriter& pictures;
    std::string& out;
    bool failed = false;
    std::string failedPath;

    // <label style="..."> with the kind's tags around `html`, which is
    // already escaped where it must be.
    void Label(SheetText kind, std::string_view html);
    // The picture of item `item` of `row` (0: the row's own) with its tag,
    // when it has one. A picture that cannot be written stops the sheet.
    void Picture(const TextTable& table, int row, int item);
};

// Where the entries of a study or a section lie and how they are numbered.
struct SheetBlock {
    const TextTable& table;
    int ownRow;                     // the study's own fields (row 0) or the section's row
    int itemRow;                    // the row of the item blocks
    bool inSection;                 // numbered by `running` rather than by the entry's index
    int& running;                   // the running question number of a mixed study
    const SheetProgress& progress;  // reported per entry of a single-type study only

    // The number of entry k: k in a study of one type, else the next running number.
    int NumberOf(int k) const { return inSection ? ++running : k; }
    void EntryDone(int k, int count) const
    {
        if (!inSection && progress) progress(k, count);
    }
};

}  // namespace quiz::sheet
