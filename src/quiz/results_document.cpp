/*
 * Builds the results document as one HTML string: the head, the student's name when asked for, the
 * save date, a header row, one row per position of the order, then the totals row and the closing
 * tags. BuildResultsHtml scores the whole run with ScoreStudy before writing anything, because
 * whether the totals have points decides whether the header and every row get a points column.
 * Each position is then located, scored with unit 1 and, for points, with its section's points,
 * and handed to ResultDocumentRow. The header's columns and each row's cells must stay in step:
 * seven, plus one for points.
 */
#include "quiz/results_document.h"

#include <optional>

#include "quiz/language_texts.h"
#include "quiz/result_texts.h"
#include "text/html_text.h"
#include "ui/dates.h"
#include "ui/language.h"
#include "ui/language_texts.h"

namespace quiz {

namespace {

std::string Head(const ResultsDocumentInput& in)
{
    return "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />"
           "<title>" +
           HtmlEscape(in.studyName) +
           "</title>"
           "<style type=\"text/css\">* {font-family:Comic Sans MS; font-size:12px;} td {vertical-align:top;}</style>"
           "</head><body>";
}

// Columns match ResultDocumentRow's cells in order: number, the two box cells, the mark picture
// (empty header), question, answer, score, and points only when withPoints. "A=a:" and "Score" are
// fixed text in every language.
std::string HeaderRow(int language, bool withPoints)
{
    const auto text = [language](ui::TextId text) { return ui::TextIn(language, text); };
    std::string row =
            "<br /><table border=\"0\" cellspacing=\"15px\"><tr style=\"font-weight:bold; "
            "border-bottom-style:solid; border-bottom-color:#000000; border-bottom:1px;\">"
            "<td width=\"60px\">" +
            text(Txt::Number) +
            "</td>"
            "<td align=\"center\" width=\"30px\">A=a:</td>"
            "<td align=\"center\" width=\"80px\">" +
            text(Txt::Inside) +
            "</td>"
            "<td width=\"30px\"></td>"
            "<td align=\"center\" width=\"240px\">" +
            text(ui::TextQuestion) +
            "</td>"
            "<td align=\"center\" width=\"240px\">" +
            text(ui::TextAnswer) +
            "</td>"
            "<td align=\"center\" width=\"60px\">Score</td>";
    if (withPoints) row += "<td align=\"center\" width=\"60px\">" + text(ui::TextPoints) + "</td>";
    return row + "</tr>";
}

// A boxes vector shorter than the order reads unchecked boxes for the missing positions, as
// ScoreStudy does, so the row scores agree with the totals row.
ResultBoxes BoxesAt(const std::vector<ResultBoxes>& boxes, std::size_t p)
{
    return p < boxes.size() ? boxes[p] : ResultBoxes{};
}

}  // namespace

std::string BuildResultsHtml(const ResultsDocumentInput& in, const DocumentProgress& progress)
{
    const TextTable& table = in.table;
    // Scored first: the totals row holds what the score window shows, and a
    // "Test" (the study whose totals have points) has its points column.
    const StudyScore totals = ScoreStudy(table, in.studyType, in.order, in.boxes);
    const bool withPoints = totals.points.has_value();

    std::string html = Head(in);
    // The name is written only when the askStudentName cell reads exactly 1.
    if (table.Number(StudyOptions::row, StudyOptions::askStudentName) == 1) {
        html += "<b>" + ui::TextIn(in.language, Txt::Name) + "</b>" +
                HtmlEscape(table.Text(StudyOptions::row, StudyOptions::studentName)) + "<br />";
    }
    html += "<b>" + ui::TextIn(in.language, Txt::Date) + "</b>" + ui::FormatDate(ui::DateTimeMask, in.savedAt) +
            "<br />";
    html += HeaderRow(in.language, withPoints);

    // Types without result rows ("Cards", None) get only the header and the totals.
    if (HasResultRows(in.studyType)) {
        const QuestionLocator locator(table, in.studyType);
        const std::string& trueWord = ui::TextIn(in.language, ui::TextTrue);
        // Index 0 of the order is unused, so positions run 1 to size−1; an empty order gives −1
        // and the loop does not run.
        const int count = static_cast<int>(in.order.size()) - 1;
        for (int p = 1; p <= count; ++p) {
            const std::optional<QuestionPlace> place = locator.Locate(in.order[static_cast<std::size_t>(p)]);
            const ResultBoxes boxes = BoxesAt(in.boxes, static_cast<std::size_t>(p));
            Score score;
            std::optional<Score> points;
            // A position no question is at keeps 0 of 0 and gets no row text, but progress is
            // still told about it.
            if (place) {
                score = ScoreQuestion(table, *place, boxes, 1);
                if (withPoints) points = ScoreQuestion(table, *place, boxes, PointsOf(table, *place));
            }
            html += ResultDocumentRow(table, place, p, boxes, score, points, in.studyName, trueWord);
            if (progress) progress(p, count);
        }
    }

    html += ResultDocumentTotals(ui::TextIn(in.language, ui::TextTotal), totals.plain, totals.points);
    html += "</table></body></html>";
    return html;
}

}  // namespace quiz
