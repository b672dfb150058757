// A study as a value: its table and its pictures, held apart from the open
// study's. Each picture is a numbered image that only its holder uses, so that
// several studies read at once (collecting, exporting, converting) never share
// or overwrite a picture.
#pragma once

#include <map>
#include <vector>

#include "studyfile/study_table.h"

class StudyPictures {
public:
    StudyPictures() = default;
    // Frees every picture held.
    ~StudyPictures();
    StudyPictures(StudyPictures&& other) noexcept;
    StudyPictures& operator=(StudyPictures&& other) noexcept;
    StudyPictures(const StudyPictures&) = delete;
    StudyPictures& operator=(const StudyPictures&) = delete;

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
    void Clear();

private:
    struct Held {
        int image;
        Cell cell;
    };
    std::map<int, Held> held_;  // by slot
};

// A fresh number for an image that only its taker uses, far above every
// number the program uses itself, and the number given back with its image
// (freed) once the taker is done with it.
int TakeHeldImageNumber();
void GiveBackHeldImage(int number);

// A study file's contents: the table as the reader stores it, and the pictures
// its hasImage / imageSlot cells name.
struct Study {
    TextTable table;
    StudyPictures pictures;
};
