// The body of the mixed study types "All types" and "Test": the section count
// ("Test": and the total points), then per section its header, its type code
// and the body of its question type.
#pragma once

#include <functional>

#include "studyfile/byte_buffer.h"
#include "studyfile/study_table.h"

// The most sections a mixed study holds: its section count is one byte.
inline constexpr int MaxMixedSections = 255;

// Reads the body of an "All types" or "Test" study. `in` stands at the first
// byte of the body (just after the options block); `table` is the fresh table
// with rows 0 and 1 already stored. Gives the table one Section row per section
// (rows 2 .. sectionCount + 1, room for 250 items each), fills them, numbers the
// pictures with one running slot over the whole file, and stores the study
// question count derived from the sections in row 0. `progress`, when set, is
// called after each section with (sections done, sections in all).
//
// False when the file must not be loaded: a type other than the two mixed
// types, or a section or item count above its limit or larger than the rest of
// the file can hold. A file cut short after its counts reads its missing values
// as 0.
bool ReadMixedBody(ByteReader& in, TextTable& table, StudyType type,
                   const std::function<void(int done, int total)>& progress);

// Writes the body of an "All types" or "Test" study from `table`, in the order
// ReadMixedBody reads it. A section whose questionType is "None" in either
// language, or none of the known names, is written as a section without a type.
// False, with `out` holding a partial body that must be thrown away, when the
// study cannot be written so that it reads back: a type other than the two
// mixed types, more than 255 sections, or a section with more items than its
// row holds.
bool WriteMixedBody(ByteWriter& out, const TextTable& table, StudyType type,
                    const std::function<void(int done, int total)>& progress);
