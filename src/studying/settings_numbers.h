// The numbers of the per-study settings window and of the windows it opens:
// the password window, the description windows and the calendar of the lock.
#pragma once

#include "app/description_window.h"
#include "app/window_numbers.h"

namespace studying {

// --- StudySettingsWindow (21).
inline constexpr int DescriptionEditButton = 197;
// Shown, along with the Remove button, only while the window's values hold a password; the Create
// button takes their place otherwise. Change and Create both open the password window, whose form
// follows that state.
inline constexpr int PasswordChangeButton = 198;
inline constexpr int DescriptionReadButton = 199;
inline constexpr int DescriptionCreateButton = 200;
inline constexpr int PasswordCreateButton = 201;
inline constexpr int DescriptionClearButton = 202;
inline constexpr int PasswordRemoveButton = 203;
// This box, the next one and the Show Score box are the answer-dependent boxes: they are disabled
// and unticked while the Save Answers box is off.
inline constexpr int CantGoBackCheckBox = 204;
inline constexpr int ShowUnansweredCheckBox = 205;
inline constexpr int ShowDescriptionCheckBox = 206;
inline constexpr int ShowTipsCheckBox = 207;
inline constexpr int ShowCorrectnessCheckBox = 208;
inline constexpr int OnlyOnceCheckBox = 209;
inline constexpr int AbleToQuitCheckBox = 210;
inline constexpr int ClearClipboardCheckBox = 211;
inline constexpr int AskNameCheckBox = 212;
inline constexpr int DescriptionStateLabel = 213;
inline constexpr int PasswordStateLabel = 214;
inline constexpr int SettingsCancelButton = 215;  // also Escape
inline constexpr int SettingsSaveButton = 216;    // also Return
inline constexpr int LockStateLabel = 217;
// The calendar opens further right by as much as this field's width exceeds 65.
inline constexpr int LockDateField = 218;
inline constexpr int LockHourSpin = 219;
inline constexpr int LockMinuteSpin = 220;
// Its text reads Set or Clear after the lock state, and each click flips that state.
inline constexpr int LockSetButton = 221;
inline constexpr int LockDashLabel = 222;
inline constexpr int AnswersCaptionLabel = 223;
inline constexpr int ShowAnswersButton = 224;
inline constexpr int ClearAnswersButton = 225;
inline constexpr int ShuffleCheckBox = 226;
// Each click on it makes the answer-dependent boxes follow its new state.
inline constexpr int SaveAnswersCheckBox = 227;
inline constexpr int ShowScoreCheckBox = 228;
inline constexpr int HintAllowedCheckBox = 229;

// --- PasswordEditWindow (20).
inline constexpr int PasswordAcceptButton = 192;      // also Return
inline constexpr int PasswordEditCancelButton = 193;  // also Escape
// A refused password puts the focus on whichever of these three fields the first failing check
// names.
inline constexpr int ConfirmPasswordField = 194;
inline constexpr int CurrentPasswordField = 195;
inline constexpr int NewPasswordField = 196;

// --- DescriptionEditWindow (1).
inline constexpr int DescriptionEditor = 13;
inline constexpr int DescriptionAcceptButton = 14;
inline constexpr int DescriptionDenyButton = 15;

// --- DescriptionWindow (15): app's description window, read-only.
using app::DescriptionOkButton;    // 174, also Escape
using app::DescriptionReadEditor;  // 175

// --- CalendarWindow (26).
inline constexpr int LockCalendar = 293;
// A menu number in the calendar's own loop: it ends the loop, and the day shown goes into the date
// field.
inline constexpr int KeyChooseDate = 294;  // Return

}  // namespace studying
