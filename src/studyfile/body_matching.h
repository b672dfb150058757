// The body of a "Matching" study: the task text, the numbering style of the
// choice labels, the number of matching choices, one picture for the set,
// then every matching (its text, the label of its choice, the choice chosen
// last) and then every matching choice. The matchings and choices of a
// Matching section use the same pieces with byte-wide counts and answers.
#pragma once

#include <optional>

#include "studyfile/body_helpers.h"
#include "studyfile/file_header.h"

// Rows 0 to 2 with room for the larger of questionCount (matchings) and the
// body's matchChoiceCount; nothing when a count is negative or the matchings
// and choices cannot fit in the rest of the file.
std::optional<TableShape> MatchingShape(const StudyHead& head, const BodyStart& body);

// Matchings 1 .. count of `row`: firstText, matchLabel and the chosen choice
// (a drop-down answer of the given width), with a progress step after each
// matching of the single study.
void ReadMatchings(ByteReader& in, TextTable& table, int row, std::int64_t count, AnswerWidth width,
                   const FileProgress& progress = {});
void WriteMatchings(ByteWriter& out, const TextTable& table, int row, std::int64_t count, AnswerWidth width,
                    const FileProgress& progress = {});

// The whole body: the set's own fields and picture (slot 1) in row 0, the
// matchings and choices in row 2.
bool ReadMatchingBody(ByteReader& in, TextTable& table, StudyType type, const FileProgress& progress);
// False when matchChoiceCount lies outside 0 .. 65535 or questionCount is negative.
bool WriteMatchingBody(ByteWriter& out, const TextTable& table, StudyType type, const FileProgress& progress);
