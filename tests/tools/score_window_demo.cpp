// Opens the score window over a study file with the answers it holds, as the
// end of a run shows it, to look at it (and at the results document it
// saves) as a user would. With --document PATH it saves the results
// document to PATH instead of opening the window.
//
//   score-window-demo STUDY.qzm [--shuffle] [--size WIDTH HEIGHT] [--document PATH]
#include "app/builtin_pictures.h"
#include "app/window_numbers.h"
#include "quiz/positions.h"
#include "quiz/question_order.h"
#include "results/results_files.h"
#include "results/score_view.h"
#include "studyfile/study_file.h"
#include "text/random_order.h"
#include "ui/application.h"
#include "ui/random.h"
#include "ui/requesters.h"
#include "ui/windows.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: score-window-demo STUDY.qzm [--shuffle] [--size WIDTH HEIGHT] [--document PATH]\n");
        return 2;
    }
    const std::string path = argv[1];
    bool shuffle = false;
    std::string document;
    int width = 0;
    int height = 0;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--shuffle") shuffle = true;
        if (arg == "--document" && i + 1 < argc) document = argv[++i];
        if (arg == "--size" && i + 2 < argc) {
            width = std::stoi(argv[++i]);
            height = std::stoi(argv[++i]);
        }
    }
    if (!ui::StartApplication(argc, argv)) return 1;
    app::DecodeBuiltInPictures();
    StudyReadResult read = ReadStudy(path, StudyReadOptions{});
    if (!read.study) {
        std::fprintf(stderr, "not a study: %s\n", path.c_str());
        return 1;
    }
    const TextTable& table = read.study->table;
    const StudyType type = StudyTypeFromName(table.Text(StudyHeader::row, StudyHeader::studyType)).value();
    const int count = static_cast<int>(quiz::RunQuestionCount(table));
    quiz::QuestionOrder order =
            quiz::BuildQuestionOrder(table, shuffle, [](int maximum) { return static_cast<int>(ui::Random(maximum)); });
    order.resize(static_cast<std::size_t>(count) + 1, 0);
    std::string name = path.substr(path.find_last_of('/') + 1);
    name = name.substr(0, name.rfind('.'));

    if (!document.empty()) {
        ui::ScriptedRequesters requesters;
        requesters.AnswerSave(document).AnswerMessage(ui::MessageNo);
        ui::SetRequesters(&requesters);
        const std::vector<quiz::ResultBoxes> boxes(order.size());
        results::SaveResultsDocument({table, type, name, order, boxes, -1});
        ui::SetRequesters(nullptr);
    } else {
        const results::ScoreRequest request{
                table, name, type, order, table.Number(StudyOptions::row, StudyOptions::answersSavedAt), -1};
        results::ScoreView view(request);
        if (width > 0) ui::ResizeWindow(app::ScoreWindow, width, height);
        view.Run();
    }
    ui::ShutdownApplication();
    return 0;
}
