/*
 * Builds and filters the rows of the collect window's lists from the collect model. Codes are
 * turned into question kinds, and the engine's fit rules decide two things: which studies the
 * source combo offers, and which questions a target takes. The entries that SourceStudyEntries
 * makes come back into BuildSourceRows as the combo's entries. FilterRows then narrows those rows
 * by the search words.
 */
#include "collect/source_rows.h"

#include "collect/collect_codes.h"
#include "quiz/collect_fit.h"
#include "text/list_search.h"

#include <algorithm>

namespace collect {

namespace {

// The five cells read as one text.
std::string RowText(const CollectRecord& record)
{
    // The cells are joined with nothing between them; name "Bio", label "Essay" and question 12
    // begin the text "BioEssay12".
    const std::string number = std::to_string(record.question);
    std::string text;
    // Reserving the summed sizes lets the five appends run without reallocating.
    text.reserve(record.name.size() + record.label.size() + number.size() + record.first.size() + record.second.size());
    text.append(record.name).append(record.label).append(number).append(record.first).append(record.second);
    return text;
}

}  // namespace

quiz::QuestionKind RecordKind(const CollectRecord& record) { return KindOfCode(record.code, record.questionEntry); }

bool AdmitsStudy(StudyType target, int code, std::span<const std::int8_t> questionCodes)
{
    std::vector<quiz::QuestionKind> questionKinds;
    questionKinds.reserve(questionCodes.size());
    for (std::int8_t questionCode : questionCodes)
        questionKinds.push_back(KindOfCode(questionCode, true));
    // The study's own code is read as a study entry (false) and each question code as a question
    // entry (true).
    return quiz::CollectTargetOffers(target, KindOfCode(code, false), questionKinds);
}

std::vector<std::string> SourceStudyEntries(const CollectModel& model, StudyType target, const std::string& allText)
{
    // Entry 0 is always allText. The duplicate search starts after it, so a study whose name
    // equals allText is still added once, and later studies of an already listed name are dropped.
    std::vector<std::string> entries{allText};
    for (const SourceStudy& study : model.studies) {
        if (AdmitsStudy(target, study.code, study.questionCodes) &&
            std::find(entries.begin() + 1, entries.end(), study.name) == entries.end())
            entries.push_back(study.name);
    }
    return entries;
}

bool KeepsCollectedRow(StudyType target, const CollectRecord& record)
{
    return quiz::CollectTargetTakes(target, RecordKind(record));
}

std::vector<CollectRecord> BuildSourceRows(const CollectModel& model, const std::vector<std::string>& comboEntries,
                                           int comboState, const std::string& comboText, StudyType target)
{
    std::vector<CollectRecord> rows;
    // Room for every question of the library at once: a hundred thousand
    // records are not moved again and again as the list grows.
    std::size_t questions = 0;
    for (const SourceStudy& study : model.studies)
        questions += study.texts.size();
    rows.reserve(questions);
    // State 0 is the allText entry: every listed study contributes.
    const bool allMode = comboState == 0;
    const auto listed = [&](const std::string& name) {
        if (!allMode) return name == comboText;
        // The min keeps begin()+1 inside an empty entries vector; with no entries nothing is
        // listed in that state.
        return std::find(comboEntries.begin() + std::min<std::size_t>(1, comboEntries.size()), comboEntries.end(),
                         name) != comboEntries.end();
    };
    for (std::size_t at = 0; at < model.studies.size(); ++at) {
        const SourceStudy& study = model.studies[at];
        if (!listed(study.name)) continue;
        // A mixed study gives each question its own code; a study of one type gives every question
        // the study's code.
        const bool holdsSections = IsMixedCode(study.code);
        for (int q = 1; q <= study.QuestionCount(); ++q) {
            CollectRecord record;
            record.study = static_cast<int>(at);
            record.name = study.name;
            record.question = q;
            if (holdsSections) {
                // When the question codes are fewer than the questions, the questions past them
                // are not listed.
                if (q > static_cast<int>(study.questionCodes.size())) break;
                record.code = study.questionCodes[static_cast<std::size_t>(q - 1)];
                record.questionEntry = true;
                // An unfit question is skipped without renumbering; if question 2 does not fit,
                // the rows keep numbers 1 and 3.
                if (!quiz::CollectTargetTakes(target, RecordKind(record))) continue;
            } else {
                record.code = study.code;
            }
            record.label = CodeLabel(record.code, record.questionEntry);
            // A code without a label gives no row.
            if (record.label.empty()) continue;
            const quiz::FirstSecondText& texts = study.texts[static_cast<std::size_t>(q - 1)];
            record.first = texts.first;
            record.second = texts.second;
            rows.push_back(std::move(record));
        }
        // One study of that name when one is chosen: the first.
        if (!allMode) break;
    }
    return rows;
}

std::vector<CollectRecord> FilterRows(std::vector<CollectRecord> rows, const std::string& search)
{
    const ListSearch words(search);
    // erase_if removes the rows that do not match and keeps the others in their order.
    std::erase_if(rows, [&](const CollectRecord& record) { return !words.Matches(RowText(record)); });
    return rows;
}

}  // namespace collect
