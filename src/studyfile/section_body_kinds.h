// The bodies of the question types of a section, for the section loop of the
// mixed study body (section_bodies.cpp). Each body reads or writes the cells of
// one Section row; the section loop has already read or written the section's
// header and its type code. An item of a section is stored as an item of the
// single study of its type, so the bodies build on the item pieces of those.
#pragma once

#include <cstddef>
#include <cstdint>

#include "studyfile/body_helpers.h"
#include "studyfile/byte_buffer.h"
#include "studyfile/study_table.h"

// One section being read.
struct SectionReading {
    ByteReader& in;
    TextTable& table;
    int row;
    // The last picture slot given in this file; the next picture held takes
    // the slot after it, whatever section or item it belongs to.
    int& lastImageSlot;

    PictureSlot Pictures() const { return PictureSlot::Running(lastImageSlot); }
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

// A count of items read from the file: within 0 .. limit, and at least
// bytesPerItem bytes left for each item.
bool CountFitsFile(const ByteReader& in, std::int64_t count, int limit, std::size_t bytesPerItem);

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
