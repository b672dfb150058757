// The source question list's rows for a target and a choice of study, the
// studies the source combo offers, the rows a change of target keeps, and the
// search over the rows.
#include "collect/source_rows.h"
#include "collect/collect_codes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using collect::CollectModel;
using collect::CollectRecord;
using T = StudyType;

// A model laid out as the two readings leave it: studies of (name, code,
// question codes of a mixed study, or the count of a single one).
struct StudyOutline {
    std::string name;
    int code;
    std::vector<int> questionCodes;  // mixed studies
    int count = 0;                   // single-type studies
};

CollectModel Model(const std::vector<StudyOutline>& studies)
{
    CollectModel m;
    for (const StudyOutline& s : studies) {
        const bool mixed = collect::IsMixedCode(s.code);
        const int count = mixed ? static_cast<int>(s.questionCodes.size()) : s.count;
        collect::SourceStudy& study = m.studies.emplace_back();
        study.name = s.name;
        study.code = s.code;
        for (int q : s.questionCodes)
            study.questionCodes.push_back(static_cast<std::int8_t>(q));
        for (int q = 1; q <= count; ++q)
            study.texts.push_back({s.name + " q" + std::to_string(q), "a" + std::to_string(q)});
    }
    return m;
}

struct Shown {
    std::string name;
    std::string label;
    int question;
    friend bool operator==(const Shown&, const Shown&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Shown& s)
    {
        return os << s.name << "|" << s.label << "|" << s.question;
    }
};

std::vector<Shown> Shows(const std::vector<CollectRecord>& rows)
{
    std::vector<Shown> out;
    for (const CollectRecord& r : rows)
        out.push_back({r.name, r.label, r.question});
    return out;
}

// "Mixed" starts with an Equals question (10, the code of a "Test" study as
// well), has a Multiple Choice, a True/False and an Essay question; then a
// mixed study of no questions, a study of Essays only, a List and a Cards study.
CollectModel Library()
{
    return Model({{"Mixed", 9, {10, 9, 11, 10, 19}},
                  {"Empty", 10, {}},
                  {"Essays", 10, {30, 30}},
                  {"Order", 7, {}, 2},
                  {"Deck", 4, {}, 1}});
}

std::vector<std::string> Entries(const CollectModel& m) { return collect::SourceStudyEntries(m, T::AllTypes, "<All>"); }

TEST(SourceRows, AllModeListsEveryNamedStudyWithTheQuestionsTheTargetTakes)
{
    const CollectModel m = Library();
    const std::vector<std::string> combo = {"<All>", "Mixed", "Empty", "Essays", "Order"};
    EXPECT_EQ(Shows(collect::BuildSourceRows(m, combo, 0, "<All>", T::AllTypes)),
              (std::vector<Shown>{{"Mixed", "All types - Equals", 1},
                                  {"Mixed", "All types - Multiple Choice", 2},
                                  {"Mixed", "All types - True/False", 3},
                                  {"Mixed", "All types - Equals", 4},
                                  {"Mixed", "All types - Essay", 5},
                                  {"Essays", "Test - Essay", 1},
                                  {"Essays", "Test - Essay", 2},
                                  {"Order", "List - Order", 1},
                                  {"Order", "List - Order", 2}}));
    // "Multiple Choice" takes the MC and True/False questions, with their own
    // numbers; no Essay; a single-type study is listed whatever the target.
    EXPECT_EQ(Shows(collect::BuildSourceRows(m, combo, 0, "<All>", T::MultipleChoice)),
              (std::vector<Shown>{{"Mixed", "All types - Multiple Choice", 2},
                                  {"Mixed", "All types - True/False", 3},
                                  {"Order", "List - Order", 1},
                                  {"Order", "List - Order", 2}}));
    EXPECT_EQ(Shows(collect::BuildSourceRows(m, combo, 0, "<All>", T::TrueFalse)).front(),
              (Shown{"Mixed", "All types - True/False", 3}));
    // The texts come from the study's own row.
    const auto rows = collect::BuildSourceRows(m, combo, 0, "<All>", T::Test);
    EXPECT_EQ(rows[6].first, "Essays q2");
    EXPECT_EQ(rows[6].study, 2);
    EXPECT_EQ(rows[7].study, 3);
}

TEST(SourceRows, NoStudyNamedOrNoneChosenGivesNoRow)
{
    const CollectModel m = Library();
    EXPECT_TRUE(collect::BuildSourceRows(m, {"<All>"}, 0, "<All>", T::AllTypes).empty());
    EXPECT_TRUE(collect::BuildSourceRows(m, {"<All>", "Mixed"}, -1, "", T::AllTypes).empty());
    EXPECT_TRUE(collect::BuildSourceRows(m, {}, 0, "", T::AllTypes).empty());
    EXPECT_TRUE(collect::BuildSourceRows(CollectModel{}, {"<All>", "x"}, 0, "<All>", T::AllTypes).empty());
}

TEST(SourceRows, OneStudyModeListsOnlyTheFirstStudyOfTheName)
{
    const CollectModel m = Model({{"Twin", 1, {}, 1}, {"Other", 3, {}, 1}, {"Twin", 3, {}, 2}});
    EXPECT_EQ(Shows(collect::BuildSourceRows(m, {"<All>", "Twin", "Other"}, 1, "Twin", T::Equals)),
              (std::vector<Shown>{{"Twin", "Equals", 1}}));
    // In all mode every study of a listed name is listed once.
    EXPECT_EQ(collect::BuildSourceRows(m, {"<All>", "Twin", "Twin"}, 0, "<All>", T::Equals).size(), 3u);
}

TEST(SourceRows, AMixedStudyOfWhichNothingFitsStillLeavesTheNextStudiesTheirOwnLabels)
{
    const CollectModel m = Model({{"Mixed", 9, {9, 19, 10}}, {"TF", 2, {}, 1}, {"Test", 10, {22}}});
    EXPECT_EQ(Shows(collect::BuildSourceRows(m, {"<All>", "Mixed", "TF", "Test"}, 0, "<All>", T::TrueFalse)),
              (std::vector<Shown>{{"TF", "True/False", 1}, {"Test", "Test - True/False", 1}}));
    // A mixed study whose questions 2, 5 and 6 fit shows exactly those numbers.
    const CollectModel gaps = Model({{"Gaps", 9, {19, 14, 12, 19, 14, 14}}});
    std::vector<int> numbers;
    for (const CollectRecord& r : collect::BuildSourceRows(gaps, {"<All>", "Gaps"}, 0, "<All>", T::FillInTheBlank))
        numbers.push_back(r.question);
    EXPECT_EQ(numbers, (std::vector<int>{2, 5, 6}));
}

TEST(SourceStudies, TheComboOffersTheStudiesTheTargetAdmits)
{
    const CollectModel m = Library();
    EXPECT_EQ(Entries(m), (std::vector<std::string>{"<All>", "Mixed", "Empty", "Essays", "Order"}));
    EXPECT_EQ(collect::SourceStudyEntries(m, T::Cards, "<All>"),
              (std::vector<std::string>{"<All>", "Mixed", "Empty", "Essays", "Order", "Deck"}));
    EXPECT_EQ(collect::SourceStudyEntries(m, T::MultipleChoice, "<All>"), (std::vector<std::string>{"<All>", "Mixed"}));
    EXPECT_EQ(collect::SourceStudyEntries(m, T::ListWords, "<All>"), (std::vector<std::string>{"<All>", "Order"}));
    EXPECT_EQ(collect::SourceStudyEntries(m, T::KnowTerm, "<All>"), (std::vector<std::string>{"<All>"}));
    // A name appears once.
    const CollectModel twins = Model({{"Twin", 1, {}, 1}, {"Twin", 3, {}, 2}});
    EXPECT_EQ(collect::SourceStudyEntries(twins, T::Equals, "<All>"), (std::vector<std::string>{"<All>", "Twin"}));
}

TEST(SourceStudies, TargetByStudyAdmitted)
{
    const std::vector<std::int8_t> none;
    const std::vector<std::int8_t> trueFalse = {11};
    const std::vector<std::int8_t> essay = {30};
    struct Case {
        T target;
        int code;
        const std::vector<std::int8_t>* questions;
        bool admitted;
    };
    const Case cases[] = {
            {T::AllTypes, 4, &none, false},  // Cards
            {T::Cards, 4, &none, true},
            {T::Test, 31, &none, true},
            {T::MultipleChoice, 2, &none, true},  // True/False
            {T::TrueFalse, 0, &none, false},      // Multiple Choice
            {T::MultipleChoice, 9, &trueFalse, true},
            {T::TrueFalse, 9, &trueFalse, true},
            {T::FillInTheBlank, 9, &trueFalse, false},
            {T::KnowDefinition, 32, &none, true},
            {T::ListOrder, 8, &none, true},
            {T::ListOrder, 6, &none, false},
            {T::Cards, 10, &essay, true},  // a mixed study for a general target
            {T::AllTypes, 10, &none, true},
            {T::MultipleChoice, 10, &essay, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(collect::AdmitsStudy(c.target, c.code, *c.questions), c.admitted)
                << StudyTypeName(c.target) << " " << c.code;
}

TEST(CollectedRows, AChangeOfTargetKeepsTheRowsThatFitIt)
{
    const auto record = [](int code, bool questionEntry) {
        CollectRecord r;
        r.code = code;
        r.questionEntry = questionEntry;
        return r;
    };
    struct Case {
        T target;
        CollectRecord record;
        bool kept;
    };
    const Case cases[] = {
            {T::AllTypes, record(4, false), false},                                            // Cards
            {T::Cards, record(4, false), true},          {T::Cards, record(19, true), false},  // an Essay
            {T::Test, record(30, true), true},           {T::MultipleChoice, record(22, true), true},
            {T::MultipleChoice, record(2, false), true}, {T::MultipleChoice, record(10, true), false},
            {T::TrueFalse, record(9, true), false},      {T::ListWords, record(15, true), true},
            {T::KnowTerm, record(31, false), true},      {T::Equals, record(8, false), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(collect::KeepsCollectedRow(c.target, c.record), c.kept)
                << StudyTypeName(c.target) << " " << c.record.code;
}

TEST(SourceSearch, ARowStaysWhenOneWordOccursInItsCells)
{
    const auto row = [](std::string name, std::string first, std::string second, int q = 1) {
        CollectRecord r;
        r.name = std::move(name);
        r.label = "Question - Answer";
        r.question = q;
        r.first = std::move(first);
        r.second = std::move(second);
        return r;
    };
    const std::vector<CollectRecord> rows = {row("Geo", "Capital of France?", "Paris"), row("Sums", "2 + 2", "4", 2),
                                             row("Norse", "\xC3\x98 is a letter", "yes"), row("Parts", "ab", "cd")};
    const auto names = [](const std::vector<CollectRecord>& kept) {
        std::vector<std::string> out;
        for (const CollectRecord& r : kept)
            out.push_back(r.name);
        return out;
    };
    EXPECT_EQ(names(collect::FilterRows(rows, "paris")), (std::vector<std::string>{"Geo"}));
    EXPECT_EQ(names(collect::FilterRows(rows, "paris 4")), (std::vector<std::string>{"Geo", "Sums"}));
    // A word may run from one cell into the next: "ab" and "cd" read "abcd".
    EXPECT_EQ(names(collect::FilterRows(rows, "bc")), (std::vector<std::string>{"Parts"}));
    EXPECT_EQ(names(collect::FilterRows(rows, "\xC3\xB8")), (std::vector<std::string>{"Norse"}));
    EXPECT_TRUE(collect::FilterRows(rows, "   ").empty());
}

}  // namespace
