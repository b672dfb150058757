// The two columns every module asks before it reads a study's rows: which
// study types hold sections and which of those carry points, in agreement
// with what the other columns of the table say of the same kinds.
#include "quiz/section_kinds.h"
#include "quiz/page_kinds.h"
#include "quiz/positions.h"
#include "quiz/question_kinds.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using quiz::QuestionKind;

TEST(SectionKinds, TheStudiesOfSectionsAreAllTypesAndTestAndOnlyTestHasPoints)
{
    std::set<std::string> sections;
    std::set<std::string> points;
    for (int code = 0; code < StudyTypeCount; ++code) {
        const auto type = static_cast<StudyType>(code);
        if (quiz::HoldsSections(type)) sections.insert(StudyTypeName(type));
        if (quiz::HasSectionPoints(type)) points.insert(StudyTypeName(type));
        EXPECT_EQ(quiz::HoldsSections(type), quiz::HoldsSections(quiz::KindOf(type)));
    }
    EXPECT_EQ(sections, (std::set<std::string>{"All types", "Test"}));
    EXPECT_EQ(points, (std::set<std::string>{"Test"}));
    // A section is never a study of sections itself.
    for (int code = 0; code < QuestionTypeCount; ++code) {
        const QuestionKind kind = quiz::KindOf(static_cast<QuestionType>(code));
        EXPECT_FALSE(quiz::HoldsSections(kind)) << QuestionTypeName(code);
        EXPECT_FALSE(quiz::HasSectionPoints(kind)) << QuestionTypeName(code);
    }
}

TEST(SectionKinds, EveryColumnThatDescribesSectionsAgreesWithHoldsSections)
{
    for (int code = 0; code < quiz::QuestionKindCount; ++code) {
        const auto kind = static_cast<QuestionKind>(code);
        const bool holds = quiz::HoldsSections(kind);
        const quiz::KindInfo& info = quiz::Kind(kind);
        EXPECT_EQ(info.content == quiz::EntryContent::Sections, holds) << code;
        EXPECT_EQ(info.count == quiz::CountRule::SectionEntries, holds) << code;
        EXPECT_EQ(info.pictures == quiz::PictureScope::PerSection, holds) << code;
        EXPECT_EQ(info.encoding == quiz::AnswerEncoding::PerSection, holds) << code;
        EXPECT_EQ(quiz::ValueOf(quiz::SpanRuleOfKind, kind) == quiz::SpanRule::SumOfSections, holds) << code;
        EXPECT_EQ(quiz::LayoutOf(kind) == quiz::PageLayout::Sections, holds) << code;
    }
}

}  // namespace
