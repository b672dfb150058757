// The body of "List - Order" and "List - Words" studies: the task text, the
// numbering style of the position labels, one picture for the list, then per
// item its text and the answer given last: the chosen position of an order
// list (a drop-down answer), the typed text of a word list. The items of the
// list sections of a mixed study use the same pieces.
#pragma once

#include <optional>

#include "studyfile/body_helpers.h"
#include "studyfile/file_header.h"

// Rows 0 to 2 with room for questionCount items; nothing when the count is
// negative or more than the rest of the file can hold.
std::optional<TableShape> ListShape(const StudyHead& head, const BodyStart& body);

// How a list item's answer is stored.
enum class ListAnswer {
    Typed,       // word lists: a CodedText
    ChosenByte,  // "List - Know order" sections: a drop-down answer in a byte
    ChosenWord,  // "List - Order" studies: a drop-down answer in a word
};

// Items 1 .. count of `row`: listItemText and the answer, with a progress step
// after each item of the single study.
void ReadListItems(ByteReader& in, TextTable& table, int row, std::int64_t count, ListAnswer answer,
                   const FileProgress& progress = {});
void WriteListItems(ByteWriter& out, const TextTable& table, int row, std::int64_t count, ListAnswer answer,
                    const FileProgress& progress = {});

// The whole body: task text, numbering style and picture (slot 1) in row 0,
// the items in row 2. The study type tells an order list from a word list.
bool ReadListBody(ByteReader& in, TextTable& table, StudyType type, const FileProgress& progress);
bool WriteListBody(ByteWriter& out, const TextTable& table, StudyType type, const FileProgress& progress);
