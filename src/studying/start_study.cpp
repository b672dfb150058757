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

// The options that come before the study window, in turn.
void ApplyOptions()
{
    if (StudyOption(StudyOptions::askStudentName))
        StudyTable.SetText(StudyOptions::row, StudyOptions::studentName, AskStudentName(gRun.studyName));
    if (StudyOption(StudyOptions::showDescription) && StudyOption(StudyOptions::hasDescription))
        app::ShowDescriptionWindow(gRun.studyName,
                                   std::string{StudyTable.Text(StudyOptions::row, StudyOptions::description)},
                                   app::MainWindow);
    gRun.loadSavedAnswers = 0;
    if (StudyOption(StudyOptions::saveLatestAnswers))
        gRun.loadSavedAnswers = ui::AskMessage(ui::Text(Txt::LoadAnswersTitle), ui::Text(Txt::LoadAnswers),
                                               ui::MessageButtons::YesNo) == ui::MessageYes
                                        ? 1
                                        : 0;
    if (StudyOption(StudyOptions::showTips)) ShowTips();
    if (StudyOption(StudyOptions::clearClipboard)) ui::ClearClipboard();
}

// The run's values that come from the loaded study. The type is the loaded
// study's own, never the list's: the list may have changed while the options
// were shown. The run's record of answers starts with the saved ones when
// they were loaded or are final (the study may not go back to them).
void SetRunValues()
{
    gRun.studyType = std::string{StudyTable.Text(StudyHeader::row, StudyHeader::studyType)};
    gRun.currentQuestion = 1;
    gRun.showingBack = 0;
    gRun.questionCount = static_cast<int>(std::min<std::int64_t>(quiz::RunQuestionCount(StudyTable), 0x7fffffff));
    gRun.runAnswers =
            quiz::RunAnswers::AtStart(StudyTable, gRun.loadSavedAnswers == 1, StudyOption(StudyOptions::cantGoBack));
}

}  // namespace

void OpenStudyWindow()
{
    SetRunValues();
    BuildStudyWindow(gRun.studyName, OptionsOfOpenStudy(quiz::KindOf(RunStudyType()), gRun.questionCount));
    SetRunOrder(quiz::BuildQuestionOrder(StudyTable, StudyOption(StudyOptions::shuffleQuestions), ProgramRandom));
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
    if (StudyOption(StudyOptions::onlyOnce) && StudyTable.Number(StudyHeader::row, StudyHeader::timesStudied) != 0) {
        EndRun(RunEnd::RefusedSecondRun);
        return;
    }
    ApplyOptions();

    {
        const ui::BusyCursor busy;
        OpenStudyWindow();
    }
    const quiz::QuestionKind kind = quiz::KindOf(RunStudyType());

    // A study that forbids going back starts at its first question the run
    // does not count as answered; a study that keeps no answers (cards) has
    // none to look at.
    if (StudyOption(StudyOptions::cantGoBack) && quiz::Kind(kind).encoding != quiz::AnswerEncoding::NotStored) {
        const std::optional<int> first = quiz::FirstUnanswered(RunPositionsOfRun(), gRun.runAnswers);
        if (!first) {
            ui::AskMessage(ui::Text(ui::TextFinish), ui::Text(Txt::AllAnswered), ui::MessageButtons::Ok);
            gRun.runFinished = 1;
            // The end of a run shows the main window again, after the score.
            ui::HideWindow(app::MainWindow);
            EndRun(RunEnd::FinishedOrCancelled);
            return;
        }
        gRun.currentQuestion = *first;
    }
    gRun.runFinished = 0;
    {
        const ui::BusyCursor busy;
        DrawQuestion();
        // The main window stays on the screen until the study window, its
        // first page drawn, takes its place.
        ui::ShowWindow(app::StudyWindow);
        ui::HideWindow(app::MainWindow);
    }
    RunStudyLoop();
    EndRun(RunEnd::FinishedOrCancelled);
}

}  // namespace studying
