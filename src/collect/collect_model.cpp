#include "collect/collect_model.h"

#include "collect/collect_codes.h"
#include "quiz/collected_study.h"
#include "studyfile/study_file.h"
#include "ui/language.h"
#include "ui/language_texts.h"

#include <algorithm>
#include <utility>

namespace collect {

namespace {

const quiz::FirstSecondText* TextsOf(const CollectModel& model, int study, int q)
{
    if (study < 0 || study >= static_cast<int>(model.texts.size())) return nullptr;
    const auto& row = model.texts[static_cast<std::size_t>(study)];
    if (q < 1 || q > static_cast<int>(row.size())) return nullptr;
    return &row[static_cast<std::size_t>(q - 1)];
}

const std::string& NoText()
{
    static const std::string empty;
    return empty;
}

std::string TypeNameOf(const TextTable& table)
{
    return std::string{table.Text(StudyHeader::row, StudyHeader::studyType)};
}

}  // namespace

const std::string& CollectFirstText(const CollectModel& model, int study, int q)
{
    const quiz::FirstSecondText* texts = TextsOf(model, study, q);
    return texts ? texts->first : NoText();
}

const std::string& CollectSecondText(const CollectModel& model, int study, int q)
{
    const quiz::FirstSecondText* texts = TextsOf(model, study, q);
    return texts ? texts->second : NoText();
}

void EmptyCollectModel(CollectModel& model)
{
    EmptyList(model.studyNames);
    EmptyList(model.studyTypes);
    EmptyList(model.studyCounts);
    model.texts.clear();
}

StudyTexts StoreStudyTexts(const TextTable& table, int code, std::string_view trueWord)
{
    StudyTexts out;
    const std::optional<StudyType> type = StudyTypeOfCode(code);
    if (!type) return out;
    std::vector<quiz::CollectQuestion> questions = quiz::CollectQuestions(table, quiz::KindOf(*type), trueWord);
    out.texts.reserve(questions.size());
    for (quiz::CollectQuestion& question : questions) {
        out.texts.push_back(std::move(question.texts));
        const std::optional<QuestionType> questionType = quiz::QuestionTypeOf(question.place.kind);
        // Only the questions of a study of sections have codes of their own.
        const std::optional<int> questionCode = questionType ? CollectQuestionCode(*type, *questionType) : std::nullopt;
        if (questionCode) out.questionCodes.push_back(static_cast<std::int8_t>(*questionCode));
    }
    return out;
}

std::optional<TextTable> ReadStudyForCollect(const std::string& name)
{
    StudyReadOptions options;
    options.decodePictures = false;
    StudyReadResult read = ReadStudy(StudySavePath(name, 0), options);
    if (!read.study) return std::nullopt;
    return std::move(read.study->table);
}

CollectModel BuildCollectModel(const std::vector<app::StudyRow>& rows, const CollectAccess& access,
                               const CollectReader& reader, const CollectProgress& progress)
{
    CollectModel model;
    const int maximum = 2 * static_cast<int>(rows.size());
    const auto report = [&](int value) {
        if (progress) progress(value, maximum);
    };

    // Pass 1: the studies that may be read, their kinds and first counts. What
    // pass 1 saw of each file, to know a file that changed before pass 2.
    struct FirstReading {
        std::string typeName;
        std::int64_t questionCount;
    };
    std::vector<FirstReading> firstReadings;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const app::StudyRow& row = rows[r];
        if (!access(row.name)) continue;
        const std::optional<int> code = CollectTypeCode(row.typeName);
        std::optional<TextTable> table = code ? reader(row.name) : std::nullopt;
        // A study whose file holds another type than its row says (changed
        // since the list was read) would be read by the wrong rules.
        if (table && TypeNameOf(*table) == row.typeName) {
            const std::int64_t count = table->Number(StudyHeader::row, StudyHeader::questionCount);
            AppendListItem(model.studyNames, row.name);
            AppendListItem(model.studyTypes, static_cast<std::int8_t>(*code));
            AppendListItem(model.studyCounts, static_cast<std::int32_t>(std::clamp<std::int64_t>(count, 0, 1 << 30)));
            firstReadings.push_back({row.typeName, count});
        }
        report(static_cast<int>(r) + 1);
    }

    // Pass 2: the texts. Each study's entry stays, so the lists stay in step
    // whatever its file holds now.
    const std::string trueWord = ui::Text(ui::TextTrue);
    const int entries = ListItemCount(model.studyNames);
    model.texts.resize(static_cast<std::size_t>(entries));
    RewindList(model.studyNames);
    RewindList(model.studyTypes);
    RewindList(model.studyCounts);
    for (int i = 0; NextListItem(model.studyNames); ++i) {
        NextListItem(model.studyTypes);
        NextListItem(model.studyCounts);
        const FirstReading& first = firstReadings[static_cast<std::size_t>(i)];
        const int code = CurrentListItem(model.studyTypes);
        const std::optional<TextTable> table = reader(CurrentListItem(model.studyNames));
        StudyTexts stored;
        if (table && TypeNameOf(*table) == first.typeName &&
            table->Number(StudyHeader::row, StudyHeader::questionCount) == first.questionCount) {
            stored = StoreStudyTexts(*table, code, trueWord);
        }
        SetCurrentListItem(model.studyCounts, static_cast<std::int32_t>(stored.texts.size()));
        for (std::int8_t questionCode : stored.questionCodes)
            InsertListItem(model.studyTypes) = questionCode;
        model.texts[static_cast<std::size_t>(i)] = std::move(stored.texts);
        report(entries + i + 1);
    }
    RewindList(model.studyNames);
    RewindList(model.studyTypes);
    RewindList(model.studyCounts);
    return model;
}

}  // namespace collect
