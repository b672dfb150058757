// The language texts (ui/language.h) that only the export window shows, by
// their number in the table; those that other modules show too are named in
// ui/language_texts.h.
#pragma once

namespace exporting::Txt {

inline constexpr int ExportCaption = 145;    // "Export - "
inline constexpr int DocumentTab = 146;      // "Document"
inline constexpr int Include = 147;          // "Include:"
inline constexpr int Date = 149;             // "Date"
inline constexpr int Class = 150;            // "Class"
inline constexpr int QuestionCount = 151;    // "Amount of questions"
inline constexpr int Title = 152;            // "Title: "
inline constexpr int TitleFont = 155;        // "Title:"
inline constexpr int TypesFont = 157;        // "Types:"
inline constexpr int QuestionsFont = 158;    // "Questions:"
inline constexpr int OthersFont = 160;       // "Others:"
inline constexpr int Preview = 161;          // "Preview"
inline constexpr int PicturesTab = 162;      // "Pictures"
inline constexpr int CardSize = 163;         // "Size of cards:"
inline constexpr int Width = 164;            // "Width:"
inline constexpr int Height = 165;           // "Height:"
inline constexpr int Background = 166;       // "Background:"
inline constexpr int TitleEmptyTitle = 339;  // "Title field empty"
inline constexpr int TitleEmpty = 340;       // "The title field is empty. Please either uncheck the 'Title' check..."
inline constexpr int FrontTest = 341;        // "Front test"
inline constexpr int BackTest = 342;         // "Back test"
inline constexpr int SavePictures = 343;     // "Save pictures"
inline constexpr int InvalidSize = 344;      // "Invalid size"
inline constexpr int WillNotFit = 345;       // "Some of the questions will not fit in the given size. Do you want..."

}  // namespace exporting::Txt
