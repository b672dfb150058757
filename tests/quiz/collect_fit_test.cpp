// Which targets take each kind of question when it is collected.
#include "quiz/collect_fit.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using quiz::QuestionKind;
using K = QuestionKind;
using T = StudyType;

TEST(CollectFit, EachKindFitsExactlyItsTargets)
{
    // The targets that most kinds share; `with` adds a kind's own targets to them.
    const std::set<T> general = {T::AllTypes, T::Test, T::Cards, T::QuestionAnswer, T::Equals, T::Matching};
    const auto with = [&](std::initializer_list<T> more) {
        std::set<T> s = general;
        s.insert(more);
        return s;
    };
    struct Case {
        QuestionKind kind;
        std::set<T> targets;
    };
    const Case cases[] = {
            {K::MultipleChoice, with({T::MultipleChoice})},
            {K::Equals, general},
            // A statement fits a choice question, a choice question never a statement.
            {K::TrueFalse, with({T::MultipleChoice, T::TrueFalse})},
            {K::QuestionAnswer, general},
            {K::Cards, {T::Cards, T::QuestionAnswer, T::Equals, T::Matching}},
            {K::Matching, general},
            {K::FillInTheBlank, with({T::FillInTheBlank})},
            {K::ListOrder, with({T::ListOrder, T::ListWords})},
            {K::ListWords, with({T::ListOrder, T::ListWords})},
            {K::KnowDefinition, with({T::KnowDefinition, T::KnowTerm})},
            {K::KnowTerm, with({T::KnowDefinition, T::KnowTerm})},
            {K::Essay, {T::AllTypes, T::Test}},
            {K::AllTypes, {}},
            {K::Test, {}},
            {K::None, {}},
    };
    for (const Case& c : cases) {
        // Every study type code is tried against every kind, so each set must list exactly the
        // targets that take the kind: a target accepting too much fails as surely as one refusing.
        for (int code = 0; code < StudyTypeCount; ++code) {
            const auto target = static_cast<T>(code);
            EXPECT_EQ(quiz::CollectTargetTakes(target, c.kind), c.targets.count(target) == 1)
                    << "kind " << static_cast<int>(c.kind) << " target " << StudyTypeName(target);
        }
    }
    // A kind code past the enum's values is taken by no target.
    EXPECT_FALSE(quiz::CollectTargetTakes(T::AllTypes, static_cast<QuestionKind>(99)));
}

}  // namespace
