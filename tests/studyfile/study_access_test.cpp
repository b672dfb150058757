// The access decision of the library commands: lock and password.
#include "studyfile/study_access.h"

#include "hand_laid_head.h"
#include "ui/dates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// kNow is MakeDate's value divided by 60, and lock times below use the same unit, so kNow + 1 is
// one step past now, which the refusal message prints as 14:01.
const std::int64_t kNow = ui::MakeDate(2012, 3, 5, 14, 0) / 60;

// --- The decision alone.

TEST(StudyAccessDecision, LockPasswordAndIgnoreLock)
{
    // The five heads differ only in password and lock: none, the password "Key", a lock ending one
    // step after now, and lockOver, whose lock ends exactly at now.
    const StudyHead plain = ParseStudyHead(AccessHeadBytes(false, "", 0, 0));
    const StudyHead secret = ParseStudyHead(AccessHeadBytes(true, "Key", 0, 0));
    const StudyHead lockedPlain = ParseStudyHead(AccessHeadBytes(false, "", 1, kNow + 1));
    const StudyHead lockedSecret = ParseStudyHead(AccessHeadBytes(true, "Key", 1, kNow + 1));
    const StudyHead lockOver = ParseStudyHead(AccessHeadBytes(true, "Key", 1, kNow));

    EXPECT_EQ(DecideStudyAccess(plain, "Geo", kNow, false).step, AccessStep::Admitted);
    EXPECT_EQ(DecideStudyAccess(secret, "Geo", kNow, false).step, AccessStep::AskPassword);
    // A lock whose end equals now no longer holds, so only the password remains to ask for.
    EXPECT_EQ(DecideStudyAccess(lockOver, "Geo", kNow, false).step, AccessStep::AskPassword);

    // With both lock and password set, the lock decides first: the result is a refusal, not a
    // password prompt.
    const AccessDecision refused = DecideStudyAccess(lockedSecret, "Geo", kNow, false);
    EXPECT_EQ(refused.step, AccessStep::Refused);
    ASSERT_TRUE(refused.message.has_value());
    EXPECT_EQ(refused.message->title, "Study locked - Geo");
    EXPECT_EQ(refused.message->text, "The study is locked until 05/03/2012 - 14:01");

    // Export and Settings ignore the lock but still ask for the password.
    EXPECT_EQ(DecideStudyAccess(lockedPlain, "Geo", kNow, true).step, AccessStep::Admitted);
    EXPECT_EQ(DecideStudyAccess(lockedSecret, "Geo", kNow, true).step, AccessStep::AskPassword);

    // A file that cannot be read is refused whatever the lock setting.
    for (bool ignore : {false, true}) {
        // A default StudyHead stands for the unreadable file; the message names the study passed
        // in.
        const AccessDecision missing = DecideStudyAccess(StudyHead{}, "Geo", kNow, ignore);
        EXPECT_EQ(missing.step, AccessStep::Refused);
        ASSERT_TRUE(missing.message.has_value());
        EXPECT_EQ(missing.message->title, "Unable to load");
        EXPECT_EQ(missing.message->text, "Unable to load - Geo");
    }
}

TEST(StudyAccessDecision, PasswordComparisonIsExact)
{
    EXPECT_TRUE(PasswordMatches("Key", "Key"));
    EXPECT_TRUE(PasswordMatches("", ""));
    // Case, a trailing space and an empty entry against a set password all fail.
    EXPECT_FALSE(PasswordMatches("key", "Key"));
    EXPECT_FALSE(PasswordMatches("Key ", "Key"));
    EXPECT_FALSE(PasswordMatches("", "Key"));
}

}  // namespace
