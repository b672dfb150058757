// The numbers of the editor windows' controls, shortcuts and menu entries, and
// of the new-study, task and picture windows. Each lies inside its window's
// range in app/window_numbers.h. The entry controls keep their numbers in the
// panes of the mixed-type editors, so a pane's handlers are the window's.
#pragma once

#include "app/window_numbers.h"

namespace editor {

using app::AllTypesEditorWindow;
using app::CardsEditorWindow;
using app::EqualsEditorWindow;
using app::FillInBlankEditorWindow;
using app::ImageWindow;
using app::ListEditorWindow;
using app::MatchingEditorWindow;
using app::MultipleChoiceEditorWindow;
using app::NewStudyWindow;
using app::QuestionAnswerEditorWindow;
using app::TaskWindow;
using app::TermDefinitionEditorWindow;
using app::TestEditorWindow;
using app::TrueFalseEditorWindow;

// --- NewStudyWindow (2).
inline constexpr int NewStudyNameField = 16;
// Each window's block starts where the one before it stopped, and no value repeats anywhere in
// this header, whether it names a control, a shortcut, the Equals font or a menu entry. A new
// number must therefore be checked against every block, not just its own window's, because adding
// one at the end of a block runs into the next window's first number.
inline constexpr int NewStudyStartButton = 17;
inline constexpr int NewStudyCancelButton = 18;
inline constexpr int StudyTargetLabel = 19;
inline constexpr int StudyTargetCombo = 20;
inline constexpr int StudyTypeCombo = 21;

// --- TermDefinitionEditorWindow (3).
inline constexpr int DefinitionField = 22;
inline constexpr int TermField = 23;
inline constexpr int TermAddButton = 24;
inline constexpr int TermList = 25;
inline constexpr int TermDeleteLabel = 26;
inline constexpr int TermCancelButton = 27;
inline constexpr int TermFinishButton = 28;
inline constexpr int TermUpButton = 29;
inline constexpr int TermDownButton = 30;
// The KeyFocus numbers come from the same run as the window's controls, so no shortcut here
// carries the number of any control in the header.
inline constexpr int KeyFocusDefinitionField = 31;
inline constexpr int KeyFocusTermField = 32;

// --- MultipleChoiceEditorWindow (4).
inline constexpr int ChoiceQuestionField = 33;
inline constexpr int ChoiceField = 34;
inline constexpr int ChoiceAddButton = 35;
inline constexpr int ChoiceList = 36;
inline constexpr int ChoiceDeleteLabel = 37;
inline constexpr int ChoicePositionLabel = 38;
inline constexpr int ChoiceCancelButton = 39;
inline constexpr int ChoiceDeleteQuestionButton = 40;
inline constexpr int ChoicePreviousButton = 41;
inline constexpr int ChoiceNextButton = 42;
inline constexpr int ChoiceFinishButton = 43;
inline constexpr int ChoiceUpButton = 44;
inline constexpr int ChoiceDownButton = 45;
inline constexpr int KeyFocusChoiceQuestionField = 46;
inline constexpr int KeyFocusChoiceField = 47;

// --- TrueFalseEditorWindow (5).
inline constexpr int TrueFalseStatementField = 48;
inline constexpr int TrueFalseCancelButton = 49;
inline constexpr int TrueFalseFinishButton = 50;
inline constexpr int TrueFalseAddButton = 51;
inline constexpr int TrueFalseList = 52;
inline constexpr int TrueFalseDeleteLabel = 53;
inline constexpr int TrueFalseUpButton = 54;
inline constexpr int TrueFalseDownButton = 55;
inline constexpr int KeyFocusStatementField = 56;

// --- EqualsEditorWindow (6).
inline constexpr int EqualsExpression1Field = 57;
inline constexpr int EqualsExpression2Field = 58;
inline constexpr int EqualsValue1Field = 59;
inline constexpr int EqualsSignLabel = 60;
inline constexpr int EqualsValue2Field = 61;
inline constexpr int EqualsCancelButton = 62;
inline constexpr int EqualsFinishButton = 63;
// The run skips 64 here because EqualsSignFont, declared after the shortcuts, already holds it, so
// a font number shares the sequence with the controls.
inline constexpr int EqualsAddButton = 65;
inline constexpr int EqualsList = 66;
inline constexpr int EqualsDeleteLabel = 67;
inline constexpr int EqualsUpButton = 68;
inline constexpr int EqualsDownButton = 69;
inline constexpr int KeyFocusExpression1Field = 70;
inline constexpr int KeyFocusExpression2Field = 71;
inline constexpr int KeyFocusValue1Field = 72;
inline constexpr int KeyFocusValue2Field = 73;
// The font of the "=" between the two values.
inline constexpr int EqualsSignFont = 64;

// --- QuestionAnswerEditorWindow (7).
inline constexpr int QaQuestionField = 74;
inline constexpr int QaAnswerField = 75;
inline constexpr int QaList = 76;
inline constexpr int QaAddButton = 77;
inline constexpr int QaDeleteLabel = 78;
inline constexpr int QaCancelButton = 79;
inline constexpr int QaFinishButton = 80;
inline constexpr int QaUpButton = 81;
inline constexpr int QaDownButton = 82;
inline constexpr int KeyFocusQaQuestionField = 83;
inline constexpr int KeyFocusQaAnswerField = 84;

// --- CardsEditorWindow (8).
inline constexpr int CardBackField = 85;
inline constexpr int CardFrontField = 86;
inline constexpr int CardAddButton = 87;
inline constexpr int CardCancelButton = 88;
inline constexpr int CardFinishButton = 89;
inline constexpr int CardDeleteButton = 90;
inline constexpr int CardList = 91;
inline constexpr int CardTotalLabel = 92;
inline constexpr int CardUpButton = 94;
inline constexpr int CardDownButton = 95;
inline constexpr int KeyFocusCardFrontField = 96;
inline constexpr int KeyFocusCardBackField = 97;

// --- MatchingEditorWindow (9).
inline constexpr int MatchLettersOption = 98;
inline constexpr int MatchNumbersOption = 99;
inline constexpr int MatchChoiceAddButton = 100;
inline constexpr int MatchCancelButton = 101;
inline constexpr int MatchAddButton = 102;
inline constexpr int MatchFinishButton = 103;
// The matching window's two Key numbers sit in the middle of its control numbers rather than at
// the end, and they follow the same no-repeat rule as the KeyFocus ones.
inline constexpr int KeyDeleteMatchItem = 104;
inline constexpr int KeyAddMatchItem = 105;
inline constexpr int MatchChoiceCombo = 106;
inline constexpr int MatchChoiceField = 107;
inline constexpr int MatchField = 108;
inline constexpr int MatchList = 109;
inline constexpr int MatchChoiceList = 110;
inline constexpr int MatchChoiceUpButton = 111;
inline constexpr int MatchChoiceDownButton = 112;
inline constexpr int MatchUpButton = 113;
inline constexpr int MatchDownButton = 114;
inline constexpr int KeyFocusMatchChoiceField = 115;
inline constexpr int KeyFocusMatchField = 116;

// --- FillInBlankEditorWindow (10).
inline constexpr int BlankAddButton = 117;
// InsertBlankMark puts a blank into this field. It first checks ControlExists on this number,
// because a mixed editor keeps Ctrl+B bound while it shows a pane that has no sentence field.
inline constexpr int SentenceField = 118;
inline constexpr int SentenceAddButton = 119;
inline constexpr int SentenceList = 120;
inline constexpr int SentenceDeleteLabel = 121;
inline constexpr int BlankCancelButton = 122;
inline constexpr int BlankFinishButton = 123;
inline constexpr int SentenceUpButton = 124;
inline constexpr int SentenceDownButton = 125;
inline constexpr int KeyFocusSentenceField = 126;

// --- ListEditorWindow (11).
inline constexpr int ListItemAddButton = 127;
inline constexpr int ListCancelButton = 128;
inline constexpr int ListFinishButton = 129;
inline constexpr int ListLettersOption = 130;
inline constexpr int ListNumbersOption = 131;
inline constexpr int ListDeleteLabel = 132;
inline constexpr int ListItemField = 133;
inline constexpr int ListItemList = 134;
inline constexpr int ListUpButton = 135;
inline constexpr int ListDownButton = 136;
inline constexpr int KeyFocusListItemField = 137;

// --- AllTypesEditorWindow (12).
inline constexpr int MixedNumberingButton = 138;
// The Mixed and Test blocks run in parallel. Up to the task field, each counterpart is 17 higher
// (148 and 165). From the third separator on, it is 19 higher (149 and 168), with the two points
// controls of the test window sitting in between.
inline constexpr int MixedPositionLabel = 139;
inline constexpr int MixedTypeCombo = 140;
inline constexpr int MixedSeparator1Line = 141;
inline constexpr int MixedCancelButton = 142;
inline constexpr int MixedDeleteButton = 143;
inline constexpr int MixedPreviousButton = 144;
inline constexpr int MixedNextButton = 145;
inline constexpr int MixedFinishButton = 146;
inline constexpr int MixedSeparator2Line = 147;
inline constexpr int MixedTaskField = 148;
inline constexpr int MixedSeparator3Line = 149;
// The mixed editor shows a type's entry pane inside this container. The pane's controls keep their
// single-type numbers, such as SentenceField 118, rather than taking numbers from this block.
inline constexpr int MixedTypeContainer = 150;
// These four follow the order of EssayPane's first four parameters, which take the essay numbers
// of the window the pane is in. That is why each mixed window has its own set: 151 to 154 here and
// 170 to 173 in the test window.
inline constexpr int EssayWordAddButton = 151;
inline constexpr int EssayWordField = 152;
inline constexpr int EssayWordList = 153;
inline constexpr int EssayDeleteLabel = 154;

// --- TestEditorWindow (13).
inline constexpr int TestNumberingButton = 155;
inline constexpr int TestEditorPositionLabel = 156;
inline constexpr int TestTypeCombo = 157;
inline constexpr int TestSeparator1Line = 158;
inline constexpr int TestCancelButton = 159;
inline constexpr int TestDeleteButton = 160;
inline constexpr int TestEditorPreviousButton = 161;
inline constexpr int TestNextButton = 162;
inline constexpr int TestFinishButton = 163;
inline constexpr int TestSeparator2Line = 164;
inline constexpr int TestTaskField = 165;
inline constexpr int TestEditorPointsCaptionLabel = 166;
inline constexpr int TestEditorPointsField = 167;
inline constexpr int TestSeparator3Line = 168;
inline constexpr int TestTypeContainer = 169;
inline constexpr int TestEssayWordAddButton = 170;
inline constexpr int TestEssayWordField = 171;
inline constexpr int TestEssayWordList = 172;
inline constexpr int TestEssayDeleteLabel = 173;

// --- TaskWindow (18).
inline constexpr int TaskDescriptionField = 186;
inline constexpr int TaskSkipButton = 187;
inline constexpr int TaskContinueButton = 188;

// --- EditorMenu, the menu bar of every editor window.
inline constexpr int EditorMenu = 385;
// The menu entries have one number each for all editor windows. RegisterEditorMenu binds each
// number to its handler per window, so the same value serves every editor.
inline constexpr int MenuUploadImage = 386;
inline constexpr int MenuChangeImage = 387;
inline constexpr int MenuRemoveImage = 388;
inline constexpr int MenuViewImage = 389;
// RegisterEditorMenu binds this entry to SaveDraft unless the caller passes its own save function.
inline constexpr int MenuSaveStudy = 390;

}  // namespace editor
