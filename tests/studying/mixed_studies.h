// Small "All types" and "Test" studies for the study window's tests, laid
// section by section, and a run of one opened in the study window as the
// start of a run opens it.
#pragma once

#include "../studyfile/mixed_study_tables.h"

#include "app/window_numbers.h"
#include "studyfile/open_study.h"
#include "studying/question_display.h"
#include "studying/run_state.h"
#include "studying/start_study.h"
#include "ui/windows.h"

#include <string>
#include <utility>
#include <vector>

namespace mixed_studies {

// One section of a study being laid: its type, its question count and its task.
struct SectionOutline {
    SectionOutline(std::string type_, int questionCount_, std::string task_, std::string points_ = {})
        : type(std::move(type_)), questionCount(questionCount_), task(std::move(task_)), points(std::move(points_))
    {}
    std::string type;
    int questionCount = 0;
    std::string task;
    std::string points;
};

// A study of `sections`, each of its items given a first text "<section> item <k>",
// its second text "answer <k>", and the matching, list and essay fields that
// its type reads. Fill in the blank sections are changed by the caller.
inline TextTable MixedTable(StudyType type, const std::vector<SectionOutline>& sections)
{
    TextTable t(static_cast<int>(sections.size()) + 2, SectionColumns);
    mixed_tables::PutHead(t, type, static_cast<int>(sections.size()), 0);
    for (size_t s = 0; s < sections.size(); ++s) {
        const SectionOutline& outline = sections[s];
        const int row = static_cast<int>(s) + 2;
        mixed_tables::PutSection(t, type, static_cast<int>(s) + 1, outline.type, outline.questionCount, outline.task, 0,
                                 0);
        t.SetText(row, Section::points, outline.points);
        t.SetText(row, Section::numberingStyle, "1");
        t.SetNumber(row, Section::matchChoiceCount, outline.questionCount);
        for (int k = 1; k <= outline.questionCount; ++k) {
            const std::string n = std::to_string(k);
            mixed_tables::Put(t, row, k, ItemRow::firstText, outline.type + " item " + n);
            mixed_tables::Put(t, row, k, ItemRow::secondText, "answer " + n);
            mixed_tables::Put(t, row, k, ItemRow::listItemText, "word " + n);
            mixed_tables::Put(t, row, k, ItemRow::matchLabel, n + ".");
            mixed_tables::Put(t, row, k, ItemRow::matchChoiceText, "choice " + n);
        }
    }
    return t;
}

// Opens a run of `table` in the study window at `position`, as the start of a
// run does, without the options that come before it.
inline void OpenMixedRun(TextTable table, int position = 1, int loadSavedAnswers = 0)
{
    studying::ResetRunState();
    InstallStudy(Study{std::move(table), {}});
    studying::gRun.studyName = "Mixed";
    studying::gRun.loadSavedAnswers = loadSavedAnswers;
    studying::OpenStudyWindow();
    studying::gRun.currentQuestion = position;
    studying::DrawQuestion();
    ui::ShowWindow(app::StudyWindow);
}

// A picture of w x h pixels under `slot`, held by the open study.
inline void GivePicture(int slot, int w, int h)
{
    ui::CreateImage(QuestionImageBase + slot, w, h, 32, ui::Rgba(10, 20, 30, 255));
    NoteOpenStudyPicture(slot);
}

}  // namespace mixed_studies
