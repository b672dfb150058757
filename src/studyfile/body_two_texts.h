// The body shared by "Question - Answer", "Know definition" and "Know term"
// studies: the task text, then per item its two texts (question and answer,
// or definition and term), the answer typed last and a picture. One item's
// fields are also an item of the "Question - Answer" and term sections of a
// mixed study.
#pragma once

#include <optional>

#include "studyfile/body_helpers.h"
#include "studyfile/file_header.h"

// Rows 0 to 2 with room for questionCount items; nothing when the count is
// negative or more than the rest of the file can hold.
std::optional<TableShape> TwoTextsShape(const StudyHead& head, const ByteReader& body);

// firstText, secondText, givenAnswer and the picture of item `item` of `row`.
void ReadTwoTextsItem(ByteReader& in, TextTable& table, int row, int item, const PictureSlot& slot);
void WriteTwoTextsItem(ByteWriter& out, const TextTable& table, int row, int item);

// The task text of row 0 and items 1 .. questionCount of row 2, item k's
// picture under slot k; a progress step per item. The three study types share
// every byte of it.
bool ReadTwoTextsBody(ByteReader& in, TextTable& table, StudyType type, const FileProgress& progress);
bool WriteTwoTextsBody(ByteWriter& out, const TextTable& table, StudyType type, const FileProgress& progress);
