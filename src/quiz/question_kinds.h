// The table of question kinds: for each kind, what one of its entries holds,
// where its pictures sit, how an answer is kept in `givenAnswer` and what
// counts as one question. Every rule that varies by kind reads it here.
//
// A study of one type is described by the row of its kind; a study of
// sections ("All types", "Test") by the rows of its sections' kinds.
#pragma once

#include "quiz/question_kind.h"
#include "studyfile/study_table.h"

#include <string>

namespace quiz {

// What one entry (a question, item, sentence, list entry or word) holds.
enum class EntryContent {
    QuestionWithChoices,  // a question and its choices, each correct or not; in its own row
    TwoTexts,             // firstText and secondText (Equals also names both expressions)
    Statement,            // firstText, with its truth as a CheckState code in secondText
    Matching,             // firstText and the label of its matching choice; the choices beside the items
    SentenceWithBlanks,   // firstText with each blank's answer marked inside it
    ListEntry,            // listItemText; its place in the list is its number
    EssayWord,            // a word the essay must contain
    Sections,             // sections, each of its own kind
    Nothing,              // a section without a type holds nothing
};

// Where the pictures of a study or section of the kind sit.
enum class PictureScope {
    PerEntry,    // each question, item or sentence may have its own
    Whole,       // one for the whole study or section, in its own fields
    PerSection,  // each section as its own kind says
    None,        // no picture
};

// How an answer is kept in `givenAnswer` (always as text).
enum class AnswerEncoding {
    TypedText,     // the text as typed
    ChosenMask,    // decimal number whose bit i is set when choice i + 1 was chosen
    TrueFalse,     // "1" True chosen, "0" False chosen, "2" neither (TrueFalseAnswer)
    ChosenEntry,   // the 0-based index of the chosen matching choice or place
    BlankAnswers,  // each blank's text followed by "\n", in the order of the blanks
    ListWord,      // the word typed for the entry's place
    EssayText,     // the essay as typed, in the section's own fields
    PerSection,    // each section as its own kind says
    NotStored,     // nothing is ever stored ("Cards", a section without a type)
};

// What counts as one question of a study or section of the kind.
enum class CountRule {
    Entries,         // each question, item or list entry: questionCount
    Matchings,       // each matching (the matching choices do not count): questionCount
    Sentences,       // each sentence, however many blanks: sentenceCount (questionCount holds the blanks)
    OneInSection,    // a Multiple Choice section is one question; the study counts its questions
    Words,           // each required word of an essay: questionCount
    SectionEntries,  // the questions of all its sections, each counted by its own kind
    Nothing,         // a section without a type counts for nothing
};

// One row of the table.
struct KindInfo {
    QuestionKind kind;
    EntryContent content;
    PictureScope pictures;
    AnswerEncoding encoding;
    CountRule count;
};

// The row of `kind`.
const KindInfo& Kind(QuestionKind kind);

// Whether a study of one type of the kind keeps each entry in a row of its own
// (QuestionRow::firstRow and on) rather than all of them in ItemRow::row.
bool EntriesInOwnRows(QuestionKind kind);

// The `givenAnswer` of an entry for which nothing is given, as a finished
// editor, a collected study and the clearing of saved answers write it: it
// counts as unanswered. A sentence's is the empty text; a run that stores a
// sentence whose fields are all empty writes a line feed a blank instead
// (EncodeAnswer), which counts as unanswered too.
std::string NothingGiven(AnswerEncoding encoding);
inline std::string NothingGiven(QuestionKind kind) { return NothingGiven(Kind(kind).encoding); }

// The number of questions of a study or section by its count rule, 0 or more:
// `ownRow` is the row of its own fields (StudyHeader::row for a study, the
// section's row for a section). A study of sections counts every section by
// the kind its questionType names; `inSection` tells a Multiple Choice
// section (one question) from a Multiple Choice study.
int QuestionCount(const TextTable& table, int ownRow, QuestionKind kind, bool inSection = false);

// QuestionCount limited to the entries the table has room for (rows of a
// Multiple Choice study, item blocks of the others), for code that walks the
// entries: a count that does not fit its table never runs past it.
int EntriesInTable(const TextTable& table, int ownRow, QuestionKind kind, bool inSection = false);

// The kind of the section in `row` of a study of sections (None when its
// questionType names no type).
QuestionKind SectionKind(const TextTable& table, int row);

}  // namespace quiz
