// The study-dump tool against the fixture files: the table and pictures it
// prints for a study file, and the study file it makes from that description.
#include "study_file_fixture.h"

#include <cstdio>
#include <filesystem>

namespace {

using namespace study_file_test;

std::string Tool() { return std::string(QUIZMORA_BINARY_DIR) + "/tests/study-dump"; }

std::string Fixture(const std::string& name) { return std::string(QUIZMORA_FIXTURES) + "/study_files/" + name; }

// Runs a command; its standard output and exit code.
std::pair<std::string, int> RunCommand(const std::string& command)
{
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return {"", -1};
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, got);
    const int status = pclose(pipe);
    return {output, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

std::string Text(const std::string& path)
{
    const auto bytes = FileBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

struct Golden {
    const char* file;
    const char* json;
    bool draft;
};

class StudyDump : public testing::TestWithParam<Golden> {};

TEST_P(StudyDump, PrintsTheFixtureAndMakesItAgain)
{
    const auto [printed, status] = RunCommand("'" + Tool() + "' '" + Fixture(GetParam().file) + "'");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(printed, Text(Fixture(GetParam().json)));

    TempFolder dir("studyfile");
    const std::string out = dir / "made";
    const auto [saved, saveStatus] = RunCommand("'" + Tool() + "' --save '" + Fixture(GetParam().json) + "' '" + out +
                                                "'" + (GetParam().draft ? " --draft" : ""));
    EXPECT_EQ(saveStatus, 0) << saved;
    EXPECT_EQ(FileBytes(out), FileBytes(Fixture(GetParam().file)));
}

// Every fixture study, each cell printed against what the reader made of it
// when every cell was a string of its own (the .json files were printed then):
// the table's storage must not change a single text.
INSTANTIATE_TEST_SUITE_P(Fixtures, StudyDump,
                         testing::Values(Golden{"true_false.qzm", "true_false.json", false},
                                         Golden{"matching.mzq", "matching.json", true},
                                         Golden{"sample_multiple_choice.qzm", "sample_multiple_choice.json", false},
                                         Golden{"sample_equals.qzm", "sample_equals.json", false},
                                         Golden{"sample_true_false.qzm", "sample_true_false.json", false},
                                         Golden{"sample_question_answer.qzm", "sample_question_answer.json", false},
                                         Golden{"sample_cards.qzm", "sample_cards.json", false},
                                         Golden{"sample_matching.qzm", "sample_matching.json", false},
                                         Golden{"sample_fill_in_the_blank.qzm", "sample_fill_in_the_blank.json", false},
                                         Golden{"sample_list_order.qzm", "sample_list_order.json", false},
                                         Golden{"sample_list_words.qzm", "sample_list_words.json", false},
                                         Golden{"sample_know_definition.qzm", "sample_know_definition.json", false},
                                         Golden{"sample_know_term.qzm", "sample_know_term.json", false},
                                         Golden{"sample_all_types.qzm", "sample_all_types.json", false},
                                         Golden{"sample_test.qzm", "sample_test.json", false}));

// A study going on with zeros up to 2 GB (a damaged copy, a sparse file)
// prints as the study alone, by a tool held to 1 GB of memory: what follows
// the study's last record is not read into it.
TEST(StudyDumpFollowed, AStudyFollowedByAGreatDealOfNothingPrintsAsTheStudyAlone)
{
    TempFolder dir("studyfile");
    const std::string followed = dir.Write("followed.qzm", FileBytes(Fixture("sample_test.qzm")));
    std::filesystem::resize_file(followed, 2'000'000'000);
    const auto [printed, status] = RunCommand("ulimit -v 1000000 && '" + Tool() + "' '" + followed + "'");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(printed, Text(Fixture("sample_test.json")));
}

TEST(StudyDumpRefused, AFileThatIsNotLoadedPrintsNothingLoaded)
{
    TempFolder dir("studyfile");
    const std::string bad = dir.Write("bad.qzm", {231, 2, 0});
    const auto [printed, status] = RunCommand("'" + Tool() + "' '" + bad + "'");
    EXPECT_EQ(status, 1);
    EXPECT_EQ(printed, "{\n  \"loaded\": false,\n  \"table\": [],\n  \"images\": {}\n}\n");
}

}  // namespace
