// The checks of a name that a dialog gives a study (convert with "Keep old
// study", rename): whether it can be a study file's name, and whether a study
// of that name already exists.
#pragma once

#include <string>
#include <vector>

namespace app {

// A name that can name a study file: not empty, its characters valid
// (StudyNameCharactersValid) and short enough (StudyNameTooLong).
bool IsValidStudyName(const std::string& name);

// The characters of a study name: no control character, none of
// \ / : * ? " < > |, and no "." in front (which would hide the file). True for
// the empty name, which has no wrong character.
bool StudyNameCharactersValid(const std::string& name);

// True when the name with ".qzm" is longer than a file name in "Data" can be
// (255 bytes on most file systems). Every shorter name can be saved, as a
// study and as a draft: a save's temporary file always finds a name that fits.
bool StudyNameTooLong(const std::string& name);

// The characters the invalid-name messages list: \ / : * ? < > | and a double
// quote, separated by single blanks; with `withFullStop` (the new-study
// dialog, which refuses a full stop anywhere) the double quote follows a full
// stop after the bar.
std::string ForbiddenNameCharacters(bool withFullStop = false);

// The name without blanks (spaces only) in front and behind.
std::string TrimBlanks(const std::string& name);

// True when `name` equals one of `names`, letter case ignored.
bool NameAmong(const std::string& name, const std::vector<std::string>& names);

// Every study name that a new study must not take: the rows of StudyList and
// every study file in "Data" (those a search hides among them).
std::vector<std::string> TakenStudyNames();

// TakenStudyNames and every draft ("*.mzq" in "Data"): a new study must not
// take a draft's name either, as its Finish and Cancel delete that draft.
std::vector<std::string> TakenStudyAndDraftNames();

// True when a study of that name exists, letter case ignored.
bool StudyNameTaken(const std::string& name);

}  // namespace app
