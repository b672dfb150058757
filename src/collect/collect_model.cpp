#include "collect/collect_model.h"

#include "collect/collect_codes.h"
#include "quiz/collected_study.h"
#include "studyfile/study_file.h"
#include "ui/language.h"
#include "ui/language_texts.h"

#include <utility>

namespace collect {

namespace {

const quiz::FirstSecondText* TextsOf(const CollectModel& model, int study, int q)
{
    if (study < 0 || study >= static_cast<int>(model.studies.size())) return nullptr;
    const auto& texts = model.studies[static_cast<std::size_t>(study)].texts;
    if (q < 1 || q > static_cast<int>(texts.size())) return nullptr;
    return &texts[static_cast<std::size_t>(q - 1)];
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

void EmptyCollectModel(CollectModel& model) { model.studies.clear(); }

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
    StudyReadResult read = ReadStudy(StudySavePath(name, SaveAs::Study), options);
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
            SourceStudy& study = model.studies.emplace_back();
            study.name = row.name;
            study.code = *code;
            firstReadings.push_back({row.typeName, table->Number(StudyHeader::row, StudyHeader::questionCount)});
        }
        report(static_cast<int>(r) + 1);
    }

    // Pass 2: the texts. Each study keeps its record whatever its file holds
    // now; one that changed since pass 1 is left without questions.
    const std::string trueWord = ui::Text(ui::TextTrue);
    const int entries = static_cast<int>(model.studies.size());
    for (int i = 0; i < entries; ++i) {
        SourceStudy& study = model.studies[static_cast<std::size_t>(i)];
        const FirstReading& first = firstReadings[static_cast<std::size_t>(i)];
        const std::optional<TextTable> table = reader(study.name);
        if (table && TypeNameOf(*table) == first.typeName &&
            table->Number(StudyHeader::row, StudyHeader::questionCount) == first.questionCount) {
            StudyTexts stored = StoreStudyTexts(*table, study.code, trueWord);
            study.texts = std::move(stored.texts);
            study.questionCodes = std::move(stored.questionCodes);
        }
        report(entries + i + 1);
    }
    return model;
}

}  // namespace collect
