/*
 * Holds the library commands' reports in English and Danish, in a table built on the first call,
 * and hands them out in the language that gLanguage names. LibraryTextOf returns a text by its
 * enum value. LibraryTextWith also puts a caller's value, such as a path, name or count, in place
 * of the text's "%1" marker. A text without the marker comes back unchanged.
 */
#include "ui/library_texts.h"

#include "ui/language.h"

#include <array>

namespace ui {

namespace {

// The number of texts in each row; the enum's trailing Count keeps it equal to the number of real
// entries.
constexpr int LibraryTextCount = static_cast<int>(LibraryText::Count);

// Built once and returned by reference, so every text handed out stays valid for the rest of the
// program's run.
const std::array<std::array<std::string, LibraryTextCount>, LanguageCount>& Table()
{
    // Each row must list its texts in exactly the enum's order, because a text is found only by
    // its enum value. An entry added to the enum needs a line in both rows at the same position.
    static const std::array<std::array<std::string, LibraryTextCount>, LanguageCount> table = {{
            {
                    "' could not be imported",
                    "' has no name to give the study",
                    "  - The study '",
                    "' could not be copied",
                    "The language could not be stored, because 'Settings.dat' cannot be written!",
                    "' could not be loaded and was not converted",
                    "' could not be saved",
                    "The study '",
                    "' could not be renamed to '",
                    "'!",
                    "The study \"%1\" could not be saved.",
                    "The name is too long to be the name of a study!",
                    "The document \"%1\" could not be written.",
                    "The pictures of the document could not be written into \"%1\".",
                    "The study could not be exported to \"%1\".",
                    "A question of the study \"%1\" could not be found in it any more. Nothing was collected.",
                    "The study cannot be exported onto its own file. Please choose another file.",
                    "The file \"%1\" could not be written.",
                    "The cards are too large to be made into pictures. Please choose a smaller size.",
                    "The text is too long: a field holds at most %1 characters. Nothing was inserted.",
                    "The document \"%1\" could not be opened: no program could show it.",
            },
            {
                    "' kunne ikke importeres",
                    "' har intet navn at give studiet",
                    "  - Studiet '",
                    "' kunne ikke kopieres",
                    "Sproget kunne ikke gemmes, fordi 'Settings.dat' ikke kan skrives!",
                    "' kunne ikke indlæses og blev ikke konverteret",
                    "' kunne ikke gemmes",
                    "Studiet '",
                    "' kunne ikke omdøbes til '",
                    "'!",
                    "Studiet \"%1\" kunne ikke gemmes.",
                    "Navnet er for langt til at være navnet på et studie!",
                    "Dokumentet \"%1\" kunne ikke skrives.",
                    "Dokumentets billeder kunne ikke skrives i \"%1\".",
                    "Studiet kunne ikke eksporteres til \"%1\".",
                    "Et spørgsmål fra studiet \"%1\" kunne ikke længere findes i det. Intet blev samlet.",
                    "Studiet kan ikke eksporteres oven i sin egen fil. Vælg venligst en anden fil.",
                    "Filen \"%1\" kunne ikke skrives.",
                    "Kortene er for store til at blive til billeder. Vælg venligst en mindre størrelse.",
                    "Teksten er for lang: et felt kan højst rumme %1 tegn. Intet blev indsat.",
                    "Dokumentet \"%1\" kunne ikke åbnes: intet program kunne vise det.",
            },
    }};
    return table;
}

}  // namespace

// Any gLanguage other than 1 selects the English row.
const std::string& LibraryTextOf(LibraryText text) { return Table()[gLanguage == 1 ? 1 : 0][static_cast<int>(text)]; }

// Starts from a copy, so the table itself is never changed.
std::string LibraryTextWith(LibraryText text, const std::string& value)
{
    std::string filled = LibraryTextOf(text);
    // Only the first "%1" is replaced, and the inserted value is not searched again. For example,
    // TextTooLong with "500" gives "The text is too long: a field holds at most 500 characters.
    // Nothing was inserted." CardSizeTooLarge has no marker, so it returns as it stands.
    const std::size_t at = filled.find("%1");
    if (at != std::string::npos) filled.replace(at, 2, value);
    return filled;
}

}  // namespace ui
