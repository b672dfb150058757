#include "studyfile/study_table.h"

#include <algorithm>
#include <array>

#include "ui/language.h"
#include "ui/text_ops.h"

TextTable StudyTable;

std::int64_t ParseCellNumber(const std::string& text)
{
    return ui::Val(text);
}

// ---------------------------------------------------------------------------

void TextTable::Create(int rowCount, int columnCount)
{
    rows_ = {};
    texts_ = {};
    freeTexts_ = {};
    rows_.resize(static_cast<std::size_t>(std::max(0, rowCount)));
    columnCount_ = std::max(0, columnCount);
}

void TextTable::Resize(int rowCount, int columnCount)
{
    const auto rows = static_cast<std::size_t>(std::max(0, rowCount));
    for (std::size_t r = rows; r < rows_.size(); ++r)
        for (Cell cell : rows_[r]) ReleaseText(cell);
    rows_.resize(rows);
    columnCount_ = std::max(0, columnCount);
    for (Row& cells : rows_) {
        const auto cut = cells.begin() + (FindCell(cells, columnCount_) - cells.cbegin());
        for (auto it = cut; it != cells.end(); ++it) ReleaseText(*it);
        cells.erase(cut, cells.end());
    }
}

void TextTable::Clear()
{
    Create(0, 0);
}

namespace {

const std::string& OneByteText(unsigned char byte)
{
    static const auto texts = [] {
        std::array<std::string, 256> all;
        for (std::size_t b = 0; b < all.size(); ++b) all[b] = std::string(1, static_cast<char>(b));
        return all;
    }();
    return texts[byte];
}

}  // namespace

const std::string& TextTable::TextOf(Cell cell) const
{
    if (cell.text >= 0) return texts_[static_cast<std::size_t>(cell.text)];
    return OneByteText(static_cast<unsigned char>(-1 - cell.text));
}

TextTable::Row::const_iterator TextTable::FindCell(const Row& cells, int column)
{
    const auto before = [](Cell cell, int c) { return cell.column < c; };
    // A long row (the items of a single-type study) is written and read in
    // column order with its cells spread evenly, so the column tells nearly
    // where its cell lies: search outwards from there in growing steps.
    constexpr std::size_t kShortRow = 32;
    const std::size_t n = cells.size();
    if (n <= kShortRow) return std::lower_bound(cells.begin(), cells.end(), column, before);
    const int last = cells.back().column;
    if (column > last) return cells.end();
    const auto guess = static_cast<std::size_t>(static_cast<std::int64_t>(n - 1) * std::max(0, column) / std::max(1, last));
    std::size_t low = guess;
    std::size_t high = guess + 1;
    if (cells[guess].column < column) {
        // The cell lies after the guess: grow high until it passes the column.
        std::size_t step = 1;
        low = guess + 1;
        high = std::min(n, low + step);
        while (high < n && cells[high - 1].column < column) {
            low = high;
            step *= 2;
            high = std::min(n, low + step);
        }
    } else {
        // At or before the guess: grow low down until it lies before the column.
        std::size_t step = 1;
        high = guess + 1;
        low = guess >= step ? guess - step : 0;
        while (low > 0 && cells[low].column >= column) {
            high = low + 1;
            step *= 2;
            low = low >= step ? low - step : 0;
        }
    }
    return std::lower_bound(cells.begin() + static_cast<std::ptrdiff_t>(low),
                            cells.begin() + static_cast<std::ptrdiff_t>(high), column, before);
}

const std::string& TextTable::Text(int row, int column) const
{
    static const std::string empty;
    if (!Contains(row, column)) return empty;
    const Row& cells = rows_[static_cast<std::size_t>(row)];
    const auto it = FindCell(cells, column);
    if (it == cells.end() || it->column != column) return empty;
    return TextOf(*it);
}

std::int32_t TextTable::StoreText(std::string&& text)
{
    if (freeTexts_.empty()) {
        texts_.push_back(std::move(text));
        return static_cast<std::int32_t>(texts_.size() - 1);
    }
    const std::int32_t place = freeTexts_.back();
    freeTexts_.pop_back();
    // Swapped in, so the place keeps exactly the new text's memory.
    texts_[static_cast<std::size_t>(place)].swap(text);
    return place;
}

void TextTable::ReleaseText(Cell cell)
{
    if (cell.text < 0) return;
    std::string().swap(texts_[static_cast<std::size_t>(cell.text)]);
    freeTexts_.push_back(cell.text);
}

bool TextTable::SetText(int row, int column, std::string text)
{
    if (!Contains(row, column)) return false;
    Row& cells = rows_[static_cast<std::size_t>(row)];
    // Readers fill rows in column order, so appending is the common case.
    const auto it = (cells.empty() || cells.back().column < column)
                        ? cells.end()
                        : cells.begin() + (FindCell(cells, column) - cells.cbegin());
    const bool present = it != cells.end() && it->column == column;
    if (text.empty()) {
        // An empty cell is the same as one never written: keep nothing for it.
        if (present) {
            ReleaseText(*it);
            cells.erase(it);
        }
        return true;
    }
    if (present && it->text >= 0 && text.size() > 1) {
        texts_[static_cast<std::size_t>(it->text)].swap(text);
        return true;
    }
    const std::int32_t stored = text.size() == 1 ? OneByteRef(static_cast<unsigned char>(text[0])) : StoreText(std::move(text));
    if (present) {
        ReleaseText(*it);
        it->text = stored;
    } else {
        // Rows hold several cells; starting with room for a few saves growing one by one.
        constexpr std::size_t kFirstRoom = 4;
        const auto at = it - cells.begin();
        if (cells.capacity() == 0) cells.reserve(kFirstRoom);
        cells.insert(cells.begin() + at, Cell{column, stored});
    }
    return true;
}

bool TextTable::SetNumber(int row, int column, std::int64_t value)
{
    return SetText(row, column, std::to_string(value));
}

int TextTable::StoredCellCount(int row) const
{
    if (row < 0 || row >= RowCount()) return 0;
    return static_cast<int>(rows_[static_cast<std::size_t>(row)].size());
}

bool operator==(const TextTable& a, const TextTable& b)
{
    if (a.columnCount_ != b.columnCount_ || a.rows_.size() != b.rows_.size()) return false;
    for (std::size_t r = 0; r < a.rows_.size(); ++r) {
        const TextTable::Row& x = a.rows_[r];
        const TextTable::Row& y = b.rows_[r];
        if (x.size() != y.size()) return false;
        for (std::size_t k = 0; k < x.size(); ++k)
            if (x[k].column != y[k].column || a.TextOf(x[k]) != b.TextOf(y[k])) return false;
    }
    return true;
}

// ---------------------------------------------------------------------------

namespace {

constexpr std::array<const char*, StudyTypeCount> kStudyTypeNames = {
    "Multiple Choice", "Equals",          "True/False",    "Question - Answer", "Cards",
    "Matching",        "Fill in the blank", "List - Order", "List - Words",      "Know definition",
    "Know term",       "All types",       "Test",
};

// Codes 0..10; code 11 (None) is named by the language table.
constexpr std::array<const char*, QuestionTypeCount - 1> kQuestionTypeNames = {
    "Multiple Choice",
    "Equals",
    "True/False",
    "Question - Answer",
    "Matching",
    "Fill in the blank",
    "List - Know order",
    "List - Know words",
    "Term/Definition - Know definition",
    "Term/Definition - Know term",
    "Essay",
};

constexpr int kNoneTextIndex = 0;

}  // namespace

const char* StudyTypeName(int code)
{
    if (code < 0 || code >= StudyTypeCount) return "";
    return kStudyTypeNames[static_cast<std::size_t>(code)];
}

std::optional<StudyType> StudyTypeFromCode(int code)
{
    if (code < 0 || code >= StudyTypeCount) return std::nullopt;
    return static_cast<StudyType>(code);
}

std::optional<StudyType> StudyTypeFromName(std::string_view name)
{
    for (int code = 0; code < StudyTypeCount; ++code)
        if (name == kStudyTypeNames[static_cast<std::size_t>(code)]) return static_cast<StudyType>(code);
    return std::nullopt;
}

std::string QuestionTypeName(int code)
{
    if (code == static_cast<int>(QuestionType::None)) return ui::Text(kNoneTextIndex);
    if (code < 0 || code >= QuestionTypeCount) return "";
    return kQuestionTypeNames[static_cast<std::size_t>(code)];
}

std::optional<QuestionType> QuestionTypeFromCode(int code)
{
    if (code < 0 || code >= QuestionTypeCount) return std::nullopt;
    return static_cast<QuestionType>(code);
}

std::optional<QuestionType> QuestionTypeFromName(std::string_view name)
{
    if (!name.empty() && name == ui::Text(kNoneTextIndex)) return QuestionType::None;
    for (int code = 0; code < QuestionTypeCount - 1; ++code)
        if (name == kQuestionTypeNames[static_cast<std::size_t>(code)]) return static_cast<QuestionType>(code);
    return std::nullopt;
}
