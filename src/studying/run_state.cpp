/*
 * Builds the run of a study and answers questions about it. MakeRun fills a RunState in one pass:
 * it reads the study's type and options, clamps its question count, and builds its starting
 * answers, its question order and the positions over that order. The single gRun holds the run
 * being taken. Its positions can be dropped with ForgetRunOrder and are rebuilt over StudyTable on
 * the next RunPositionsOfRun, or at once by SetRunOrder. The predicates combine options with the
 * card layout, which switches hint and saved answers off and always allows leaving.
 */
#include "studying/run_state.h"

#include "quiz/page_kinds.h"
#include "quiz/positions.h"
#include "quiz/question_order.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace studying {

RunState gRun;

namespace {

// An option is on only when its cell reads as the number 1; any other number, text or empty cell
// leaves it off.
bool Option(const TextTable& study, int column) { return study.Number(StudyOptions::row, column) == 1; }

}  // namespace

RunOptions RunOptionsOf(const TextTable& study)
{
    namespace O = StudyOptions;
    const auto on = [&study](int column) { return Option(study, column); };
    // The description is shown only when both the showDescription cell and the hasDescription cell
    // are on.
    return {.onlyOnce = on(O::onlyOnce),
            .askStudentName = on(O::askStudentName),
            .showDescription = on(O::showDescription) && on(O::hasDescription),
            .showTips = on(O::showTips),
            .clearClipboard = on(O::clearClipboard),
            .shuffleQuestions = on(O::shuffleQuestions),
            .ableToQuit = on(O::ableToQuit),
            .cantGoBack = on(O::cantGoBack),
            .saveLatestAnswers = on(O::saveLatestAnswers),
            .ableToShowAnswer = on(O::ableToShowAnswer),
            .showCorrectAfterAnswer = on(O::showCorrectAfterAnswer),
            .showUnanswered = on(O::showUnanswered),
            .showScore = on(O::showScore)};
}

RunState MakeRun(const TextTable& study, std::string studyName, bool loadSavedAnswers, const RandomSource& random)
{
    RunState run;
    run.studyName = std::move(studyName);
    run.loadSavedAnswers = loadSavedAnswers;
    // A type cell that names no known type falls back to MultipleChoice.
    run.studyType =
            StudyTypeFromName(study.Text(StudyHeader::row, StudyHeader::studyType)).value_or(StudyType::MultipleChoice);
    run.options = RunOptionsOf(study);
    // The count is capped at the largest int, so a count above 2147483647 becomes 2147483647
    // rather than wrapping.
    run.questionCount = static_cast<int>(std::min<std::int64_t>(quiz::RunQuestionCount(study), 0x7fffffff));
    run.runAnswers = quiz::RunAnswers::AtStart(study, loadSavedAnswers, run.options.cantGoBack);
    run.questionOrder = quiz::BuildQuestionOrder(study, run.options.shuffleQuestions, random);
    // The run has exactly its count of positions, a position the order lacks
    // holding no question.
    run.questionOrder.resize(static_cast<std::size_t>(run.questionCount) + 1, 0);
    // These positions look at `study` itself, whereas SetRunOrder and a rebuild in
    // RunPositionsOfRun look at StudyTable.
    run.positions = std::make_unique<quiz::RunPositions>(study, run.studyType, run.questionOrder);
    return run;
}

// Assigning a default RunState also frees the positions held by the old unique_ptr.
void ResetRunState() { gRun = RunState{}; }

quiz::QuestionKind RunKind(const RunState& run) { return quiz::KindOf(run.studyType); }

bool IsCardRun(const RunState& run) { return quiz::LayoutOf(RunKind(run)) == quiz::PageLayout::Card; }

// The card checks here and below override the study's options for card runs: saving and hint are
// switched off, and leaving is always allowed.
bool KeepsLatestAnswers(const RunState& run) { return run.options.saveLatestAnswers && !IsCardRun(run); }

bool OffersHint(const RunState& run) { return run.options.ableToShowAnswer && !IsCardRun(run); }

bool MayBeLeft(const RunState& run) { return run.options.ableToQuit || IsCardRun(run); }

const quiz::RunPositions& RunPositionsOfRun()
{
    // This rebuilds the positions after ForgetRunOrder, from a copy of the current order, since
    // SetRunOrder takes its order by value.
    if (!gRun.positions) SetRunOrder(gRun.questionOrder);
    return *gRun.positions;
}

void SetRunOrder(quiz::QuestionOrder order)
{
    // The order is cut or padded with 0 to the run's count plus the unused index 0. For example, a
    // count of 3 and an order of 5 entries leave 4 entries. A negative count is treated as 0.
    order.resize(static_cast<std::size_t>(std::max(gRun.questionCount, 0)) + 1, 0);
    gRun.questionOrder = std::move(order);
    // The new order must be moved into gRun first, because the positions are built over
    // gRun.questionOrder.
    gRun.positions = std::make_unique<quiz::RunPositions>(StudyTable, gRun.studyType, gRun.questionOrder);
}

// After this, the next RunPositionsOfRun rebuilds the positions.
void ForgetRunOrder() { gRun.positions.reset(); }

}  // namespace studying
