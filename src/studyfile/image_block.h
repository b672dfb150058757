// Pictures in the study file: one ImageBlock is a present byte (1: a picture
// follows), the width and height as words and then width x height pixels as
// CodedNumbers, row by row from the top, each row from the left.
#pragma once

#include "studyfile/byte_buffer.h"
#include "studyfile/study_table.h"

#include <map>

// The temporary image that holds a newly chosen picture file while it is written.
inline constexpr int LoadedPictureImage = 14;

// The largest side a picture can have in the file (its size is stored in words).
inline constexpr int MaxImageBlockSide = 65535;

// What one ImageBlock held.
struct ImageBlockInfo {
    bool present = false;  // the present byte was 1 and every pixel lay inside the bytes
    bool damaged = false;  // the present byte was 1 but the pixels run past the end of the bytes
    int width = 0;
    int height = 0;
};

// Reads one ImageBlock into image object `imageNumber`: a 32-bit picture in
// which every stored pixel is laid over opaque black by its alpha, so the held
// picture is fully opaque (red, green and blue each c * a / 255 rounded down).
// An image already under that number is replaced. With width or height 0 the
// block is present but no image is made. A block whose pixels run past the end
// of the bytes makes no image and reads as absent; the reader is then at the
// end with PastEnd() set, and nothing is allocated for the bogus size.
ImageBlockInfo ReadImageBlockInto(ByteReader& in, int imageNumber);

// Reads one ImageBlock for the row (item 0) or item of `row` being read. When
// the block makes a picture, it goes to image QuestionImageBase + slot (freed
// first), hasImage becomes "1" and imageSlot the slot. Otherwise (no picture, a
// size of 0, a picture that cannot be made, a slot outside FirstImageSlot ..
// LastImageSlot) hasImage becomes "0" and imageSlot is not written, so no
// picture left under that number by an earlier study is ever taken for this
// item's. While a PictureStaging is active the picture goes to the staging
// instead, and a block whose pixels run past the end marks it damaged.
// Returns whether a picture is now held for the item.
bool ReadImageBlock(ByteReader& in, int slot, TextTable& table, int row, int item);

// While a study file is read, its pictures are held under staged image
// numbers; only a file that loads completely moves them to their slots, so a
// file that is refused part way leaves the pictures held before exactly as
// they were. One staging is active at a time (the newest one constructed).
class PictureStaging {
public:
    PictureStaging();
    // Frees every staged picture not committed and ends the staging.
    ~PictureStaging();
    PictureStaging(const PictureStaging&) = delete;
    PictureStaging& operator=(const PictureStaging&) = delete;

    // A picture block ran past the end of the bytes: the file must not load.
    bool Damaged() const { return damaged_; }

    // Moves each staged picture to image QuestionImageBase + its slot, freeing
    // what was held there first. A picture that cannot be moved leaves its
    // item in `table` without a picture (hasImage "0", imageSlot empty).
    void Commit(TextTable& table);

private:
    friend bool ReadImageBlock(ByteReader& in, int slot, TextTable& table, int row, int item);
    struct Staged {
        int row;
        int item;
    };
    static int StagedNumber(int slot);

    PictureStaging* previous_;
    std::map<int, Staged> staged_;  // by slot; a later picture of a slot replaces the earlier one
    bool damaged_ = false;
};

// Writes exactly one ImageBlock for the row (item 0) or item of `row`:
//  1. imagePath not empty: that picture file (its own alpha when it has 32 bits,
//     else alpha 255), or no picture when it cannot be loaded;
//  2. otherwise, hasImage reads as 1 and image QuestionImageBase + imageSlot
//     exists: that held picture;
//  3. otherwise no picture.
// A picture with a side above MaxImageBlockSide cannot be stored and is written
// as no picture, so the file stays readable. The table and the held pictures are
// not changed. Returns whether a picture was written.
bool WriteImageBlock(ByteWriter& out, const TextTable& table, int row, int item);

// Writes image `imageNumber` as a present block (its pixels read in the
// alpha-blending mode, so with their own alpha), or the byte 0 when the image
// is missing or too large. Returns whether a picture was written.
bool WriteImageBlockFromImage(ByteWriter& out, int imageNumber);
