/*
 * Carries out the study window's moves between questions. Previous, Next and Go first store the
 * answer on display and let the answer status judge it. They then ask quiz for a target position
 * under the "can't go back" rule and draw that position with a card's front showing. When there is
 * no target, the user is told that the range is all answered. Previous and Next then redraw the
 * same position, while Go marks the run to finish. Return is bound to the Go key only while the
 * go-to field has the focus.
 */
#include "studying/study_moves.h"

#include "app/window_numbers.h"
#include "quiz/moves.h"
#include "quiz/page_kinds.h"
#include "studying/answer_store.h"
#include "studying/language_texts.h"
#include "studying/question_display.h"
#include "studying/run_hooks.h"
#include "studying/run_state.h"
#include "studying/study_numbers.h"
#include "ui/control_text.h"
#include "ui/controls.h"
#include "ui/events.h"
#include "ui/language.h"
#include "ui/language_texts.h"
#include "ui/menus.h"
#include "ui/requesters.h"

#include <optional>
#include <string>

namespace studying {

namespace {

bool CantGoBack() { return gRun.options.cantGoBack; }

void TellFinish(const std::string& text) { ui::AskMessage(ui::Text(ui::TextFinish), text, ui::MessageButtons::Ok); }

// Stores the answer on display and lets it be judged, before the position changes.
void LeaveQuestion()
{
    StoreCurrentAnswer();
    JudgeAnswerLeft();
}

// A move's end: the front of a card, and the page at p drawn (which closes the
// viewer, releases the hint and sets the buttons).
void ShowPosition(int p)
{
    gRun.showingBack = false;
    gRun.currentQuestion = p;
    DrawQuestion();
}

void UnbindReturn() { ui::RemoveShortcut(app::StudyWindow, ui::KeyReturn); }

}  // namespace

void JudgeAnswerLeft()
{
    // This works only when the option is set and a status window hook is registered. The hook
    // returns the updated right and wrong counts, and these replace the run's own.
    if (!gRun.options.showCorrectAfterAnswer || gShowAnswerStatus == nullptr) return;
    const AnswerCounts counts = gShowAnswerStatus({.run = RunPositionsOfRun(),
                                                   .position = gRun.currentQuestion,
                                                   .questionCount = gRun.questionCount,
                                                   .snapshot = SnapshotOfPage(),
                                                   .counts = {gRun.correctCount, gRun.incorrectCount}});
    gRun.correctCount = counts.right;
    gRun.incorrectCount = counts.wrong;
}

void MovePrevious()
{
    const int p = gRun.currentQuestion;
    // Position 1 has nothing before it. Returning here also skips storing and judging the answer.
    if (p <= 1) return;
    LeaveQuestion();
    const std::optional<int> target = quiz::PreviousTarget(RunPositionsOfRun(), gRun.runAnswers, p, CantGoBack());
    // For example, with p = 5 and positions 1 to 4 all answered under "can't go back": the message
    // names 1 to 4, and ShowPosition(5) redraws the same page.
    if (!target) TellFinish(ui::Text(Txt::FromFirstTo) + std::to_string(p - 1) + ui::Text(Txt::AllBeenAnswered));
    ShowPosition(target.value_or(p));
}

void MoveNext()
{
    const int p = gRun.currentQuestion;
    // The next-page test comes before LeaveQuestion, so on the last page nothing is stored or
    // judged.
    if (!quiz::HasNextPage(RunPositionsOfRun(), p)) return;
    LeaveQuestion();
    // For example, with p = 3 of 10 and nothing left to answer after it, the message reads from 4
    // to 10.
    const std::optional<int> target = quiz::NextTarget(RunPositionsOfRun(), gRun.runAnswers, p, CantGoBack());
    // " to " is the same in every language.
    if (!target)
        TellFinish(ui::Text(Txt::From) + std::to_string(p + 1) + " to " + std::to_string(gRun.questionCount) +
                   ui::Text(Txt::AllBeenAnswered));
    ShowPosition(target.value_or(p));
}

void GoToTypedQuestion()
{
    // The Return shortcut can outlive the focus, so the move happens only while the go-to field
    // actually has it.
    if (ui::FocusedControlIn(app::StudyWindow) != GotoField) return;
    LeaveQuestion();
    const std::optional<int> target =
            quiz::GoTarget(RunPositionsOfRun(), gRun.runAnswers, ui::GetText(GotoField), CantGoBack());
    UnbindReturn();
    if (!target) {
        TellFinish(ui::Text(Txt::AllAnswered));
        // runFinished holds the outcome. finishRequested is what makes DecideFinish end the run
        // after this event.
        gRun.runFinished = true;
        gRun.finishRequested = true;
        return;
    }
    ShowPosition(*target);
}

void FlipCard()
{
    // No LeaveQuestion here: turning a card stores and judges nothing.
    gRun.showingBack = !gRun.showingBack;
    DrawQuestion();
}

void FocusGotoField()
{
    if (!quiz::HasGotoField(RunKind(gRun))) return;
    ui::AddShortcut(app::StudyWindow, ui::KeyReturn, KeyGotoQuestion);
    ui::SetFocus(GotoField);
    // The number shown is selected, so the number typed after Ctrl+G replaces it.
    ui::SetSelection(GotoField, 0, -1);
}

void GotoFieldEvent()
{
    const int detail = ui::EventDetail();
    if (detail == ui::FocusDetail) {
        ui::AddShortcut(app::StudyWindow, ui::KeyReturn, KeyGotoQuestion);
    } else if (detail == ui::FocusLostDetail) {
        UnbindReturn();
        // Losing the focus resets the field to the position on display, which drops a number that
        // was typed but never confirmed with Return.
        ui::SetText(GotoField, std::to_string(gRun.currentQuestion));
    }
}

}  // namespace studying
