// Small studies of every study type, laid out as the study file reader fills
// StudyTable, for the tests of converting studies.
#pragma once

#include "studyfile/study_table.h"

#include <string>

namespace convert_tables {

inline constexpr int Row = ItemRow::row;

inline void Item(TextTable& t, int k, int field, const std::string& text)
{
    t.SetText(Row, FieldIndex(k, field), text);
}
inline void Head(TextTable& t, int field, const std::string& text) { t.SetText(StudyHeader::row, field, text); }

// Header and options as the study file reader fills them.
inline void FillHeadAndOptions(TextTable& t, StudyType type, int questions)
{
    Head(t, StudyHeader::studyType, StudyTypeName(type));
    Head(t, StudyHeader::questionCount, std::to_string(questions));
    Head(t, StudyHeader::fileMarker, "215");
    Head(t, StudyHeader::editedDay, "15000");
    Head(t, StudyHeader::timesStudied, "4");
    Head(t, StudyHeader::taskText, "Task");
    t.SetText(StudyOptions::row, StudyOptions::hasPassword, "1");
    t.SetText(StudyOptions::row, StudyOptions::password, "pw");
    t.SetText(StudyOptions::row, StudyOptions::saveLatestAnswers, "1");
    t.SetText(StudyOptions::row, StudyOptions::answersSavedAt, "100");
}

// Three items F1/S1 .. F3/S3 answered a1 .. a3 (cards keep no answers), item 2 with a picture.
inline TextTable TwoTexts(StudyType type)
{
    TextTable t(3, ColumnsForItems(3));
    FillHeadAndOptions(t, type, 3);
    for (int k = 1; k <= 3; ++k) {
        const std::string n = std::to_string(k);
        Item(t, k, ItemRow::firstText, "F" + n);
        Item(t, k, ItemRow::secondText, "S" + n);
        if (type != StudyType::Cards) Item(t, k, ItemRow::givenAnswer, "a" + n);
        if (type == StudyType::Equals) {
            Item(t, k, ItemRow::expression1, "X" + n);
            Item(t, k, ItemRow::expression2, "Y" + n);
        }
    }
    Item(t, 2, ItemRow::hasImage, "1");
    Item(t, 2, ItemRow::imageSlot, "2");
    return t;
}

// Statements T1 (true), T2 (false), T3 (code 3: true).
inline TextTable TrueFalse()
{
    TextTable t(3, ColumnsForItems(3));
    FillHeadAndOptions(t, StudyType::TrueFalse, 3);
    const char* truth[] = {"2", "0", "3"};
    const char* given[] = {"1", "0", "2"};
    for (int k = 1; k <= 3; ++k) {
        Item(t, k, ItemRow::firstText, "T" + std::to_string(k));
        Item(t, k, ItemRow::secondText, truth[k - 1]);
        Item(t, k, ItemRow::givenAnswer, given[k - 1]);
    }
    return t;
}

// Q1: a (correct), b, c (correct); Q2: no correct choice, a picture; Q3: x
// correct, and a correct choice beyond its choice count.
inline TextTable MultipleChoice()
{
    TextTable t(5, MultipleChoiceColumns);
    FillHeadAndOptions(t, StudyType::MultipleChoice, 3);
    const auto choice = [&](int row, int c, const std::string& text, const std::string& state) {
        t.SetText(row, FieldIndex(c, QuestionRow::choiceText), text);
        t.SetText(row, FieldIndex(c, QuestionRow::choiceState), state);
    };
    t.SetText(2, QuestionRow::questionText, "Q1");
    t.SetText(2, QuestionRow::choiceCount, "3");
    choice(2, 1, "a", "2");
    choice(2, 2, "b", "0");
    choice(2, 3, "c", "2");
    t.SetText(2, QuestionRow::givenAnswer, "5");
    t.SetText(3, QuestionRow::questionText, "Q2");
    t.SetText(3, QuestionRow::choiceCount, "2");
    choice(3, 1, "d", "0");
    choice(3, 2, "e", "0");
    t.SetText(3, QuestionRow::imagePath, "/pictures/q2.png");
    t.SetText(3, QuestionRow::hasImage, "1");
    t.SetText(3, QuestionRow::imageSlot, "2");
    t.SetText(4, QuestionRow::questionText, "Q3");
    t.SetText(4, QuestionRow::choiceCount, "1");
    choice(4, 1, "x", "2");
    choice(4, 2, "hidden", "2");
    return t;
}

inline std::string Blank(const std::string& answer) { return "/[\\\"" + answer + "\"/]\\"; }

// Three sentences with four blanks; sentence 2 has a picture.
inline TextTable FillInTheBlank()
{
    TextTable t(3, ColumnsForItems(3));
    FillHeadAndOptions(t, StudyType::FillInTheBlank, 4);
    Head(t, StudyHeader::sentenceCount, "3");
    Item(t, 1, ItemRow::firstText, "The " + Blank("cat") + " sat on the " + Blank("mat") + ".");
    Item(t, 2, ItemRow::firstText, Blank("Dogs") + " bark");
    Item(t, 3, ItemRow::firstText, "A " + Blank("b") + " c");
    Item(t, 1, ItemRow::givenAnswer, "cat\nmat\n");
    Item(t, 2, ItemRow::hasImage, "1");
    Item(t, 2, ItemRow::imageSlot, "2");
    return t;
}

// Three matchings M1 .. M3 labelled B., A., D. among four choices c1 .. c4, with a study picture.
inline TextTable Matching(int style = 0)
{
    TextTable t(3, ColumnsForItems(4));
    FillHeadAndOptions(t, StudyType::Matching, 3);
    Head(t, StudyHeader::numberingStyle, std::to_string(style));
    Head(t, StudyHeader::matchChoiceCount, "4");
    Head(t, StudyHeader::hasImage, "1");
    Head(t, StudyHeader::imageSlot, "1");
    const char* letters[] = {"B.", "A.", "D."};
    const char* numbers[] = {"2.", "1.", "4."};
    const char* given[] = {"1", "-1", "3"};
    for (int k = 1; k <= 3; ++k) {
        Item(t, k, ItemRow::firstText, "M" + std::to_string(k));
        Item(t, k, ItemRow::matchLabel, style == 1 ? numbers[k - 1] : letters[k - 1]);
        Item(t, k, ItemRow::givenAnswer, given[k - 1]);
    }
    for (int c = 1; c <= 4; ++c)
        Item(t, c, ItemRow::matchChoiceText, "c" + std::to_string(c));
    return t;
}

// Items L1 .. L3 (order list, numbered) or W1 .. W3 (word list, lettered).
inline TextTable List(StudyType type, int count = 3)
{
    TextTable t(3, ColumnsForItems(count));
    FillHeadAndOptions(t, type, count);
    const bool order = type == StudyType::ListOrder;
    Head(t, StudyHeader::numberingStyle, order ? "1" : "0");
    Head(t, StudyHeader::hasImage, "1");
    Head(t, StudyHeader::imageSlot, "1");
    for (int k = 1; k <= count; ++k) {
        Item(t, k, ItemRow::listItemText, (order ? "L" : "W") + std::to_string(k));
        Item(t, k, ItemRow::givenAnswer, order ? std::to_string(k % 3 - 1) : "w" + std::to_string(k));
    }
    return t;
}

inline TextTable Mixed(StudyType type)
{
    TextTable t(4, SectionColumns);
    FillHeadAndOptions(t, type, 2);
    Head(t, StudyHeader::sectionCount, "2");
    t.SetText(2, Section::questionType, "Equals");
    t.SetText(2, Section::questionCount, "1");
    t.SetText(2, Section::points, "5");
    t.SetText(2, FieldIndex(1, ItemRow::firstText), "e");
    t.SetText(2, FieldIndex(1, ItemRow::givenAnswer), "typed");
    t.SetText(3, Section::questionType, "Essay");
    t.SetText(3, Section::givenAnswer, "An essay");
    return t;
}

}  // namespace convert_tables
