/*
 * Decides whether a library command may open a study: the lock check runs first, and a study that
 * passes it is either admitted or asked for its password.
 */
#include "studyfile/study_access.h"

#include <utility>

AccessDecision DecideStudyAccess(const StudyHead& head, const std::string& studyName, std::int64_t nowMinutes,
                                 bool ignoreLock)
{
    // The decision starts as Refused with no message, and only the last step changes that, so a
    // lock refusal returns Refused with the lock's own message.
    AccessDecision decision;
    if (!ignoreLock || !head.loaded) {
        // An unreadable file is refused even when the lock is ignored.
        LockDecision lock = DecideStudyLock(head, studyName, nowMinutes);
        if (!lock.mayTake) {
            decision.message = std::move(lock.message);
            return decision;
        }
    }
    decision.step = head.header.hasPassword ? AccessStep::AskPassword : AccessStep::Admitted;
    return decision;
}

bool PasswordMatches(const std::string& typed, const std::string& password) { return typed == password; }
