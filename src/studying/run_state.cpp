#include "studying/run_state.h"

#include "text/random_order.h"

#include <memory>

namespace studying {

std::string gStudyName;
std::string gStudyType;
int gQuestionCount = 0;
int gCurrentQuestion = 1;
std::string gQuestionOrder = " ";
int gRow = 0;
int gSectionCount = 0;
int gItemOffset = 0;
int gItemInSection = 0;
int gShowingBack = 0;
int gFinishRequested = 0;
int gLoadSavedAnswers = 0;
int gMatchChoiceCount = 0;
int gNumberingStyle = 0;
int gCorrectCount = 0;
int gIncorrectCount = 0;
int gRunFinished = 0;
quiz::RunAnswers gRunAnswers;

namespace {
std::unique_ptr<quiz::RunPositions> gPositions;
}  // namespace

bool StudyOption(int column) { return StudyTable.Number(StudyOptions::row, column) == 1; }

void ResetRunState()
{
    gStudyName.clear();
    gStudyType.clear();
    gQuestionCount = 0;
    gCurrentQuestion = 1;
    gQuestionOrder.assign(1, ' ');
    gRow = 0;
    gSectionCount = 0;
    gItemOffset = 0;
    gItemInSection = 0;
    gShowingBack = 0;
    gFinishRequested = 0;
    gLoadSavedAnswers = 0;
    gMatchChoiceCount = 0;
    gNumberingStyle = 0;
    gCorrectCount = 0;
    gIncorrectCount = 0;
    gRunFinished = 0;
    gRunAnswers.Clear();
    gPositions.reset();
}

StudyType RunStudyType() { return StudyTypeFromName(gStudyType).value_or(StudyType::MultipleChoice); }

const quiz::RunPositions& RunPositionsOfRun()
{
    if (!gPositions) SetRunOrder(gQuestionOrder);
    return *gPositions;
}

void SetRunOrder(const std::string& order)
{
    gQuestionOrder = order;
    gPositions = std::make_unique<quiz::RunPositions>(StudyTable, RunStudyType(), OrderNumbers(order, gQuestionCount));
}

void ForgetRunOrder() { gPositions.reset(); }

}  // namespace studying
