// A study as a value: its table and its pictures, held apart from the open
// study's. Each picture is a numbered image that only its holder uses, so that
// several studies read at once (collecting, exporting, converting) never share
// or overwrite a picture.
#pragma once

#include <map>
#include <vector>

#include "studyfile/study_table.h"

// One picture under an image number that only its holder uses, far above
// every number the program uses itself. The picture is freed, and its number
// given back for reuse, when the holder lets it go.
class HeldImage {
public:
    // A fresh number, for the caller to make its picture under.
    static HeldImage Take();

    HeldImage() = default;
    ~HeldImage() { Release(); }
    HeldImage(HeldImage&& other) noexcept;
    HeldImage& operator=(HeldImage&& other) noexcept;
    HeldImage(const HeldImage&) = delete;
    HeldImage& operator=(const HeldImage&) = delete;

    // The image number, -1 when nothing is held.
    int Number() const { return number_; }

private:
    explicit HeldImage(int number) : number_(number) {}
    void Release();

    int number_ = -1;
};

// The pictures of a study, each held by its slot. Moving the value moves the
// pictures; destroying it frees them.
class StudyPictures {
public:
    // Where a study's cells name a picture: row and item (0 for the row's own).
    struct Cell {
        int row = 0;
        int item = 0;
    };

    // A fresh image number for the picture of `slot` at `cell`, to be made by
    // the caller; the picture held for that slot before is freed. Forget(slot)
    // when the picture could not be made.
    int Place(int slot, Cell cell);
    void Forget(int slot);

    // The image holding the picture of `slot`; -1 when none is held.
    int ImageOf(int slot) const;
    Cell CellOf(int slot) const;
    // The slots held, in rising order.
    std::vector<int> Slots() const;
    bool Empty() const { return held_.empty(); }

    // Frees every picture held.
    void Clear() { held_.clear(); }

private:
    struct Held {
        HeldImage image;
        Cell cell;
    };
    std::map<int, Held> held_;  // by slot
};

// A study file's contents: the table as the reader stores it, and the pictures
// its hasImage / imageSlot cells name.
struct Study {
    TextTable table;
    StudyPictures pictures;
};
