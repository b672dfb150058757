// The numbers of the windows of a run and of their controls, fonts and keys.
// The per-item controls of a page (ItemChoiceCombo, ItemTextLabel,
// ItemAnswerField) take their numbers from app/window_numbers.h.
#pragma once

#include "app/window_numbers.h"

namespace studying {

// --- StudyWindow (27).
inline constexpr int SaveAnswerButton = 295;
inline constexpr int GotoLabel = 296;
inline constexpr int GotoField = 297;
inline constexpr int GotoCountLabel = 298;
inline constexpr int ButtonSeparatorLine = 299;
inline constexpr int QuitButton = 300;
inline constexpr int PreviousButton = 301;
inline constexpr int NextButton = 302;
inline constexpr int FinishButton = 303;
inline constexpr int TaskSeparatorLine = 304;
inline constexpr int TaskCaptionLabel = 305;
inline constexpr int TaskField = 306;
inline constexpr int QuestionPointsLabel = 307;
inline constexpr int QuestionSeparatorLine = 308;
inline constexpr int CardTextLabel = 309;
inline constexpr int FlipButton = 310;
inline constexpr int AnswerField = 311;
inline constexpr int QuestionArea = 312;
inline constexpr int TrueOption = 313;
inline constexpr int FalseOption = 314;
inline constexpr int QuestionLabel = 315;
inline constexpr int PromptCaptionLabel = 316;
inline constexpr int PromptLabel = 317;
inline constexpr int PromptEqualsLabel = 318;
inline constexpr int AnswerCaptionLabel = 319;
inline constexpr int MatchColumn1Label = 320;
inline constexpr int MatchColumn2Label = 321;
inline constexpr int MatchColumn3Label = 322;
inline constexpr int AnswerChoiceList = 323;
inline constexpr int ShowImageButton = 324;
inline constexpr int KeyGotoQuestion = 325;
inline constexpr int EssayEditor = 326;
inline constexpr int HintButton = 327;
inline constexpr int KeyFocusGotoField = 328;

// The per-item controls of page row (or blank) i.
constexpr int ItemChoiceCombo(int i) { return app::ItemChoiceComboNumbers.Number(i, 0); }
constexpr int ItemTextLabel(int i) { return app::ItemTextLabelNumbers.Number(i, 0); }
constexpr int ItemAnswerField(int i) { return app::ItemAnswerFieldNumbers.Number(i, 0); }

// The entry list that the drop-down lists of a page share.
inline constexpr int PageEntryList = 27;

// Fonts of the study window, loaded when it is built and freed at the end of the run.
inline constexpr int CardFont = 3;
inline constexpr int AnswerFont = 4;
inline constexpr int PromptCaptionFont = 5;
inline constexpr int ItemFont = 6;

// --- StudentNameWindow (28).
inline constexpr int StudentNameField = 329;
inline constexpr int StudentNameOkButton = 330;

// --- TipsWindow (31).
inline constexpr int TipsArea = 360;
inline constexpr int TipsLabel = 361;
inline constexpr int TipsCloseButton = 362;
inline constexpr int TipsPreviousButton = 363;
inline constexpr int TipsNextButton = 364;
inline constexpr int TipsFont = 13;

}  // namespace studying
