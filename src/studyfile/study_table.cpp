#include "studyfile/study_table.h"

#include <algorithm>
#include <array>

#include "ui/language.h"
#include "ui/text_ops.h"

TextTable StudyTable;
int gRow = 0;
std::string gStudyName;

std::int64_t ParseCellNumber(const std::string& text)
{
    return ui::Val(text);
}

// ---------------------------------------------------------------------------

void TextTable::Create(int rowCount, int columnCount)
{
    rows_.clear();
    rows_.shrink_to_fit();
    rows_.resize(static_cast<std::size_t>(std::max(0, rowCount)));
    columnCount_ = std::max(0, columnCount);
}

void TextTable::Resize(int rowCount, int columnCount)
{
    rows_.resize(static_cast<std::size_t>(std::max(0, rowCount)));
    columnCount_ = std::max(0, columnCount);
    for (Row& row : rows_) {
        auto cut = std::lower_bound(row.begin(), row.end(), columnCount_,
                                    [](const auto& cell, int column) { return cell.first < column; });
        row.erase(cut, row.end());
    }
}

void TextTable::Clear()
{
    Create(0, 0);
}

const std::string& TextTable::Text(int row, int column) const
{
    static const std::string empty;
    if (!Contains(row, column)) return empty;
    const Row& cells = rows_[static_cast<std::size_t>(row)];
    auto it = std::lower_bound(cells.begin(), cells.end(), column,
                               [](const auto& cell, int c) { return cell.first < c; });
    if (it == cells.end() || it->first != column) return empty;
    return it->second;
}

bool TextTable::SetText(int row, int column, std::string text)
{
    if (!Contains(row, column)) return false;
    Row& cells = rows_[static_cast<std::size_t>(row)];
    // Readers fill rows in column order, so appending is the common case.
    auto it = (cells.empty() || cells.back().first < column)
                  ? cells.end()
                  : std::lower_bound(cells.begin(), cells.end(), column,
                                     [](const auto& cell, int c) { return cell.first < c; });
    const bool present = it != cells.end() && it->first == column;
    if (text.empty()) {
        // An empty cell is the same as one never written: keep nothing for it.
        if (present) cells.erase(it);
    } else if (present) {
        it->second = std::move(text);
    } else {
        cells.insert(it, {column, std::move(text)});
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
