// Studies of every type laid out cell by cell as the reader gives them back,
// with the slots and sizes of the pictures they hold: the tables that the
// writer's round trip and the fixture files are checked against.
#pragma once

#include "mixed_study_tables.h"
#include "study_file_fixture.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace laid_studies {

namespace H = StudyHeader;
namespace I = ItemRow;
namespace Q = QuestionRow;
using study_file_test::StoreSampleHead;

// The slot and size of one picture that a laid study expects the reader to have created.
struct HeldPicture {
    int slot;
    int width;
    int height;
};

// A study as the reader gives it back, and the pictures it holds.
struct LaidStudy {
    // The cells the reader is expected to produce, including hasImage and imageSlot for each
    // picture.
    TextTable table;
    // One entry per SetPicture call, in call order.
    std::vector<HeldPicture> pictures;
};

// Each pair writes its text into the cell FieldIndex(item, field) of the row. A later pair with
// the same field overwrites an earlier one.
inline void SetItem(TextTable& t, int row, int item, std::initializer_list<std::pair<int, const char*>> fields)
{
    for (const auto& [field, text] : fields)
        t.SetText(row, FieldIndex(item, field), text);
}

// This keeps the table and the picture list in step. The item is marked with hasImage "1" and its
// slot number, and the expected slot and size are recorded.
inline void SetPicture(LaidStudy& s, int row, int item, int slot, int width, int height)
{
    s.table.SetText(row, FieldIndex(item, I::hasImage), "1");
    s.table.SetNumber(row, FieldIndex(item, I::imageSlot), slot);
    s.pictures.push_back({slot, width, height});
}

// Only the flag is set. The slot cell stays empty, as the reader leaves it for an absent picture.
inline void NoPicture(LaidStudy& s, int row, int item) { s.table.SetText(row, FieldIndex(item, I::hasImage), "0"); }

// Row 2 is a question with three choices: the question text sits in item 0, and its choices in
// items 1 to 3. The third choice has state 255 and text made of non-ASCII bytes.
inline LaidStudy MultipleChoice()
{
    LaidStudy s{TextTable(4, MultipleChoiceColumns), {}};
    StoreSampleHead(s.table, StudyType::MultipleChoice, 2);
    s.table.SetText(H::row, H::taskText, "Choose well");
    SetItem(s.table, 2, 0, {{Q::questionText, "2 + 2?"}, {Q::choiceCount, "3"}, {Q::givenAnswer, "1"}});
    SetItem(s.table, 2, 1, {{Q::choiceState, "2"}, {Q::choiceText, "4"}});
    SetItem(s.table, 2, 2, {{Q::choiceState, "0"}, {Q::choiceText, "five"}});
    SetItem(s.table, 2, 3, {{Q::choiceState, "255"}, {Q::choiceText, "\xC3\x98 \xE2\x80\x94 \xF0\x9F\x98\x80"}});
    // The picture is 3 wide and 2 high, in slot 1.
    SetPicture(s, 2, 0, 1, 3, 2);
    // The most choices a question has, and choice 32 chosen.
    SetItem(s.table, 3, 0, {{Q::choiceCount, "32"}, {Q::givenAnswer, "2147483649"}});
    // Every choice up to MaxChoices is filled, with states alternating 0 and 2: k = 1 gives 0, and
    // k = 2 gives 2.
    for (int k = 1; k <= MaxChoices; ++k) {
        s.table.SetNumber(3, FieldIndex(k, Q::choiceState), k % 2 == 0 ? 2 : 0);
        s.table.SetText(3, FieldIndex(k, Q::choiceText), "choice " + std::to_string(k));
    }
    NoPicture(s, 3, 0);
    return s;
}

inline LaidStudy Equals()
{
    LaidStudy s{TextTable(3, ColumnsForItems(3)), {}};
    StoreSampleHead(s.table, StudyType::Equals, 3);
    s.table.SetText(H::row, H::taskText, "Find the value");
    // Item 1 fills every field. Item 2 has only its second text, so the empty fields must also
    // read back empty.
    SetItem(s.table, 2, 1,
            {{I::expression1, "x"},
             {I::firstText, "3"},
             {I::expression2, "2x"},
             {I::secondText, "6"},
             {I::givenAnswer, "6"}});
    NoPicture(s, 2, 1);
    SetItem(s.table, 2, 2, {{I::secondText, "only the answer"}});
    NoPicture(s, 2, 2);
    SetItem(s.table, 2, 3,
            {{I::expression1, "y"}, {I::firstText, "1"}, {I::expression2, "y + 1"}, {I::secondText, "2"}});
    // The picture is slot 3, 2 by 2, on the third item.
    SetPicture(s, 2, 3, 3, 2, 2);
    return s;
}

inline LaidStudy TrueFalse()
{
    LaidStudy s{TextTable(3, ColumnsForItems(3)), {}};
    StoreSampleHead(s.table, StudyType::TrueFalse, 3);
    s.table.SetText(H::row, H::taskText, "True or false?");
    // The second texts 2, 0 and 3 and the given answers are kept as text cells.
    SetItem(s.table, 2, 1, {{I::firstText, "The sky is blue"}, {I::secondText, "2"}, {I::givenAnswer, "1"}});
    NoPicture(s, 2, 1);
    SetItem(s.table, 2, 2, {{I::firstText, "Grass is red"}, {I::secondText, "0"}, {I::givenAnswer, "0"}});
    SetPicture(s, 2, 2, 2, 1, 4);
    SetItem(s.table, 2, 3, {{I::firstText, "Unanswered"}, {I::secondText, "3"}, {I::givenAnswer, "2"}});
    NoPicture(s, 2, 3);
    return s;
}

// This layout is used for every type that LaidStudyOf does not list. The texts hold a newline and
// a tab, which must survive unchanged.
inline LaidStudy TwoTexts(StudyType type)
{
    LaidStudy s{TextTable(3, ColumnsForItems(2)), {}};
    StoreSampleHead(s.table, type, 2);
    s.table.SetText(H::row, H::taskText, "Answer in words");
    SetItem(s.table, 2, 1, {{I::firstText, "Capital of France?"}, {I::secondText, "Paris"}, {I::givenAnswer, "Lyon"}});
    SetPicture(s, 2, 1, 1, 2, 3);
    SetItem(s.table, 2, 2, {{I::firstText, "Line one\nline two"}, {I::secondText, "tab\there"}});
    NoPicture(s, 2, 2);
    return s;
}

inline LaidStudy Cards()
{
    LaidStudy s{TextTable(3, ColumnsForItems(2)), {}};
    StoreSampleHead(s.table, StudyType::Cards, 2);  // no options block: its cells stay empty
    SetItem(s.table, 2, 1, {{I::firstText, "Front"}, {I::secondText, "Back"}});
    // The picture is 4 wide by 1 high, in slot 1.
    SetPicture(s, 2, 1, 1, 4, 1);
    SetItem(s.table, 2, 2, {{I::secondText, "Back only"}});
    NoPicture(s, 2, 2);
    return s;
}

inline LaidStudy Matching()
{
    LaidStudy s{TextTable(3, ColumnsForItems(3)), {}};
    StoreSampleHead(s.table, StudyType::Matching, 2);
    // The head row, item 0, carries the task, the numbering style and a choice count of 3. The
    // picture sits on the head row too.
    SetItem(s.table, 0, 0, {{H::taskText, "Match the sounds"}, {H::numberingStyle, "1"}, {H::matchChoiceCount, "3"}});
    SetPicture(s, 0, 0, 1, 2, 2);
    SetItem(s.table, 2, 1,
            {{I::firstText, "Cat"}, {I::matchLabel, "2."}, {I::givenAnswer, "1"}, {I::matchChoiceText, "Woof"}});
    SetItem(s.table, 2, 2,
            {{I::firstText, "Dog"}, {I::matchLabel, "1."}, {I::givenAnswer, "-1"}, {I::matchChoiceText, "Meow"}});
    // There are three choice texts but only two questions, so the third item holds a choice text
    // alone.
    SetItem(s.table, 2, 3, {{I::matchChoiceText, "Moo"}});
    return s;
}

inline LaidStudy FillIn()
{
    LaidStudy s{TextTable(3, ColumnsForItems(2)), {}};
    StoreSampleHead(s.table, StudyType::FillInTheBlank, 3);
    SetItem(s.table, 0, 0, {{H::taskText, "Fill in"}, {H::sentenceCount, "2"}});
    // The sentence keeps its bracket and escape markup as stored. The given answers are joined
    // with newlines.
    SetItem(s.table, 2, 1,
            {{I::firstText, "Roses are /[\\\"red\"/]\\, violets are /[\\\"blue\"/]\\."},
             {I::givenAnswer, "red\nblue\n"}});
    NoPicture(s, 2, 1);
    SetItem(s.table, 2, 2, {{I::firstText, "The /[\\\"end\"/]\\"}});
    SetPicture(s, 2, 2, 2, 3, 3);
    return s;
}

// Both list types share the texts. The order list's given answers are numbers such as -1, while
// the word list's are words, with one left empty.
inline LaidStudy List(StudyType type)
{
    const bool order = type == StudyType::ListOrder;
    LaidStudy s{TextTable(3, ColumnsForItems(3)), {}};
    StoreSampleHead(s.table, type, 3);
    SetItem(s.table, 0, 0, {{H::taskText, "Put in order"}, {H::numberingStyle, "1"}});
    if (order)
        NoPicture(s, 0, 0);
    else
        SetPicture(s, 0, 0, 1, 1, 1);
    SetItem(s.table, 2, 1, {{I::listItemText, "First"}, {I::givenAnswer, order ? "2" : "first"}});
    SetItem(s.table, 2, 2, {{I::listItemText, "Second"}, {I::givenAnswer, order ? "0" : ""}});
    SetItem(s.table, 2, 3, {{I::listItemText, "Third"}, {I::givenAnswer, order ? "-1" : "3rd"}});
    return s;
}

// An "All types" or "Test" study of one section of every question type, with
// the head rows of StoreSampleHead; its six pictures (2 x 2) take slots 1 .. 6.
inline LaidStudy Mixed(StudyType type)
{
    LaidStudy s{mixed_tables::MixedStudy(type, 1), {}};
    // The head is stored with the question count that MixedStudy already put in the table.
    StoreSampleHead(s.table, type, s.table.Number(H::row, H::questionCount));
    // There are six pictures, each 2 by 2, in slots 1 to 6.
    for (int slot = 1; slot <= 6; ++slot)
        s.pictures.push_back({slot, 2, 2});
    return s;
}

// The laid study of each type, each with a picture (where the type allows one).
inline LaidStudy LaidStudyOf(StudyType type)
{
    switch (type) {
    case StudyType::MultipleChoice: return MultipleChoice();
    case StudyType::Equals: return Equals();
    case StudyType::TrueFalse: return TrueFalse();
    case StudyType::Cards: return Cards();
    case StudyType::Matching: return Matching();
    case StudyType::FillInTheBlank: return FillIn();
    case StudyType::ListOrder: {
        // The order list of the round trip has no picture; this one has.
        LaidStudy s = List(type);
        // The added picture is slot 1, 1 by 1, on the head row.
        SetPicture(s, H::row, 0, 1, 1, 1);
        return s;
    }
    case StudyType::ListWords: return List(type);
    case StudyType::AllTypes:
    case StudyType::Test: return Mixed(type);
    // Every other study type falls through to the two-text layout.
    default: return TwoTexts(type);
    }
}

}  // namespace laid_studies
