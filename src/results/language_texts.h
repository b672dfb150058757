// The language texts (ui/language.h) that only the score window and the files
// it saves show, by their number in the table; those that other modules show
// too are named in ui/language_texts.h.
#pragma once

#include "ui/text_id.h"

namespace results::Txt {

inline constexpr auto SaveAsDocument = ui::TextNumber(9);  // "Save as document"
inline constexpr auto Inside = ui::TextNumber(12);         // "Inside"
inline constexpr auto AnswerDate = ui::TextNumber(13);     // "Answer date: "
inline constexpr auto All = ui::TextNumber(14);            // "All"
inline constexpr auto TotalPoints = ui::TextNumber(16);    // "Total points:"
inline constexpr auto WithAnswers = ui::TextNumber(23);    // " - with answers.qzm"

}  // namespace results::Txt
