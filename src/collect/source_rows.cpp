#include "collect/source_rows.h"

#include "collect/collect_codes.h"
#include "quiz/collect_fit.h"
#include "text/list_search.h"

#include <algorithm>

namespace collect {

namespace {

bool IsGeneralTarget(StudyType target)
{
    switch (target) {
    case StudyType::AllTypes:
    case StudyType::Test:
    case StudyType::Cards:
    case StudyType::QuestionAnswer:
    case StudyType::Equals:
    case StudyType::Matching: return true;
    default: return false;
    }
}

// Calls visit(study, name, code, count, questionCodes) for each study of the
// model, walking its three lists in step.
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
        std::span<const std::int8_t> questionCodes;
        if (IsMixedCode(code)) {
            // The question entries stand right behind the study's own.
            const int first = CurrentListIndex(model.studyTypes) + 1;
            const int available = std::clamp(ListItemCount(model.studyTypes) - first, 0, count);
            questionCodes = std::span<const std::int8_t>(model.studyTypes.items)
                                    .subspan(static_cast<std::size_t>(first), static_cast<std::size_t>(available));
            SeekListItem(model.studyTypes, CurrentListIndex(model.studyTypes) + count);
        }
        if (!visit(study, CurrentListItem(model.studyNames), code, count, questionCodes)) break;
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
    if (!IsMixedCode(code)) return quiz::CollectTargetTakes(target, KindOfCode(code, false));
    if (IsGeneralTarget(target)) return true;
    return std::any_of(questionCodes.begin(), questionCodes.end(), [&](std::int8_t questionCode) {
        return quiz::CollectTargetTakes(target, KindOfCode(questionCode, true));
    });
}

std::vector<std::string> SourceStudyEntries(const CollectModel& model, StudyType target, const std::string& allText)
{
    std::vector<std::string> entries{allText};
    WalkStudies(model, [&](int, const std::string& name, int code, int, std::span<const std::int8_t> questionCodes) {
        if (AdmitsStudy(target, code, questionCodes) &&
            std::find(entries.begin() + 1, entries.end(), name) == entries.end())
            entries.push_back(name);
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
    WalkStudies(model, [&](int study, const std::string& name, int code, int count,
                           std::span<const std::int8_t> questionCodes) {
        if (!listed(name)) return true;
        const bool mixed = IsMixedCode(code);
        for (int q = 1; q <= count; ++q) {
            CollectRecord record;
            record.study = study;
            record.name = name;
            record.question = q;
            if (mixed) {
                if (q > static_cast<int>(questionCodes.size())) break;
                record.code = questionCodes[static_cast<std::size_t>(q - 1)];
                record.questionEntry = true;
                if (!quiz::CollectTargetTakes(target, RecordKind(record))) continue;
            } else {
                record.code = code;
            }
            record.label = CodeLabel(record.code, record.questionEntry);
            if (record.label.empty()) continue;
            record.first = CollectFirstText(model, study, q);
            record.second = CollectSecondText(model, study, q);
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
