// The language texts (ui/language.h) that only the collect window shows, by
// their number in the table; those that other modules show too are named in
// ui/language_texts.h.
#pragma once

namespace collect::Txt {

inline constexpr int Caption = 195;           // "Collect studies"
inline constexpr int CollectInto = 196;       // "Collect into a:"
inline constexpr int QuestionFrom = 197;      // "Question from"
inline constexpr int Number = 198;            // "Q. #"
inline constexpr int First = 199;             // "1st"
inline constexpr int Second = 200;            // "2nd"
inline constexpr int AddHelp = 201;           // "Select and press Return or double click to add the selected ques..."
inline constexpr int RemoveHelp = 202;        // "Select and press Ctrl + Del to delete"
inline constexpr int Opening = 204;           // "Opening collect..."
inline constexpr int All = 205;               // "<All>"
inline constexpr int NoStudy = 206;           // "There has to be at least one study to use this feature!"
inline constexpr int NameEmpty = 303;         // "  - The Name box is empty"
inline constexpr int NameInvalid = 304;       // "  - A study name can't contain: ...", then a double quote
inline constexpr int NameTaken = 305;         // "  - There is already a study with the name '", then the name
inline constexpr int NothingCollected = 306;  // "  - There is no questions in the collected study"
inline constexpr int TooManyGroups = 308;     // "  - The maximum amount of groups is 250"
inline constexpr int Collecting = 310;        // "Collecting - " (followed by the new name)

}  // namespace collect::Txt
