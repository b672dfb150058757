// The first and second text of an entry of every kind: the two texts that
// stand for the entry wherever it is shown as a pair of texts (a converted
// study's items, the question lists of the collect window, the cards).
#pragma once

#include "quiz/question_kind.h"
#include "studyfile/study_table.h"

#include <string>
#include <string_view>

namespace quiz {

struct FirstSecondText {
    std::string first;
    std::string second;
    friend bool operator==(const FirstSecondText&, const FirstSecondText&) = default;
};

// Where the entries of a study or section lie.
struct EntrySource {
    const TextTable& table;
    // 0 for a study of one type (its own fields in StudyHeader::row, its items
    // in ItemRow::row, a Multiple Choice question q in row q + 1); else the row
    // of a section, which holds its own fields and its items.
    int sectionRow = 0;
};

// The rows entry k (from 1) of a study or section lies in: the row of the
// study's or section's own fields, the row of its item blocks, and the row of
// a question with choices (Multiple Choice), whose fields are that row's own.
struct EntryRows {
    int own = 0;
    int item = 0;
    int question = 0;
};
EntryRows EntryRowsOf(int sectionRow, int k);

// The texts of entry k (from 1) of a study or section of `kind`:
//   Equals, Question - Answer, Cards, Know term: firstText, secondText
//   Know definition: secondText, firstText (the text asked for comes second)
//   Multiple Choice: the question, the correct choices joined by ", "
//   True/False: the statement, `trueWord` when it is true, else "False"
//   Matching: firstText, the text of the matching choice its label names
//   Fill in the blank: the sentence with five underscores for each blank, its answers joined by ", "
//   List - Order: the entry's text, its place as a label; List - Words: the other way round
//   Essay: the required word, nothing
// A study of sections and a section without a type have no texts of their own.
FirstSecondText ItemFirstSecondText(const EntrySource& source, QuestionKind kind, int k, std::string_view trueWord);

}  // namespace quiz
