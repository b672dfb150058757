/*
 * Checks the mapping between study types, section question types and the shared question kinds:
 * every code of each enum goes through KindOf and back unchanged, and kinds found on one side
 * only, such as Essay and None for studies or Cards, AllTypes and Test for sections, map to
 * nothing on the other side.
 */
#include "quiz/question_kind.h"

#include <gtest/gtest.h>

namespace {

using quiz::QuestionKind;

TEST(QuestionKind, EveryStudyTypeAndSectionTypeMapsToAKindAndBack)
{
    for (int code = 0; code < StudyTypeCount; ++code) {
        const auto type = static_cast<StudyType>(code);
        EXPECT_EQ(quiz::StudyTypeOf(quiz::KindOf(type)), type) << StudyTypeName(type);
    }
    for (int code = 0; code < QuestionTypeCount; ++code) {
        const auto type = static_cast<QuestionType>(code);
        EXPECT_EQ(quiz::QuestionTypeOf(quiz::KindOf(type)), type) << code;
    }
}

TEST(QuestionKind, KindsOnlyOneSideHasMapNowhereOnTheOther)
{
    EXPECT_EQ(quiz::StudyTypeOf(QuestionKind::Essay), std::nullopt);
    EXPECT_EQ(quiz::StudyTypeOf(QuestionKind::None), std::nullopt);
    EXPECT_EQ(quiz::QuestionTypeOf(QuestionKind::Cards), std::nullopt);
    EXPECT_EQ(quiz::QuestionTypeOf(QuestionKind::AllTypes), std::nullopt);
    EXPECT_EQ(quiz::QuestionTypeOf(QuestionKind::Test), std::nullopt);
    // The list sections are the list study types' kinds.
    EXPECT_EQ(quiz::KindOf(QuestionType::ListKnowOrder), QuestionKind::ListOrder);
    EXPECT_EQ(quiz::KindOf(StudyType::ListOrder), QuestionKind::ListOrder);
}

}  // namespace
