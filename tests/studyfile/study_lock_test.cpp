// The lock check: the decision for each kind of head, the exact message texts,
// and the check against real files with the scripted requesters.
#include "studyfile/study_lock.h"

#include "common/temp_folder.h"
#include "hand_laid_head.h"
#include "ui/dates.h"
#include "ui/filesystem.h"
#include "ui/language.h"
#include "ui/requesters.h"
#include "text/printable_case.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A head whose lock part is as given; password and description set so that the
// lock byte lies behind two texts.
std::vector<std::uint8_t> HeadBytes(int lockByte, std::int64_t lockedUntil)
{
    return HeadBytesOf({.type = StudyType::QuestionAnswer,
                        .questionCount = 3,
                        .timesStudied = 0,
                        .hasPassword = true,
                        .password = "secret",
                        .description = "About plants",
                        .lockByte = lockByte,
                        .lockedUntil = lockedUntil});
}

std::vector<std::uint8_t> Cut(std::vector<std::uint8_t> bytes, std::size_t dropped)
{
    bytes.resize(bytes.size() - dropped);
    return bytes;
}

const std::int64_t kNow = ui::MakeDate(2012, 3, 5, 14, 0) / 60;

struct LockCase {
    const char* name;
    bool fileExists;
    std::vector<std::uint8_t> bytes;
    bool mayTake;
    std::string title;  // empty: no message
    std::string text;
};

void PrintTo(const LockCase& c, std::ostream* os)
{
    if (!c.fileExists) {
        *os << "no file";
        return;
    }
    *os << c.bytes.size() << " bytes, " << (c.mayTake ? "may be taken" : "refused");
}

class LockDecisionTable : public testing::TestWithParam<LockCase> {};

TEST_P(LockDecisionTable, AnswersAndTellsWhy)
{
    const LockCase& c = GetParam();
    StudyHead head;
    if (c.fileExists) head = ParseStudyHead(c.bytes);
    const LockDecision decision = DecideStudyLock(head, "Botany", kNow);
    EXPECT_EQ(decision.mayTake, c.mayTake);
    if (c.title.empty()) {
        EXPECT_FALSE(decision.message.has_value());
    } else {
        ASSERT_TRUE(decision.message.has_value());
        EXPECT_EQ(decision.message->title, c.title);
        EXPECT_EQ(decision.message->text, c.text);
    }
}

INSTANTIATE_TEST_SUITE_P(
    StudyLock, LockDecisionTable,
    testing::Values(
        LockCase{"NoLock", true, HeadBytes(0, 0), true, "", ""},
        LockCase{"LockAtNow", true, HeadBytes(1, kNow), true, "", ""},
        LockCase{"LockBeforeNow", true, HeadBytes(1, kNow - 1), true, "", ""},
        LockCase{"LockAfterNow", true, HeadBytes(1, kNow + 7), false, "Study locked - Botany",
                 "The study is locked until 05/03/2012 - 14:07"},
        LockCase{"LockAfter2038", true, HeadBytes(1, ui::MakeDate(2040, 6, 1, 12, 30) / 60), false,
                 "Study locked - Botany", "The study is locked until 01/06/2040 - 12:30"},
        // The reader takes only a lock byte of 1 as a lock, and so does the check.
        LockCase{"LockByteTwo", true, HeadBytes(2, kNow + 7), true, "", ""},
        // Ending before the lock byte: not locked.
        LockCase{"CutBeforeLockByte", true, Cut(HeadBytes(0, 0), 4), true, "", ""},
        // Ending inside the lock time: the missing bytes read as 0, the time as the addend.
        LockCase{"CutInsideLockTime", true, Cut(HeadBytes(1, kNow + 7), 5), false, "Study locked - Botany",
                 "The study is locked until 23/01/6053 - 02:07"},
        LockCase{"MissingFile", false, {}, false, "Unable to load", "Unable to load - Botany"}),
    [](const testing::TestParamInfo<LockCase>& info) { return std::string(info.param.name); });

TEST(StudyLockMessages, FollowTheCurrentLanguage)
{
    ui::gLanguage = 1;
    const LockDecision locked = DecideStudyLock(ParseStudyHead(HeadBytes(1, kNow + 7)), "Botany", kNow);
    const LockDecision missing = DecideStudyLock(StudyHead{}, "Botany", kNow);
    ui::gLanguage = 0;
    ASSERT_TRUE(locked.message && missing.message);
    EXPECT_EQ(locked.message->title, "Studie l\xC3\xA5st - Botany");
    EXPECT_EQ(locked.message->text, "Studiet er l\xC3\xA5st indtil 05/03/2012 - 14:07");
    EXPECT_EQ(missing.message->title, "Ikke istand til at indl\xC3\xA6se");
    EXPECT_EQ(missing.message->text, "Ikke istand til at indl\xC3\xA6se - Botany");
}

// CheckStudyLock against files in a temporary program folder.
class CheckStudyLockFiles : public testing::Test {
protected:
    void SetUp() override
    {
        oldFolder_ = ui::ProgramFolder();
        ui::SetProgramFolder(dir_.path());
        ui::CreateDirectory(dir_ / "Data");
        ui::SetRequesters(&requesters_);
    }
    void TearDown() override
    {
        ui::SetRequesters(nullptr);
        ui::SetProgramFolder(oldFolder_);
    }

    TempFolder dir_{"studyfile"};
    ui::ScriptedRequesters requesters_;
    std::string oldFolder_;
};

TEST_F(CheckStudyLockFiles, ALockStillInForceIsRefusedWithItsDate)
{
    dir_.Write("Data/Botany.qzm", HeadBytes(1, ui::MakeDate(2100, 12, 31, 23, 59) / 60));
    requesters_.AnswerMessage(ui::MessageOk);
    EXPECT_EQ(CheckStudyLock("Botany"), 0);
    const auto shown = requesters_.Messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Study locked - Botany");
    EXPECT_EQ(shown[0].text, "The study is locked until 31/12/2100 - 23:59");
    EXPECT_EQ(shown[0].buttons, ui::MessageButtons::Ok);
}

TEST_F(CheckStudyLockFiles, ALockThatIsOverOrAbsentLetsTheStudyBeTaken)
{
    dir_.Write("Data/Old.qzm", HeadBytes(1, 1));
    dir_.Write("Data/Open.qzm", HeadBytes(0, 0));
    EXPECT_EQ(CheckStudyLock("Old"), 1);
    EXPECT_EQ(CheckStudyLock("Open"), 1);
    EXPECT_TRUE(requesters_.Requests().empty());
}

TEST_F(CheckStudyLockFiles, OnlyTheFinishedStudyIsConsulted)
{
    // A draft of the same name does not stand in for the study file.
    dir_.Write("Data/Draft.mzq", HeadBytes(0, 0));
    requesters_.AnswerMessage(ui::MessageOk);
    EXPECT_EQ(CheckStudyLock("Draft"), 0);
    const auto shown = requesters_.Messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Unable to load");
    EXPECT_EQ(shown[0].text, "Unable to load - Draft");
}

}  // namespace
