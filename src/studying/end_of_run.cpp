/*
 * Ends a run and frees what it held. A finished run is counted in timesStudied. For kinds that
 * store answers it also gets the answersSavedAt stamp, when answers are saved, and the score, when
 * it is shown. The main window then takes the screen back, and the page and fonts are freed before
 * the study is saved. Only after the save are the run order and the study freed.
 */
#include "studying/end_of_run.h"

#include "app/image_viewer.h"
#include "app/main_window.h"
#include "app/study_io.h"
#include "app/study_list.h"
#include "app/study_messages.h"
#include "quiz/question_kinds.h"
#include "studyfile/open_study.h"
#include "studyfile/study_lock.h"
#include "studying/language_texts.h"
#include "studying/question_display.h"
#include "studying/run_hooks.h"
#include "studying/run_state.h"
#include "studying/study_window.h"
#include "ui/language.h"
#include "ui/requesters.h"
#include "ui/windows.h"

namespace studying {

namespace {

// Gathers the score from the run's answers as read against StudyTable, along with the
// answersSavedAt cell, which EndRun sets just before it calls this.
ScoreRun ScoreRunOfRun()
{
    return {.answers = quiz::AnsweredByRun(StudyTable, gRun.runAnswers),
            .studyName = gRun.studyName,
            .studyType = gRun.studyType,
            .order = gRun.questionOrder,
            .answersSavedAt = StudyTable.Number(StudyOptions::row, StudyOptions::answersSavedAt)};
}

}  // namespace

void EndRun(RunEnd entry)
{
    app::CloseImageViewer();
    bool save = false;
    // Only a run that finished counts and is saved; a cancelled run or a refused second run leaves
    // the study file as it was.
    if (entry == RunEnd::FinishedOrCancelled && gRun.runFinished) {
        // An empty timesStudied cell reads as 0, so the first finished run stores 1.
        StudyTable.SetNumber(StudyHeader::row, StudyHeader::timesStudied,
                             StudyTable.Number(StudyHeader::row, StudyHeader::timesStudied) + 1);
        // A study that stores no answers (cards) only counts the run.
        if (quiz::Kind(RunKind(gRun)).encoding != quiz::AnswerEncoding::NotStored) {
            if (gRun.options.saveLatestAnswers)
                StudyTable.SetNumber(StudyOptions::row, StudyOptions::answersSavedAt, CurrentMinutes());
            // The score window is shown only when the gShowScoreWindow hook is set.
            if (gRun.options.showScore && gShowScoreWindow != nullptr) gShowScoreWindow(ScoreRunOfRun());
        }
        save = true;
    }
    if (entry == RunEnd::RefusedSecondRun)
        ui::AskMessage(ui::Text(Txt::AccessDenied), ui::Text(Txt::TakenBefore), ui::MessageButtons::Ok);
    // The study window, or the score window that took its place, stays on
    // the screen until the main window has taken it back.
    ui::ReplaceWindow(app::StudyWindow, app::MainWindow);
    // Closes the study window if it is still open after the main window has taken the screen back.
    if (ui::WindowExists(app::StudyWindow)) ui::CloseWindow(app::StudyWindow);
    ForgetPage();
    FreeStudyFonts();
    // The save runs before FreeStudy releases the study; when it fails, a message names the study
    // and the run still ends.
    if (save && !app::SaveStudy(gRun.studyName, SaveAs::Study, app::Progress::Shown, app::MainWindow))
        app::ShowStudyNotSaved(gRun.studyName);
    ForgetRunOrder();
    FreeStudy();
    app::RefreshStudyList();
}

}  // namespace studying
