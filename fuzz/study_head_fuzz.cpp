// The head of a study file on any bytes, through the lock check of taking a
// study and the access check of the library commands, at moments around the
// lock time. The head as the reader stores it, written and parsed again, must
// store the same cells and get the same decisions.
#include "fuzz_check.h"

#include "studyfile/byte_buffer.h"
#include "studyfile/file_header.h"
#include "studyfile/study_access.h"
#include "studyfile/study_lock.h"

#include <cstdint>
#include <limits>
#include <span>
#include <string>

namespace {

const std::string kName = "Study";

// The lock decision with its consistency checks.
LockDecision CheckedLock(const StudyHead& head, std::int64_t now)
{
    const LockDecision lock = DecideStudyLock(head, kName, now);
    FUZZ_CHECK(lock.mayTake != lock.message.has_value());
    const std::int64_t until = CodedCountOf(head.header.lockedUntil);
    FUZZ_CHECK(lock.mayTake == (!head.header.isLocked || until <= now));
    if (!lock.mayTake) FUZZ_CHECK(lock.message->text.find(FormatLockDate(until * 60)) != std::string::npos);
    return lock;
}

void CheckAccess(const StudyHead& head, std::int64_t now, const LockDecision& lock)
{
    const AccessStep admitted = head.header.hasPassword ? AccessStep::AskPassword : AccessStep::Admitted;
    const AccessDecision keeping = DecideStudyAccess(head, kName, now, false);
    FUZZ_CHECK((keeping.step == AccessStep::Refused) == !lock.mayTake);
    FUZZ_CHECK(keeping.message == lock.message);
    if (lock.mayTake) FUZZ_CHECK(keeping.step == admitted);
    const AccessDecision ignoring = DecideStudyAccess(head, kName, now, true);
    FUZZ_CHECK(ignoring.step == admitted && !ignoring.message);
    if (head.header.hasPassword) FUZZ_CHECK(PasswordMatches(head.header.password, head.header.password));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const StudyHead head = ParseStudyHead(std::span<const std::uint8_t>(data, size));
    FUZZ_CHECK(head.loaded);
    FUZZ_CHECK(head.bodyOffset <= size);
    FUZZ_CHECK(head.header.isLocked == (head.header.lockByte == 1));

    const std::int64_t until = CodedCountOf(head.header.lockedUntil);
    const std::int64_t moments[] = {std::numeric_limits<std::int32_t>::min(), until - 1,       until, until + 1,
                                    std::numeric_limits<std::int32_t>::max(), CurrentMinutes()};

    // Stored as the reader stores it, written as the writer writes it, and parsed again.
    StudyHead again;
    const bool known = head.Type().has_value();
    if (known) {
        TextTable first(2, FieldsPerItem);
        StoreStudyHead(head, first);
        ByteWriter out;
        FUZZ_CHECK(WriteStudyHead(out, first));
        again = ParseStudyHead(out.Bytes());
        FUZZ_CHECK(again.complete && again.bodyOffset == out.Size());
        TextTable second(2, FieldsPerItem);
        StoreStudyHead(again, second);
        FUZZ_CHECK(second == first);
    }

    for (const std::int64_t now : moments) {
        const LockDecision lock = CheckedLock(head, now);
        CheckAccess(head, now, lock);
        if (!known) continue;
        const LockDecision lockAgain = CheckedLock(again, now);
        FUZZ_CHECK(lockAgain.mayTake == lock.mayTake && lockAgain.message == lock.message);
    }
    return 0;
}
