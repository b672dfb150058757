// The answer status window (window 30): right after a question was answered,
// the verdict, the answer given, the correct answer when it was wrong, the
// run's counts of right and wrong answers and the question's position. It
// opens over the study window, which takes no input until it closes.
//
// It takes values only: the caller judges the answer its controls hold
// (JudgeShownAnswer), passes the counts so far and gets the new counts back.
//
//   feedback::AnswerStatusRequest request;
//   request.judged = feedback::JudgeShownAnswer(run, position, snapshot, ui::Text(ui::TextTrue));
//   request.position = position;
//   request.questionCount = run.Count();
//   request.counts = {gRun.correctCount, gRun.incorrectCount};
//   const feedback::RunCounts counts = feedback::ShowAnswerStatus(request);
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/window_numbers.h"
#include "quiz/answer_judging.h"
#include "quiz/positions.h"

namespace feedback {

// Controls of window 30. The correct-answer pane (339 to 341) exists only for
// a wrong answer and for item lists; the verdict (334) and the given answer's
// text (338) only for a question with one answer.
inline constexpr int VerdictLabel = 334;
inline constexpr int MoveHandleImage = 335;
inline constexpr int GivenAnswerArea = 336;
inline constexpr int GivenAnswerCaptionLabel = 337;
inline constexpr int GivenAnswerLabel = 338;
inline constexpr int CorrectAnswerArea = 339;
inline constexpr int CorrectAnswerCaptionLabel = 340;
inline constexpr int CorrectAnswerLabel = 341;
inline constexpr int WrongCountLabel = 342;
inline constexpr int WrongMarkImage = 343;
inline constexpr int RightCountLabel = 344;
inline constexpr int RightMarkImage = 345;
inline constexpr int StatusPositionLabel = 346;
inline constexpr int StatusCloseImage = 347;  // also Return

// Answers judged right and wrong since the run started.
struct RunCounts {
    int right = 0;
    int wrong = 0;
    friend bool operator==(const RunCounts&, const RunCounts&) = default;
};

// The item rows of a one-page section, each judged by itself.
struct JudgedItems {
    quiz::QuestionKind kind = quiz::QuestionKind::Matching;  // the section's kind
    std::vector<quiz::ItemJudgement> rows;                   // [i - 1]: item row i
};

// What was judged: one answer, or the item rows of a page; neither for a
// question that is not judged ("Essay", a section without a type).
struct JudgedAnswer {
    std::optional<quiz::AnswerJudgement> single;
    std::optional<JudgedItems> items;
    bool Judged() const { return single.has_value() || items.has_value(); }
};

// Judges the question shown at `position` of the run (for a page of a
// one-page section, the page's items; `position` may be any of its
// positions) as `snapshot` holds the study window's answer controls.
// `trueWord` is the current language's "True".
JudgedAnswer JudgeShownAnswer(const quiz::RunPositions& run, int position, const quiz::AnswerSnapshot& snapshot,
                              const std::string& trueWord);

struct AnswerStatusRequest {
    JudgedAnswer judged;
    int position = 0;  // shown as "position/questionCount"
    int questionCount = 0;
    RunCounts counts;              // before this answer
    int owner = app::StudyWindow;  // disabled while the window is open; -1 for none
};

// The counts after this answer: each answer (each item row of a page) adds one
// to right or wrong. Opens the window and returns once the user has closed it
// (the close picture or Return); the owner is enabled again by then. Nothing
// judged: no window, the counts unchanged.
RunCounts ShowAnswerStatus(const AnswerStatusRequest& request);

// The numbers of item row i's mark and line on a page of N items of a section
// of `kind`; they lie above the study window's own item controls of the page.
int ItemMarkImageNumber(quiz::QuestionKind kind, int i, int n);
int ItemStatusLabelNumber(quiz::QuestionKind kind, int i, int n);

// The window while it is open, one event at a time (ShowAnswerStatus runs it
// to the end). Making it opens and lays out the window; destroying it closes
// the window and gives the owner back its input.
class AnswerStatusSession {
public:
    explicit AnswerStatusSession(const AnswerStatusRequest& request);
    ~AnswerStatusSession();
    AnswerStatusSession(const AnswerStatusSession&) = delete;
    AnswerStatusSession& operator=(const AnswerStatusSession&) = delete;

    bool IsOpen() const;  // false when nothing was judged, and once closed
    RunCounts Counts() const { return counts_; }
    bool Moving() const;  // following the mouse after a click on the handle

    // Waits for one event and acts on it; false once the window has closed.
    bool Pass();
    void Run();

private:
    class Loop;
    RunCounts counts_;
    std::unique_ptr<Loop> loop_;
};

// The window's one-pixel black border, drawn on the window's own surface.
void DrawStatusBorder(int height);

}  // namespace feedback
