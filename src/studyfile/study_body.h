// The body of every study type in one branch table: how the reader's first
// pass sizes the study table from the head and the body's first fields, how
// the body is read into the table and how it is written from it.
#pragma once

#include <optional>

#include "studyfile/body_helpers.h"
#include "studyfile/file_header.h"

struct StudyBody {
    // The table's shape, from the head and the start of the body; nothing
    // when a count cannot be true.
    std::optional<TableShape> (*shape)(const StudyHead& head, const BodyStart& body);
    // Reads the body into a fresh table of that shape holding rows 0 and 1;
    // false when the file must not be loaded.
    bool (*read)(ByteReader& in, TextTable& table, StudyType type, const FileProgress& progress);
    // Writes the body after the options block; false when the table cannot be
    // written so that it reads back.
    bool (*write)(ByteWriter& out, const TextTable& table, StudyType type, const FileProgress& progress);
};

const StudyBody& StudyBodyOf(StudyType type);

// "All types" and "Test": one row per section (the head's section count) with
// room for 250 items each; nothing when the sections cannot fit in the file.
std::optional<TableShape> MixedShape(const StudyHead& head, const BodyStart& body);
