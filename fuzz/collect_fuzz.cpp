// The collect window's reading of several studies at once (both passes of
// BuildCollectModel over study files read without their pictures). The input
// is a byte of choices followed by the studies' files, separated by
// kSeparator; a choice may refuse a study its access or give pass 2 another
// study's file, as when a file changes between the passes. Whatever the files
// hold, each study's record must hold one text per question and, for a mixed
// study, one question code per text.
#include "fuzz_check.h"

#include "collect/collect_codes.h"
#include "collect/collect_model.h"
#include "studyfile/file_header.h"
#include "studyfile/study_file.h"

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kSeparator = "QZMSTUDY";
constexpr std::size_t kMostStudies = 8;

std::vector<std::span<const std::uint8_t>> SplitStudies(std::span<const std::uint8_t> bytes)
{
    std::vector<std::span<const std::uint8_t>> out;
    const std::string_view all(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::size_t start = 0;
    while (out.size() < kMostStudies) {
        const std::size_t end = all.find(kSeparator, start);
        const std::size_t stop = end == std::string_view::npos ? all.size() : end;
        out.push_back(bytes.subspan(start, stop - start));
        if (end == std::string_view::npos) break;
        start = end + kSeparator.size();
    }
    return out;
}

// Checks every study of the model as the source lists read it: a known code,
// one question code per question for a mixed study and none for any other,
// and no text outside its questions; returns the number of studies.
int WalkModel(const collect::CollectModel& m)
{
    int entries = 0;
    for (const collect::SourceStudy& study : m.studies) {
        const int count = study.QuestionCount();
        FUZZ_CHECK(collect::StudyTypeOfCode(study.code).has_value());
        if (collect::IsMixedCode(study.code)) {
            FUZZ_CHECK(study.questionCodes.size() == study.texts.size());
            for (std::int8_t code : study.questionCodes)
                FUZZ_CHECK(collect::QuestionTypeOfCode(code).has_value());
        } else {
            FUZZ_CHECK(study.questionCodes.empty());
        }
        for (int q = 0; q <= count + 1; ++q) {
            const bool inside = q >= 1 && q <= count;
            if (!inside) FUZZ_CHECK(collect::CollectFirstText(m, entries, q).empty());
            if (!inside) FUZZ_CHECK(collect::CollectSecondText(m, entries, q).empty());
        }
        ++entries;
    }
    return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const std::uint8_t choices = data[0];
    const bool changesBetweenPasses = (choices & 1) != 0;
    const std::vector<std::span<const std::uint8_t>> files = SplitStudies({data + 1, size - 1});

    // The study list's rows: each study's type as its head names it.
    std::vector<app::StudyRow> rows;
    std::map<std::string, std::size_t> fileOf;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string name = "Study " + std::to_string(i);
        const auto type = ParseStudyHead(files[i]).Type();
        rows.push_back({name, type ? StudyTypeName(static_cast<int>(*type)) : "", false});
        fileOf[name] = i;
    }

    std::map<std::string, int> readings;
    const collect::CollectAccess access = [&](const std::string& name) {
        return ((choices >> (1 + fileOf.at(name) % 7)) & 1) == 0;
    };
    const collect::CollectReader reader = [&](const std::string& name) -> std::optional<TextTable> {
        std::size_t file = fileOf.at(name);
        if (readings[name]++ > 0 && changesBetweenPasses) file = (file + 1) % files.size();
        StudyReadOptions options;
        options.decodePictures = false;
        StudyReadResult read = ReadStudy(files[file], options);
        if (!read.study) return std::nullopt;
        return std::move(read.study->table);
    };
    const int maximum = 2 * static_cast<int>(rows.size());
    const collect::CollectProgress progress = [&](int value, int most) {
        FUZZ_CHECK(most == maximum && value >= 1 && value <= maximum);
    };

    const collect::CollectModel model = collect::BuildCollectModel(rows, access, reader, progress);
    const int entries = WalkModel(model);
    FUZZ_CHECK(entries <= static_cast<int>(rows.size()));
    for (const auto& [name, count] : readings)
        FUZZ_CHECK(count <= 2);
    return 0;
}
