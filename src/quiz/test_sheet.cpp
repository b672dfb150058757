/*
 * Writes a study as a printable HTML test sheet, and writes a sample sheet that shows the chosen
 * fonts and parts with sample texts. Both build one SheetStyles and a SheetContext over the output
 * string, then write head, title, information table and description in the same order. The real
 * sheet then writes either the sections of a mixed study or the study's own header and entries,
 * both through WriteKindBody. A picture that fails to write sets the context's failed flag, which
 * stops the section loop and becomes the result's ok and failedPath.
 */
#include "quiz/test_sheet.h"

#include "quiz/kind_column.h"
#include "quiz/language_texts.h"
#include "quiz/question_kinds.h"
#include "quiz/section_kinds.h"
#include "quiz/sheet_writer.h"
#include "quiz/test_sheet_blocks.h"
#include "text/html_text.h"
#include "text/lines.h"
#include "ui/language.h"
#include "ui/language_texts.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace quiz {

using sheet::SheetContext;
using sheet::SheetStyles;

namespace {

constexpr std::string_view Head =
        "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" /><title>";
constexpr std::string_view BodyStart = "</head><body><table width=\"750px\" border=\"0\" align=\"center\"><tr><td>";
constexpr std::string_view BodyEnd = "</td></tr></table></body></html>";
constexpr std::string_view Break = "<br />";

// The items of the information table, each already in HTML.
struct InformationItems {
    std::vector<std::string> left;         // captions: name, class, date
    std::vector<std::string> right;        // the count, the type
    std::optional<std::size_t> typeIndex;  // which right item is the type
};

void WriteTitle(SheetContext& c, const std::string& titleHtml)
{
    c.out += "<h1 align=\"center\" style=\"";
    c.out += c.styles.Style(SheetText::Title);
    c.out += "\">";
    c.out += c.styles.Open(SheetText::Title);
    c.out += titleHtml;
    c.out += c.styles.Close(SheetText::Title);
    c.out += "</h1>";
}

// Each included part adds one item in a fixed order, so the left side holds at most three captions
// and the right at most two; typeIndex is 0 when the count is left out and 1 when it is in.
InformationItems InformationOf(const TestSheetSettings& s, const TestSheetTexts& t, const std::string& countHtml,
                               const std::string& typeHtml)
{
    InformationItems items;
    if (s.includeName) items.left.push_back(HtmlEscape(t.name));
    if (s.includeClass) items.left.push_back(HtmlEscape(t.className));
    if (s.includeDate) items.left.push_back(HtmlEscape(t.date));
    if (s.includeCount) items.right.push_back(HtmlEscape(t.totalQuestions) + countHtml);
    if (s.includeType) {
        items.typeIndex = items.right.size();
        items.right.push_back("Type: " + typeHtml);
    }
    return items;
}

// Left items one a row, each with a line to write on; the right items beside
// the first rows, and in rows of their own where the left items run out.
void WriteInformation(SheetContext& c, const InformationItems& items)
{
    // With nothing to show, neither the empty table nor its two breaks are written.
    if (items.left.empty() && items.right.empty()) return;
    c.out += "<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" align=\"center\" width=\"750px\">";
    std::size_t placed = 0;
    for (const std::string& caption : items.left) {
        c.out += "<tr><td>";
        c.Label(SheetText::Others, caption);
        c.out += "___________________________</td>";
        // Right items pair with the first left rows: with three captions and both right items,
        // rows 1 and 2 carry the count and the type and row 3 only its caption line.
        if (placed < items.right.size()) {
            c.out += "<td style=\"text-indent:10px; ";
            c.out += c.styles.Style(SheetText::Others);
            c.out += "\" align=\"right\">";
            c.out += c.styles.Open(SheetText::Others);
            c.out += items.right[placed++];
            c.out += c.styles.Close(SheetText::Others);
            c.out += "</td>";
        }
        c.out += "</tr>";
    }
    for (; placed < items.right.size(); ++placed) {
        // The type gets a row spanning both columns only when it is the item left over and the
        // right side outnumbers the left by exactly one: one caption with count and type puts the
        // count beside the caption and the type in a spanned row.
        const bool spanned = placed == items.typeIndex && items.left.size() + 1 == items.right.size();
        c.out += spanned ? "<tr><td align=\"right\" colspan=\"2\">" : "<tr><td align=\"right\">";
        c.Label(SheetText::Others, items.right[placed]);
        c.out += "</td></tr>";
    }
    c.out += "</table><br /><br />";
}

void WriteDescription(SheetContext& c, const std::string& html)
{
    c.Label(SheetText::Others, html);
    c.out += "<br /><br />";
}

// The description as HTML: escaped, each line end a "<br />".
std::string DescriptionHtml(std::string_view description)
{
    const std::vector<std::string_view> lines = SplitLines(description, LineBreaks::CrLf);
    std::string html;
    // Each line is escaped on its own and the lines are joined by Break with none after the last,
    // so an empty description gives an empty string.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) html += Break;
        html += HtmlEscape(lines[i]);
    }
    return html;
}

void WriteSections(SheetContext& c, const TextTable& table, bool isTest, const SheetProgress& progress)
{
    // The stored count is clamped to the rows past the header rows: with Section::firstRow + 3
    // rows in the table, a stored 7 writes 3 sections and a negative count writes none.
    const int sections =
            static_cast<int>(std::clamp<std::int64_t>(table.Number(StudyHeader::row, StudyHeader::sectionCount), 0,
                                                      std::max(table.RowCount() - Section::firstRow, 0)));
    const bool pointsShown = isTest && c.settings.includePoints;
    int running = 0;
    bool lastWasChoice = false;  // the last header written was a Multiple Choice section's
    std::string lastChoiceTask;
    std::int64_t lastPoints = -1;
    // The loop stops after the first section whose picture failed, and progress counts sections,
    // not entries.
    for (int s = 1; s <= sections && !c.failed; ++s) {
        const int row = Section::firstRow + s - 1;
        const QuestionKind kind = SectionKind(table, row);
        // A section marked to restart numbering starts its questions again from 1.
        if (table.Number(row, Section::restartNumbering) == 1) running = 0;
        const std::string_view task = table.Text(row, Section::taskText);
        const std::int64_t points = table.Number(row, Section::points);

        // Multiple Choice sections of one task follow one header, unless their points differ.
        const bool sameHeader = lastWasChoice && kind == QuestionKind::MultipleChoice && task == lastChoiceTask &&
                                !(pointsShown && points != lastPoints);
        // A repeated header is skipped whole, blank line included, so the questions run straight
        // on; lastPoints changes only when points are shown, so hidden points never split a run.
        if (!sameHeader) {
            c.Label(SheetText::Types,
                    HtmlEscape(c.texts.questionType) + HtmlEscape(table.Text(row, Section::questionType)));
            c.out += Break;
            // An Essay section numbers its task with the next running number, as if it were a
            // question, in place of the task word.
            if (kind == QuestionKind::Essay)
                c.Label(SheetText::Task, std::to_string(++running) + ". " + HtmlEscape(task));
            else
                c.Label(SheetText::Task, HtmlEscape(c.texts.task) + HtmlEscape(task));
            c.out += Break;
            if (pointsShown) {
                c.Label(SheetText::Points,
                        HtmlEscape(c.texts.points) + std::to_string(points) + HtmlEscape(c.texts.each));
                c.out += Break;
                lastPoints = points;
            }
            c.out += Break;
            // Any other header ends a run, so a Multiple Choice section after another kind gets
            // its own header.
            lastWasChoice = kind == QuestionKind::MultipleChoice;
            if (lastWasChoice) lastChoiceTask = std::string(task);
        }
        // The section's body gets an empty progress, since progress here counts sections, and it
        // numbers its entries by running across sections.
        const SheetProgress noProgress;
        sheet::WriteKindBody(c, kind, {table, row, row, true, running, noProgress});
        if (progress) progress(s, sections);
    }
}

}  // namespace

TestSheetTexts CurrentTestSheetTexts()
{
    TestSheetTexts t;
    t.previewTitleEnd = ui::Text(Txt::PreviewTitleEnd);
    t.previewTitle = ui::Text(Txt::PreviewTitle);
    t.totalQuestions = ui::Text(Txt::TotalQuestions);
    t.name = ui::Text(Txt::Name);
    t.className = ui::Text(Txt::ClassName);
    t.date = ui::Text(Txt::Date);
    t.previewDescription = ui::Text(Txt::PreviewDescription);
    t.questionTypeSample = ui::Text(Txt::QuestionTypeSample);
    t.taskSample = ui::Text(ui::TextTaskWord);
    t.questionSample = ui::Text(Txt::QuestionSample);
    t.pointsSample = ui::Text(ui::TextPoints);
    t.answerSample = ui::Text(Txt::AnswerSample);
    t.description = ui::Text(Txt::Description);
    t.questionType = ui::Text(Txt::QuestionType);
    t.task = ui::Text(Txt::Task);
    t.termOf = ui::Text(Txt::TermOf);
    t.expression = ui::Text(ui::TextExpressionWord);
    t.value = ui::Text(Txt::Value);
    t.points = ui::Text(Txt::Points);
    t.each = ui::Text(Txt::Each);
    t.trueWord = ui::Text(ui::TextTrue);
    return t;
}

namespace {

// Cards and None have no sheet; a mixed study and a test do.
constexpr KindColumn<bool> TestSheetKinds = MakeKindColumn<bool>({
        {QuestionKind::MultipleChoice, true},
        {QuestionKind::Equals, true},
        {QuestionKind::TrueFalse, true},
        {QuestionKind::QuestionAnswer, true},
        {QuestionKind::Cards, false},
        {QuestionKind::Matching, true},
        {QuestionKind::FillInTheBlank, true},
        {QuestionKind::ListOrder, true},
        {QuestionKind::ListWords, true},
        {QuestionKind::KnowDefinition, true},
        {QuestionKind::KnowTerm, true},
        {QuestionKind::AllTypes, true},
        {QuestionKind::Test, true},
        {QuestionKind::Essay, true},
        {QuestionKind::None, false},
});

}  // namespace

bool HasTestSheet(QuestionKind kind) { return ValueOf(TestSheetKinds, kind); }

TestSheetResult WriteTestSheet(const TextTable& table, std::string_view studyName, const TestSheetSettings& settings,
                               const TestSheetTexts& texts, const RandomSource& random,
                               const SheetPictureWriter& pictures, const SheetProgress& progress)
{
    TestSheetResult result;
    const SheetStyles styles(settings);
    SheetContext c{settings, texts, styles, random, pictures, result.html, false, {}};
    // The type is looked up by its stored name; an unknown name leaves type empty, so the sheet
    // has its head, information and description but no questions, and isTest is false.
    const std::string_view typeName = table.Text(StudyHeader::row, StudyHeader::studyType);
    const std::optional<StudyType> type = StudyTypeFromName(typeName);
    const bool isTest = type && HasSectionPoints(*type);

    c.out += Head;
    c.out += HtmlEscape(studyName);
    c.out += "</title>";
    c.out += BodyStart;
    if (settings.includeTitle) WriteTitle(c, HtmlEscape(settings.title));
    // The count shown is the stored question count as it stands, and the type is the stored name,
    // escaped.
    WriteInformation(c, InformationOf(settings, texts,
                                      std::to_string(table.Number(StudyHeader::row, StudyHeader::questionCount)),
                                      HtmlEscape(typeName)));
    // The description is written only when both the setting and the study's stored flag, exactly
    // 1, ask for it.
    if (settings.includeDescription && table.Number(StudyOptions::row, StudyOptions::hasDescription) == 1) {
        WriteDescription(c,
                         texts.description + DescriptionHtml(table.Text(StudyOptions::row, StudyOptions::description)));
    }

    if (type) {
        const QuestionKind kind = KindOf(*type);
        if (HoldsSections(kind)) {
            WriteSections(c, table, isTest, progress);
        } else {
            c.Label(SheetText::Types, HtmlEscape(texts.questionType) + HtmlEscape(typeName));
            c.out += Break;
            c.Label(SheetText::Task,
                    HtmlEscape(texts.task) + HtmlEscape(table.Text(StudyHeader::row, StudyHeader::taskText)));
            c.out += "<br /><br />";
            int running = 0;
            // A study of one type numbers its entries by index and reports progress per entry, so
            // running stays 0 here.
            sheet::WriteKindBody(c, kind, {table, StudyHeader::row, ItemRow::row, false, running, progress});
        }
    }
    c.out += BodyEnd;
    // ok is false when a picture failed, and html still holds what was written up to the failure.
    result.ok = !c.failed;
    result.failedPath = c.failedPath;
    return result;
}

std::string WritePreviewSheet(std::string_view studyName, bool isTest, const TestSheetSettings& settings,
                              const TestSheetTexts& texts)
{
    std::string html;
    const SheetStyles styles(settings);
    // The preview has no random source and no picture writer and writes no pictures, so it returns
    // html alone, with no result flag.
    const RandomSource noRandom;
    const SheetPictureWriter noPictures;
    SheetContext c{settings, texts, styles, noRandom, noPictures, html, false, {}};

    c.out += Head;
    c.out += HtmlEscape(studyName);
    // The preview's title ends with previewTitleEnd in place of the "</title>" the real sheet
    // writes, so that text must close the title itself.
    c.out += texts.previewTitleEnd;
    c.out += BodyStart;
    if (settings.includeTitle) WriteTitle(c, HtmlEscape(texts.previewTitle));
    // Empty count and type texts leave only the captions, so the sample table shows the
    // total-questions caption and "Type: " with nothing after.
    WriteInformation(c, InformationOf(settings, texts, "", ""));
    if (settings.includeDescription) WriteDescription(c, texts.previewDescription);

    c.Label(SheetText::Types, HtmlEscape(texts.questionTypeSample));
    c.out += Break;
    c.Label(SheetText::Task, HtmlEscape(texts.taskSample));
    c.out += Break;
    c.Label(SheetText::Questions, HtmlEscape(texts.questionSample));
    c.out += Break;
    // Points appear in the sample only for a test with points switched on, as on a real test
    // sheet.
    if (isTest && settings.includePoints) {
        c.Label(SheetText::Points, HtmlEscape(texts.pointsSample));
        c.out += Break;
    }
    c.out += "<br /><br /><br /><br />";
    if (settings.includeAnswers) {
        c.Label(SheetText::Answers, HtmlEscape(texts.answerSample));
        c.out += Break;
    }
    c.out += BodyEnd;
    return html;
}

}  // namespace quiz
