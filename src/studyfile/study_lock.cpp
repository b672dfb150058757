/*
 * Decides from a study's read head whether it may be taken. An unreadable file, or a lock that
 * still runs past nowMinutes, gives a message and no permission; anything else permits. Times are
 * compared in whole minutes and turned into seconds only to format the date.
 */
#include "studyfile/study_lock.h"

#include "studyfile/language_texts.h"
#include "ui/dates.h"
#include "ui/filesystem.h"
#include "ui/language.h"
#include "ui/language_texts.h"

std::string StudyFilePath(const std::string& studyName) { return ui::ProgramFolder() + "Data/" + studyName + ".qzm"; }

std::string FormatLockDate(std::int64_t seconds) { return ui::FormatDate(ui::DateTimeMask, seconds); }

LockDecision DecideStudyLock(const StudyHead& head, const std::string& studyName, std::int64_t nowMinutes)
{
    LockDecision decision;
    if (!head.loaded) {
        decision.message = LockMessage{ui::Text(ui::TextUnableToLoadTitle), ui::Text(ui::TextUnableToLoad) + studyName};
        return decision;
    }
    if (!head.header.isLocked) {
        decision.mayTake = true;
        return decision;
    }
    const std::int64_t until = CodedCountOf(head.header.lockedUntil);
    // Equal minutes count as over: locked until minute 1000 with nowMinutes 1000 may be taken.
    if (until <= nowMinutes) {
        decision.mayTake = true;
        return decision;
    }
    // The stored minutes are multiplied by 60 to give the seconds that FormatLockDate reads.
    decision.message = LockMessage{ui::Text(Txt::LockedTitle) + studyName,
                                   ui::Text(Txt::LockedUntil) + FormatLockDate(until * 60)};
    return decision;
}

// Whole seconds from ui::Now are cut down to minutes, the unit lock times are stored in.
std::int64_t CurrentMinutes() { return ui::Now() / 60; }
