// The export window: the study selected in the library is loaded and can be
// exported as a copy of its study file, as an HTML test sheet (with a
// preview) and as card pictures, on one tab each.
#pragma once

#include "app/window_numbers.h"
#include "quiz/question_kind.h"

#include <string>

namespace exporting {

// Controls of the window (ExportWindow, 23).
inline constexpr int ExportPanel = 243;
// The study-file tab.
inline constexpr int ExportFileCancelButton = 244;
inline constexpr int ExportFileButton = 245;
// The Document tab.
inline constexpr int IncludeNameCheckBox = 246;
inline constexpr int IncludeDateCheckBox = 247;
inline constexpr int IncludeClassCheckBox = 248;
inline constexpr int IncludeCountCheckBox = 249;
inline constexpr int IncludeTypeCheckBox = 250;
inline constexpr int IncludeTitleCheckBox = 251;
inline constexpr int DocumentTitleField = 252;
inline constexpr int IncludeAnswerCheckBox = 253;
inline constexpr int IncludeDescriptionCheckBox = 254;
inline constexpr int IncludePointsCheckBox = 255;
inline constexpr int TitleFontCaptionLabel = 256;
inline constexpr int TitleFontLabel = 257;
inline constexpr int TitleFontButton = 258;
inline constexpr int TypesFontLabel = 259;
inline constexpr int TypesFontButton = 260;
inline constexpr int TaskFontLabel = 261;
inline constexpr int TaskFontButton = 262;
inline constexpr int PointsFontCaptionLabel = 263;
inline constexpr int PointsFontLabel = 264;
inline constexpr int PointsFontButton = 265;
inline constexpr int QuestionsFontLabel = 266;
inline constexpr int QuestionsFontButton = 267;
inline constexpr int AnswersFontCaptionLabel = 268;
inline constexpr int AnswersFontLabel = 269;
inline constexpr int AnswersFontButton = 270;
inline constexpr int OthersFontLabel = 271;
inline constexpr int OthersFontButton = 272;
inline constexpr int DocumentCancelButton = 273;
inline constexpr int DocumentPreviewButton = 274;
inline constexpr int DocumentExportButton = 275;
// The Pictures tab.
inline constexpr int CardWidthSpin = 276;
inline constexpr int CardHeightSpin = 277;
inline constexpr int CardUnitCombo = 278;
inline constexpr int FrontFontLabel = 279;
inline constexpr int FrontFontButton = 280;
inline constexpr int FrontBackgroundLabel = 281;
inline constexpr int FrontBackgroundButton = 282;
inline constexpr int BackFontLabel = 283;
inline constexpr int BackFontButton = 284;
inline constexpr int BackBackgroundLabel = 285;
inline constexpr int BackBackgroundButton = 286;
inline constexpr int PicturesCancelButton = 287;
inline constexpr int PicturesPreviewButton = 288;
inline constexpr int PicturesExportButton = 289;

// The inner heights of the window by its current tab.
inline constexpr int ExportWindowWidth = 285;
inline constexpr int FileTabHeight = 55;
inline constexpr int DocumentTabHeight = 366;
inline constexpr int PicturesTabHeight = 276;

// Puts the window's handlers into the main loop's tables and sets the
// library's hook that opens it.
void RegisterExportHandlers();

// ExportToolButton (left click) and MenuExport: opens the window on the first
// selected study, after its password when it has one. A study that does not
// load is reported ("Unable to load") and no window opens.
void OpenExportWindow();

// The three Cancel buttons: the study is freed, the window closes and the
// main window is usable again.
void CancelExport();

// The name and the kind of the study the open window exports; its kind is the
// loaded study's own.
const std::string& ExportStudyName();
quiz::QuestionKind ExportStudyKind();

// Frees the study and closes the window (after a finished study-file export).
void EndExportWindow();

}  // namespace exporting
