/*
 * Finds each collected record again in its source study and hands the found places to the engine's
 * writer of the collected study. AssembleCollectedStudy walks the records in order and reads a
 * source only when a record's name differs from the previous record's. It checks each question
 * through LocateCollectedQuestion. It stops at the first source that does not read or no longer
 * holds the question, and names that study in failedSource. The read studies stay alive until
 * WriteCollectedStudy has used them, because each entry points into one of them.
 */
#include "collect/collected_study.h"

#include "collect/collect_codes.h"
#include "quiz/collect_fit.h"
#include "ui/images.h"

#include <memory>
#include <utility>

namespace collect {

namespace {

// Maps each record to its question kind, keeping the records' order, so the engine can count
// sections from the kinds alone.
std::vector<quiz::QuestionKind> RecordKinds(const std::vector<CollectRecord>& records)
{
    std::vector<quiz::QuestionKind> kinds;
    kinds.reserve(records.size());
    for (const CollectRecord& record : records)
        kinds.push_back(RecordKind(record));
    return kinds;
}

// The picture copier handed to the writer: it copies only when `from` is an image, and otherwise
// gives false without copying.
bool CopyPicture(int from, int to) { return ui::IsImage(from) && ui::CopyImage(from, to); }

}  // namespace

std::optional<quiz::CollectPlace> LocateCollectedQuestion(const TextTable& table, const CollectRecord& record)
{
    // The study must still be of the type it was listed with.
    const std::optional<StudyType> fileType = StudyTypeFromName(table.Text(StudyHeader::row, StudyHeader::studyType));
    // The type stored in the file must be the type the record's code implies, so a record listed
    // from a "Test" study is refused once that file states another type.
    if (!fileType || StudyTypeOfCode(record.code, record.questionEntry) != fileType) return std::nullopt;
    const std::optional<quiz::CollectPlace> place =
            quiz::LocateCollectQuestion(table, quiz::KindOf(*fileType), record.question);
    // A found place must also be of the record's kind, so a number that now lands on a question of
    // another type fails.
    if (!place || place->kind != RecordKind(record)) return std::nullopt;
    return place;
}

int CollectedSectionCount(StudyType target, const std::vector<CollectRecord>& records)
{
    return quiz::CollectedSectionCount(target, RecordKinds(records));
}

CollectedStudy AssembleCollectedStudy(const std::vector<CollectRecord>& records, StudyType target,
                                      const SourceReader& sources, const RandomSource& random,
                                      const quiz::ConversionTexts& texts, const quiz::CollectedHead& head,
                                      const std::function<void(int done, int total)>& progress)
{
    CollectedStudy out;
    // Each source once per run of its records; the runs stay alive until the study is made.
    std::vector<std::unique_ptr<Study>> held;
    std::string heldName;
    std::vector<quiz::CollectedEntry> entries;
    const int total = static_cast<int>(records.size());
    for (int i = 0; i < total; ++i) {
        const CollectRecord& record = records[static_cast<std::size_t>(i)];
        // A record the target does not take is skipped before any source is read, and no progress
        // is reported for it.
        if (!quiz::CollectTargetTakes(target, RecordKind(record))) continue;
        // Only consecutive runs share a read: records of A, B, A read A twice, and both copies
        // stay held.
        if (held.empty() || record.name != heldName) {
            std::optional<Study> source = sources(record.name);
            if (!source) {
                out.failedSource = record.name;
                return out;
            }
            held.push_back(std::make_unique<Study>(std::move(*source)));
            heldName = record.name;
        }
        const std::optional<quiz::CollectPlace> place = LocateCollectedQuestion(held.back()->table, record);
        if (!place) {
            out.failedSource = record.name;
            return out;
        }
        entries.push_back({held.back().get(), *place, {record.first, record.second}});
        // Progress counts positions in all records, skipped ones included; for three records with
        // the second skipped, it gets (1,3) and then (3,3).
        if (progress) progress(i + 1, total);
    }
    // Reached only when every record the target takes was located.
    out.study = quiz::WriteCollectedStudy(entries, target, random, texts, head, CopyPicture);
    return out;
}

}  // namespace collect
