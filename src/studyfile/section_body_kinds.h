// The bodies of the question types of a section, for the section loop of the
// mixed study body (section_bodies.cpp). Each body reads or writes the cells of
// one Section row; the section loop has already read or written the section's
// header and its type code.
#pragma once

#include <cstddef>
#include <cstdint>

#include "studyfile/byte_buffer.h"
#include "studyfile/study_table.h"

// One section being read.
struct SectionReading {
    ByteReader& in;
    TextTable& table;
    int row;
    // The last picture slot given in this file; the next present picture takes
    // the slot after it, whatever section or item it belongs to.
    int& lastImageSlot;
};

// One section being written.
struct SectionWriting {
    ByteWriter& out;
    const TextTable& table;
    int row;
};

// A body reader returns false when the file must not be loaded (a count above
// its limit or larger than the rest of the file can hold); a body writer
// returns false when the section does not fit its row and so would not read
// back.
using SectionBodyReader = bool (*)(SectionReading&);
using SectionBodyWriter = bool (*)(SectionWriting&);

// --- Helpers shared by the bodies ------------------------------------------

// Reads the picture of the row (item 0) or of one item under the next running
// slot. An absent picture takes no slot. False when the slots are used up.
bool ReadSectionPicture(SectionReading& r, int item);

// A count of items read from the file: within 0 .. limit, and at least
// bytesPerItem bytes left for each item.
bool CountFitsFile(const ByteReader& in, std::int64_t count, int limit, std::size_t bytesPerItem);

// A count of items held in the table, within 0 .. limit.
constexpr bool CountFitsRow(std::int64_t count, int limit) { return count >= 0 && count <= limit; }

// The number of blanks of a "Fill in the blank" sentence: one more than the
// line feeds between the answers its mark-up holds (so a sentence without a
// complete blank counts as one).
std::int64_t SentenceBlankCount(const std::string& sentence);

// --- The bodies ---------------------------------------------------------------

bool ReadMultipleChoiceSection(SectionReading& r);
bool WriteMultipleChoiceSection(SectionWriting& w);

bool ReadEssaySection(SectionReading& r);
bool WriteEssaySection(SectionWriting& w);

bool ReadEqualsSection(SectionReading& r);
bool WriteEqualsSection(SectionWriting& w);

// "Question - Answer" and the two term types share one body.
bool ReadTextPairSection(SectionReading& r);
bool WriteTextPairSection(SectionWriting& w);

bool ReadTrueFalseSection(SectionReading& r);
bool WriteTrueFalseSection(SectionWriting& w);

bool ReadMatchingSection(SectionReading& r);
bool WriteMatchingSection(SectionWriting& w);

bool ReadFillInTheBlankSection(SectionReading& r);
bool WriteFillInTheBlankSection(SectionWriting& w);

bool ReadListOrderSection(SectionReading& r);
bool WriteListOrderSection(SectionWriting& w);
bool ReadListWordsSection(SectionReading& r);
bool WriteListWordsSection(SectionWriting& w);
