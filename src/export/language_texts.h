// The language texts (ui/language.h) that only the export window shows, by
// their number in the table; those that other modules show too are named in
// ui/language_texts.h.
#pragma once

#include "ui/text_id.h"

namespace exporting::Txt {

inline constexpr auto ExportCaption = ui::TextNumber(145);    // "Export - "
inline constexpr auto DocumentTab = ui::TextNumber(146);      // "Document"
inline constexpr auto Include = ui::TextNumber(147);          // "Include:"
inline constexpr auto Date = ui::TextNumber(149);             // "Date"
inline constexpr auto Class = ui::TextNumber(150);            // "Class"
inline constexpr auto QuestionCount = ui::TextNumber(151);    // "Amount of questions"
inline constexpr auto Title = ui::TextNumber(152);            // "Title: "
inline constexpr auto TitleFont = ui::TextNumber(155);        // "Title:"
inline constexpr auto TypesFont = ui::TextNumber(157);        // "Types:"
inline constexpr auto QuestionsFont = ui::TextNumber(158);    // "Questions:"
inline constexpr auto OthersFont = ui::TextNumber(160);       // "Others:"
inline constexpr auto Preview = ui::TextNumber(161);          // "Preview"
inline constexpr auto PicturesTab = ui::TextNumber(162);      // "Pictures"
inline constexpr auto CardSize = ui::TextNumber(163);         // "Size of cards:"
inline constexpr auto Width = ui::TextNumber(164);            // "Width:"
inline constexpr auto Height = ui::TextNumber(165);           // "Height:"
inline constexpr auto Background = ui::TextNumber(166);       // "Background:"
inline constexpr auto TitleEmptyTitle = ui::TextNumber(339);  // "Title field empty"
inline constexpr auto TitleEmpty = ui::TextNumber(340);  // "The title field is empty. Please either uncheck the 'Ti..."
inline constexpr auto FrontTest = ui::TextNumber(341);   // "Front test"
inline constexpr auto BackTest = ui::TextNumber(342);    // "Back test"
inline constexpr auto SavePictures = ui::TextNumber(343);  // "Save pictures"
inline constexpr auto InvalidSize = ui::TextNumber(344);   // "Invalid size"
inline constexpr auto WillNotFit = ui::TextNumber(345);  // "Some of the questions will not fit in the given size. D..."

}  // namespace exporting::Txt
