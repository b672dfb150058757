// The body of a "Multiple Choice" study: its task text, then one question row
// per question (text, choices with their states, the answer chosen last and a
// picture). One question's fields are also the body of a Multiple Choice
// section of a mixed study.
#pragma once

#include <optional>

#include "studyfile/body_helpers.h"
#include "studyfile/file_header.h"

// Rows 0 to questionCount + 1, with room for 32 choices each. Nothing when the
// header's count is negative or more than the rest of the file can hold.
std::optional<TableShape> MultipleChoiceShape(const StudyHead& head, const BodyStart& body);

// One question into `row`: its text, the choice count, each choice's state
// and text, the answer (a ChosenMask) and the picture under `slot`. False when
// the choice count is above 32: the file cannot be loaded. An answer cut off by
// the end of the file stays empty, never answered.
bool ReadMultipleChoiceQuestion(ByteReader& in, TextTable& table, int row, const PictureSlot& slot);
// The same fields from `row`. False, with a partial question written, when the
// choice count lies outside 0 .. 32.
bool WriteMultipleChoiceQuestion(ByteWriter& out, const TextTable& table, int row);

// The whole body: the task text of row 0 and questions 1 .. questionCount in
// rows 2 on, question q's picture under slot q; a progress step per question.
bool ReadMultipleChoiceBody(ByteReader& in, TextTable& table, StudyType type, const FileProgress& progress);
// False when a count of the table cannot be written so that it reads back.
bool WriteMultipleChoiceBody(ByteWriter& out, const TextTable& table, StudyType type, const FileProgress& progress);
