/*
 * Finds the cell that holds a question's picture from its kind's picture place, then reads the
 * picture's slot from that cell.
 */
#include "quiz/page_kinds.h"

namespace quiz {

PictureCell PictureCellOf(const QuestionPlace& place)
{
    switch (ValueOf(PicturePlaceOfKind, place.kind)) {
    case PicturePlace::OwnFields: return {place.row, 0};
    case PicturePlace::Entry: return {place.row, place.item};
    case PicturePlace::Whole: return {place.inSection ? place.row : StudyHeader::row, 0};
    case PicturePlace::Nowhere: break;
    }
    // Nowhere, or any other value, gives row -1, which PictureSlot takes as no picture.
    return {-1, 0};
}

int PictureSlot(const TextTable& table, const QuestionPlace& place)
{
    const PictureCell cell = PictureCellOf(place);
    if (cell.row < 0) return 0;
    if (ItemText(table, cell.row, cell.item, ItemRow::hasImage) != "1") return 0;
    const std::int64_t slot = ItemNumber(table, cell.row, cell.item, ItemRow::imageSlot);
    // A slot outside the image slots counts as none.
    if (slot < FirstImageSlot || slot > LastImageSlot) return 0;
    return static_cast<int>(slot);
}

}  // namespace quiz
