// Damaged or changing study files beside good ones: each costs only its own
// entry (left out, or kept with no questions), and every other record stays
// whole.
#include "collect/collect_codes.h"
#include "collect/collect_model.h"

#include "collect_library.h"
#include "studyfile/byte_buffer.h"
#include "studyfile/file_header.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using collect::CollectModel;

// The head of a study file of type code `type` announcing `count` questions.
std::vector<std::uint8_t> Head(int type, std::int64_t count)
{
    // The head is a file header with marker 215, the given type byte and the given question count,
    // followed by the options block of that type's variant. No body follows.
    FileHeader h;
    h.fileMarker = 215;
    h.studyType = static_cast<std::uint8_t>(type);
    h.questionCount = count;
    ByteWriter out;
    WriteFileHeader(out, h);
    WriteOptionsBlock(out, OptionsVariantOfCode(type), OptionsBlock{});
    return out.Take();
}

// The study is a three-row Question - Answer table whose items sit in row 2. With first = "good "
// it gives "good 1"/"answer 1" and "good 2"/"answer 2".
TextTable QuestionAnswer(const std::string& first, int items = 2)
{
    TextTable t(3, ColumnsForItems(items));
    t.SetText(0, StudyHeader::studyType, "Question - Answer");
    t.SetNumber(0, StudyHeader::questionCount, items);
    for (int k = 1; k <= items; ++k) {
        t.SetText(2, FieldIndex(k, ItemRow::firstText), first + std::to_string(k));
        t.SetText(2, FieldIndex(k, ItemRow::secondText), "answer " + std::to_string(k));
    }
    return t;
}

// Entry holds a study's name, code and question count. The defaulted == lets whole vectors be
// compared in one EXPECT.
struct Entry {
    std::string name;
    int code;
    int count;
    friend bool operator==(const Entry&, const Entry&) = default;
};

// Every study of the model; a mixed study must hold one question code per
// question, each a question's code, and any other study none.
std::vector<Entry> Entries(const CollectModel& m)
{
    std::vector<Entry> out;
    for (const collect::SourceStudy& study : m.studies) {
        out.push_back({study.name, study.code, study.QuestionCount()});
        // In a mixed study the number of question codes must equal the number of stored texts,
        // which is its question count.
        if (collect::IsMixedCode(study.code)) {
            EXPECT_EQ(study.questionCodes.size(), study.texts.size()) << study.name;
            for (std::int8_t code : study.questionCodes)
                EXPECT_TRUE(collect::QuestionTypeOfCode(code)) << study.name;
        } else {
            EXPECT_TRUE(study.questionCodes.empty()) << study.name;
        }
    }
    return out;
}

class CollectDamageTest : public CollectLibraryTest {};

TEST_F(CollectDamageTest, EachDamagedFileCostsOnlyItsOwnEntry)
{
    WriteTable(QuestionAnswer("good "), "Good1");
    CopySample("all_types", "Mixed");
    WriteTable(QuestionAnswer("fine "), "Good2");

    // A type byte above the thirteen types.
    std::vector<std::uint8_t> type13 = Head(3, 2);
    // The byte at index 1 of the head is overwritten with 13.
    type13[1] = 13;
    WriteBytes("Type13", type13);
    // A count of 2^20 in a file of 45 bytes.
    std::vector<std::uint8_t> huge = Head(3, std::int64_t{1} << 20);
    // The head is cut or padded with zeros to exactly 45 bytes, far too few for the count it
    // announces.
    huge.resize(45, 0);
    WriteBytes("Huge", huge);
    // A section of 251 items.
    {
        ByteWriter body;
        body.Byte(1);    // one section
        body.Word(251);  // its items
        body.CodedText("");
        body.Byte(0);  // restart numbering
        body.Byte(1);  // Equals
        // Each of the 251 items gets 12 zero bytes.
        for (int i = 0; i < 251 * 12; ++i)
            body.Byte(0);
        std::vector<std::uint8_t> bytes = Head(static_cast<int>(StudyType::AllTypes), 251);
        const std::vector<std::uint8_t> rest = body.Take();
        bytes.insert(bytes.end(), rest.begin(), rest.end());
        WriteBytes("Wide", bytes);
    }
    // A body cut short: its last bytes are missing and read as nothing.
    WriteTable(QuestionAnswer("cut "), "Cut");
    const std::uint64_t size = std::filesystem::file_size(DataFile("Cut"));
    // Three bytes are cut from the end. The study is still kept with both of its questions, and
    // "cut 1" is still read.
    std::filesystem::resize_file(DataFile("Cut"), size - 3);

    // Several rows here are refused for reasons outside their files. Locked is refused by the
    // access check, the "Essay" type cell is not a collect type, Liar's row type does not match
    // its Question - Answer file, and Missing has no file at all.
    const std::vector<app::StudyRow> rows = {Row("Good1", "Question - Answer"),
                                             Row("Type13", "Question - Answer"),
                                             Row("Mixed", "All types"),
                                             Row("Huge", "Question - Answer"),
                                             Row("Wide", "All types"),
                                             Row("Cut", "Question - Answer"),
                                             Row("Locked", "Question - Answer"),
                                             Row("Strange", "Essay"),
                                             Row("Liar", "Cards"),
                                             Row("Missing", "Equals"),
                                             Row("Good2", "Question - Answer")};
    // These files are written after the row list is built. Order does not matter, because nothing
    // is read until the model is built.
    WriteTable(QuestionAnswer("locked "), "Locked");
    WriteTable(QuestionAnswer("strange "), "Strange");
    WriteTable(QuestionAnswer("liar "), "Liar");  // its row says "Cards"

    // Every study is admitted except Locked, and the progress callback is empty.
    const CollectModel m = collect::BuildCollectModel(
            rows, [](const std::string& name) { return name != "Locked"; },
            [](const std::string& name) { return collect::ReadStudyForCollect(name); }, {});
    // Only the four readable studies whose rows match their files remain, in list order. Each of
    // the others is dropped without disturbing its neighbours.
    EXPECT_EQ(Entries(m), (std::vector<Entry>{{"Good1", 3, 2}, {"Mixed", 9, 22}, {"Cut", 3, 2}, {"Good2", 3, 2}}));
    // The arguments are the study's index in the model and a question number counted from 1. Index
    // 0 is Good1, and index 2 is Cut because the dropped studies leave no gaps.
    EXPECT_EQ(collect::CollectFirstText(m, 0, 2), "good 2");
    EXPECT_EQ(collect::CollectFirstText(m, 2, 1), "cut 1");
    EXPECT_EQ(collect::CollectSecondText(m, 3, 2), "answer 2");
}

TEST_F(CollectDamageTest, AFileThatChangesOrGoesBetweenThePassesKeepsItsEntryWithoutQuestions)
{
    WriteTable(QuestionAnswer("a "), "Before");
    CopySample("test", "Changing");
    WriteTable(QuestionAnswer("v "), "Vanishing");
    WriteTable(QuestionAnswer("g ", 3), "Growing");
    WriteTable(QuestionAnswer("z "), "After");

    std::map<std::string, int> reads;
    const collect::CollectReader reader = [&](const std::string& name) {
        std::optional<TextTable> table = collect::ReadStudyForCollect(name);
        // reads[name] reaches 1 only on a study's first read, so each file changes just once,
        // after the table from that first read has been taken.
        if (++reads[name] == 1) {
            // Changed by someone else once pass 1 has read it.
            if (name == "Changing") WriteTable(QuestionAnswer("x "), "Changing");
            if (name == "Vanishing") std::filesystem::remove(DataFile("Vanishing"));
            // Growing now holds 9 items where the first read saw 3.
            if (name == "Growing") WriteTable(QuestionAnswer("g ", 9), "Growing");
        }
        return table;
    };
    const CollectModel m = collect::BuildCollectModel(
            {Row("Before", "Question - Answer"), Row("Changing", "Test"), Row("Vanishing", "Question - Answer"),
             Row("Growing", "Question - Answer"), Row("After", "Question - Answer")},
            [](const std::string&) { return true; }, reader, {});
    // Each changed, removed or grown study keeps its entry and code but has no questions. The
    // studies before and after keep theirs.
    EXPECT_EQ(Entries(m),
              (std::vector<Entry>{
                      {"Before", 3, 2}, {"Changing", 10, 0}, {"Vanishing", 3, 0}, {"Growing", 3, 0}, {"After", 3, 2}}));
    EXPECT_EQ(collect::CollectFirstText(m, 4, 1), "z 1");
    // Changing has no questions, so asking for its first text gives an empty string.
    EXPECT_EQ(collect::CollectFirstText(m, 1, 1), "");
}

TEST_F(CollectDamageTest, NoStudyAdmittedGivesEmptyLists)
{
    WriteTable(QuestionAnswer("a "), "A");
    // The access check refuses every study.
    const CollectModel m = collect::BuildCollectModel(
            {Row("A", "Question - Answer")}, [](const std::string&) { return false; },
            [](const std::string& name) { return collect::ReadStudyForCollect(name); }, {});
    EXPECT_TRUE(Entries(m).empty());
    EXPECT_TRUE(m.studies.empty());
    // An index into an empty model gives an empty string rather than failing.
    EXPECT_EQ(collect::CollectFirstText(m, 0, 1), "");
}

}  // namespace
