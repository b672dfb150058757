// Study files checked byte by byte: each byte below was worked out by hand
// from the format (CodedNumber = value - 0x7FFFFFFF mod 2^32, CodedText =
// UTF-16 units - 7 and a 0 word), and the same bytes are the fixture files
// that the study-dump tool is checked against.
#include "study_file_fixture.h"

namespace {

using namespace study_file_test;

namespace H = StudyHeader;
namespace O = StudyOptions;
namespace I = ItemRow;

using Bytes = std::vector<std::uint8_t>;

const Bytes kTrueFalseFile = {
        0xD6,                                      // first byte 214: a finished study
        0x02,                                      // type: True/False
        0x03, 0x00, 0x00, 0x80,                    // questionCount 2
        0x04, 0x00, 0x00, 0x80,                    // timesStudied 3
        0x39, 0x4A, 0x00, 0x80,                    // editedDay 19000 (0x4A38)
        0x01, 0x5A, 0x00, 0x5B, 0x00, 0x00, 0x00,  // password "ab"
        0x00,                                      // no description
        0x01, 0x3D, 0x00, 0x00, 0x80,              // locked until minute 60
        0x00, 0x01, 0x00,                          // showDescription, showTips, shuffleQuestions
        // options, variant A
        0x01,                          // ableToQuit
        0x00,                          // cantGoBack
        0x01,                          // showUnanswered
        0x00,                          // showCorrectAfterAnswer
        0x00,                          // onlyOnce
        0x00,                          // clearClipboard
        0x01, 0x02, 0x00, 0x00, 0x80,  // saveLatestAnswers, saved at minute 1
        0x01,                          // showScore
        0x01,                          // ableToShowAnswer
        0x00,                          // askStudentName
        // body
        0x41, 0x00, 0x62, 0x00, 0x00, 0x00,              // task text "Hi"
        0x4C, 0x00, 0x64, 0x00, 0x72, 0x00, 0x00, 0x00,  // statement 1 "Sky"
        0x02,                                            // true
        0x01,                                            // True chosen
        0x01, 0x01, 0x00, 0x01, 0x00,                    // a 1 x 1 picture
        0x00, 0x01, 0x00, 0x7F,                          // opaque red 0xFF0000FF
        0x00, 0x00,                                      // statement 2 ""
        0x00,                                            // false
        0x02,                                            // neither chosen (never answered)
        0x00,                                            // no picture
};

const Bytes kMatchingDraft = {
        0x07,                    // first byte 7: an editor draft
        0x05,                    // type: Matching
        0x03, 0x00, 0x00, 0x80,  // questionCount 2 (matchings)
        0x01, 0x00, 0x00, 0x80,  // timesStudied 0
        0x01, 0x00, 0x00, 0x80,  // editedDay 0
        0x00, 0x00, 0x00,        // no password, no description, not locked
        0x00, 0x00, 0x00,        // showDescription, showTips, shuffleQuestions
        // options, variant B
        0x00, 0x00, 0x00, 0x00,                    // ableToQuit, showUnanswered, onlyOnce, clearClipboard
        0x00,                                      // saveLatestAnswers
        0x00, 0x00,                                // showScore, ableToShowAnswer
        0x01, 0x3B, 0x00, 0x68, 0x00, 0x00, 0x00,  // askStudentName, "Bo"
        // body
        0x00, 0x00,                                                  // task text ""
        0x00,                                                        // numbering: letters
        0x03, 0x00,                                                  // 3 matching choices
        0x00,                                                        // no picture
        0x3C, 0x00, 0x5A, 0x00, 0x6D, 0x00, 0x00, 0x00,              // matching 1 "Cat"
        0x3B, 0x00, 0x27, 0x00, 0x00, 0x00,                          // its label "B."
        0x02, 0x00,                                                  // choice 2 chosen (index 1)
        0x3D, 0x00, 0x68, 0x00, 0x60, 0x00, 0x00, 0x00,              // matching 2 "Dog"
        0x3A, 0x00, 0x27, 0x00, 0x00, 0x00,                          // its label "A."
        0x00, 0x00,                                                  // nothing chosen
        0x50, 0x00, 0x68, 0x00, 0x68, 0x00, 0x5F, 0x00, 0x00, 0x00,  // choice "Woof"
        0x46, 0x00, 0x5E, 0x00, 0x68, 0x00, 0x70, 0x00, 0x00, 0x00,  // choice "Meow"
        0x46, 0x00, 0x68, 0x00, 0x68, 0x00, 0x00, 0x00,              // choice "Moo"
};

// The True/False study as the editor hands it to the writer.
TextTable TrueFalseToSave()
{
    TextTable t(3, ColumnsForItems(2));
    t.SetText(H::row, H::studyType, "True/False");
    t.SetText(H::row, H::questionCount, "2");
    t.SetText(H::row, H::fileMarker, "214");
    t.SetText(H::row, H::editedDay, "19000");
    t.SetText(H::row, H::timesStudied, "3");
    t.SetText(H::row, H::taskText, "Hi");
    t.SetText(O::row, O::hasPassword, "1");
    t.SetText(O::row, O::password, "ab");
    t.SetText(O::row, O::isLocked, "1");
    t.SetText(O::row, O::lockedUntil, "60");
    t.SetText(O::row, O::showTips, "1");
    t.SetText(O::row, O::ableToQuit, "1");
    t.SetText(O::row, O::showUnanswered, "1");
    t.SetText(O::row, O::saveLatestAnswers, "1");
    t.SetText(O::row, O::answersSavedAt, "1");
    t.SetText(O::row, O::showScore, "1");
    t.SetText(O::row, O::ableToShowAnswer, "1");
    t.SetText(2, FieldIndex(1, I::firstText), "Sky");
    t.SetText(2, FieldIndex(1, I::secondText), "2");
    t.SetText(2, FieldIndex(1, I::givenAnswer), "1");
    t.SetText(2, FieldIndex(1, I::hasImage), "1");
    t.SetText(2, FieldIndex(1, I::imageSlot), "6");
    return t;
}

// The same study as the reader gives it back.
TextTable TrueFalseLoaded()
{
    TextTable t = TrueFalseToSave();
    for (int column : {O::hasDescription, O::showDescription, O::shuffleQuestions, O::cantGoBack,
                       O::showCorrectAfterAnswer, O::onlyOnce, O::clearClipboard, O::askStudentName})
        t.SetText(O::row, column, "0");
    t.SetText(2, FieldIndex(1, I::imageSlot), "1");
    t.SetText(2, FieldIndex(2, I::secondText), "0");
    t.SetText(2, FieldIndex(2, I::givenAnswer), "2");
    t.SetText(2, FieldIndex(2, I::hasImage), "0");
    return t;
}

TextTable MatchingToSave()
{
    TextTable t(3, ColumnsForItems(3));
    t.SetText(H::row, H::studyType, "Matching");
    t.SetText(H::row, H::questionCount, "2");
    t.SetText(H::row, H::fileMarker, "7");
    t.SetText(H::row, H::matchChoiceCount, "3");
    t.SetText(O::row, O::askStudentName, "1");
    t.SetText(O::row, O::studentName, "Bo");
    t.SetText(2, FieldIndex(1, I::firstText), "Cat");
    t.SetText(2, FieldIndex(1, I::matchLabel), "B.");
    t.SetText(2, FieldIndex(1, I::givenAnswer), "1");
    t.SetText(2, FieldIndex(2, I::firstText), "Dog");
    t.SetText(2, FieldIndex(2, I::matchLabel), "A.");
    t.SetText(2, FieldIndex(1, I::matchChoiceText), "Woof");
    t.SetText(2, FieldIndex(2, I::matchChoiceText), "Meow");
    t.SetText(2, FieldIndex(3, I::matchChoiceText), "Moo");
    return t;
}

TextTable MatchingLoaded()
{
    TextTable t = MatchingToSave();
    for (int column : {H::editedDay, H::timesStudied, H::numberingStyle, H::hasImage})
        t.SetText(H::row, column, "0");
    for (int column : {O::hasPassword, O::hasDescription, O::isLocked, O::showDescription, O::showTips,
                       O::shuffleQuestions, O::ableToQuit, O::showUnanswered, O::onlyOnce, O::clearClipboard,
                       O::saveLatestAnswers, O::showScore, O::ableToShowAnswer})
        t.SetText(O::row, column, "0");
    t.SetText(2, FieldIndex(2, I::givenAnswer), "-1");
    return t;
}

TEST_F(StudyFileTest, ATrueFalseStudyIsWrittenByteForByteAndReadBack)
{
    StudyTable = TrueFalseToSave();
    ASSERT_TRUE(ui::CreateImage(QuestionImageBase + 6, 1, 1, 32, ui::Rgba(255, 0, 0, 255)));
    ASSERT_TRUE(SaveOpenStudy("TF", SaveAs::Study));
    EXPECT_EQ(FileBytes(DataPath("TF.qzm")), kTrueFalseFile);

    StudyTable.Clear();
    FreeHeldPictures();
    ASSERT_TRUE(LoadOpenStudy(dir_.Write("tf.qzm", kTrueFalseFile)));
    EXPECT_EQ(TableDifferences(StudyTable, TrueFalseLoaded()), "");
    EXPECT_EQ(Pixels(QuestionImageBase + 1), std::vector<std::uint32_t>{ui::Rgba(255, 0, 0, 255)});
}

TEST_F(StudyFileTest, AMatchingDraftIsWrittenByteForByteAndReadBack)
{
    StudyTable = MatchingToSave();
    ASSERT_TRUE(SaveOpenStudy("M", SaveAs::Draft));
    EXPECT_EQ(FileBytes(DataPath("M.mzq")), kMatchingDraft);

    StudyTable.Clear();
    ASSERT_TRUE(LoadOpenStudy(dir_.Write("m.mzq", kMatchingDraft)));
    EXPECT_EQ(TableDifferences(StudyTable, MatchingLoaded()), "");
}

TEST(StudyFileFixtures, TheFixtureFilesHoldTheBytesCheckedHere)
{
    EXPECT_EQ(FileBytes(QUIZMORA_FIXTURES "/study_files/true_false.qzm"), kTrueFalseFile);
    EXPECT_EQ(FileBytes(QUIZMORA_FIXTURES "/study_files/matching.mzq"), kMatchingDraft);
}

}  // namespace
