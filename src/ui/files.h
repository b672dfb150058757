// Numbered files: binary files opened under a number, read or written value by
// value, and closed within one handler. Numbers are little-endian.
//
// A read past the end of the file, or from a number that is not open, gives 0
// (and "" for texts); ReadPastEnd() tells afterwards whether that happened.
// Opening or creating under a number in use closes the old file first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ui {

// Opens an existing regular file for reading. False (and nothing open) when it
// cannot be opened or is something else (OpenRegularFile).
bool OpenFileRead(int number, const std::string& path);

// Creates a file for writing, emptying it when it exists. False when it cannot
// be created, or when what is there is not a regular file: a named pipe or a
// device is never written to, nor waited for.
bool CreateFile(int number, const std::string& path);

// Closes the file; false when the number was not open or a write failed on the way
// (so a writer learns that its file is incomplete).
bool CloseFile(int number);

bool IsFileOpen(int number);

// Reads: a byte 0..255, a 16-bit word 0..65535, a 32-bit long.
int ReadByte(int number);
int ReadWord(int number);
uint32_t ReadLong(int number);

// `byteCount` bytes as UTF-8 text (fewer when the file ends first).
std::string ReadText(int number, int64_t byteCount);

// The text up to the next line feed (which is consumed, a carriage return before
// it is dropped), or to the end of the file.
std::string ReadLine(int number);

// True once a read of this file has run past its end (or for a number not open).
bool ReadPastEnd(int number);

// True when the position is at (or past) the end, or the number is not open.
bool AtEndOfFile(int number);

// Writes; false when the number is not open for writing or the write failed.
// A byte and a word keep the low 8 / 16 bits of the value.
bool WriteByte(int number, int value);
bool WriteWord(int number, int value);
bool WriteLong(int number, uint32_t value);
bool WriteText(int number, const std::string& text);  // UTF-8, no terminator, no line end
bool WriteBytes(int number, const std::vector<uint8_t>& bytes);

// Position in bytes from the start (-1 when not open), moving it, and the length
// of an open file (-1 when not open).
int64_t FilePosition(int number);
bool SetFilePosition(int number, int64_t position);
int64_t OpenFileLength(int number);

// Size in bytes of the file at `path`: -1 when it does not exist, -2 when it is a folder.
int64_t FileSize(const std::string& path);

// Opens `path` for reading when it is a regular file (or a link to one) and
// gives its POSIX file descriptor, which the caller closes; -1 otherwise. A
// named pipe, a device or a folder is never opened, so the call never waits
// for a writer and a read never runs on without end.
int OpenRegularFile(const std::string& path);

// The whole file read into `bytes`. False (bytes emptied) when it is not a
// regular file, cannot be read, or holds more than `maxBytes`: the caller's
// bound on what its format can need, so a file claiming any size is never
// read until memory runs out.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes, std::size_t maxBytes = SIZE_MAX);

// Replaces the file at `path` (or creates it) with `bytes` safely: the bytes go
// to a temporary file in the same folder, which is flushed to disk and then
// renamed over the target. On any failure it returns false, removes the
// temporary file and leaves the previous file exactly as it was. An existing
// file keeps its permission bits.
//
// The temporary file is named after the target: its name, "." and six letters
// or digits. Where that would be longer than the folder allows, bytes before
// the target's extension are left out, so every name that a file can have can
// also be replaced, and the temporary name still ends in the extension and
// the six characters.
bool ReplaceFile(const std::string& path, const std::vector<uint8_t>& bytes);
// The same for `size` bytes at `data`.
bool ReplaceFile(const std::string& path, const uint8_t* data, std::size_t size);

// A save cut off (power loss, the process killed) leaves its temporary file
// behind. Removes from `folder` every regular file named as ReplaceFile names
// the temporary file of a target whose name matches one of `targetPatterns`
// ("*.qzm", "Settings.dat"), and not changed for `minAgeSeconds` (a save still
// under way in another process keeps its file). Nothing else is touched: not a
// folder, not a link, not a name that only looks alike. Returns how many were
// removed.
int RemoveLeftoverTemporaryFiles(const std::string& folder, const std::vector<std::string>& targetPatterns,
                                 int minAgeSeconds);

}  // namespace ui
