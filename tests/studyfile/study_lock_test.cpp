// The lock decision for each kind of head and its exact message texts.
#include "studyfile/study_lock.h"

#include "hand_laid_head.h"
#include "text/printable_case.h"
#include "ui/dates.h"
#include "ui/language.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Returns the bytes with the last `dropped` removed, to build heads that end early; `dropped` must
// be at most the size.
std::vector<std::uint8_t> Cut(std::vector<std::uint8_t> bytes, std::size_t dropped)
{
    bytes.resize(bytes.size() - dropped);
    return bytes;
}

// The lock times are counted in the same unit as kNow, minutes: kNow + 7 shows as 14:07 in the
// LockAfterNow message, seven minutes past 14:00.
const std::int64_t kNow = ui::MakeDate(2012, 3, 5, 14, 0) / 60;

// One row of the decision table: the head bytes (unused when fileExists is false), and the
// expected answer and message.
struct LockCase {
    const char* name;
    bool fileExists;
    std::vector<std::uint8_t> bytes;
    bool mayTake;
    std::string title;  // empty: no message
    std::string text;
};

// Gives googletest a short description of a case instead of printing the whole byte vector.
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
    // With no file the head stays a default StudyHead, which the MissingFile case shows is refused
    // with the load message.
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

// A lock time at or before kNow lets the study be taken with no message; only a later time
// refuses, and shows that time as day/month/year - hour:minute.
INSTANTIATE_TEST_SUITE_P(
        StudyLock, LockDecisionTable,
        testing::Values(LockCase{"NoLock", true, LockHeadBytes(0, 0), true, "", ""},
                        LockCase{"LockAtNow", true, LockHeadBytes(1, kNow), true, "", ""},
                        LockCase{"LockBeforeNow", true, LockHeadBytes(1, kNow - 1), true, "", ""},
                        LockCase{"LockAfterNow", true, LockHeadBytes(1, kNow + 7), false, "Study locked - Botany",
                                 "The study is locked until 05/03/2012 - 14:07"},
                        LockCase{"LockAfter2038", true, LockHeadBytes(1, ui::MakeDate(2040, 6, 1, 12, 30) / 60), false,
                                 "Study locked - Botany", "The study is locked until 01/06/2040 - 12:30"},
                        // The reader takes only a lock byte of 1 as a lock, and so does the check.
                        LockCase{"LockByteTwo", true, LockHeadBytes(2, kNow + 7), true, "", ""},
                        // Ending before the lock byte: not locked.
                        LockCase{"CutBeforeLockByte", true, Cut(LockHeadBytes(0, 0), 4), true, "", ""},
                        // Ending inside the lock time: the missing bytes read as 0, the time as the addend.
                        LockCase{"CutInsideLockTime", true, Cut(LockHeadBytes(1, kNow + 7), 5), false,
                                 "Study locked - Botany", "The study is locked until 23/01/6053 - 02:07"},
                        LockCase{"MissingFile", false, {}, false, "Unable to load", "Unable to load - Botany"}),
        [](const testing::TestParamInfo<LockCase>& info) { return std::string(info.param.name); });

TEST(StudyLockMessages, FollowTheCurrentLanguage)
{
    // The language is set back to 0 before the asserts, so a failing ASSERT that returns early
    // cannot leave language 1 set for the tests that run after it.
    ui::gLanguage = 1;
    const LockDecision locked = DecideStudyLock(ParseStudyHead(LockHeadBytes(1, kNow + 7)), "Botany", kNow);
    const LockDecision missing = DecideStudyLock(StudyHead{}, "Botany", kNow);
    ui::gLanguage = 0;
    // Both messages must be present before the checks below dereference them.
    ASSERT_TRUE(locked.message && missing.message);
    EXPECT_EQ(locked.message->title, "Studie l\xC3\xA5st - Botany");
    EXPECT_EQ(locked.message->text, "Studiet er l\xC3\xA5st indtil 05/03/2012 - 14:07");
    EXPECT_EQ(missing.message->title, "Ikke istand til at indl\xC3\xA6se");
    EXPECT_EQ(missing.message->text, "Ikke istand til at indl\xC3\xA6se - Botany");
}

}  // namespace
