// The items that each carry their own picture, and the bodies of the single
// study types made only of such items: "Equals", "True/False",
// "Question - Answer", "Know definition", "Know term", "Cards" and
// "Fill in the blank". One loop reads and writes the items of all of them,
// each kind through its own item reader and writer; the sections of a mixed
// study lay out their items with the same readers and writers.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "studyfile/body_helpers.h"
#include "studyfile/file_header.h"

// Reads or writes the fields and picture of item `item` of `row`.
using ItemReader = void (*)(ByteReader& in, TextTable& table, int row, int item, const PictureSlot& slot);
using ItemWriter = void (*)(ByteWriter& out, const TextTable& table, int row, int item);

struct ItemLayout {
    ItemReader read;
    ItemWriter write;
    // The fewest bytes an item takes: its texts empty (one 0 word each), its
    // bytes, and an absent picture (one byte).
    std::size_t smallestBytes;
};

// expression1, firstText, expression2, secondText, givenAnswer, picture.
extern const ItemLayout EqualsItem;
// firstText, secondText, givenAnswer, picture: question and answer, or
// definition and term.
extern const ItemLayout TwoTextsItem;
// The statement (firstText), its truth byte (secondText, a CheckState code),
// the answer byte (givenAnswer, a TrueFalseAnswer) and the picture. The bytes
// are held as their decimal texts, unmapped, and written as the low 8 bits of
// their numbers, except that an answer never given (an empty cell) is written
// as 2, neither chosen, so that it does not come back as False.
extern const ItemLayout TrueFalseItem;
// The sentence with its blank mark-up (firstText), the answer typed
// (givenAnswer) and the picture.
extern const ItemLayout SentenceItem;
// Front (firstText), back (secondText) and picture; a card keeps no answer.
extern const ItemLayout CardItem;

// The blanks of a sentence: one more than the line feeds of its marked parts,
// so a sentence without a complete blank counts as one.
int SentenceBlankCount(std::string_view sentence);

// The body of the single types above: the task text ("Fill in the blank": after
// the sentence count word; "Cards": none), then items 1 .. count of row 2, item
// k's picture under slot k, a progress step after each. The count is the
// header's questionCount, for "Fill in the blank" the body's sentenceCount
// (questionCount, the blanks of all sentences, stays as the header gave it).
//
// The shape: rows 0 to 2 with room for the items; nothing when a count is
// negative or the items cannot fit in the rest of the file.
std::optional<TableShape> ItemBodyShape(const StudyHead& head, const BodyStart& body);
bool ReadItemBody(ByteReader& in, TextTable& table, StudyType type, const FileProgress& progress);
// False when the count lies outside 0 .. its limit (65535 sentences) or
// questionCount is negative.
bool WriteItemBody(ByteWriter& out, const TextTable& table, StudyType type, const FileProgress& progress);
