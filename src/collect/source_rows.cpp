#include "collect/source_rows.h"

#include "collect/collect_codes.h"
#include "quiz/collect_fit.h"
#include "text/list_search.h"

#include <algorithm>

namespace collect {

namespace {

// A study of the model as a walk over its three lists finds it.
struct ListedStudy {
    int study;                                   // its position in the lists
    const std::string& name;                     // as the study list shows it
    int code;                                    // its CollectTypeCode
    int count;                                   // its questions
    bool holdsSections;                          // its question entries follow its own
    std::span<const std::int8_t> questionCodes;  // those entries, as many as the lists hold
};

// Calls visit(study) for each study of the model, walking its three lists in
// step, until visit gives false.
template <typename Visit>
void WalkStudies(const CollectModel& model, Visit visit)
{
    RewindList(model.studyNames);
    RewindList(model.studyTypes);
    RewindList(model.studyCounts);
    for (int study = 0; NextListItem(model.studyNames); ++study) {
        NextListItem(model.studyTypes);
        NextListItem(model.studyCounts);
        const int code = CurrentListItem(model.studyTypes);
        const int count = std::max(CurrentListItem(model.studyCounts), 0);
        const bool holdsSections = IsMixedCode(code);
        std::span<const std::int8_t> questionCodes;
        if (holdsSections) {
            // The question entries stand right behind the study's own.
            const int first = CurrentListIndex(model.studyTypes) + 1;
            const int available = std::clamp(ListItemCount(model.studyTypes) - first, 0, count);
            questionCodes = std::span<const std::int8_t>(model.studyTypes.items)
                                    .subspan(static_cast<std::size_t>(first), static_cast<std::size_t>(available));
            SeekListItem(model.studyTypes, CurrentListIndex(model.studyTypes) + count);
        }
        const std::string name = CurrentListItem(model.studyNames);
        if (!visit(ListedStudy{study, name, code, count, holdsSections, questionCodes})) break;
    }
}

// The five cells read as one text.
std::string RowText(const CollectRecord& record)
{
    const std::string number = std::to_string(record.question);
    std::string text;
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
    return quiz::CollectTargetOffers(target, KindOfCode(code, false), questionKinds);
}

std::vector<std::string> SourceStudyEntries(const CollectModel& model, StudyType target, const std::string& allText)
{
    std::vector<std::string> entries{allText};
    WalkStudies(model, [&](const ListedStudy& s) {
        if (AdmitsStudy(target, s.code, s.questionCodes) &&
            std::find(entries.begin() + 1, entries.end(), s.name) == entries.end())
            entries.push_back(s.name);
        return true;
    });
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
    for (const std::vector<quiz::FirstSecondText>& texts : model.texts)
        questions += texts.size();
    rows.reserve(questions);
    const bool allMode = comboState == 0;
    const auto listed = [&](const std::string& name) {
        if (!allMode) return name == comboText;
        return std::find(comboEntries.begin() + std::min<std::size_t>(1, comboEntries.size()), comboEntries.end(),
                         name) != comboEntries.end();
    };
    WalkStudies(model, [&](const ListedStudy& s) {
        if (!listed(s.name)) return true;
        for (int q = 1; q <= s.count; ++q) {
            CollectRecord record;
            record.study = s.study;
            record.name = s.name;
            record.question = q;
            if (s.holdsSections) {
                if (q > static_cast<int>(s.questionCodes.size())) break;
                record.code = s.questionCodes[static_cast<std::size_t>(q - 1)];
                record.questionEntry = true;
                if (!quiz::CollectTargetTakes(target, RecordKind(record))) continue;
            } else {
                record.code = s.code;
            }
            record.label = CodeLabel(record.code, record.questionEntry);
            if (record.label.empty()) continue;
            record.first = CollectFirstText(model, s.study, q);
            record.second = CollectSecondText(model, s.study, q);
            rows.push_back(std::move(record));
        }
        // One study of that name when one is chosen: the first.
        return allMode;
    });
    return rows;
}

std::vector<CollectRecord> FilterRows(std::vector<CollectRecord> rows, const std::string& search)
{
    const ListSearch words(search);
    std::erase_if(rows, [&](const CollectRecord& record) { return !words.Matches(RowText(record)); });
    return rows;
}

}  // namespace collect
