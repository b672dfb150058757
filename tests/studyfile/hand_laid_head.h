// The head of a study file laid out byte by byte rather than by the study
// file's own writer, so that a check reading it cannot pass merely by agreeing
// with that writer.
#pragma once

#include "studyfile/byte_buffer.h"
#include "studyfile/study_table.h"

#include <cstdint>
#include <string>
#include <vector>

struct HandLaidHead {
    StudyType type = StudyType::Equals;
    std::int64_t questionCount = 1;
    std::int64_t timesStudied = 0;
    bool hasPassword = false;
    std::string password;
    std::string description;  // always stored, with its flag set
    int lockByte = 0;
    std::int64_t lockedUntil = 0;  // stored only after a lock byte other than 0
};

// A finished study's head, edited on day 15000, with the three display flags
// after the lock all 0.
inline std::vector<std::uint8_t> HeadBytesOf(const HandLaidHead& h)
{
    ByteWriter out;
    out.Byte(215);
    out.Byte(static_cast<int>(h.type));
    out.CodedNumber(h.questionCount);
    out.CodedNumber(h.timesStudied);
    out.CodedNumber(15000);
    out.OptionalText(h.hasPassword, h.password);
    out.OptionalText(true, h.description);
    out.Byte(h.lockByte);
    if (h.lockByte != 0) out.CodedNumber(h.lockedUntil);
    out.Byte(0);
    out.Byte(0);
    out.Byte(0);
    return out.Take();
}

// The head the lock tests read: the lock part as given; password and
// description set so that the lock byte lies behind two texts.
inline std::vector<std::uint8_t> LockHeadBytes(int lockByte, std::int64_t lockedUntil)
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

// The head the access tests read: password and lock as given.
inline std::vector<std::uint8_t> AccessHeadBytes(bool withPassword, const std::string& password, int lockByte,
                                                 std::int64_t lockedUntil)
{
    return HeadBytesOf({.type = StudyType::Equals,
                        .questionCount = 4,
                        .timesStudied = 2,
                        .hasPassword = withPassword,
                        .password = password,
                        .description = "Capitals of Europe",
                        .lockByte = lockByte,
                        .lockedUntil = lockedUntil});
}
