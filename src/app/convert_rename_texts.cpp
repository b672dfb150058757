/*
 * Builds the convert and rename reports by joining fixed library texts around the study names.
 */
#include "app/convert_rename_texts.h"

#include "ui/library_texts.h"

namespace app {

namespace {

// The leading line feed lets several observations be appended into one report. Each is the shared
// start text, the name, then the text for the kind of failure.
std::string Observation(const std::string& studyName, ui::LibraryText end)
{
    return "\n" + ui::LibraryTextOf(ui::LibraryText::StudyNotCopiedStart) + studyName + ui::LibraryTextOf(end);
}

}  // namespace

std::string StudyNotLoadedObservation(const std::string& studyName)
{
    return Observation(studyName, ui::LibraryText::NotLoadedNotConverted);
}

std::string StudyNotSavedObservation(const std::string& studyName)
{
    return Observation(studyName, ui::LibraryText::NotSaved);
}

// The old and new names sit between the three library texts, in that order.
std::string StudyNotRenamedMessage(const std::string& oldName, const std::string& newName)
{
    return ui::LibraryTextOf(ui::LibraryText::NotRenamedStart) + oldName +
           ui::LibraryTextOf(ui::LibraryText::NotRenamedMiddle) + newName +
           ui::LibraryTextOf(ui::LibraryText::NotRenamedEnd);
}

}  // namespace app
