// Pictures in the study file: one ImageBlock is a present byte (1: a picture
// follows), the width and height as words and then width x height pixels as
// CodedNumbers, row by row from the top, each row from the left.
#pragma once

#include "studyfile/byte_buffer.h"
#include "studyfile/study_pictures.h"
#include "studyfile/study_table.h"

#include <map>
#include <string>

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

// Reads one ImageBlock without making a picture: what it held, the reader
// past its pixels (or at the end with PastEnd() set when they run past it).
ImageBlockInfo SkipImageBlock(ByteReader& in);

// Reads one ImageBlock for the row (item 0) or item of `row` being read. When
// the block makes a picture, hasImage becomes "1" and imageSlot the slot, and
// the picture goes to the active PictureReading, or without one to image
// QuestionImageBase + slot (freed first), held by the open study. Otherwise (no
// picture, a size of 0, a picture that cannot be made, a slot outside
// FirstImageSlot .. LastImageSlot) hasImage becomes "0" and imageSlot is not
// written, so no picture left under that number by an earlier study is ever
// taken for this item's. Returns whether a picture is now held for the item.
bool ReadImageBlock(ByteReader& in, int slot, TextTable& table, int row, int item);
// The same without writing the cells, for a reader that sets them itself:
// returns whether a picture is now held for the item under slot.
bool TakeImageBlock(ByteReader& in, int slot, int row, int item);

// While a study file is read as a value, its pictures go to that value's
// pictures, so the open study's stay exactly as they were whatever becomes of
// the read. Without decoding no picture is made, and hasImage is set as a
// decoded read sets it. One reading is active at a time (the newest
// constructed).
class PictureReading {
public:
    PictureReading(StudyPictures& into, bool decode);
    ~PictureReading();
    PictureReading(const PictureReading&) = delete;
    PictureReading& operator=(const PictureReading&) = delete;

    // A picture block ran past the end of the bytes: the file must not load.
    bool Damaged() const { return damaged_; }

    // Whether an absent picture has nothing to let go of now: a reading is
    // active and either makes no pictures or holds none yet.
    static bool AbsentPictureFreesNothing()
    {
        return active_ != nullptr && (!active_->decode_ || active_->into_.Empty());
    }

private:
    friend bool TakeImageBlock(ByteReader& in, int slot, int row, int item);
    static inline PictureReading* active_ = nullptr;
    PictureReading* previous_;
    StudyPictures& into_;
    bool decode_;
    bool damaged_ = false;
};

// While a study held as a value is written, WriteImageBlock takes its held
// pictures from that value instead of the open study's images. One writing is
// active at a time (the newest constructed).
class PictureWriting {
public:
    explicit PictureWriting(const StudyPictures& from);
    ~PictureWriting();
    PictureWriting(const PictureWriting&) = delete;
    PictureWriting& operator=(const PictureWriting&) = delete;

private:
    friend bool WriteImageBlock(ByteWriter& out, const TextTable& table, int row, int item);
    PictureWriting* previous_;
    const StudyPictures& from_;
};

// Picture files already decoded, as image numbers by path: while one is
// active (the newest constructed), WriteImageBlock writes a file it names from
// that image, exactly as it would write the file read afresh, and reads only
// the files it does not name.
class DecodedPictureFiles {
public:
    explicit DecodedPictureFiles(std::map<std::string, int> images);
    ~DecodedPictureFiles();
    DecodedPictureFiles(const DecodedPictureFiles&) = delete;
    DecodedPictureFiles& operator=(const DecodedPictureFiles&) = delete;

private:
    friend bool WriteImageBlock(ByteWriter& out, const TextTable& table, int row, int item);
    DecodedPictureFiles* previous_;
    std::map<std::string, int> images_;
};

// Writes exactly one ImageBlock for the row (item 0) or item of `row`:
//  1. imagePath not empty: that picture file (its own alpha when it has 32 bits,
//     else alpha 255), from its image when the active DecodedPictureFiles
//     holds it, or no picture when it cannot be loaded;
//  2. otherwise, hasImage reads as 1 and the picture of imageSlot is held (by
//     the active PictureWriting's value, else image QuestionImageBase +
//     imageSlot): that held picture;
//  3. otherwise no picture.
// A picture with a side above MaxImageBlockSide cannot be stored and is written
// as no picture, so the file stays readable. The table and the held pictures are
// not changed. Returns whether a picture was written.
bool WriteImageBlock(ByteWriter& out, const TextTable& table, int row, int item);

// Writes image `imageNumber` as a present block (its pixels read in the
// alpha-blending mode, so with their own alpha), or the byte 0 when the image
// is missing or too large. Returns whether a picture was written.
bool WriteImageBlockFromImage(ByteWriter& out, int imageNumber);
