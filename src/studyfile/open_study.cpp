/*
 * Tracks which QuestionImageBase + slot images belong to the open study. InstallStudy and
 * NoteOpenStudyPicture add slots to gHeldSlots, and FreeStudy frees exactly those images before
 * emptying it.
 */
#include "studyfile/open_study.h"

#include <set>
#include <utility>

#include "ui/images.h"

namespace {

std::set<int> gHeldSlots;

}  // namespace

void InstallStudy(Study study)
{
    for (int slot : study.pictures.Slots()) {
        const int held = QuestionImageBase + slot;
        ui::FreeImage(held);
        // When the copy fails, the item's cells are cleared so the table never claims a picture
        // that is not there.
        if (ui::CopyImage(study.pictures.ImageOf(slot), held)) {
            gHeldSlots.insert(slot);
            continue;
        }
        const StudyPictures::Cell cell = study.pictures.CellOf(slot);
        study.table.SetText(cell.row, FieldIndex(cell.item, ItemRow::hasImage), "0");
        study.table.SetText(cell.row, FieldIndex(cell.item, ItemRow::imageSlot), "");
    }
    study.pictures.Clear();
    StudyTable = std::move(study.table);
}

void FreeStudy()
{
    for (int slot : gHeldSlots)
        ui::FreeImage(QuestionImageBase + slot);
    gHeldSlots.clear();
    StudyTable.Clear();
}

void NoteOpenStudyPicture(int slot) { gHeldSlots.insert(slot); }

std::vector<int> OpenStudyPictureSlots() { return {gHeldSlots.begin(), gHeldSlots.end()}; }
