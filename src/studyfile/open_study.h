// The one open study: StudyTable and its pictures as images
// QuestionImageBase + slot, which the windows of a study draw from.
#pragma once

#include "studyfile/study_pictures.h"

// Makes `study` the open study: its table becomes StudyTable and each of its
// pictures moves to image QuestionImageBase + its slot, replacing what was
// held there. Pictures of the study open before under other slots stay (and
// stay held). A picture that cannot be moved leaves its item without a
// picture (hasImage "0", imageSlot empty).
void InstallStudy(Study study);

// Frees the pictures the open study holds, exactly the slots installed or read
// into it since the last FreeStudy, and empties StudyTable. Images under other
// numbers, also of unheld slots, are left alone.
void FreeStudy();

// The slot's picture at QuestionImageBase + slot now belongs to the open study.
void NoteOpenStudyPicture(int slot);

// The slots the open study holds, in rising order.
std::vector<int> OpenStudyPictureSlots();
