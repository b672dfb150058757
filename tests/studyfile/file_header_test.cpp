// The head of a study file: field order, the options block variants, the round
// trip through the study table for every study type, odd flag bytes, files cut
// short, and reading the head of a file on disk.
#include "studyfile/file_header.h"

#include "common/temp_folder.h"
#include "text/printable_case.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

namespace H = StudyHeader;
namespace O = StudyOptions;

// Encodes a number with the writer's own CodedNumber, so expected byte strings follow whatever
// length that encoding picks instead of a hand-counted width.
std::vector<std::uint8_t> Coded(std::int64_t value)
{
    ByteWriter out;
    out.CodedNumber(value);
    return out.Take();
}

// Encodes text with CodedText, the same form the head uses for the password, description and
// student name.
std::vector<std::uint8_t> Text(const std::string& text)
{
    ByteWriter out;
    out.CodedText(text);
    return out.Take();
}

// Concatenates parts: single bytes and encoded pieces.
struct Bytes {
    // Holds the expected bytes in the order they are appended.
    std::vector<std::uint8_t> v;
    // The static_cast keeps only the low byte of the int, so the tests pass values from 0 to 255,
    // and -1 is never pushed directly.
    Bytes& operator<<(int byte)
    {
        v.push_back(static_cast<std::uint8_t>(byte));
        return *this;
    }
    // Appends a whole encoded piece, such as a Coded or Text result, after the bytes already held.
    Bytes& operator<<(const std::vector<std::uint8_t>& part)
    {
        v.insert(v.end(), part.begin(), part.end());
        return *this;
    }
};

// ---------------------------------------------------------------------------
// Field order.

TEST(FileHeaderOrder, FieldsAreWrittenInFileOrder)
{
    // Every field gets a distinct value, so a swapped pair shows up as a byte mismatch. The
    // description is filled while its flag is 0 to show that the writer skips it.
    FileHeader h;
    h.fileMarker = 214;
    h.studyType = 3;
    h.questionCount = 12;
    h.timesStudied = 5;
    h.editedDay = 15400;
    h.hasPassword = true;
    h.password = "pw";
    h.hasDescription = false;
    h.description = "not written";
    h.isLocked = true;
    h.lockedUntil = 22000000;
    h.showDescription = 1;
    h.showTips = 0;
    h.shuffleQuestions = 9;

    ByteWriter out;
    WriteFileHeader(out, h);
    Bytes expected;
    // Expected layout: marker 214, type 3, three coded counts, password flag 1 then "pw",
    // description flag 0 with no text, lock byte 1 then the coded lockedUntil, and the display
    // bytes 1, 0, 9.
    expected << 214 << 3 << Coded(12) << Coded(5) << Coded(15400)  // timesStudied before editedDay
             << 1 << Text("pw") << 0 << 1 << Coded(22000000) << 1 << 0 << 9;
    EXPECT_EQ(out.Bytes(), expected.v);

    ByteReader in(out.Bytes());
    FileHeader back = ReadFileHeader(in);
    h.description.clear();  // not stored without its flag
    // The reader records the raw lock byte, 1 here, so the original must carry it before the whole
    // headers are compared.
    h.lockByte = 1;
    EXPECT_EQ(back, h);
    // AtEnd without PastEnd shows that the reader consumed exactly the written bytes, neither
    // stopping early nor reading beyond them.
    EXPECT_TRUE(in.AtEnd());
    EXPECT_FALSE(in.PastEnd());
}

TEST(FileHeaderOrder, TimesStudiedComesBeforeEditedDayInTheTable)
{
    Bytes file;
    // The head is marker 210, type 0, coded counts 3, 77 and 15000, then six zero bytes. These are
    // the password, description and lock flags and the three display bytes. Only the header row is
    // checked.
    file << 210 << 0 << Coded(3) << Coded(77) << Coded(15000) << 0 << 0 << 0 << 0 << 0 << 0;
    const StudyHead head = ParseStudyHead(file.v);
    TextTable t(2, 32);
    // StoreFileHeader turns each header field into text in H::row, and it names the type code by
    // its study type name.
    StoreFileHeader(head.header, t);
    EXPECT_EQ(t.Text(H::row, H::timesStudied), "77");
    EXPECT_EQ(t.Text(H::row, H::editedDay), "15000");
    EXPECT_EQ(t.Text(H::row, H::questionCount), "3");
    EXPECT_EQ(t.Text(H::row, H::studyType), "Multiple Choice");
    EXPECT_EQ(t.Text(H::row, H::fileMarker), "210");
}

// Pairs a study type with the options variant it must map to, and lists the bytes that variant
// writes.
struct VariantCase {
    StudyType type;
    OptionsVariant variant;
    std::vector<int> optionBytes;  // the block with every plain option distinct, saveLatestAnswers 1
};

// Lets gtest print a failing parameter as its study type name instead of raw struct bytes.
void PrintTo(const VariantCase& c, std::ostream* os) { *os << PrintableText(StudyTypeName(c.type)); }

class OptionsOrder : public testing::TestWithParam<VariantCase> {};

TEST_P(OptionsOrder, EachVariantWritesItsFieldsInOrder)
{
    const VariantCase& c = GetParam();
    // The mapping is checked first, so a wrong variant fails here instead of as a confusing byte
    // mismatch below.
    EXPECT_EQ(OptionsVariantOf(c.type), c.variant);
    OptionsBlock o;
    // The plain options get 11 to 19, skipping 17 where the saveLatestAnswers flag sits. Each
    // variant's byte list therefore shows which fields it writes. For example, B lacks 12 and 14,
    // which are cantGoBack and showCorrectAfterAnswer.
    o.ableToQuit = 11;
    o.cantGoBack = 12;
    o.showUnanswered = 13;
    o.showCorrectAfterAnswer = 14;
    o.onlyOnce = 15;
    o.clearClipboard = 16;
    o.saveLatestAnswers = true;
    o.answersSavedAt = 25000000;
    o.showScore = 18;
    o.ableToShowAnswer = 19;
    o.askStudentName = true;
    o.studentName = "Kim";

    ByteWriter out;
    WriteOptionsBlock(out, c.variant, o);
    Bytes expected;
    // A -1 entry becomes the coded answersSavedAt. It is written only because saveLatestAnswers is
    // true here.
    for (int b : c.optionBytes) {
        if (b < 0)
            expected << Coded(25000000);  // -1 marks where answersSavedAt goes
        else
            expected << b;
    }
    // The askStudentName flag 1 and the name end every non-empty block. The None variant's empty
    // list expects no bytes at all.
    if (!c.optionBytes.empty()) expected << 1 << Text("Kim");
    EXPECT_EQ(out.Bytes(), expected.v);

    ByteReader in(out.Bytes());
    const OptionsBlock back = ReadOptionsBlock(in, c.variant);
    EXPECT_TRUE(in.AtEnd());
    EXPECT_FALSE(in.PastEnd());
    // A field that a variant does not write reads back as 0. This matches the byte lists: None
    // keeps nothing, B drops cantGoBack, and C drops ableToShowAnswer.
    EXPECT_EQ(back.ableToQuit, c.variant == OptionsVariant::None ? 0 : 11);
    EXPECT_EQ(back.cantGoBack, c.variant == OptionsVariant::A || c.variant == OptionsVariant::C ? 12 : 0);
    EXPECT_EQ(back.ableToShowAnswer, c.variant == OptionsVariant::A || c.variant == OptionsVariant::B ? 19 : 0);
}

INSTANTIATE_TEST_SUITE_P(
        Variants, OptionsOrder,
        testing::Values(VariantCase{StudyType::Equals, OptionsVariant::A, {11, 12, 13, 14, 15, 16, 1, -1, 18, 19}},
                        VariantCase{StudyType::ListWords, OptionsVariant::B, {11, 13, 15, 16, 1, -1, 18, 19}},
                        VariantCase{StudyType::Test, OptionsVariant::C, {11, 12, 13, 14, 15, 16, 1, -1, 18}},
                        VariantCase{StudyType::Cards, OptionsVariant::None, {}}),
        [](const testing::TestParamInfo<VariantCase>& info) {
            // Indexes "NABC" by the variant's enum value, so the names come out as VariantN,
            // VariantA, VariantB and VariantC only while None through C are 0 to 3.
            return std::string("Variant") + "NABC"[static_cast<int>(info.param.variant)];
        });

// ---------------------------------------------------------------------------
// Round trip through the table, for every study type.

std::vector<std::uint8_t> WriteHeadFromTable(const TextTable& t)
{
    ByteWriter out;
    // EXPECT_TRUE marks the test failed if the write is refused, but still returns whatever bytes
    // were written.
    EXPECT_TRUE(WriteStudyHead(out, t));
    return out.Take();
}

TextTable ReadHeadIntoTable(const std::vector<std::uint8_t>& bytes, StudyHead* headOut = nullptr)
{
    // Parses the bytes and then stores the head into a fresh table. The head is copied out for
    // callers that also check complete, bodyOffset or variant.
    const StudyHead head = ParseStudyHead(bytes);
    TextTable t(2, 32);
    StoreStudyHead(head, t);
    if (headOut) *headOut = head;
    return t;
}

// The cells of row 1 that the file holds for a variant.
std::vector<int> HeldOptionCells(OptionsVariant v)
{
    std::vector<int> cells = {O::hasPassword, O::password,        O::hasDescription, O::description,     O::isLocked,
                              O::lockedUntil, O::showDescription, O::showTips,       O::shuffleQuestions};
    if (v == OptionsVariant::None) return cells;
    for (int c : {O::ableToQuit, O::showUnanswered, O::onlyOnce, O::clearClipboard, O::saveLatestAnswers,
                  O::answersSavedAt, O::showScore, O::askStudentName, O::studentName})
        cells.push_back(c);
    if (v != OptionsVariant::B) {
        cells.push_back(O::cantGoBack);
        cells.push_back(O::showCorrectAfterAnswer);
    }
    if (v != OptionsVariant::C) cells.push_back(O::ableToShowAnswer);
    return cells;
}

TextTable FullTable(StudyType type)
{
    TextTable t(2, 32);
    t.SetNumber(H::row, H::fileMarker, 223);
    t.SetText(H::row, H::studyType, StudyTypeName(type));
    // The count exceeds 2147483647, so the coded number has to carry values wider than a signed
    // 32-bit int.
    t.SetNumber(H::row, H::questionCount, 4294967294LL);
    t.SetNumber(H::row, H::timesStudied, 31);
    t.SetNumber(H::row, H::editedDay, 15770);
    t.SetText(O::row, O::hasPassword, "1");
    // The password and student name hold non-ASCII bytes, and the description holds a newline.
    // Text must survive the round trip byte for byte.
    t.SetText(O::row, O::password, "p\xC3\xA4ss \xF0\x9F\x98\x80");
    t.SetText(O::row, O::hasDescription, "1");
    t.SetText(O::row, O::description, "line one\nline two");
    t.SetText(O::row, O::isLocked, "1");
    t.SetNumber(O::row, O::lockedUntil, 27500000);
    t.SetNumber(O::row, O::showDescription, 1);
    t.SetNumber(O::row, O::showTips, 7);  // a plain byte keeps any value
    t.SetNumber(O::row, O::shuffleQuestions, 1);
    // The eight plain option bytes get 40 to 47, so each is distinct from the others and from the
    // flags.
    int plain = 40;
    for (int c : {O::ableToQuit, O::cantGoBack, O::showUnanswered, O::showCorrectAfterAnswer, O::onlyOnce,
                  O::clearClipboard, O::showScore, O::ableToShowAnswer})
        t.SetNumber(O::row, c, plain++);
    t.SetText(O::row, O::saveLatestAnswers, "1");
    t.SetNumber(O::row, O::answersSavedAt, 27400000);
    t.SetText(O::row, O::askStudentName, "1");
    t.SetText(O::row, O::studentName, "\xC3\x85se");
    return t;
}

class HeadRoundTrip : public testing::TestWithParam<int> {};

TEST_P(HeadRoundTrip, TableToFileToTableKeepsEveryHeldCell)
{
    // The parameter is the study type's integer code, and each code from 0 to StudyTypeCount - 1
    // is run.
    const auto type = static_cast<StudyType>(GetParam());
    const OptionsVariant variant = OptionsVariantOf(type);
    const TextTable original = FullTable(type);
    const std::vector<std::uint8_t> bytes = WriteHeadFromTable(original);

    StudyHead head;
    const TextTable back = ReadHeadIntoTable(bytes, &head);
    EXPECT_TRUE(head.complete);
    // The head must end exactly where the written bytes end, so bodyOffset equals the byte count.
    EXPECT_EQ(head.bodyOffset, bytes.size());
    EXPECT_EQ(head.variant, variant);

    for (int c : {H::fileMarker, H::studyType, H::questionCount, H::timesStudied, H::editedDay})
        EXPECT_EQ(back.Text(H::row, c), original.Text(H::row, c)) << "header column " << c;
    const std::vector<int> held = HeldOptionCells(variant);
    // Each options column up to answersSavedAt is checked. A column the variant does not hold must
    // come back empty rather than keep or invent a value.
    for (int c = 0; c <= O::answersSavedAt; ++c) {
        const bool isHeld = std::find(held.begin(), held.end(), c) != held.end();
        EXPECT_EQ(back.Text(O::row, c), isHeld ? original.Text(O::row, c) : std::string()) << "options column " << c;
    }

    // And the file read back is written again byte for byte.
    EXPECT_EQ(WriteHeadFromTable(back), bytes);
}

TEST_P(HeadRoundTrip, UnsetOptionsWriteZerosAndReadBackAsClear)
{
    const auto type = static_cast<StudyType>(GetParam());
    // Only the type name is set. Every other cell is blank and must be written as 0.
    TextTable empty(2, 32);
    empty.SetText(H::row, H::studyType, StudyTypeName(type));
    const std::vector<std::uint8_t> bytes = WriteHeadFromTable(empty);

    Bytes expected;
    expected << 0 << GetParam() << Coded(0) << Coded(0) << Coded(0) << 0 << 0 << 0 << 0 << 0 << 0;
    // Option bytes per variant for None, A, B and C. With every flag 0, no answersSavedAt or name
    // follows. A writes six plain bytes, the save flag, showScore, ableToShowAnswer and the name
    // flag, which makes 10. B drops two of those for 8, and C drops one for 9.
    const std::size_t optionBytes = std::vector<std::size_t>{0, 10, 8, 9}[static_cast<int>(OptionsVariantOf(type))];
    for (std::size_t i = 0; i < optionBytes; ++i)
        expected << 0;
    EXPECT_EQ(bytes, expected.v);

    const TextTable back = ReadHeadIntoTable(bytes);
    // The flags read back as "0", while the values they gate stay empty.
    for (int c : {O::hasPassword, O::hasDescription, O::isLocked})
        EXPECT_EQ(back.Text(O::row, c), "0");
    EXPECT_EQ(back.Text(O::row, O::password), "");
    EXPECT_EQ(back.Text(O::row, O::lockedUntil), "");
    EXPECT_EQ(back.Number(O::row, O::saveLatestAnswers), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryStudyType, HeadRoundTrip, testing::Range(0, StudyTypeCount),
                         [](const testing::TestParamInfo<int>& info) {
                             std::string name;
                             // Drops every character that is not a letter or digit, because gtest
                             // parameter names may not contain spaces or punctuation.
                             for (char ch : std::string(StudyTypeName(info.param)))
                                 if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
                             return name;
                         });

// ---------------------------------------------------------------------------
// Odd bytes and cells.

TEST(FileHeaderFlags, OnlyAFlagOfOneCarriesAValue)
{
    // Password flag 7, description flag 1 with an empty text, lock byte 2 (nothing
    // follows it), showTips 7.
    Bytes file;
    // Walk: marker 215, type 1, counts 2, 0, 0. Password flag 7 is not 1, so no text follows.
    // Description flag 1 is followed by an empty text. Lock byte 2 is followed by nothing. Then
    // come showDescription 1, showTips 7 and shuffleQuestions 0.
    file << 215 << 1 << Coded(2) << Coded(0) << Coded(0) << 7 << 1 << Text("") << 2 << 1 << 7 << 0;
    // Ten option bytes with ableToQuit 1. The save flag is 0, so no date follows, and the name
    // flag is 0.
    file << 1 << 0 << 0 << 0 << 0 << 0 << 0 << 0 << 0 << 0;  // options, variant A
    StudyHead head;
    const TextTable t = ReadHeadIntoTable(file.v, &head);
    EXPECT_TRUE(head.complete);
    EXPECT_EQ(head.bodyOffset, file.v.size());
    // The raw lock byte is kept as 2, yet only a lock byte of 1 sets isLocked.
    EXPECT_EQ(head.header.lockByte, 2);
    EXPECT_FALSE(head.header.isLocked);
    EXPECT_EQ(t.Text(O::row, O::hasPassword), "0");
    EXPECT_EQ(t.Text(O::row, O::hasDescription), "1");
    EXPECT_EQ(t.Text(O::row, O::description), "");
    EXPECT_EQ(t.Text(O::row, O::isLocked), "0");
    EXPECT_EQ(t.Text(O::row, O::lockedUntil), "");
    EXPECT_EQ(t.Text(O::row, O::showDescription), "1");
    EXPECT_EQ(t.Text(O::row, O::showTips), "7");
    EXPECT_EQ(t.Text(O::row, O::ableToQuit), "1");

    // Written back: the odd flags become 0 with nothing after them, the plain byte stays 7.
    Bytes expected;
    // Only the odd flags change, each to 0. The empty description keeps its flag 1 and its empty
    // text.
    expected << 215 << 1 << Coded(2) << Coded(0) << Coded(0) << 0 << 1 << Text("") << 0 << 1 << 7 << 0;
    expected << 1 << 0 << 0 << 0 << 0 << 0 << 0 << 0 << 0 << 0;
    EXPECT_EQ(WriteHeadFromTable(t), expected.v);
}

TEST(FileHeaderFlags, TableFlagsOtherThanOneWriteNoValue)
{
    TextTable t(2, 32);
    t.SetText(H::row, H::studyType, "Multiple Choice");
    // Neither "2" nor "yes" counts as 1, so lockedUntil and the password are dropped even though
    // their cells are filled.
    t.SetText(O::row, O::isLocked, "2");
    t.SetNumber(O::row, O::lockedUntil, 99);
    t.SetText(O::row, O::hasPassword, "yes");
    t.SetText(O::row, O::password, "secret");
    t.SetText(O::row, O::saveLatestAnswers, "01");  // reads as exactly 1
    t.SetNumber(O::row, O::answersSavedAt, 5);
    t.SetNumber(H::row, H::fileMarker, 256 + 212);  // cut to its byte
    const auto header = FileHeaderFromTable(t);
    ASSERT_TRUE(header.has_value());
    EXPECT_FALSE(header->isLocked);
    EXPECT_FALSE(header->hasPassword);
    EXPECT_EQ(header->fileMarker, 212);
    const OptionsBlock o = OptionsBlockFromTable(t);
    EXPECT_TRUE(o.saveLatestAnswers);
    EXPECT_EQ(o.answersSavedAt, 5);
}

TEST(FileHeaderFlags, AnUnknownStudyTypeNameHasNoHeader)
{
    TextTable t(2, 32);
    // An unknown type name yields no header, and WriteStudyHead then writes no bytes at all rather
    // than a partial head.
    t.SetText(H::row, H::studyType, "Essay");
    EXPECT_FALSE(FileHeaderFromTable(t).has_value());
    ByteWriter out;
    EXPECT_FALSE(WriteStudyHead(out, t));
    EXPECT_EQ(out.Size(), 0u);
}

TEST(StudyHeadParse, CardsHaveNoOptionsBlock)
{
    Bytes file;
    // Type 4, the Cards type, has no options block, so the body must start right after the lock
    // and display bytes.
    file << 220 << 4 << Coded(1) << Coded(0) << Coded(0) << 0 << 0 << 0 << 0 << 0 << 0;
    const std::size_t headerSize = file.v.size();
    file << Text("front");  // the first card follows directly
    StudyHead head;
    const TextTable t = ReadHeadIntoTable(file.v, &head);
    EXPECT_EQ(head.variant, OptionsVariant::None);
    EXPECT_EQ(head.bodyOffset, headerSize);
    EXPECT_EQ(t.Text(O::row, O::ableToQuit), "");
    EXPECT_EQ(t.Text(O::row, O::showScore), "");
}

TEST(StudyHeadParse, AHeadCutShortIsNotComplete)
{
    Bytes file;
    // A loaded head can still be incomplete. The fields read before the cut keep their values.
    file << 210 << 0 << Coded(5) << Coded(0);
    file.v.push_back(0x01);  // editedDay cut short
    const StudyHead head = ParseStudyHead(file.v);
    EXPECT_TRUE(head.loaded);
    EXPECT_FALSE(head.complete);
    EXPECT_EQ(head.header.questionCount, 5);
    EXPECT_EQ(head.header.editedDay, 2147483647);  // a read past the end gives 0, decoded
    EXPECT_FALSE(head.header.isLocked);

    // Even an empty byte vector counts as loaded, but not as complete.
    const StudyHead empty = ParseStudyHead({});
    EXPECT_TRUE(empty.loaded);
    EXPECT_FALSE(empty.complete);
    EXPECT_EQ(empty.header.fileMarker, 0);
}

TEST(StudyHeadParse, UnknownTypeCodeReadsTheHeaderOnly)
{
    Bytes file;
    // Type code 13 matches no study type, so no variant is read. The trailing 99 is left for the
    // body, which puts bodyOffset just before it.
    file << 210 << 13 << Coded(0) << Coded(0) << Coded(0) << 0 << 0 << 0 << 0 << 0 << 0 << 99;
    StudyHead head;
    const TextTable t = ReadHeadIntoTable(file.v, &head);
    EXPECT_FALSE(head.Type().has_value());
    EXPECT_EQ(head.bodyOffset, file.v.size() - 1);
    EXPECT_EQ(t.Text(H::row, H::studyType), "");
}

// ---------------------------------------------------------------------------
// Reading the head of a file.

TEST(ReadStudyHead, MissingFileIsNotLoaded)
{
    TempFolder dir("studyfile");
    // Neither a missing path nor a folder gives a loaded head.
    EXPECT_FALSE(ReadStudyHead(dir / "nothing.qzm").loaded);
    EXPECT_FALSE(ReadStudyHead(dir.path()).loaded);  // a folder
}

TEST(ReadStudyHead, GivesTheListColumnsOfATest)
{
    TempFolder dir("studyfile");
    TextTable t = FullTable(StudyType::Test);
    t.SetNumber(H::row, H::questionCount, 9);
    Bytes file;
    // For a test, ReadStudyHead goes on past the head and reads the section count byte and the
    // coded total of points.
    file << WriteHeadFromTable(t) << 3 << Coded(120) << 1 << 0 << 0;  // sections, points, first section ...
    const StudyHead head = ReadStudyHead(dir.Write("t.qzm", file.v));
    ASSERT_TRUE(head.loaded);
    EXPECT_TRUE(head.complete);
    // FullTable's marker 223 lies inside the finished range of 210 to 230.
    EXPECT_TRUE(IsFinishedStudyMarker(head.header.fileMarker));
    EXPECT_EQ(head.Type(), StudyType::Test);
    EXPECT_EQ(head.header.questionCount, 9);
    EXPECT_TRUE(head.header.hasPassword);
    EXPECT_EQ(head.header.timesStudied, 31);
    EXPECT_EQ(head.header.editedDay, 15770);
    EXPECT_EQ(head.sectionCount, 3);
    EXPECT_EQ(head.totalPoints, 120);
}

TEST(ReadStudyHead, ReadsAHeadLongerThanItsFirstPart)
{
    TempFolder dir("studyfile");
    TextTable t = FullTable(StudyType::AllTypes);
    const std::string longText(50000, 'x');  // two such texts pass the first 64 KiB
    t.SetText(O::row, O::description, longText);
    t.SetText(O::row, O::studentName, longText);
    Bytes file;
    // The trailing 4 is read as AllTypes' section count, one byte after the long head.
    file << WriteHeadFromTable(t) << 4;
    const StudyHead head = ReadStudyHead(dir.Write("long.qzm", file.v));
    ASSERT_TRUE(head.loaded);
    EXPECT_TRUE(head.complete);
    EXPECT_EQ(head.options.studentName, longText);
    EXPECT_EQ(head.sectionCount, 4);
    EXPECT_EQ(head.bodyOffset, file.v.size() - 1);
}

TEST(Markers, FinishedAndDraftRanges)
{
    // The bounds are checked on both sides: 210 and 230 are finished, while 209 and 231 are not.
    // Drafts include 0 and 20, and 21 is not loadable.
    EXPECT_TRUE(IsFinishedStudyMarker(210));
    EXPECT_TRUE(IsFinishedStudyMarker(230));
    EXPECT_FALSE(IsFinishedStudyMarker(209));
    EXPECT_FALSE(IsFinishedStudyMarker(231));
    EXPECT_TRUE(IsDraftMarker(0));
    EXPECT_TRUE(IsDraftMarker(20));
    EXPECT_FALSE(IsLoadableMarker(21));
}

}  // namespace
