// Files that are not study files, or that lie about their counts, are refused
// and change nothing; a body cut short reads its missing values as 0; a save
// that cannot be written keeps the previous file.
#include "study_file_fixture.h"

#include "common/fifo_guard.h"
#include "common/resource_limits.h"

#include "ui/files.h"
#include "ui/language.h"
#include "ui/language_texts.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <span>

namespace {

using namespace study_file_test;

namespace H = StudyHeader;
namespace I = ItemRow;
namespace Q = QuestionRow;

// The head of a file: header and an options block of variant A (B for the
// Matching and list types, none for Cards), every option 0.
std::vector<std::uint8_t> Head(int marker, int type, std::int64_t questionCount)
{
    ByteWriter out;
    out.Byte(marker);
    out.Byte(type);
    out.CodedNumber(questionCount);
    out.CodedNumber(0);  // timesStudied
    out.CodedNumber(0);  // editedDay
    out.Byte(0);         // password
    out.Byte(0);         // description
    out.Byte(0);         // lock
    out.Byte(0);
    out.Byte(0);
    out.Byte(0);
    const OptionsVariant variant = OptionsVariantOfCode(type);
    WriteOptionsBlock(out, variant, OptionsBlock{});
    return out.Take();
}

std::vector<std::uint8_t> Join(std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A "Question - Answer" body of `items` items with texts and no pictures.
std::vector<std::uint8_t> QuestionAnswerBody(int items)
{
    ByteWriter out;
    out.CodedText("task");
    for (int k = 1; k <= items; ++k) {
        out.CodedText("question " + std::to_string(k));
        out.CodedText("answer " + std::to_string(k));
        out.CodedText("");
        out.Byte(0);
    }
    return out.Take();
}

// A well-formed two-item study, loadable with a first byte of `marker`.
std::vector<std::uint8_t> GoodStudy(int marker) { return Join(Head(marker, 3, 2), QuestionAnswerBody(2)); }

std::vector<std::uint8_t> PictureBlock(int width, int height, int pixelsStored)
{
    ByteWriter out;
    out.Byte(1);
    out.Word(width);
    out.Word(height);
    for (int i = 0; i < pixelsStored; ++i)
        out.CodedPixel(ui::Rgba(9, 9, 9, 255));
    return out.Take();
}

class Refused : public StudyFileTest {
protected:
    void SetUp() override
    {
        StudyFileTest::SetUp();
        // The study open before: its table and a held picture.
        sentinel_.Create(3, ColumnsForItems(1));
        sentinel_.SetText(0, H::studyType, "Cards");
        sentinel_.SetText(2, FieldIndex(1, I::firstText), "still here");
        StudyTable = sentinel_;
        MakePicture(QuestionImageBase + 1, 2, 2, 3);
        picture_ = Pixels(QuestionImageBase + 1);
    }

    void ExpectUnchanged()
    {
        EXPECT_EQ(TableDifferences(StudyTable, sentinel_), "");
        EXPECT_EQ(Pixels(QuestionImageBase + 1), picture_);
        EXPECT_FALSE(ui::IsImage(QuestionImageBase + 2));
    }

    TextTable sentinel_;
    std::vector<std::uint32_t> picture_;
};

struct DamageCase {
    const char* name;
    std::function<std::vector<std::uint8_t>()> bytes;
    StudyReadError error = StudyReadError::Malformed;  // None: the damaged file loads
    // For a file that loads: a check of what its table holds.
    std::function<void(const TextTable&)> expect = {};
};

bool Loads(const DamageCase& c) { return c.error == StudyReadError::None; }

class RefusedFile : public Refused, public testing::WithParamInterface<DamageCase> {};

TEST_P(RefusedFile, LeavesTheOpenStudyAndItsPicturesAsTheyWere)
{
    const std::string path = dir_.Write("damaged.qzm", GetParam().bytes());
    EXPECT_FALSE(LoadOpenStudy(path));
    ExpectUnchanged();
}

// Read as a value, with or without its pictures, the file gives nothing but
// the reason, and the open study and every held picture stay as they were.
TEST_P(RefusedFile, ReadAsAValueGivesTheReasonAndChangesNothing)
{
    const std::string path = dir_.Write("damaged.qzm", GetParam().bytes());
    for (bool decode : {true, false}) {
        const StudyReadResult read = ReadStudy(path, {decode, {}, {}});
        EXPECT_FALSE(read.study.has_value()) << decode;
        EXPECT_EQ(read.error, GetParam().error) << decode;
        const std::vector<std::uint8_t> bytes = GetParam().bytes();
        const StudyReadResult fromBytes = ReadStudy(std::span<const std::uint8_t>(bytes), {decode, {}, {}});
        EXPECT_FALSE(fromBytes.study.has_value()) << decode;
        EXPECT_EQ(fromBytes.error, GetParam().error) << decode;
        ExpectUnchanged();
    }
    EXPECT_EQ(ReadStudy(dir_ / "missing.qzm").error, StudyReadError::Unreadable);
}

// A multiple choice study of one question, its answer cut off after `answerBytes` of its four bytes.
std::vector<std::uint8_t> MultipleChoiceAnswerCutOff(int answerBytes)
{
    ByteWriter body;
    body.CodedText("a task text long enough for the question");
    body.CodedText("question");
    body.Byte(1);
    body.Byte(2);
    body.CodedText("yes");
    for (int b = 0; b < answerBytes; ++b)
        body.Byte(0);
    return Join(Head(210, 0, 1), body.Bytes());
}

// An "All types" study of two sections whose type codes name no question type.
std::vector<std::uint8_t> SectionsOfUnknownType()
{
    ByteWriter body;
    body.Byte(2);
    for (const int code : {12, 255}) {
        body.Word(3);
        body.CodedText("odd");
        body.Byte(0);
        body.Byte(code);
    }
    return Join(Head(210, 11, 0), body.Bytes());
}

std::vector<DamageCase> DamagedFiles()
{
    return {
            DamageCase{"FirstByte21", [] { return GoodStudy(21); }, StudyReadError::NotAStudy},
            DamageCase{"FirstByte209", [] { return GoodStudy(209); }, StudyReadError::NotAStudy},
            DamageCase{"FirstByte231", [] { return GoodStudy(231); }, StudyReadError::NotAStudy},
            DamageCase{"ZeroBytes", [] { return std::vector<std::uint8_t>{}; }, StudyReadError::NotAStudy},
            DamageCase{"HeadCutShort",
                       [] {
                           auto b = GoodStudy(210);
                           b.resize(20);
                           return b;
                       }},
            DamageCase{"TypeByte13", [] { return Join(Head(210, 13, 0), QuestionAnswerBody(0)); },
                       StudyReadError::NotAStudy},
            DamageCase{"NegativeCount", [] { return Join(Head(210, 3, -1), QuestionAnswerBody(0)); }},
            DamageCase{"CountAboveTheFile", [] { return Join(Head(210, 3, 1000), QuestionAnswerBody(3)); }},
            DamageCase{"HugeCount", [] { return Join(Head(210, 4, 2147483647), QuestionAnswerBody(3)); }},
            DamageCase{"MatchingChoicesAboveTheFile",
                       [] {
                           ByteWriter body;
                           body.CodedText("");
                           body.Byte(0);
                           body.Word(60000);
                           body.Byte(0);
                           return Join(Head(210, 5, 0), body.Bytes());
                       }},
            DamageCase{"SentencesAboveTheFile",
                       [] {
                           ByteWriter body;
                           body.Word(500);
                           body.CodedText("");
                           return Join(Head(210, 6, 0), body.Bytes());
                       }},
            DamageCase{"ThirtyThreeChoices",
                       [] {
                           ByteWriter body;
                           body.CodedText("task");
                           body.CodedText("question");
                           body.Byte(33);
                           for (int k = 1; k <= 33; ++k) {
                               body.Byte(0);
                               body.CodedText("c");
                           }
                           body.CodedNumber(0);
                           body.Byte(0);
                           return Join(Head(210, 0, 1), body.Bytes());
                       }},
            // The first card's picture is fine and would take slot 1; the
            // second's runs past the end.
            DamageCase{"PictureLargerThanTheRest",
                       [] {
                           ByteWriter body;
                           body.CodedText("front");
                           body.CodedText("back");
                           body.Append(PictureBlock(1, 1, 1));
                           body.CodedText("front");
                           body.CodedText("back");
                           body.Append(PictureBlock(100, 100, 3));
                           return Join(Head(210, 4, 2), body.Bytes());
                       }},
            // Damage that loads, read as what a save writes back.
            DamageCase{"MultipleChoiceAnswerCutOff", [] { return MultipleChoiceAnswerCutOff(2); }, StudyReadError::None,
                       [](const TextTable& t) {
                           EXPECT_EQ(t.Text(2, FieldIndex(1, Q::choiceText)), "yes");
                           EXPECT_EQ(t.Text(2, Q::givenAnswer), "0");  // no choice made
                           EXPECT_EQ(t.Text(2, Q::hasImage), "0");
                       }},
            DamageCase{"SectionTypeCodesAboveEleven", SectionsOfUnknownType, StudyReadError::None,
                       [](const TextTable& t) {
                           for (const int row : {2, 3}) {
                               EXPECT_EQ(t.Text(row, Section::questionType), ui::Text(ui::TextNone)) << row;
                               EXPECT_EQ(t.Text(row, Section::taskText), "odd") << row;
                           }
                           EXPECT_EQ(t.Text(H::row, H::questionCount), "0");
                       }},
    };
}

std::vector<DamageCase> DamagedFilesThat(bool load)
{
    std::vector<DamageCase> out;
    for (const DamageCase& c : DamagedFiles())
        if (Loads(c) == load) out.push_back(c);
    return out;
}

std::string CaseName(const testing::TestParamInfo<DamageCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(DamagedFiles, RefusedFile, testing::ValuesIn(DamagedFilesThat(false)), CaseName);

class LoadedDamagedFile : public StudyFileTest, public testing::WithParamInterface<DamageCase> {};

// A damaged file that loads is read as its save writes it back: saved and
// loaded again it is the same table, and saved once more the same bytes.
TEST_P(LoadedDamagedFile, LoadsAsItsSaveWritesItBack)
{
    const std::vector<std::uint8_t> bytes = GetParam().bytes();
    StudyReadResult read = ReadStudy(std::span<const std::uint8_t>(bytes));
    ASSERT_TRUE(read.study.has_value());
    GetParam().expect(read.study->table);
    const auto saved = EncodeStudy(*read.study, SaveAs::Study);
    ASSERT_TRUE(saved.has_value());
    StudyReadResult again = ReadStudy(std::span<const std::uint8_t>(*saved));
    ASSERT_TRUE(again.study.has_value());
    EXPECT_EQ(TableDifferences(again.study->table, read.study->table), "");
    EXPECT_EQ(EncodeStudy(*again.study, SaveAs::Study), saved);
}

INSTANTIATE_TEST_SUITE_P(DamagedFiles, LoadedDamagedFile, testing::ValuesIn(DamagedFilesThat(true)), CaseName);

TEST_F(Refused, AMissingFileOrAFolderIsNotLoaded)
{
    EXPECT_FALSE(LoadOpenStudy(dir_ / "missing.qzm"));
    EXPECT_FALSE(LoadOpenStudy(dir_.path()));
    ExpectUnchanged();
}

// A name in "Data" may be given to anything: a named pipe, a device, a sparse
// file claiming more than any study (a draft's first byte, 0, and then
// nothing). None is waited for or read without end; each is not loaded.
TEST_F(Refused, WhatIsNoStudyFileOfSoundSizeIsNotLoaded)
{
    const MemoryCap cap;
    FifoGuard pipe(dir_ / "pipe.mzq");
    ASSERT_TRUE(pipe.made());
    ASSERT_EQ(symlink("/dev/zero", (dir_ / "zero.qzm").c_str()), 0);
    const std::string sparse = dir_ / "sparse.mzq";
    const int fd = ::open(sparse.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(LargestStudyFileBytes) + 1), 0);
    ::close(fd);

    for (const char* name : {"pipe.mzq", "zero.qzm", "sparse.mzq"}) {
        EXPECT_FALSE(LoadOpenStudy(dir_ / name)) << name;
        EXPECT_EQ(ReadStudy(dir_ / name).error, StudyReadError::Unreadable) << name;
        EXPECT_FALSE(ReadStudyHead(dir_ / name).loaded) << name;
    }
    EXPECT_FALSE(pipe.readerSeen());
    ExpectUnchanged();
}

// A sparse file of `size` bytes at `path` that begins with `start` and holds
// zeros after it, without taking room on disk.
void WriteSparseFile(const std::string& path, const std::vector<std::uint8_t>& start, off_t size)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, start.data(), start.size()), static_cast<ssize_t>(start.size()));
    ASSERT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);
}

// A file whose first part already shows that it is no study is refused from
// that part, whatever its size: a file of 2 GB is not read on, by the reader
// of studies nor by the reader of heads.
TEST_F(Refused, ALargeFileIsJudgedByItsFirstBytes)
{
    const MemoryCap cap;
    constexpr off_t kSize = 2'000'000'000;
    struct Case {
        const char* name;
        std::vector<std::uint8_t> start;
        StudyReadError error;
    };
    const Case cases[] = {
            // Type 0, "Multiple Choice", of 2,147,483,647 questions.
            {"a study's first byte and zeros", {0xD4}, StudyReadError::Malformed},
            {"a draft's first byte and zeros", {0x05}, StudyReadError::Malformed},
            {"another kind of file", {'P', 'K', 3, 4}, StudyReadError::NotAStudy},
            {"an unknown type", Head(215, 99, 2), StudyReadError::NotAStudy},
            {"more questions than the file can hold", Head(215, 0, 300'000'000), StudyReadError::Malformed},
            {"more items than a study can hold", Head(215, 3, 1'000'000'000), StudyReadError::Malformed},
    };
    const std::string path = dir_ / "large.qzm";
    for (const Case& c : cases) {
        WriteSparseFile(path, c.start, kSize);
        const std::uint64_t before = ui::FileBytesRead();
        EXPECT_EQ(ReadStudy(path).error, c.error) << c.name;
        EXPECT_FALSE(LoadOpenStudy(path)) << c.name;
        EXPECT_FALSE(ReadStudyFileBytes(path).has_value()) << c.name;
        EXPECT_TRUE(ReadStudyHead(path).loaded) << c.name;
        EXPECT_LT(ui::FileBytesRead() - before, static_cast<std::uint64_t>(kSize / 1000)) << c.name;
    }
    ExpectUnchanged();
}

// A "Question - Answer" study of `items` items, each question a text of
// 60,000 letters: 120 KB of the file each.
std::vector<std::uint8_t> LongStudy(int items)
{
    ByteWriter body;
    body.CodedText("task");
    for (int k = 1; k <= items; ++k) {
        body.CodedText(std::string(60000, static_cast<char>('a' + k)));
        body.CodedText("answer");
        body.CodedText("");
        body.Byte(0);
    }
    return Join(Head(215, 3, items), body.Bytes());
}

// A sound study whose file goes on with zeros up to 2 GB (a damaged copy, a
// disk error, a file that grew after the list was read) reads as the study
// alone, pictures and all. What follows its last record is read no further
// than the rest of one piece: by the reader of studies, with and without its
// pictures, the loader of the open study, and the copy of its bytes, which
// are the study's alone.
TEST_F(StudyFileTest, AStudyFollowedByAGreatDealOfNothingReadsAsTheStudyAlone)
{
    const MemoryCap cap;
    constexpr off_t kSize = 2'000'000'000;
    struct Case {
        const char* name;
        std::vector<std::uint8_t> study;
    };
    const Case cases[] = {
            {"within the first piece", GoodStudy(215)},
            {"over several pieces", LongStudy(3)},
            {"with pictures, in sections", FileBytes(std::string(QUIZMORA_FIXTURES) + "/study_files/sample_test.qzm")},
    };
    const std::string path = dir_ / "followed.qzm";
    for (const Case& c : cases) {
        ASSERT_FALSE(c.study.empty()) << c.name;
        const StudyReadResult alone = ReadStudy(dir_.Write("alone.qzm", c.study));
        ASSERT_TRUE(alone.study.has_value()) << c.name;
        WriteSparseFile(path, c.study, kSize);
        // Bytes read beyond the study: no more than it holds, and the first piece.
        const std::uint64_t most = 2 * c.study.size() + FileFeed::SmallestPiece;
        const auto bytesRead = [](const auto& work) {
            const std::uint64_t before = ui::FileBytesRead();
            work();
            return ui::FileBytesRead() - before;
        };

        StudyReadResult read;
        EXPECT_LT(bytesRead([&] { read = ReadStudy(path); }), most) << c.name;
        ASSERT_TRUE(read.study.has_value()) << c.name;
        EXPECT_EQ(TableDifferences(read.study->table, alone.study->table), "") << c.name;
        ASSERT_EQ(read.study->pictures.Slots(), alone.study->pictures.Slots()) << c.name;
        for (const int slot : alone.study->pictures.Slots())
            EXPECT_EQ(Pixels(read.study->pictures.ImageOf(slot)), Pixels(alone.study->pictures.ImageOf(slot)))
                    << c.name << " " << slot;

        StudyReadResult looked;
        EXPECT_LT(bytesRead([&] { looked = ReadStudy(path, {false, {}, {}}); }), most) << c.name;
        ASSERT_TRUE(looked.study.has_value()) << c.name;
        EXPECT_EQ(TableDifferences(looked.study->table, alone.study->table), "") << c.name;

        bool loaded = false;
        EXPECT_LT(bytesRead([&] { loaded = LoadOpenStudy(path); }), most) << c.name;
        EXPECT_TRUE(loaded) << c.name;
        EXPECT_EQ(TableDifferences(StudyTable, alone.study->table), "") << c.name;

        std::optional<PlainArray<std::uint8_t>> copy;
        EXPECT_LT(bytesRead([&] { copy = ReadStudyFileBytes(path); }), most) << c.name;
        ASSERT_TRUE(copy.has_value()) << c.name;
        EXPECT_TRUE(std::equal(c.study.begin(), c.study.end(), copy->Data(), copy->Data() + copy->Size())) << c.name;
    }
}

// A sound study is read once, and no more.
TEST_F(StudyFileTest, ASoundStudyLargerThanItsFirstPartIsReadOnce)
{
    const std::vector<std::uint8_t> file = LongStudy(2);
    const std::string path = dir_.Write("long.qzm", file);

    const std::uint64_t before = ui::FileBytesRead();
    const StudyReadResult read = ReadStudy(path);
    EXPECT_EQ(ui::FileBytesRead() - before, file.size());
    ASSERT_TRUE(read.study.has_value());
    EXPECT_EQ(read.study->table.Text(I::row, FieldIndex(2, I::firstText)), std::string(60000, 'c'));
    const auto bytes = ReadStudyFileBytes(path);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_TRUE(std::equal(file.begin(), file.end(), bytes->Data(), bytes->Data() + bytes->Size()));
}

TEST_F(StudyFileTest, FirstBytesOfBothRangesLoad)
{
    for (int marker : {0, 20, 210, 230}) {
        const std::string path = dir_.Write("good.qzm", GoodStudy(marker));
        ASSERT_TRUE(LoadOpenStudy(path)) << marker;
        EXPECT_EQ(StudyTable.Text(H::row, H::fileMarker), std::to_string(marker));
        EXPECT_EQ(StudyTable.Text(2, FieldIndex(2, I::secondText)), "answer 2");
    }
}

TEST_F(StudyFileTest, ABodyCutShortReadsItsMissingValuesAsZero)
{
    // Two items whose texts are long enough for the count to be believable,
    // cut inside the first item's answer.
    auto bytes = Join(Head(210, 3, 2), QuestionAnswerBody(2));
    // The task text (10 bytes), the first question (22) and "ans" of its answer (6).
    bytes.resize(Head(210, 3, 2).size() + 38);
    ASSERT_TRUE(LoadOpenStudy(dir_.Write("cut.qzm", bytes)));
    EXPECT_EQ(StudyTable.Text(2, FieldIndex(1, I::firstText)), "question 1");
    EXPECT_EQ(StudyTable.Text(2, FieldIndex(1, I::secondText)), "ans");
    EXPECT_EQ(StudyTable.Text(2, FieldIndex(1, I::hasImage)), "0");
    EXPECT_EQ(StudyTable.Text(2, FieldIndex(2, I::firstText)), "");
    EXPECT_EQ(StudyTable.Text(2, FieldIndex(2, I::hasImage)), "0");
    EXPECT_EQ(StudyTable.Text(0, H::questionCount), "2");
}

TEST_F(StudyFileTest, AnOrderListCutShortReadsItsMissingAnswersAsNone)
{
    ByteWriter body;
    body.CodedText("Order these long enough items");
    body.Byte(1);
    body.Byte(0);
    body.CodedText("one");
    body.Word(3);
    const auto bytes = Join(Head(210, 7, 3), body.Bytes());
    ASSERT_TRUE(LoadOpenStudy(dir_.Write("list.qzm", bytes)));
    EXPECT_EQ(StudyTable.Text(2, FieldIndex(1, I::givenAnswer)), "2");
    EXPECT_EQ(StudyTable.Text(2, FieldIndex(2, I::givenAnswer)), "-1");
    EXPECT_EQ(StudyTable.Text(2, FieldIndex(3, I::givenAnswer)), "-1");
}

// "0" is no choice made: the question counts as unanswered.
TEST_F(StudyFileTest, AMultipleChoiceAnswerCutOffStaysUnanswered)
{
    ASSERT_TRUE(LoadOpenStudy(dir_.Write("mc.qzm", MultipleChoiceAnswerCutOff(2))));  // half of the answer
    EXPECT_EQ(StudyTable.Text(2, FieldIndex(1, Q::choiceText)), "yes");
    EXPECT_EQ(StudyTable.Text(2, Q::givenAnswer), "0");
    EXPECT_EQ(StudyTable.Text(2, Q::hasImage), "0");
}

TEST_F(StudyFileTest, APictureThatMakesNoImageIsNotHeldAndAnOlderOneIsNeverSavedInItsPlace)
{
    // A picture of an earlier study still held under slot 1.
    MakePicture(QuestionImageBase + 1, 3, 3, 5);
    ByteWriter body;
    body.CodedText("front");
    body.CodedText("back");
    body.Append(PictureBlock(0, 7, 0));  // present, but of no size
    ASSERT_TRUE(LoadOpenStudy(dir_.Write("c.qzm", Join(Head(210, 4, 1), body.Bytes()))));
    EXPECT_EQ(StudyTable.Text(2, FieldIndex(1, I::hasImage)), "0");
    ASSERT_TRUE(SaveOpenStudy("c", SaveAs::Study));
    ASSERT_TRUE(LoadOpenStudy(DataPath("c.qzm")));
    EXPECT_EQ(StudyTable.Text(2, FieldIndex(1, I::hasImage)), "0");
    EXPECT_EQ(FileBytes(DataPath("c.qzm")).back(), 0);  // the picture block is the byte 0 alone
}

// --- Saving ---

class FailedSave : public StudyFileTest {
protected:
    void SetUp() override
    {
        StudyFileTest::SetUp();
        StudyTable.Create(3, ColumnsForItems(1));
        StoreSampleHead(StudyTable, StudyType::QuestionAnswer, 1);
        StudyTable.SetText(2, FieldIndex(1, I::firstText), "new text");
    }
};

TEST_F(FailedSave, AFileThatCannotBeWrittenKeepsThePreviousOneAndIsReported)
{
    const std::string name = "Kept";
    ASSERT_TRUE(ui::CreateDirectory(dir_ / "Data"));
    const std::vector<std::uint8_t> old = {1, 2, 3};
    dir_.Write("Data/" + name + ".qzm", old);
    ASSERT_EQ(FileBytes(DataPath(name + ".qzm")), old);

    // The process has as many files open as it may: the temporary file
    // written beside the study first cannot be made.
    const int lowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(lowestFree, 0);
    ::close(lowestFree);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit none = saved;
    none.rlim_cur = static_cast<rlim_t>(lowestFree);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &none), 0);
    const bool written = SaveOpenStudy(name, SaveAs::Study);
    setrlimit(RLIMIT_NOFILE, &saved);

    EXPECT_FALSE(written);
    EXPECT_EQ(FileBytes(DataPath(name + ".qzm")), old);
    std::vector<std::string> names;
    ASSERT_TRUE(ui::ListDirectory(dir_ / "Data", "*", names));
    EXPECT_EQ(names, std::vector<std::string>{name + ".qzm"});
}

TEST_F(FailedSave, ADiskThatFillsUpKeepsThePreviousFile)
{
    ASSERT_TRUE(SaveOpenStudy("Full", SaveAs::Study));
    const auto old = FileBytes(DataPath("Full.qzm"));
    ASSERT_FALSE(old.empty());
    StudyTable.SetText(2, FieldIndex(1, I::secondText), std::string(4000, 'x'));

    // Writes beyond 1 KB fail as on a full disk.
    bool saved_ok = true;
    {
        const DiskFull full(1024);
        ASSERT_TRUE(full.active());
        saved_ok = SaveOpenStudy("Full", SaveAs::Study);
    }

    EXPECT_FALSE(saved_ok);
    EXPECT_EQ(FileBytes(DataPath("Full.qzm")), old);
    std::vector<std::string> names;
    ASSERT_TRUE(ui::ListDirectory(dir_ / "Data", "*", names));
    EXPECT_EQ(names, (std::vector<std::string>{"Full.qzm"}));  // no temporary file left behind
}

TEST_F(FailedSave, NoFolderCanBeMadeWhereDataIsAFile)
{
    dir_.Write("Data", {7, 7});
    EXPECT_FALSE(SaveOpenStudy("Nowhere", SaveAs::Study));
    EXPECT_EQ(FileBytes(dir_ / "Data"), (std::vector<std::uint8_t>{7, 7}));
}

TEST_F(FailedSave, TablesTheFileCannotCarryAreRefusedBeforeAnythingIsWritten)
{
    ASSERT_TRUE(SaveOpenStudy("Kept", SaveAs::Study));
    const auto old = FileBytes(DataPath("Kept.qzm"));
    const TextTable good = StudyTable;

    struct Case {
        const char* what;
        std::function<void(TextTable&)> spoil;
    };
    const Case cases[] = {
            {"unknown type", [](TextTable& t) { t.SetText(H::row, H::studyType, "Flash"); }},
            {"negative count", [](TextTable& t) { t.SetText(H::row, H::questionCount, "-1"); }},
            {"33 choices",
             [](TextTable& t) {
                 t.Create(3, MultipleChoiceColumns);
                 StoreSampleHead(t, StudyType::MultipleChoice, 1);
                 t.SetText(2, Q::choiceCount, "33");
             }},
            {"matching choices beyond a word",
             [](TextTable& t) {
                 StoreSampleHead(t, StudyType::Matching, 0);
                 t.SetText(H::row, H::matchChoiceCount, "65536");
             }},
            {"sentences beyond a word",
             [](TextTable& t) {
                 StoreSampleHead(t, StudyType::FillInTheBlank, 0);
                 t.SetText(H::row, H::sentenceCount, "70000");
             }},
    };
    for (const Case& c : cases) {
        StudyTable = good;
        c.spoil(StudyTable);
        EXPECT_FALSE(SaveOpenStudy("Kept", SaveAs::Study)) << c.what;
        EXPECT_EQ(FileBytes(DataPath("Kept.qzm")), old) << c.what;
    }
    StudyTable = good;
    for (const std::string& name :
         {std::string(), std::string("../outside"), std::string("a/b"), std::string(".."), std::string("a\0b", 3)})
        EXPECT_FALSE(SaveOpenStudy(name, SaveAs::Study)) << name;
    EXPECT_FALSE(ui::FileExists(dir_ / "outside.qzm"));
    // "\" is a character of a file name like any other.
    EXPECT_TRUE(SaveOpenStudy("a\\b", SaveAs::Study));
    EXPECT_EQ(FileBytes(DataPath("a\\b.qzm")), FileBytes(DataPath("Kept.qzm")));
}

}  // namespace
