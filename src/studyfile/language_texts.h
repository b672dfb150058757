// The language texts (ui/language.h) that only the study files' own code
// shows, by their number in the table; those that other modules show too are
// named in ui/language_texts.h.
#pragma once

#include "ui/text_id.h"

namespace Txt {

inline constexpr auto LockedTitle = ui::TextNumber(64);  // "Study locked - "
inline constexpr auto LockedUntil = ui::TextNumber(65);  // "The study is locked until "

}  // namespace Txt
