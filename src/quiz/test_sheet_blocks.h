// The questions of the test sheet, written by the kind of the study or section.
#pragma once

#include "quiz/question_kind.h"
#include "quiz/sheet_writer.h"

namespace quiz::sheet {

// Writes the questions of a study or a section of `kind` (not a study of sections).
void WriteKindBody(SheetContext& context, QuestionKind kind, const SheetBlock& block);

}  // namespace quiz::sheet
