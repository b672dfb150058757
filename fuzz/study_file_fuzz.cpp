// The study file reader on any bytes. A file that loads is saved and loaded
// again: the second load must give the same table, with or without decoding
// its pictures, and a second save the same bytes; the saved study followed by
// any bytes must read as the saved study, reading none of them but the rest of
// one part. A file that is refused must say why, and a refusal from its first
// bytes alone must be the same. Read in parts as a file is read, the bytes
// must give the same study or the same refusal. Nothing may touch the open
// study or its pictures.
#include "fuzz_check.h"

#include "studyfile/file_header.h"
#include "studyfile/study_file.h"
#include "studyfile/study_table.h"
#include "ui/colour.h"
#include "ui/images.h"

#include <cstdint>
#include <span>
#include <vector>

namespace {

constexpr int kOpenPicture = QuestionImageBase + FirstImageSlot;
constexpr std::uint32_t kOpenPixel = ui::Rgba(1, 2, 3, 255);

// The open study every input must leave alone: a table and a held picture.
const TextTable& OpenStudy()
{
    static const TextTable open = [] {
        TextTable table(3, FieldIndex(1, 31) + 1);
        table.SetText(StudyHeader::row, StudyHeader::studyType, "Cards");
        table.SetText(2, FieldIndex(1, ItemRow::firstText), "open study");
        StudyTable = table;
        ui::CreateImage(kOpenPicture, 2, 2, 32, kOpenPixel);
        return table;
    }();
    return open;
}

void CheckOpenStudyUntouched()
{
    FUZZ_CHECK(StudyTable == OpenStudy());
    FUZZ_CHECK(ui::ImageWidth(kOpenPicture) == 2 && ui::ImagePixel(kOpenPicture, 1, 1) == kOpenPixel);
}

// The same pictures under the same slots, pixel for pixel.
bool SamePictures(const StudyPictures& a, const StudyPictures& b)
{
    if (a.Slots() != b.Slots()) return false;
    for (const int slot : a.Slots()) {
        const int first = a.ImageOf(slot);
        const int second = b.ImageOf(slot);
        if (ui::ImageWidth(first) != ui::ImageWidth(second) || ui::ImageHeight(first) != ui::ImageHeight(second))
            return false;
        for (int y = 0; y < ui::ImageHeight(first); ++y)
            for (int x = 0; x < ui::ImageWidth(first); ++x)
                if (ui::ImagePixel(first, x, y) != ui::ImagePixel(second, x, y)) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    OpenStudy();
    const std::span<const std::uint8_t> bytes(data, size);
    const StudyReadResult read = ReadStudy(bytes);
    // Parts of 1 to 13 bytes: every field and text comes cut at every place.
    const std::size_t part = 1 + size % 13;
    {
        MemoryFeed feed(bytes, part);
        const StudyReadResult fed = ReadStudy(feed);
        FUZZ_CHECK(fed.error == read.error && fed.study.has_value() == read.study.has_value());
        if (fed.study) {
            FUZZ_CHECK(fed.study->table == read.study->table);
            FUZZ_CHECK(SamePictures(fed.study->pictures, read.study->pictures));
        }
    }
    // A file refused from its first bytes alone is refused for the same
    // reason when read whole, and a file that loads is refused by none.
    for (const std::size_t first : {std::size_t{1}, std::size_t{2}, std::size_t{16}, size / 3, size / 2, size - 1}) {
        if (first == 0 || first >= size) continue;
        const StudyReadError judged = JudgeStudyStart(bytes.first(first), size);
        FUZZ_CHECK(judged == StudyReadError::None || judged == read.error);
    }
    if (!read.study) {
        FUZZ_CHECK(read.error != StudyReadError::None && read.error != StudyReadError::Unreadable);
        CheckOpenStudyUntouched();
        return 0;
    }
    const TextTable& table = read.study->table;

    // Looked at without its pictures, the study is the same table.
    const StudyReadResult looked = ReadStudy(bytes, {false, {}, {}});
    FUZZ_CHECK(looked.study && looked.study->table == table && looked.study->pictures.Empty());

    // Saved as the kind of file it was read from, and loaded again.
    const SaveAs saveAs = IsDraftMarker(bytes[0]) ? SaveAs::Draft : SaveAs::Study;
    const auto saved = EncodeStudy(*read.study, saveAs);
    FUZZ_CHECK(saved.has_value());
    const StudyReadResult again = ReadStudy(std::span<const std::uint8_t>(*saved));
    FUZZ_CHECK(again.study.has_value());
    FUZZ_CHECK(again.study->table == table);
    FUZZ_CHECK(again.study->pictures.Slots() == read.study->pictures.Slots());
    FUZZ_CHECK(EncodeStudy(*again.study, saveAs) == saved);

    // What follows the last record of a sound study is none of it, and is
    // not read.
    std::vector<std::uint8_t> followed = *saved;
    followed.insert(followed.end(), bytes.begin(), bytes.end());
    MemoryFeed feed(followed, part);
    const StudyReadResult trailing = ReadStudy(feed);
    FUZZ_CHECK(trailing.study.has_value() && trailing.study->table == table);
    FUZZ_CHECK(feed.Held().size() <= saved->size() + part);
    CheckOpenStudyUntouched();
    return 0;
}
