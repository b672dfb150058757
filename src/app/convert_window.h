// The convert window: turns one or more studies of one study type into
// another, compatible type, in place or (for a single study) as a new study
// beside the old one.
#pragma once

#include "app/window_numbers.h"

#include "studyfile/study_table.h"

#include <string>
#include <vector>

namespace app {

inline constexpr int ConvertSelectedField = 176;
inline constexpr int ConvertTargetCombo = 177;
inline constexpr int KeepOldStudyCheckBox = 178;
inline constexpr int ConvertNameLabel = 179;
inline constexpr int ConvertNameField = 180;
inline constexpr int ConvertButton = 181;       // also Return on the window
inline constexpr int ConvertCloseButton = 182;  // also Escape on the window

// Registers the handlers of the convert and the rename window (rename_window.h).
void RegisterConvertAndRenameHandlers();

// ConvertToolButton (9, left click) and MenuConvert (382): opens the window
// for the selected studies, which must all be of one type; each is admitted by
// the access check (lock, password) or left out. Nothing opens when no row is
// selected, the types differ, or no study is admitted.
void OpenConvertWindow();
void UseConvertToolButton();

// KeepOldStudyCheckBox (178): shows or hides the new name under it.
void UseKeepOldStudyCheckBox();

// ConvertButton (181): converts every study of the window into the type chosen.
// A study that cannot be loaded is left out and named in the observations
// box. The window closes when every study was converted or left out; it stays
// open, listing only the studies whose converted form could not be saved,
// when any could not.
void ConvertStudies();

// ConvertCloseButton (182): the window closes and nothing changes.
void CloseConvertWindow();

// The studies the open window converts, and their type.
const std::vector<std::string>& StudiesToConvert();
StudyType ConvertSourceType();

// How the conversion of one study ended.
enum class ConversionOutcome { Converted, NotLoaded, NotSaved };

// Reads the study `studyName` of type `source` as a value, rewrites it as
// `target` and saves it, with its pictures, as `saveName` (the same name
// replaces it). The open study is not touched. A file that does not load, or
// holds another type, is NotLoaded and nothing is written.
ConversionOutcome ConvertOneStudy(const std::string& studyName, StudyType source, StudyType target,
                                  const std::string& saveName);

}  // namespace app
