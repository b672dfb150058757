// The language texts (ui/language.h) that only the study files' own code
// shows, by their number in the table; those that other modules show too are
// named in ui/language_texts.h.
#pragma once

namespace Txt {

inline constexpr int LockedTitle = 64;  // "Study locked - "
inline constexpr int LockedUntil = 65;  // "The study is locked until "

}  // namespace Txt
