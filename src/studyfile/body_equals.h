// The body of an "Equals" study: its task text, then per item the two
// expressions with their values, the answer typed last and a picture. One
// item's fields are also an item of an Equals section of a mixed study.
#pragma once

#include <optional>

#include "studyfile/body_helpers.h"
#include "studyfile/file_header.h"

// Rows 0 to 2 with room for questionCount items; nothing when the count is
// negative or more than the rest of the file can hold.
std::optional<TableShape> EqualsShape(const StudyHead& head, const ByteReader& body);

// expression1, firstText, expression2, secondText, givenAnswer and the picture
// of item `item` of `row`.
void ReadEqualsItem(ByteReader& in, TextTable& table, int row, int item, const PictureSlot& slot);
void WriteEqualsItem(ByteWriter& out, const TextTable& table, int row, int item);

// The task text of row 0 and items 1 .. questionCount of row 2, item k's
// picture under slot k; a progress step per item.
bool ReadEqualsBody(ByteReader& in, TextTable& table, StudyType type, const FileProgress& progress);
bool WriteEqualsBody(ByteWriter& out, const TextTable& table, StudyType type, const FileProgress& progress);
