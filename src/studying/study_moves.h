// The commands of the study window that leave the question on display:
// Previous, Next and Go store the answer, let it be judged and draw the page
// they lead to; Back/Front turns a card; and the go-to field's keys.
#pragma once

namespace studying {

// The answer of the page on display is judged when the study shows whether
// each answer is correct (the answer status window). Previous, Next, Go and
// Finish call it.
void JudgeAnswerLeft();

// Previous (PreviousButton, Ctrl+Left): from position p > 1 to p - 1, or with
// "Can't go back" to the nearest unanswered question before it.
void MovePrevious();

// Next (NextButton, Ctrl+Right), when a page follows: to the next page, or
// with "Can't go back" to the first unanswered question after p.
void MoveNext();

// Go (Return while the go-to field has the focus): to the position typed into
// it; with "Can't go back" and nothing left to answer, the run is finished.
void GoToTypedQuestion();

// Back/Front (FlipButton, F): turns the card over; stores and judges nothing.
void FlipCard();

// Ctrl+G: Return goes to the typed question, and the go-to field takes the focus.
void FocusGotoField();

// The go-to field's focus: gained, Return goes to the typed question; lost,
// Return is free again and the field shows the position on display.
void GotoFieldEvent();

}  // namespace studying
