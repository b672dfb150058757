// What one page of the study window shows, read from the study as values:
// the page's layout from the table of kinds, its texts, its rows, its picture
// and the answers stored for it. Pure: the window code lays it out
// (page_geometry.h) and makes the controls.
#pragma once

#include "quiz/answer_storing.h"
#include "quiz/page_kinds.h"
#include "quiz/positions.h"
#include "quiz/saved_answers.h"
#include "studyfile/study_table.h"

#include <string>
#include <vector>

namespace studying {

// One row of a one-page study or section: an item and its answer.
struct PageRow {
    int item = 0;               // the item's number within its study or section
    std::string text;           // firstText (matching) or listItemText (list order)
    std::string label;          // list words: the label of the row's field
    quiz::StoredAnswer stored;  // the answer shown for the item
};

struct PageContent {
    quiz::PageLayout layout = quiz::PageLayout::Empty;
    quiz::QuestionPlace place{};  // the question at the page's first position
    quiz::Page page{};            // the positions shown
    int slot = 0;                 // the picture's slot, 0 for none
    int numberingStyle = 0;
    bool showStored = false;  // the page has answers to put into the controls

    // One text per part of a stacked layout (stacked_layouts.h), the side of a
    // card, or the sentence of a blank flow.
    std::vector<std::string> texts;
    // The choices of a Multiple Choice question, or the labelled matching choices.
    std::vector<std::string> choices;
    std::vector<PageRow> rows;
    // Entries of the drop-down lists of the page (places or matching choices).
    std::vector<std::string> entries;
    quiz::StoredAnswer stored;  // the question's answer shown (single-question pages)
    std::string taskText;       // of the study, or of the section in a mixed study
    std::string points;         // a section's points as stored (shown by studies with points)
    int blanks = 0;             // BlankFlow: the blanks of the sentence, one answer field each
};

// The page holding position p of the run, as the question display shows it.
// `showingBack` turns a card. A question shows the answer the run's record
// `answers` holds for it, nothing when it holds none. A position outside the
// run gives an Empty page.
PageContent ReadPage(const quiz::RunPositions& run, int p, bool showingBack, const quiz::RunAnswers& answers = {});

// The states of the controls of a page of one question that show the answer
// stored for it, within `room`; nothing chosen and empty fields when the page
// shows no answers.
quiz::AnswerSnapshot AnswerShown(const PageContent& content, quiz::AnswerRoom room = {});

// The same for the controls of one row of a page of several rows: the word
// of its field, or the entry of its drop-down list among the page's entries.
quiz::ItemControlState RowAnswerShown(const PageContent& content, const PageRow& row);

// The entry the drop-down list of each row of a Matching or List - Order page
// shows when the page is drawn: the answer shown for its item, or none (-1)
// when the page shows no answers or the answer names no entry.
std::vector<int> ChosenEntriesShown(const PageContent& content);

// The text the answer field of each row of a List - Words page holds when the
// page is drawn: the answer shown for its item, or none when the page shows
// no answers.
std::vector<std::string> TypedTextsShown(const PageContent& content);

// The last position the page shows.
inline int LastPosition(const quiz::Page& page) { return page.first + page.size - 1; }

// The count after the go-to field: "/N", or for a section shown whole on one
// page "- last/N", the page's last position before the count.
std::string GotoCountText(const PageContent& content, int questionCount);

// The points of a section beside its task: "Point: " and the points, or the
// current language's "Doesn't count in grade" for points that read 0.
std::string PointsText(const PageContent& content);

}  // namespace studying
