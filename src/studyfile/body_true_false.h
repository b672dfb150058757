// The body of a "True/False" study: its task text, then per statement its
// text, its truth (a CheckState code), the answer chosen last (a
// TrueFalseAnswer) and a picture. One statement's fields are also an item of a
// True/False section of a mixed study.
#pragma once

#include <optional>

#include "studyfile/body_helpers.h"
#include "studyfile/file_header.h"

// Rows 0 to 2 with room for questionCount statements; nothing when the count
// is negative or more than the rest of the file can hold.
std::optional<TableShape> TrueFalseShape(const StudyHead& head, const ByteReader& body);

// The statement, its truth byte, its answer byte and its picture. A truth or
// answer byte is held as its decimal text, unmapped.
void ReadTrueFalseItem(ByteReader& in, TextTable& table, int row, int item, const PictureSlot& slot);
// The truth and answer are written as the low 8 bits of their numbers, except
// that an answer never given (an empty cell) is written as 2, neither chosen,
// so that it does not come back as False.
void WriteTrueFalseItem(ByteWriter& out, const TextTable& table, int row, int item);

// The task text of row 0 and statements 1 .. questionCount of row 2,
// statement k's picture under slot k; a progress step per statement.
bool ReadTrueFalseBody(ByteReader& in, TextTable& table, StudyType type, const FileProgress& progress);
bool WriteTrueFalseBody(ByteWriter& out, const TextTable& table, StudyType type, const FileProgress& progress);
