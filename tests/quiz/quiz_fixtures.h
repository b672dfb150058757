// Small studies laid out in a TextTable as the study file reader lays them out,
// for the engine's tests.
#pragma once

#include <string>

#include "quiz/positions.h"
#include "quiz/saved_answers.h"
#include "studyfile/study_table.h"

namespace quiz_test {

// A single-type study of `count` questions (header row, options row, then the
// question rows of "Multiple Choice" or the one item row of the other types).
inline TextTable SingleStudy(StudyType type, int count)
{
    TextTable table;
    if (type == StudyType::MultipleChoice) {
        table.Create(count + 2, MultipleChoiceColumns);
    } else {
        table.Create(3, ColumnsForItems(count < 1 ? 1 : count));
    }
    table.SetText(StudyHeader::row, StudyHeader::studyType, StudyTypeName(type));
    table.SetNumber(StudyHeader::row, StudyHeader::questionCount, count);
    return table;
}

// A mixed study of `sections` sections, none filled in yet.
inline TextTable MixedStudy(int sections, StudyType type = StudyType::AllTypes)
{
    TextTable table(sections + 2, SectionColumns);
    table.SetText(StudyHeader::row, StudyHeader::studyType, StudyTypeName(type));
    table.SetNumber(StudyHeader::row, StudyHeader::sectionCount, sections);
    return table;
}

// Section s (row s + 1) of the given type and count.
inline void SetSection(TextTable& table, int s, QuestionType type, int questionCount, int sentenceCount = 0)
{
    const int row = s + 1;
    table.SetText(row, Section::questionType, QuestionTypeName(type));
    table.SetNumber(row, Section::questionCount, questionCount);
    if (type == QuestionType::FillInTheBlank) table.SetNumber(row, Section::sentenceCount, sentenceCount);
}

inline void SetItem(TextTable& table, int row, int item, int field, const std::string& text)
{
    table.SetText(row, FieldIndex(item, field), text);
}

// A "Fill in the blank" sentence holding the given answers as blanks.
inline std::string Sentence(const std::string& answer1, const std::string& answer2 = {})
{
    const std::string open = "/[\\\"";
    const std::string close = "\"/]\\";
    std::string sentence = "The " + open + answer1 + close + " sat";
    if (!answer2.empty()) sentence += " on the " + open + answer2 + close;
    return sentence + ".";
}

// The record of a run that counts the answers stored in the run's study, as a
// run that loaded them (or may not go back to them) starts.
inline quiz::RunAnswers Saved(const quiz::RunPositions& run)
{
    return quiz::RunAnswers::AtStart(run.Table(), true, true);
}

}  // namespace quiz_test
