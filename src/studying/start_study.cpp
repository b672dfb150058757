#include "studying/start_study.h"

#include "app/description_window.h"
#include "app/list_rows.h"
#include "app/study_access_window.h"
#include "app/study_io.h"
#include "app/study_messages.h"
#include "quiz/question_kinds.h"
#include "quiz/question_order.h"
#include "quiz/unanswered.h"
#include "studyfile/study_lock.h"
#include "studying/answer_store.h"
#include "studying/end_of_run.h"
#include "studying/language_texts.h"
#include "studying/option_windows.h"
#include "studying/question_display.h"
#include "studying/run_state.h"
#include "studying/study_loop.h"
#include "studying/study_window.h"
#include "text/random_order.h"
#include "ui/desktop.h"
#include "ui/language.h"
#include "ui/language_texts.h"
#include "ui/requesters.h"
#include "ui/windows.h"

namespace studying {

namespace {

// The options that come before the study window, in turn; returns whether
// the user asked for the study's saved answers.
bool ApplyOptions(const RunOptions& options, const std::string& studyName)
{
    if (options.askStudentName)
        StudyTable.SetText(StudyOptions::row, StudyOptions::studentName, AskStudentName(studyName));
    if (options.showDescription)
        app::ShowDescriptionWindow(
                studyName, std::string{StudyTable.Text(StudyOptions::row, StudyOptions::description)}, app::MainWindow);
    bool loadSavedAnswers = false;
    if (options.saveLatestAnswers)
        loadSavedAnswers = ui::AskMessage(ui::Text(Txt::LoadAnswersTitle), ui::Text(Txt::LoadAnswers),
                                          ui::MessageButtons::YesNo) == ui::MessageYes;
    if (options.showTips) ShowTips();
    if (options.clearClipboard) ui::ClearClipboard();
    return loadSavedAnswers;
}

}  // namespace

void OpenStudyWindow()
{
    // The type is the loaded study's own, never the list's: the list may have
    // changed while the options were shown.
    gRun = MakeRun(StudyTable, gRun.studyName, gRun.loadSavedAnswers, ProgramRandom);
    KeepRunAnswersInStudy();
    // The new window shows no page until the run draws its first.
    ForgetPage();
    BuildStudyWindow();
}

void StartStudy()
{
    ResetRunState();
    const std::vector<std::string> selected = app::SelectedStudyNames();
    if (selected.empty()) {
        EndRun(RunEnd::NothingToTake);
        return;
    }
    gRun.studyName = selected.front();
    if (app::CheckStudyLock(gRun.studyName) == 0) {
        EndRun(RunEnd::NothingToTake);
        return;
    }
    if (!app::LoadStudy(StudyFilePath(gRun.studyName), app::Progress::Shown, app::MainWindow)) {
        // Nothing was loaded, so nothing is saved over the file at the end.
        app::ShowUnableToLoad(gRun.studyName);
        EndRun(RunEnd::NothingToTake);
        return;
    }
    // The options before the window are read from the study as loaded; the
    // run reads its own once its window opens.
    const RunOptions options = RunOptionsOf(StudyTable);
    if (options.onlyOnce && StudyTable.Number(StudyHeader::row, StudyHeader::timesStudied) != 0) {
        EndRun(RunEnd::RefusedSecondRun);
        return;
    }
    gRun.loadSavedAnswers = ApplyOptions(options, gRun.studyName);

    {
        const ui::BusyCursor busy;
        OpenStudyWindow();
    }
    // A study that forbids going back starts at its first question the run
    // does not count as answered; a study that keeps no answers (cards) has
    // none to look at.
    if (gRun.options.cantGoBack && quiz::Kind(RunKind(gRun)).encoding != quiz::AnswerEncoding::NotStored) {
        const std::optional<int> first = quiz::FirstUnanswered(RunPositionsOfRun(), gRun.runAnswers);
        if (!first) {
            ui::AskMessage(ui::Text(ui::TextFinish), ui::Text(Txt::AllAnswered), ui::MessageButtons::Ok);
            gRun.runFinished = true;
            // The score, when the study shows one, takes the main window's
            // place until the end of the run shows the main window again.
            EndRun(RunEnd::FinishedOrCancelled);
            return;
        }
        gRun.currentQuestion = *first;
    }
    gRun.runFinished = false;
    {
        const ui::BusyCursor busy;
        DrawQuestion();
        // The main window stays on the screen until the study window, its
        // first page drawn, has taken its place.
        ui::ReplaceWindow(app::MainWindow, app::StudyWindow);
    }
    RunStudyLoop();
    EndRun(RunEnd::FinishedOrCancelled);
}

}  // namespace studying
