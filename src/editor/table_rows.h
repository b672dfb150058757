// Whole rows of an editor's table in the file's layout: emptied, or taken out
// with the rows after them moving up. The column count stays.
#pragma once

#include "studyfile/study_table.h"

namespace editor {

// Every cell of `row` becomes empty.
void ClearTableRow(TextTable& table, int row);

// Removes `row`; each later row moves up by one and the table has one row less.
void RemoveTableRow(TextTable& table, int row);

}  // namespace editor
