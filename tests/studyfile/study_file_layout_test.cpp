// The body of every study type laid out by hand, field by field, so that a
// reader and a writer that agree with each other but not with the format (two
// fields swapped in both, a byte where a word belongs) are caught: each file
// must load into the named cells and be written back to the same bytes.
#include "study_file_fixture.h"

#include <ostream>

namespace {

using namespace study_file_test;

namespace I = ItemRow;
namespace S = Section;

// The one pixel of every hand-laid picture; the test expects it back as the only pixel of each
// listed slot, which also checks that the picture is 1 x 1.
constexpr std::uint32_t kRed = 0xFF0000FFu;

// A study file put together field by field.
class Layout {
public:
    // Byte, Word, Number and Text hand each value straight to a ByteWriter and return the layout,
    // so a whole file reads as one chained expression and each case shows which field comes where
    // and how wide it is.
    Layout& Byte(int v)
    {
        out_.Byte(v);
        return *this;
    }
    Layout& Word(int v)
    {
        out_.Word(v);
        return *this;
    }
    Layout& Number(std::int64_t v)
    {
        out_.CodedNumber(v);
        return *this;
    }
    Layout& Text(const std::string& v)
    {
        out_.CodedText(v);
        return *this;
    }
    // No picture is the flag byte alone, so an item without one takes a single byte.
    Layout& NoPicture() { return Byte(0); }
    // A 1 x 1 opaque red picture.
    Layout& Picture()
    {
        // The flag byte 1 is followed by the width and height as words, then the coded pixels,
        // here just one.
        out_.Byte(1);
        out_.Word(1);
        out_.Word(1);
        out_.CodedPixel(kRed);
        return *this;
    }

    // The header with nothing optional set; `count` is the header's questionCount.
    Layout& Head(int type, std::int64_t count)
    {
        // The marker 215 is one a study save keeps as it is (see the first-byte test), which the
        // byte-for-byte comparison relies on; then come the type code and count, two more coded
        // numbers and, on the next line, six zero bytes.
        Byte(215).Byte(type).Number(count).Number(2).Number(19000);
        return Byte(0).Byte(0).Byte(0).Byte(0).Byte(0).Byte(0);
    }
    // An options block with every option 0: variant A has ten fields, B eight, C nine.
    Layout& Options(int fields)
    {
        // The count is chosen per case: 10 for the single item types and the all-types study, 8
        // for Matching and both list types, 9 for the test study, and Cards take none.
        for (int i = 0; i < fields; ++i)
            Byte(0);
        return *this;
    }

    // The finished file; a case keeps it both to load and as the bytes the save must give back.
    std::vector<std::uint8_t> Bytes() const { return out_.Bytes(); }

private:
    ByteWriter out_;
};

// Field counts of the three options blocks, passed to Options.
constexpr int kVariantA = 10;
constexpr int kVariantB = 8;
constexpr int kVariantC = 9;

// "a /[\"x\"/]\ b /[\"y\"/]\": a sentence with two blanks.
const std::string kTwoBlanks = "a /[\\\"x\"/]\\ b /[\\\"y\"/]\\";

// One expected cell of StudyTable after loading: row, column and exact text. Item-row columns are
// built with FieldIndex(item, field), and the failure message splits them back with FieldsPerItem.
struct Cell {
    int row;
    int column;
    const char* text;
};

// One parameter: a file laid out by hand, the cells it must load into and the picture slots it
// must fill; the bytes serve both as input and as the expected output of the save.
struct LayoutCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
    std::vector<Cell> cells;
    // Slots that must hold the red picture after loading.
    std::vector<int> pictures;
};

// Lets gtest print only the case name for a failing parameter instead of the whole byte vector.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

// Builds every case, one per item type plus the two studies with every section; each lists only
// the cells that pin a field down, not every cell of the table.
std::vector<LayoutCase> Cases()
{
    std::vector<LayoutCase> cases;

    // Multiple Choice keeps one row per question, rows 2 and 3 here: the text goes to column 7,
    // the choice count byte to column 10, each choice as a byte (field 12) before its text (field
    // 11), then a coded number to column 27 and the picture to columns 25 and 26. Q2, with no
    // choices and no picture, shows the empty forms: 0, 0, 0 and an empty slot.
    cases.push_back({"MultipleChoice",
                     Layout().Head(0, 2)
                             .Options(kVariantA)
                             .Text("Task")
                             .Text("Q1")
                             .Byte(2)
                             .Byte(2)
                             .Text("c1")
                             .Byte(0)
                             .Text("c2")
                             .Number(1)
                             .Picture()
                             .Text("Q2")
                             .Byte(0)
                             .Number(0)
                             .NoPicture()
                             .Bytes(),
                     {{0, 0, "Multiple Choice"},
                      {0, 6, "Task"},
                      {2, 7, "Q1"},
                      {2, 10, "2"},
                      {2, FieldIndex(1, 12), "2"},
                      {2, FieldIndex(1, 11), "c1"},
                      {2, FieldIndex(2, 12), "0"},
                      {2, FieldIndex(2, 11), "c2"},
                      {2, 27, "1"},
                      {2, 25, "1"},
                      {2, 26, "1"},
                      {3, 7, "Q2"},
                      {3, 10, "0"},
                      {3, 27, "0"},
                      {3, 25, "0"},
                      {3, 26, ""}},
                     {1}});

    // Item types keep all items in row 2, one FieldsPerItem-wide group per item. An Equals item is
    // five texts read into fields 16, 7, 17, 8 and 27 in that order, then its picture; only item 2
    // has one, and it gets slot 2, its item number.
    cases.push_back({"Equals",
                     Layout().Head(1, 2)
                             .Options(kVariantA)
                             .Text("T")
                             .Text("x+1")
                             .Text("3")
                             .Text("x+2")
                             .Text("4")
                             .Text("5")
                             .NoPicture()
                             .Text("y")
                             .Text("1")
                             .Text("2y")
                             .Text("2")
                             .Text("")
                             .Picture()
                             .Bytes(),
                     {{0, 6, "T"},
                      {2, FieldIndex(1, 16), "x+1"},
                      {2, FieldIndex(1, 7), "3"},
                      {2, FieldIndex(1, 17), "x+2"},
                      {2, FieldIndex(1, 8), "4"},
                      {2, FieldIndex(1, 27), "5"},
                      {2, FieldIndex(1, 25), "0"},
                      {2, FieldIndex(2, 16), "y"},
                      {2, FieldIndex(2, 8), "2"},
                      {2, FieldIndex(2, 27), ""},
                      {2, FieldIndex(2, 25), "1"},
                      {2, FieldIndex(2, 26), "2"}},
                     {2}});

    // Know term items are three texts (fields 7, 8 and 27) and a picture; the picture of item 3
    // takes slot 3 although items 1 and 2 have none.
    cases.push_back({"KnowTerm",
                     Layout().Head(10, 3)
                             .Options(kVariantA)
                             .Text("T")
                             .Text("d1")
                             .Text("t1")
                             .Text("g1")
                             .NoPicture()
                             .Text("d2")
                             .Text("t2")
                             .Text("")
                             .NoPicture()
                             .Text("d3")
                             .Text("t3")
                             .Text("g3")
                             .Picture()
                             .Bytes(),
                     {{0, 0, "Know term"},
                      {2, FieldIndex(1, 7), "d1"},
                      {2, FieldIndex(1, 8), "t1"},
                      {2, FieldIndex(1, 27), "g1"},
                      {2, FieldIndex(2, 27), ""},
                      {2, FieldIndex(3, 26), "3"}},
                     {3}});

    // A True/False item is its text, a byte to field 8 and a byte to field 27, then the picture;
    // item 1's 2 and 1 come back as written.
    cases.push_back({"TrueFalse",
                     Layout().Head(2, 2)
                             .Options(kVariantA)
                             .Text("T")
                             .Text("s1")
                             .Byte(2)
                             .Byte(1)
                             .NoPicture()
                             .Text("s2")
                             .Byte(0)
                             .Byte(0)
                             .Picture()
                             .Bytes(),
                     {{2, FieldIndex(1, 7), "s1"},
                      {2, FieldIndex(1, 8), "2"},
                      {2, FieldIndex(1, 27), "1"},
                      {2, FieldIndex(2, 8), "0"},
                      {2, FieldIndex(2, 27), "0"},
                      {2, FieldIndex(2, 26), "2"}},
                     {2}});

    // No options block and no task text.
    cases.push_back({"Cards",
                     Layout().Head(4, 2)
                             .Text("front 1")
                             .Text("back 1")
                             .Picture()
                             .Text("front 2")
                             .Text("back 2")
                             .NoPicture()
                             .Bytes(),
                     {{0, 0, "Cards"},
                      {0, 6, ""},
                      {1, StudyOptions::ableToQuit, ""},
                      {2, FieldIndex(1, 7), "front 1"},
                      {2, FieldIndex(1, 8), "back 1"},
                      {2, FieldIndex(1, 26), "1"},
                      {2, FieldIndex(2, 7), "front 2"},
                      {2, FieldIndex(2, 25), "0"}},
                     {1}});

    // After the task, Matching puts a byte (column 13), a word (column 14) and a picture in row 0;
    // the word is the number of choices, c1 to c3, that follow the matchings into field 20. Each
    // matching's own word is one above what the table holds: 2 reads as 1 and 0 as -1.
    cases.push_back({"Matching",
                     Layout().Head(5, 2)
                             .Options(kVariantB)
                             .Text("T")
                             .Byte(1)
                             .Word(3)
                             .Picture()
                             .Text("m1")
                             .Text("1.")
                             .Word(2)
                             .Text("m2")
                             .Text("3.")
                             .Word(0)
                             .Text("c1")
                             .Text("c2")
                             .Text("c3")
                             .Bytes(),
                     {{0, 6, "T"},
                      {0, 13, "1"},
                      {0, 14, "3"},
                      {0, 25, "1"},
                      {0, 26, "1"},
                      {2, FieldIndex(1, 7), "m1"},
                      {2, FieldIndex(1, 19), "1."},
                      {2, FieldIndex(1, 27), "1"},
                      {2, FieldIndex(2, 27), "-1"},
                      {2, FieldIndex(1, 20), "c1"},
                      {2, FieldIndex(3, 20), "c3"}},
                     {1}});

    // The sentence count comes before the task text; questionCount keeps the header's blanks.
    cases.push_back({"FillInTheBlank",
                     Layout().Head(6, 3)
                             .Options(kVariantA)
                             .Word(2)
                             .Text("T")
                             .Text(kTwoBlanks)
                             .Text("x\ny\n")
                             .NoPicture()
                             .Text("no blank")
                             .Text("")
                             .Picture()
                             .Bytes(),
                     {{0, 1, "3"},
                      {0, 15, "2"},
                      {0, 6, "T"},
                      {2, FieldIndex(1, 7), kTwoBlanks.c_str()},
                      {2, FieldIndex(1, 27), "x\ny\n"},
                      {2, FieldIndex(1, 25), "0"},
                      {2, FieldIndex(2, 26), "2"}},
                     {2}});

    // List order follows the same rule as Matching, with the item's word one above the table: 3
    // reads as 2 and 0 as -1. Items go to field 21 and the one picture to row 0.
    cases.push_back({"ListOrder",
                     Layout().Head(7, 2)
                             .Options(kVariantB)
                             .Text("T")
                             .Byte(1)
                             .Picture()
                             .Text("i1")
                             .Word(3)
                             .Text("i2")
                             .Word(0)
                             .Bytes(),
                     {{0, 13, "1"},
                      {0, 26, "1"},
                      {2, FieldIndex(1, 21), "i1"},
                      {2, FieldIndex(1, 27), "2"},
                      {2, FieldIndex(2, 27), "-1"}},
                     {1}});

    // List words keep the typed text in field 27 as it is, and an empty one stays empty; no
    // picture is laid, so no slot is checked.
    cases.push_back({"ListWords",
                     Layout().Head(8, 2)
                             .Options(kVariantB)
                             .Text("T")
                             .Byte(0)
                             .NoPicture()
                             .Text("i1")
                             .Text("typed")
                             .Text("i2")
                             .Text("")
                             .Bytes(),
                     {{0, 25, "0"},
                      {2, FieldIndex(1, 21), "i1"},
                      {2, FieldIndex(1, 27), "typed"},
                      {2, FieldIndex(2, 21), "i2"},
                      {2, FieldIndex(2, 27), ""}},
                     {}});

    // One section of every type. Pictures take the slots 1, 2, 3 ... in file
    // order; the study counts 1 for the Multiple Choice section, the blanks of
    // the Fill in the blank section, the words of the Essay and the items of
    // the others, and nothing for the section without a type.
    for (const bool test : {false, true}) {
        // One file for each pass: the all-types study (code 11) with options variant A, and the
        // test (code 12) with variant C, a coded total points after the section count and a points
        // word in every section.
        Layout file;
        // 17 is the sum the comment above describes, 1 + 1 + 2 + 1 + 2 + 3 + 2 + 1 + 1 + 1 + 2
        // over the eleven typed sections and 0 for the last; the byte 12 is the number of
        // sections.
        file.Head(test ? 12 : 11, 17).Options(test ? kVariantC : kVariantA).Byte(12);
        if (test) file.Number(77);
        // Each section starts with its count word and task text, then, in a test, its points word,
        // then a restart byte and the type code that picks how its body is read.
        const auto section = [&](int count, const std::string& task, int points, int restart, int code) {
            file.Word(count).Text(task);
            if (test) file.Word(points);
            file.Byte(restart).Byte(code);
        };
        // Inside a section the Multiple Choice body has the same form as the single type; its
        // picture is the first in the file and takes slot 1.
        section(1, "mc", 3, 1, 0);
        file.Text("Q").Byte(1).Byte(2).Text("c").Number(1).Picture();
        // 65535, the largest word, must come back as 65535 points; a given answer of that size
        // reads back as none in the round-trip tests.
        section(1, "eq", 65535, 0, 1);
        file.Text("e1").Text("f").Text("e2").Text("s").Text("g").Picture();
        // The second item's picture takes slot 3, the third picture in file order.
        section(2, "tf", 0, 0, 2);
        file.Text("s1").Byte(2).Byte(1).NoPicture().Text("s2").Byte(0).Byte(2).Picture();
        section(1, "qa", 0, 0, 3);
        file.Text("q").Text("a").Text("g").NoPicture();
        // In a section the Matching fields that the single type writes as words are bytes: the
        // choice count is a byte, and the answers 3 and 0 read back as 2 and -1. The picture after
        // the counts takes slot 4.
        section(2, "ma", 0, 0, 4);
        file.Byte(1).Byte(3).Picture().Text("m1").Text("A.").Byte(3).Text("m2").Text("B.").Byte(0);
        file.Text("c1").Text("c2").Text("c3");
        // The section count 3 is the blanks; the byte 2 after it is the sentence count. The second
        // sentence's picture takes slot 5.
        section(3, "fi", 0, 0, 5);
        file.Byte(2).Text(kTwoBlanks).Text("ans").NoPicture().Text("plain").Text("").Picture();
        // List order in a section uses bytes too: 2 reads as 1 and 0 as -1.
        section(2, "lo", 0, 0, 6);
        file.Byte(0).NoPicture().Text("i1").Byte(2).Text("i2").Byte(0);
        // List words: the picture before the only item takes slot 6.
        section(1, "lw", 0, 0, 7);
        file.Byte(1).Picture().Text("w1").Text("typed");
        // The two Term/Definition sections differ only in their code; the empty third text stays
        // empty.
        section(1, "kd", 0, 0, 8);
        file.Text("d").Text("t").Text("").NoPicture();
        section(1, "kt", 0, 0, 9);
        file.Text("d").Text("t").Text("x").NoPicture();
        // Essay: the picture (slot 7) comes first, then the essay text to column 27 and one text
        // per word to field 18; the count 2 is the number of words.
        section(2, "es", 0, 0, 10);
        file.Picture().Text("essay").Text("w1").Text("w2");
        // Nothing follows this section; its count 1 is stored but adds nothing to the 17.
        section(1, "none", 0, 0, 11);

        // Rows 2 to 13 hold the twelve sections in file order, one row each, with the section
        // fields in the S columns.
        std::vector<Cell> cells = {
                {0, 0, test ? "Test" : "All types"},
                {0, 2, "12"},
                {0, 1, "17"},
                {2, S::questionType, "Multiple Choice"},
                {2, S::taskText, "mc"},
                {2, S::restartNumbering, "1"},
                {2, 7, "Q"},
                {2, 10, "1"},
                {2, FieldIndex(1, 12), "2"},
                {2, FieldIndex(1, 11), "c"},
                {2, 27, "1"},
                {2, 26, "1"},
                {3, S::questionType, "Equals"},
                {3, FieldIndex(1, 16), "e1"},
                {3, FieldIndex(1, 17), "e2"},
                {3, FieldIndex(1, 27), "g"},
                {3, FieldIndex(1, 26), "2"},
                {4, S::questionType, "True/False"},
                {4, FieldIndex(1, 8), "2"},
                {4, FieldIndex(1, 27), "1"},
                {4, FieldIndex(2, 27), "2"},
                {4, FieldIndex(1, 25), "0"},
                {4, FieldIndex(2, 26), "3"},
                {5, S::questionType, "Question - Answer"},
                {5, FieldIndex(1, 7), "q"},
                {5, FieldIndex(1, 8), "a"},
                {6, S::questionType, "Matching"},
                {6, S::numberingStyle, "1"},
                {6, S::matchChoiceCount, "3"},
                {6, 26, "4"},
                {6, FieldIndex(1, 27), "2"},
                {6, FieldIndex(2, 19), "B."},
                {6, FieldIndex(2, 27), "-1"},
                {6, FieldIndex(3, 20), "c3"},
                {7, S::questionType, "Fill in the blank"},
                {7, S::questionCount, "3"},
                {7, S::sentenceCount, "2"},
                {7, FieldIndex(1, 27), "ans"},
                {7, FieldIndex(2, 26), "5"},
                {8, S::questionType, "List - Know order"},
                {8, 25, "0"},
                {8, FieldIndex(1, 27), "1"},
                {8, FieldIndex(2, 27), "-1"},
                {9, S::questionType, "List - Know words"},
                {9, 26, "6"},
                {9, FieldIndex(1, 21), "w1"},
                {9, FieldIndex(1, 27), "typed"},
                {10, S::questionType, "Term/Definition - Know definition"},
                {11, S::questionType, "Term/Definition - Know term"},
                {11, FieldIndex(1, 27), "x"},
                {12, S::questionType, "Essay"},
                {12, 26, "7"},
                {12, 27, "essay"},
                {12, FieldIndex(2, 18), "w2"},
                {13, S::questionType, "None"},
                {13, S::questionCount, "1"},
        };
        // Only the test carries the total and per-section points.
        if (test) {
            cells.push_back({0, StudyHeader::totalPoints, "77"});
            cells.push_back({2, S::points, "3"});
            cells.push_back({3, S::points, "65535"});
        }
        // The seven pictures take slots 1 to 7 in the order they appear in the file.
        cases.push_back({test ? "TestWithEverySection" : "AllTypesWithEverySection",
                         file.Bytes(),
                         cells,
                         {1, 2, 3, 4, 5, 6, 7}});
    }
    return cases;
}

// Each case starts from the fixture's empty program folder, empty table and no pictures.
class BodyLayout : public StudyFileTest, public testing::WithParamInterface<LayoutCase> {};

TEST_P(BodyLayout, LoadsIntoItsCellsAndIsWrittenBackByteForByte)
{
    const LayoutCase& c = GetParam();
    // Writes the case's bytes to a file and loads it as the open study.
    ASSERT_TRUE(LoadOpenStudy(dir_.Write("laid-out.qzm", c.bytes)));
    // The message names the item and field of a failing item-row column.
    for (const Cell& cell : c.cells)
        EXPECT_EQ(StudyTable.Text(cell.row, cell.column), cell.text)
                << "row " << cell.row << ", item " << cell.column / FieldsPerItem << " field "
                << cell.column % FieldsPerItem;
    for (int slot : c.pictures)
        EXPECT_EQ(Pixels(QuestionImageBase + slot), std::vector<std::uint32_t>{kRed}) << "slot " << slot;

    // Saving the loaded study must give back the hand-laid bytes exactly, which a reader and
    // writer sharing the same mistake would not do.
    ASSERT_TRUE(SaveOpenStudy("again", SaveAs::Study));
    EXPECT_EQ(FileBytes(DataPath("again.qzm")), c.bytes);
}

// Each case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(EveryBody, BodyLayout, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

}  // namespace
