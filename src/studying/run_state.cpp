#include "studying/run_state.h"

#include "text/random_order.h"

namespace studying {

RunState gRun;

bool StudyOption(int column) { return StudyTable.Number(StudyOptions::row, column) == 1; }

void ResetRunState() { gRun = RunState{}; }

StudyType RunStudyType() { return StudyTypeFromName(gRun.studyType).value_or(StudyType::MultipleChoice); }

const quiz::RunPositions& RunPositionsOfRun()
{
    if (!gRun.positions) SetRunOrder(gRun.questionOrder);
    return *gRun.positions;
}

void SetRunOrder(const std::string& order)
{
    gRun.questionOrder = order;
    gRun.positions =
            std::make_unique<quiz::RunPositions>(StudyTable, RunStudyType(), OrderNumbers(order, gRun.questionCount));
}

void ForgetRunOrder() { gRun.positions.reset(); }

}  // namespace studying
