// The body of a "Fill in the blank" study: the number of sentences, the task
// text, then per sentence its text with the blank mark-up, the answer typed
// last and a picture. One sentence's fields are also a sentence of a Fill in
// the blank section of a mixed study.
#pragma once

#include <optional>
#include <string_view>

#include "studyfile/body_helpers.h"
#include "studyfile/file_header.h"

// Rows 0 to 2 with room for the body's sentenceCount sentences; nothing when
// the header's questionCount is negative or the sentences cannot fit in the
// rest of the file.
std::optional<TableShape> FillInShape(const StudyHead& head, const ByteReader& body);

// The blanks of a sentence: one more than the line feeds of its marked parts,
// so a sentence without a complete blank counts as one.
int SentenceBlankCount(std::string_view sentence);

// firstText, givenAnswer and the picture of sentence `item` of `row`.
void ReadSentence(ByteReader& in, TextTable& table, int row, int item, const PictureSlot& slot);
void WriteSentence(ByteWriter& out, const TextTable& table, int row, int item);

// The sentence count and task text of row 0 and sentences 1 .. sentenceCount of
// row 2, sentence k's picture under slot k; a progress step per sentence.
// questionCount (the blanks of all sentences) stays as the header gave it.
bool ReadFillInBody(ByteReader& in, TextTable& table, StudyType type, const FileProgress& progress);
// False when sentenceCount lies outside 0 .. 65535.
bool WriteFillInBody(ByteWriter& out, const TextTable& table, StudyType type, const FileProgress& progress);
