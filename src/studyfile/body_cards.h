// The body of a "Cards" study: no options block and no task text, just the
// cards, each a front, a back and one picture. Cards keep no answer.
#pragma once

#include <optional>

#include "studyfile/body_helpers.h"
#include "studyfile/file_header.h"

// Rows 0 to 2 with room for questionCount cards; nothing when the count is
// negative or more than the rest of the file can hold.
std::optional<TableShape> CardsShape(const StudyHead& head, const ByteReader& body);

// Cards 1 .. questionCount of row 2, card k's picture under slot k; a progress
// step per card.
bool ReadCardsBody(ByteReader& in, TextTable& table, StudyType type, const FileProgress& progress);
bool WriteCardsBody(ByteWriter& out, const TextTable& table, StudyType type, const FileProgress& progress);
