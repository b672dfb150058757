// The checks of a name that a dialog gives a study (convert with "Keep old
// study", rename): whether it can be a study file's name, and whether a study
// of that name already exists.
#pragma once

#include <string>
#include <vector>

namespace app {

// A name that can name a study file: not empty, no control character, none of
// \ / : * ? " < > |, and no "." in front (which would hide the file).
bool IsValidStudyName(const std::string& name);

// The characters the invalid-name messages list: \ / : * ? < > | and a double
// quote, separated by single blanks.
std::string ForbiddenNameCharacters();

// The name without blanks (spaces only) in front and behind.
std::string TrimBlanks(const std::string& name);

// True when `name` equals one of `names`, letter case ignored.
bool NameAmong(const std::string& name, const std::vector<std::string>& names);

// Every study name that a new study must not take: the rows of StudyList and
// every study file in "Data" (those a search hides among them).
std::vector<std::string> TakenStudyNames();

// True when a study of that name exists, letter case ignored.
bool StudyNameTaken(const std::string& name);

}  // namespace app
