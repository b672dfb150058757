// Shows what the reader (ReadStudy) makes of a study file, and makes a study
// file with the writer from the same description, so that study files can be checked
// against readable fixtures.
//
//   study-dump FILE
//     prints {"loaded": true|false,
//             "table": [{"<column>": "<text>", ...} per row, non-empty cells only],
//             "images": {"<slot>": {"width": W, "height": H, "rgba": "<hex>"}}}
//     where rgba holds 4 bytes per pixel (red, green, blue, alpha), row by row.
//   study-dump --save JSON OUT [--draft]
//     fills StudyTable and the pictures from JSON in that form, saves the study
//     (as a draft with --draft) and copies the file written to OUT.
//
// Exit code 0 on success, 1 when the file is not loaded or not saved, 2 on bad
// arguments or JSON.
#include "studyfile/byte_buffer.h"
#include "studyfile/image_block.h"
#include "studyfile/study_file.h"
#include "studyfile/study_table.h"
#include "ui/colour.h"
#include "ui/files.h"
#include "ui/filesystem.h"
#include "ui/images.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

// --- A small JSON value, reader and writer --------------------------------

struct Json;
using JsonArray = std::vector<Json>;
using JsonObject = std::vector<std::pair<std::string, Json>>;  // in file order

// A JSON value with only 64-bit integers as numbers, so no fractions or exponents. Arrays and
// objects sit behind shared_ptr, which lets Json hold vectors of itself while it is still
// incomplete, and copies of a Json share one container. Objects are kept as key/value pairs in
// file order, not as a map.
struct Json {
    std::variant<std::nullptr_t, bool, std::int64_t, std::string, std::shared_ptr<JsonArray>,
                 std::shared_ptr<JsonObject>>
            value;

    const std::string* String() const { return std::get_if<std::string>(&value); }
    std::optional<std::int64_t> Integer() const
    {
        if (const auto* n = std::get_if<std::int64_t>(&value)) return *n;
        return std::nullopt;
    }
    const JsonArray* Array() const
    {
        const auto* a = std::get_if<std::shared_ptr<JsonArray>>(&value);
        return a != nullptr ? a->get() : nullptr;
    }
    const JsonObject* Object() const
    {
        const auto* o = std::get_if<std::shared_ptr<JsonObject>>(&value);
        return o != nullptr ? o->get() : nullptr;
    }
    // Searches the pairs in order, so with duplicate keys the first one wins. It returns null when
    // this value is not an object or has no such key.
    const Json* Member(const std::string& key) const
    {
        if (const JsonObject* o = Object())
            for (const auto& [k, v] : *o)
                if (k == key) return &v;
        return nullptr;
    }
};

// A recursive-descent reader that keeps the text by reference, so the string must outlive the
// reader. at_ is the only moving state, and each Value call leaves it just past what it read.
class JsonReader {
public:
    explicit JsonReader(const std::string& text) : text_(text) {}

    // The whole text must be one value with only blanks after it. For example, "{} x" fails
    // because at_ stops at the x.
    std::optional<Json> Document()
    {
        auto value = Value();
        SkipBlanks();
        if (!value || at_ != text_.size()) return std::nullopt;
        return value;
    }

private:
    void SkipBlanks()
    {
        while (at_ < text_.size() &&
               (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t'))
            ++at_;
    }
    // Skips blanks and then consumes c only on a match. On a mismatch at_ stays after the blanks,
    // so a later Take or StringValue starts at the next real character.
    bool Take(char c)
    {
        SkipBlanks();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    bool Word(const char* word)
    {
        const std::string w(word);
        if (text_.compare(at_, w.size(), w) != 0) return false;
        at_ += w.size();
        return true;
    }

    // Picks the kind of value from its first character. Anything other than an object, array,
    // string or literal is tried as a number, so a misspelt "tru" ends as a failed number.
    std::optional<Json> Value()
    {
        SkipBlanks();
        if (at_ >= text_.size()) return std::nullopt;
        const char c = text_[at_];
        if (c == '{') return ObjectValue();
        if (c == '[') return ArrayValue();
        if (c == '"') {
            auto s = StringValue();
            if (!s) return std::nullopt;
            return Json{std::move(*s)};
        }
        if (Word("true")) return Json{true};
        if (Word("false")) return Json{false};
        if (Word("null")) return Json{nullptr};
        return NumberValue();
    }

    // Reads only an optional minus and decimal digits. In "1.5", only the 1 is taken, and the dot
    // then makes the enclosing array, object or document fail. A lone "-" or a missing digit gives
    // nothing.
    std::optional<Json> NumberValue()
    {
        const std::size_t start = at_;
        if (at_ < text_.size() && text_[at_] == '-') ++at_;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9')
            ++at_;
        if (at_ == start || (at_ == start + 1 && text_[start] == '-')) return std::nullopt;
        return Json{static_cast<std::int64_t>(std::stoll(text_.substr(start, at_ - start)))};
    }

    // Needs exactly four hex digits in either case. For example, "00e9" gives 0xE9 = 233. It fails
    // when fewer than four characters remain or any of them is not hex.
    std::optional<std::uint32_t> Hex4()
    {
        if (at_ + 4 > text_.size()) return std::nullopt;
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            const char h = text_[at_++];
            v <<= 4;
            if (h >= '0' && h <= '9')
                v |= static_cast<std::uint32_t>(h - '0');
            else if (h >= 'a' && h <= 'f')
                v |= static_cast<std::uint32_t>(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F')
                v |= static_cast<std::uint32_t>(h - 'A' + 10);
            else
                return std::nullopt;
        }
        return v;
    }

    // Copies every byte other than a backslash or quote unchanged, so UTF-8 in the file passes
    // through as it is. A string without a closing quote runs off the end and fails.
    std::optional<std::string> StringValue()
    {
        if (!Take('"')) return std::nullopt;
        std::string out;
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c == '"') return out;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at_ >= text_.size()) return std::nullopt;
            const char e = text_[at_++];
            switch (e) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                // A \u escape is a UTF-16 unit; a surrogate pair takes two escapes.
                auto unit = Hex4();
                if (!unit) return std::nullopt;
                std::u16string units(1, static_cast<char16_t>(*unit));
                if (*unit >= 0xD800 && *unit <= 0xDBFF && Word("\\u")) {
                    auto low = Hex4();
                    // After a high surrogate, the second escape must be a low surrogate (DC00 to
                    // DFFF), or the whole string fails.
                    if (!low || *low < 0xDC00 || *low > 0xDFFF) return std::nullopt;
                    units += static_cast<char16_t>(*low);
                }
                out += Utf16ToUtf8(units);
                break;
            }
            default: return std::nullopt;
            }
        }
        return std::nullopt;
    }

    // The caller has already seen the '[', which Take consumes here. "[]" gives an empty array,
    // while a trailing comma such as "[1,]" fails because Value then meets the ']'.
    std::optional<Json> ArrayValue()
    {
        Take('[');
        auto array = std::make_shared<JsonArray>();
        if (Take(']')) return Json{array};
        do {
            auto v = Value();
            if (!v) return std::nullopt;
            array->push_back(std::move(*v));
        } while (Take(','));
        if (!Take(']')) return std::nullopt;
        return Json{array};
    }

    // Keys must be quoted strings. Duplicate keys are all kept in order; Member reads only the
    // first of them.
    std::optional<Json> ObjectValue()
    {
        Take('{');
        auto object = std::make_shared<JsonObject>();
        if (Take('}')) return Json{object};
        do {
            SkipBlanks();
            auto key = StringValue();
            if (!key || !Take(':')) return std::nullopt;
            auto v = Value();
            if (!v) return std::nullopt;
            object->emplace_back(std::move(*key), std::move(*v));
        } while (Take(','));
        if (!Take('}')) return std::nullopt;
        return Json{object};
    }

    const std::string& text_;
    std::size_t at_ = 0;
};

std::string Quoted(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

// --- The two commands -------------------------------------------------------

std::string PixelsHex(int number)
{
    // Walks the pixels row by row, left to right, writing each pixel as eight lowercase hex digits
    // in red, green, blue, alpha order. For example, opaque red is written as "ff0000ff". Fill
    // reads the same layout back.
    static const char* digits = "0123456789abcdef";
    std::string hex;
    for (int y = 0; y < ui::ImageHeight(number); ++y) {
        for (int x = 0; x < ui::ImageWidth(number); ++x) {
            const std::uint32_t c = ui::ImagePixel(number, x, y, ui::DrawAlphaBlend);
            for (int channel : {ui::Red(c), ui::Green(c), ui::Blue(c), ui::Alpha(c)}) {
                hex += digits[(channel >> 4) & 15];
                hex += digits[channel & 15];
            }
        }
    }
    return hex;
}

// Even when the file does not load, it prints a complete document built from an empty Study, with
// no rows and no images, and then returns 1.
int Dump(const std::string& path)
{
    StudyReadResult read = ReadStudy(path);
    const bool loaded = read.study.has_value();
    const Study study = loaded ? std::move(*read.study) : Study{};
    const TextTable& table = study.table;
    std::ostringstream out;
    out << "{\n  \"loaded\": " << (loaded ? "true" : "false") << ",\n  \"table\": [";
    for (int r = 0; r < table.RowCount(); ++r) {
        // Writes a comma before every row except the first, so the list never ends with a trailing
        // comma.
        out << (r == 0 ? "\n" : ",\n") << "    {";
        bool first = true;
        for (int c = 0; c < table.ColumnCount(); ++c) {
            const std::string_view text = table.Text(r, c);
            if (text.empty()) continue;
            // Cell keys are column indexes written as strings, and empty cells are left out. Fill
            // therefore sizes the table from the largest key it finds.
            out << (first ? "" : ", ") << Quoted(std::to_string(c)) << ": " << Quoted(text);
            first = false;
        }
        out << "}";
    }
    out << (table.RowCount() > 0 ? "\n  ],\n" : "],\n") << "  \"images\": {";
    bool first = true;
    // Images are keyed by slot, and ImageOf gives the image number that the ui image calls take.
    for (int slot : study.pictures.Slots()) {
        const int number = study.pictures.ImageOf(slot);
        out << (first ? "\n" : ",\n") << "    " << Quoted(std::to_string(slot))
            << ": {\"width\": " << ui::ImageWidth(number) << ", \"height\": " << ui::ImageHeight(number)
            << ", \"rgba\": " << Quoted(PixelsHex(number)) << "}";
        first = false;
    }
    // With no images the object closes at once as "{}", and otherwise on a line of its own.
    out << (first ? "}\n}\n" : "\n  }\n}\n");
    std::cout << out.str();
    return loaded ? 0 : 1;
}

// Returns -1 for anything that is not a hex digit, which Fill uses to reject the pixel string.
int HexDigit(char h)
{
    if (h >= '0' && h <= '9') return h - '0';
    if (h >= 'a' && h <= 'f') return h - 'a' + 10;
    if (h >= 'A' && h <= 'F') return h - 'A' + 10;
    return -1;
}

// Fills StudyTable and the pictures from the description; false when it is not one.
bool Fill(const Json& document)
{
    const Json* table = document.Member("table");
    if (table == nullptr || table->Array() == nullptr) return false;
    // A first pass checks that every row is an object of strings before StudyTable is created. The
    // column count is the largest key plus one, starting from one. For example, keys "0" and "7"
    // give 8 columns. atoi turns a non-numeric key into column 0.
    int columns = 1;
    for (const Json& row : *table->Array()) {
        if (row.Object() == nullptr) return false;
        for (const auto& [key, text] : *row.Object()) {
            if (text.String() == nullptr) return false;
            columns = std::max(columns, std::atoi(key.c_str()) + 1);
        }
    }
    // The table gets one row per array entry, in array order.
    StudyTable.Create(static_cast<int>(table->Array()->size()), columns);
    int r = 0;
    for (const Json& row : *table->Array()) {
        for (const auto& [key, text] : *row.Object())
            StudyTable.SetText(r, std::atoi(key.c_str()), *text.String());
        ++r;
    }
    const Json* images = document.Member("images");
    // Images are optional: a description without them, or with a non-object there, still counts as
    // filled.
    if (images == nullptr || images->Object() == nullptr) return true;
    for (const auto& [key, image] : *images->Object()) {
        const int slot = std::atoi(key.c_str());
        const auto width = image.Member("width") != nullptr ? image.Member("width")->Integer() : std::nullopt;
        const auto height = image.Member("height") != nullptr ? image.Member("height")->Integer() : std::nullopt;
        const std::string* hex = image.Member("rgba") != nullptr ? image.Member("rgba")->String() : nullptr;
        if (slot < FirstImageSlot || slot > LastImageSlot || !width || !height || hex == nullptr) return false;
        // Each pixel takes eight hex digits. For example, a 2 x 3 image needs exactly 48
        // characters.
        if (hex->size() != static_cast<std::size_t>(*width * *height * 8)) return false;
        const int number = QuestionImageBase + slot;
        // Over transparent pixels each colour is drawn as it is, alpha included.
        if (!ui::CreateImage(number, static_cast<int>(*width), static_cast<int>(*height), 32, ui::Rgba(0, 0, 0, 0)))
            return false;
        // at advances two digits per channel and eight per pixel, in the same order that PixelsHex
        // writes them.
        std::size_t at = 0;
        for (int y = 0; y < *height; ++y) {
            for (int x = 0; x < *width; ++x) {
                int channel[4];
                for (int& v : channel) {
                    const int high = HexDigit((*hex)[at]);
                    const int low = HexDigit((*hex)[at + 1]);
                    if (high < 0 || low < 0) return false;
                    // For example, "c8" gives 12 * 16 + 8 = 200.
                    v = high * 16 + low;
                    at += 2;
                }
                ui::SetImagePixel(number, x, y, ui::Rgba(channel[0], channel[1], channel[2], channel[3]),
                                  ui::DrawAlphaBlend);
            }
        }
    }
    return true;
}

// Returns 2 when the JSON cannot be read or does not describe a study, and 1 when the folder, the
// save or the copy fails. Only the save path prints {"saved": ...} to stdout.
int Save(const std::string& jsonPath, const std::string& outPath, bool draft)
{
    std::vector<std::uint8_t> bytes;
    if (!ui::ReadWholeFile(jsonPath, bytes)) return 2;
    const std::string text(bytes.begin(), bytes.end());
    const auto document = JsonReader(text).Document();
    if (!document || !Fill(*document)) {
        std::cerr << "study-dump: " << jsonPath << " is not a study description\n";
        return 2;
    }
    // SaveOpenStudy writes into "Data" of the program's folder: a folder of our own.
    char pattern[] = "/tmp/study-dump-XXXXXX";
    // mkdtemp rewrites the XXXXXX in place, which is why the pattern is a writable array rather
    // than a literal.
    const char* made = mkdtemp(pattern);
    if (made == nullptr) return 1;
    const std::string folder = std::string(made) + "/";
    ui::SetProgramFolder(folder);
    // The name "study" and the SaveAs kind here must match those passed to StudySavePath below, so
    // that the file read back is the one just written.
    bool saved = SaveOpenStudy("study", draft ? SaveAs::Draft : SaveAs::Study);
    std::vector<std::uint8_t> written;
    // Each step runs only when the ones before it succeeded, so saved ends up true only if the
    // file was written, read back and copied to OUT.
    if (saved) saved = ui::ReadWholeFile(StudySavePath("study", draft ? SaveAs::Draft : SaveAs::Study), written);
    if (saved) saved = ui::ReplaceFile(outPath, written);
    // The folder is removed whether or not the save worked.
    ui::DeleteDirectory(folder, true);
    std::cout << "{\"saved\": " << (saved ? "true" : "false") << "}\n";
    return saved ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    // A single argument other than "--save" is a file to dump. A bare "--save" falls through to
    // the usage message.
    if (args.size() == 1 && args[0] != "--save") return Dump(args[0]);
    // "--save" takes exactly two paths, and a fourth argument is accepted only when it is
    // "--draft".
    if ((args.size() == 3 || (args.size() == 4 && args[3] == "--draft")) && args[0] == "--save")
        return Save(args[1], args[2], args.size() == 4);
    std::cerr << "usage: study-dump FILE | study-dump --save JSON OUT [--draft]\n";
    return 2;
}
