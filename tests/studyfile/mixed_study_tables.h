// Tables of "All types" and "Test" studies for the tests of the mixed body: one
// section of every question type, and the pictures they hold.
#pragma once

#include "studyfile/image_block.h"
#include "studyfile/study_table.h"
#include "ui/colour.h"
#include "ui/images.h"
#include "ui/language.h"
#include "ui/language_texts.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace mixed_tables {

inline void Put(TextTable& t, int row, int item, int field, const std::string& value)
{
    t.SetText(row, FieldIndex(item, field), value);
}

// Items 1, 2, ... of `row`, one list of values each, given in `fields` order.
inline void PutItems(TextTable& t, int row, std::initializer_list<int> fields,
                     std::initializer_list<std::initializer_list<const char*>> items)
{
    int item = 0;
    for (const auto& values : items) {
        ++item;
        const int* field = fields.begin();
        for (const char* value : values)
            Put(t, row, item, *field++, value);
    }
}

// The pictures of MixedStudy, in file order.
inline constexpr int kPictureCount = 6;

// A picture of a few pixels that differ from one picture to the next, opaque,
// so that it reads back exactly.
inline void MakePicture(int slot, int seed)
{
    const int image = QuestionImageBase + slot;
    ui::CreateImage(image, 3, 2, 32, ui::Rgba(0, 0, 0, 255));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            ui::SetImagePixel(image, x, y, ui::Rgba(seed * 40 + x, 100 + y, 7 * seed, 255), ui::DrawAlphaBlend);
}

inline void MakePictures(int firstSlot)
{
    for (int n = 0; n < kPictureCount; ++n)
        MakePicture(firstSlot + n, n + 1);
}

inline bool SamePixels(int imageA, int imageB)
{
    if (ui::ImageWidth(imageA) != ui::ImageWidth(imageB) || ui::ImageHeight(imageA) != ui::ImageHeight(imageB))
        return false;
    for (int y = 0; y < ui::ImageHeight(imageA); ++y)
        for (int x = 0; x < ui::ImageWidth(imageA); ++x)
            if (ui::ImagePixel(imageA, x, y, ui::DrawAlphaBlend) != ui::ImagePixel(imageB, x, y, ui::DrawAlphaBlend))
                return false;
    return true;
}

inline void FreePictures()
{
    for (int n = QuestionImageBase; n <= QuestionImageBase + 1000; ++n)
        ui::FreeImage(n);
}

// Row 0 as the reader leaves it for a mixed study (the options of row 1 are
// left empty: the body does not touch them).
inline void PutHead(TextTable& t, StudyType type, int sectionCount, int questionCount)
{
    t.SetText(0, StudyHeader::studyType, StudyTypeName(type));
    t.SetNumber(0, StudyHeader::fileMarker, 215);
    t.SetNumber(0, StudyHeader::editedDay, 19000);
    t.SetNumber(0, StudyHeader::timesStudied, 3);
    t.SetNumber(0, StudyHeader::sectionCount, sectionCount);
    t.SetNumber(0, StudyHeader::questionCount, questionCount);
    if (type == StudyType::Test) t.SetNumber(0, StudyHeader::totalPoints, 500);
}

// The header of section s (row s + 1); points only in a "Test".
inline void PutSection(TextTable& t, StudyType type, int s, const std::string& questionType, int questionCount,
                       const std::string& task, int restart, int points)
{
    const int row = s + 1;
    t.SetText(row, Section::questionType, questionType);
    t.SetNumber(row, Section::questionCount, questionCount);
    t.SetText(row, Section::taskText, task);
    t.SetNumber(row, Section::restartNumbering, restart);
    if (type == StudyType::Test) t.SetNumber(row, Section::points, points);
}

// A picture cell pair as the reader leaves it: "0" alone, or "1" and the slot.
inline void PutPicture(TextTable& t, int row, int item, int* slot)
{
    if (slot == nullptr) {
        Put(t, row, item, ItemRow::hasImage, "0");
        return;
    }
    Put(t, row, item, ItemRow::hasImage, "1");
    Put(t, row, item, ItemRow::imageSlot, std::to_string((*slot)++));
}

// A study with a None section first and then one section of every question
// type, every cell as the reader gives it back. The six pictures take the
// slots firstSlot, firstSlot + 1, ... in file order.
inline TextTable MixedStudy(StudyType type, int firstSlot)
{
    constexpr int kSections = 12;
    TextTable t(kSections + 2, SectionColumns);
    // 1 per Multiple Choice section, the items, blanks or words of the others.
    PutHead(t, type, kSections, 1 + 2 + 3 + 2 + 2 + 3 + 3 + 2 + 1 + 1 + 3);
    int slot = firstSlot;
    int* pic = &slot;

    PutSection(t, type, 1, ui::Text(ui::TextNone), 1, "Read this first", 0, 0);

    int r = 3;
    PutSection(t, type, 2, "Multiple Choice", 1, "Pick every prime", 1, 10);
    Put(t, r, 0, Section::questionText, "Which are prime?");
    Put(t, r, 0, Section::choiceCount, "3");
    PutItems(t, r, {ItemRow::choiceText, ItemRow::choiceState}, {{"2", "2"}, {"4", "0"}, {"5 – fem", "2"}});
    Put(t, r, 0, Section::givenAnswer, "5");
    PutPicture(t, r, 0, pic);

    r = 4;
    PutSection(t, type, 3, "Equals", 2, "Find the value", 0, 2);
    PutItems(
            t, r,
            {ItemRow::expression1, ItemRow::firstText, ItemRow::expression2, ItemRow::secondText, ItemRow::givenAnswer},
            {{"x", "3", "2x", "6", "6"}, {"y + 1", "Ærø", "y", "", ""}});
    PutPicture(t, r, 1, nullptr);
    PutPicture(t, r, 2, pic);

    r = 5;
    PutSection(t, type, 4, "True/False", 3, "True or false?", 0, 65535);
    PutItems(t, r, {ItemRow::firstText, ItemRow::secondText, ItemRow::givenAnswer},
             {{"The sky is blue", "2", "1"}, {"Fire is cold", "0", "0"}, {"", "3", "2"}});
    for (int k = 1; k <= 3; ++k)
        PutPicture(t, r, k, nullptr);

    r = 6;
    PutSection(t, type, 5, "Question - Answer", 2, "", 0, 0);
    PutItems(t, r, {ItemRow::firstText, ItemRow::secondText, ItemRow::givenAnswer},
             {{"Capital of France?", "Paris", "Paris"}, {"2 + 2?", "4", ""}});
    for (int k = 1; k <= 2; ++k)
        PutPicture(t, r, k, nullptr);

    r = 7;
    PutSection(t, type, 6, "Matching", 2, "Match the sounds", 1, 4);
    Put(t, r, 0, Section::numberingStyle, "1");
    Put(t, r, 0, Section::matchChoiceCount, "3");
    PutPicture(t, r, 0, pic);
    PutItems(t, r, {ItemRow::firstText, ItemRow::matchLabel, ItemRow::givenAnswer},
             {{"Dog", "2.", "1"}, {"Cat", "1.", "-1"}});
    PutItems(t, r, {ItemRow::matchChoiceText}, {{"Meow"}, {"Woof"}, {"Moo"}});

    r = 8;
    // Two blanks in the first sentence and none in the second, which counts as one.
    PutSection(t, type, 7, "Fill in the blank", 3, "Fill in", 0, 1);
    Put(t, r, 0, Section::sentenceCount, "2");
    PutItems(t, r, {ItemRow::firstText, ItemRow::givenAnswer},
             {{"The /[\\\"sun\"/]\\ rises in the /[\\\"east\"/]\\.", "sun\nwest\n"}, {"No blanks here", ""}});
    PutPicture(t, r, 1, pic);
    PutPicture(t, r, 2, nullptr);

    r = 9;
    PutSection(t, type, 8, "List - Know order", 3, "Order them", 0, 3);
    Put(t, r, 0, Section::numberingStyle, "0");
    PutPicture(t, r, 0, nullptr);
    PutItems(t, r, {ItemRow::listItemText, ItemRow::givenAnswer}, {{"One", "-1"}, {"Two", "0"}, {"Three", "2"}});

    r = 10;
    PutSection(t, type, 9, "List - Know words", 2, "Name the colours", 0, 3);
    Put(t, r, 0, Section::numberingStyle, "1");
    PutPicture(t, r, 0, nullptr);
    PutItems(t, r, {ItemRow::listItemText, ItemRow::givenAnswer}, {{"Red", "Red"}, {"Blue", ""}});

    r = 11;
    PutSection(t, type, 10, "Term/Definition - Know definition", 1, "Define", 0, 5);
    PutItems(t, r, {ItemRow::firstText, ItemRow::secondText, ItemRow::givenAnswer},
             {{"A word for a word", "Synonym", ""}});
    PutPicture(t, r, 1, nullptr);

    r = 12;
    PutSection(t, type, 11, "Term/Definition - Know term", 1, "Name it", 1, 5);
    PutItems(t, r, {ItemRow::firstText, ItemRow::secondText, ItemRow::givenAnswer},
             {{"A young cat", "Kitten", "kitten"}});
    PutPicture(t, r, 1, pic);

    r = 13;
    PutSection(t, type, 12, "Essay", 3, "Write about autumn", 0, 20);
    PutPicture(t, r, 0, pic);
    Put(t, r, 0, Section::givenAnswer, "Leaves fall.\nIt rains.");
    PutItems(t, r, {ItemRow::essayWord}, {{"leaves"}, {"rain"}, {"cold"}});
    return t;
}

// Rows 0 and 1 of a table alone, in a table as the reader starts the body with.
inline TextTable HeadOf(const TextTable& t)
{
    TextTable head(2, FieldsPerItem);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < FieldsPerItem; ++column)
            head.SetText(row, column, t.Text(row, column));
    return head;
}

}  // namespace mixed_tables
