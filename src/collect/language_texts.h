// The language texts (ui/language.h) that only the collect window shows, by
// their number in the table; those that other modules show too are named in
// ui/language_texts.h.
#pragma once

#include "ui/text_id.h"

namespace collect::Txt {

inline constexpr auto Caption = ui::TextNumber(195);       // "Collect studies"
inline constexpr auto CollectInto = ui::TextNumber(196);   // "Collect into a:"
inline constexpr auto QuestionFrom = ui::TextNumber(197);  // "Question from"
inline constexpr auto Number = ui::TextNumber(198);        // "Q. #"
inline constexpr auto First = ui::TextNumber(199);         // "1st"
inline constexpr auto Second = ui::TextNumber(200);        // "2nd"
inline constexpr auto AddHelp = ui::TextNumber(201);  // "Select and press Return or double click to add the selecte..."
inline constexpr auto RemoveHelp = ui::TextNumber(202);   // "Select and press Ctrl + Del to delete"
inline constexpr auto Opening = ui::TextNumber(204);      // "Opening collect..."
inline constexpr auto All = ui::TextNumber(205);          // "<All>"
inline constexpr auto NoStudy = ui::TextNumber(206);      // "There has to be at least one study to use this feature!"
inline constexpr auto NameEmpty = ui::TextNumber(303);    // "  - The Name box is empty"
inline constexpr auto NameInvalid = ui::TextNumber(304);  // "  - A study name can't contain: ...", then a double quote
inline constexpr auto NameTaken = ui::TextNumber(305);  // "  - There is already a study with the name '", then the name
inline constexpr auto NothingCollected = ui::TextNumber(306);  // "  - There is no questions in the collected study"
inline constexpr auto TooManyGroups = ui::TextNumber(308);     // "  - The maximum amount of groups is 250"
inline constexpr auto Collecting = ui::TextNumber(310);        // "Collecting - " (followed by the new name)

}  // namespace collect::Txt
