// The program: every module puts its handlers and hooks into the shell's
// tables, lowest module first, and then the shell starts up.
#include "app/handlers.h"
#include "app/startup.h"
#include "results/score_window.h"
#include "studying/handlers.h"
#include "editor/editor_handlers.h"
#include "studying/run_hooks.h"
#include "studying/settings_window.h"
#include "text/random_order.h"
#include "ui/filesystem.h"

int main(int argc, char** argv)
{
    // Taken before start-up moves to the program's folder, so a relative path
    // on the command line still means what the user typed.
    const std::string startFolder = ui::CurrentDirectory();
    app::RegisterAppHandlers();
    studying::RegisterStudyingHandlers();
    studying::RegisterSettingsHandlers();
    editor::RegisterEditorHandlers();
    // The end of a finished run shows its score over no other window (the
    // main window is hidden then); the answers are those of the open study.
    studying::gShowScoreWindow = [](const studying::ScoreRun& run) {
        results::ShowScoreWindow({StudyTable, run.studyName, run.studyType,
                                  OrderNumbers(run.questionOrder, run.questionCount),
                                  StudyTable.Number(StudyOptions::row, StudyOptions::answersSavedAt), -1});
    };
    return app::RunProgram(argc, argv, startFolder);
}
