#include "collect/collected_study.h"

#include "collect/collect_codes.h"
#include "quiz/collect_fit.h"
#include "quiz/question_kinds.h"
#include "text/blank_markup.h"
#include "text/numbering_label.h"
#include "ui/images.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>

namespace collect {

namespace {

namespace I = ItemRow;
using K = quiz::QuestionKind;

constexpr int LettersStyle = static_cast<int>(NumberingStyle::Letters);
constexpr int NumbersStyle = static_cast<int>(NumberingStyle::Numbers);

std::string Cell(const TextTable& t, int row, int item, int field)
{
    return std::string{t.Text(row, FieldIndex(item, field))};
}

void Put(TextTable& t, int row, int item, int field, std::string text)
{
    t.SetText(row, FieldIndex(item, field), std::move(text));
}

int BlanksOf(const std::string& sentence)
{
    const std::string parts = ExtractMarkedParts(sentence);
    return static_cast<int>(std::count(parts.begin(), parts.end(), '\n')) + 1;
}

// The located source question of one record.
struct Found {
    const Study* source;
    SourcePlace place;
    const CollectRecord* record;

    const TextTable& Table() const { return source->table; }
    std::string Field(int field) const { return Cell(Table(), place.row, place.item, field); }
};

// Gives the new study's pictures their slots, one per picture copied, so a
// question added twice gets two pictures.
class PictureCopier {
public:
    // The picture of the found question, where its kind has one, into (row, item).
    void Copy(const Found& found, Study& to, int row, int item)
    {
        Put(to.table, row, item, I::hasImage, "0");
        if (quiz::Kind(found.place.kind).pictures != quiz::PictureScope::PerEntry) return;
        const TextTable& from = found.Table();
        if (from.Number(found.place.row, FieldIndex(found.place.item, I::hasImage)) != 1) return;
        const int image = found.source->pictures.ImageOf(
                static_cast<int>(from.Number(found.place.row, FieldIndex(found.place.item, I::imageSlot))));
        if (image < 0 || !ui::IsImage(image) || next_ > LastImageSlot) return;
        const int slot = next_;
        if (!ui::CopyImage(image, to.pictures.Place(slot, {row, item}))) {
            to.pictures.Forget(slot);
            return;
        }
        ++next_;
        Put(to.table, row, item, I::hasImage, "1");
        to.table.SetNumber(row, FieldIndex(item, I::imageSlot), slot);
    }

private:
    int next_ = FirstImageSlot;
};

// The expressions an "Equals" item gets from a question of `kind`.
std::pair<std::string, std::string> ExpressionNames(const Found& found, const quiz::ConversionTexts& texts)
{
    switch (found.place.kind) {
    case K::Cards: return {texts.front, texts.back};
    case K::KnowDefinition: return {"Term", "Definition"};
    case K::KnowTerm: return {"Definition", "Term"};
    case K::TrueFalse: return {texts.expression, texts.trueFalse};
    case K::FillInTheBlank: return {texts.sentence, "Blanks"};
    case K::Equals: return {found.Field(I::expression1), found.Field(I::expression2)};
    case K::ListOrder: return {"Words", "Order"};
    case K::ListWords: return {"Order", "Words"};
    default: return {texts.question, texts.answer};
    }
}

// Sentence k of (row): the source sentence with its blank marks, unanswered;
// gives its number of blanks.
int WriteSentence(const Found& found, Study& to, int row, int k, PictureCopier& pictures)
{
    const std::string sentence = found.Field(I::firstText);
    const int blanks = BlanksOf(sentence);
    Put(to.table, row, k, I::firstText, sentence);
    to.table.SetText(row, FieldIndex(k, I::givenAnswer), quiz::NothingGiven(K::FillInTheBlank));
    pictures.Copy(found, to, row, k);
    return blanks;
}

// Matching k of (row), labelled with `choice`, which holds its own answer.
void WriteMatching(const CollectRecord& record, TextTable& t, int row, int k, int choice)
{
    Put(t, row, k, I::firstText, record.first);
    Put(t, row, k, I::matchLabel, NumberingLabel(choice, LettersStyle));
    Put(t, row, choice, I::matchChoiceText, record.second);
}

// A Multiple Choice question into (row, 0) from a choice question or a statement.
void WriteChoiceQuestion(const Found& found, Study& to, int row, const quiz::ConversionTexts& texts,
                         PictureCopier& pictures)
{
    TextTable& t = to.table;
    if (found.place.kind == K::TrueFalse) {
        const bool isTrue = IsChecked(ParseCellNumber(found.Field(I::secondText)));
        Put(t, row, 0, QuestionRow::questionText, found.Field(I::firstText));
        t.SetNumber(row, QuestionRow::choiceCount, 2);
        Put(t, row, 1, QuestionRow::choiceText, texts.trueWord);
        Put(t, row, 2, QuestionRow::choiceText, "False");
        t.SetNumber(row, FieldIndex(1, QuestionRow::choiceState), isTrue ? 2 : 0);
        t.SetNumber(row, FieldIndex(2, QuestionRow::choiceState), isTrue ? 0 : 2);
    } else {
        const TextTable& from = found.Table();
        const int fromRow = found.place.row;
        const int choices = static_cast<int>(
                std::clamp<std::int64_t>(from.Number(fromRow, QuestionRow::choiceCount), 0, MaxChoices));
        Put(t, row, 0, QuestionRow::questionText, Cell(from, fromRow, 0, QuestionRow::questionText));
        t.SetNumber(row, QuestionRow::choiceCount, choices);
        for (int c = 1; c <= choices; ++c) {
            Put(t, row, c, QuestionRow::choiceText, Cell(from, fromRow, c, QuestionRow::choiceText));
            Put(t, row, c, QuestionRow::choiceState, Cell(from, fromRow, c, QuestionRow::choiceState));
        }
    }
    t.SetText(row, QuestionRow::givenAnswer, quiz::NothingGiven(K::MultipleChoice));
    pictures.Copy(found, to, row, 0);
}

// --- Targets of one type.

void WriteSingleTarget(const std::vector<Found>& found, StudyType target, const RandomSource& random,
                       const quiz::ConversionTexts& texts, Study& to)
{
    TextTable& t = to.table;
    const int n = static_cast<int>(found.size());
    const K kind = quiz::KindOf(target);
    PictureCopier pictures;
    const int r = ItemRow::row;
    std::vector<int> order;
    if (target == StudyType::Matching) order = OrderNumbers(RandomOrder(n, random), n);
    int blanks = 0;
    for (int i = 1; i <= n; ++i) {
        const Found& f = found[static_cast<std::size_t>(i - 1)];
        const CollectRecord& rec = *f.record;
        switch (target) {
        case StudyType::MultipleChoice:
            WriteChoiceQuestion(f, to, QuestionRow::firstRow + i - 1, texts, pictures);
            continue;
        case StudyType::Equals: {
            const auto [expression1, expression2] = ExpressionNames(f, texts);
            Put(t, r, i, I::expression1, expression1);
            Put(t, r, i, I::expression2, expression2);
            Put(t, r, i, I::firstText, rec.first);
            Put(t, r, i, I::secondText, rec.second);
            pictures.Copy(f, to, r, i);
            break;
        }
        case StudyType::KnowDefinition:
        case StudyType::KnowTerm: {
            // The item's stored order: a "Know definition" question shows its second text first.
            const bool swapped = f.place.kind == K::KnowDefinition;
            Put(t, r, i, I::firstText, swapped ? rec.second : rec.first);
            Put(t, r, i, I::secondText, swapped ? rec.first : rec.second);
            pictures.Copy(f, to, r, i);
            break;
        }
        case StudyType::TrueFalse:
            Put(t, r, i, I::firstText, rec.first);
            Put(t, r, i, I::secondText, f.Field(I::secondText));
            pictures.Copy(f, to, r, i);
            break;
        case StudyType::FillInTheBlank: blanks += WriteSentence(f, to, r, i, pictures); continue;
        case StudyType::ListOrder:
        case StudyType::ListWords: Put(t, r, i, I::listItemText, f.Field(I::listItemText)); break;
        case StudyType::Matching: WriteMatching(rec, t, r, i, order[static_cast<std::size_t>(i)]); break;
        default:  // "Cards", "Question - Answer"
            Put(t, r, i, I::firstText, rec.first);
            Put(t, r, i, I::secondText, rec.second);
            pictures.Copy(f, to, r, i);
            break;
        }
        const std::string nothing = quiz::NothingGiven(kind);
        if (quiz::Kind(kind).encoding != quiz::AnswerEncoding::NotStored)
            t.SetText(r, FieldIndex(i, I::givenAnswer), nothing);
    }
    const int h = StudyHeader::row;
    t.SetNumber(h, StudyHeader::questionCount, target == StudyType::FillInTheBlank ? blanks : n);
    if (target == StudyType::FillInTheBlank) t.SetNumber(h, StudyHeader::sentenceCount, n);
    if (target == StudyType::ListOrder || target == StudyType::ListWords)
        t.SetNumber(h, StudyHeader::numberingStyle, NumbersStyle);
    if (target == StudyType::Matching) {
        t.SetNumber(h, StudyHeader::numberingStyle, LettersStyle);
        t.SetNumber(h, StudyHeader::matchChoiceCount, n);
    }
}

// --- Targets of sections.

// The question type of a record's section in the new study.
std::optional<QuestionType> SectionTypeOf(const CollectRecord& record)
{
    return quiz::QuestionTypeOf(RecordKind(record));
}

// The records (by index) of each section, in order.
std::vector<std::vector<std::size_t>> Sections(const std::vector<const CollectRecord*>& records)
{
    std::vector<std::vector<std::size_t>> sections;
    std::optional<QuestionType> current;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::optional<QuestionType> type = SectionTypeOf(*records[i]);
        if (!type) continue;
        const bool full = !sections.empty() && static_cast<int>(sections.back().size()) >= MaxSectionItems;
        if (sections.empty() || type != current || type == QuestionType::MultipleChoice || full)
            sections.emplace_back();
        sections.back().push_back(i);
        current = type;
    }
    return sections;
}

void WriteSection(const std::vector<const Found*>& rows, int row, const RandomSource& random,
                  const quiz::ConversionTexts& texts, Study& to, PictureCopier& pictures)
{
    TextTable& t = to.table;
    const K kind = rows.front()->place.kind;
    const QuestionType type = *quiz::QuestionTypeOf(kind);
    t.SetText(row, Section::questionType, QuestionTypeName(type));
    const int m = static_cast<int>(rows.size());
    if (kind == K::MultipleChoice) {
        WriteChoiceQuestion(*rows.front(), to, row, texts, pictures);
        t.SetNumber(row, Section::questionCount, 1);
        return;
    }
    std::vector<int> order;
    if (kind == K::Matching) order = OrderNumbers(RandomOrder(m, random), m);
    int count = m;
    if (kind == K::FillInTheBlank) count = 0;
    for (int k = 1; k <= m; ++k) {
        const Found& f = *rows[static_cast<std::size_t>(k - 1)];
        switch (kind) {
        case K::Equals:
            for (int field : {I::expression1, I::firstText, I::expression2, I::secondText})
                Put(t, row, k, field, f.Field(field));
            pictures.Copy(f, to, row, k);
            break;
        case K::Matching: WriteMatching(*f.record, t, row, k, order[static_cast<std::size_t>(k)]); break;
        case K::FillInTheBlank: count += WriteSentence(f, to, row, k, pictures); continue;
        case K::ListOrder:
        case K::ListWords: Put(t, row, k, I::listItemText, f.Field(I::listItemText)); break;
        case K::Essay: Put(t, row, k, I::essayWord, f.Field(I::essayWord)); continue;
        default:  // the two texts, unchanged: True/False, Question - Answer, the term kinds
            Put(t, row, k, I::firstText, f.Field(I::firstText));
            Put(t, row, k, I::secondText, f.Field(I::secondText));
            pictures.Copy(f, to, row, k);
            break;
        }
        t.SetText(row, FieldIndex(k, I::givenAnswer), quiz::NothingGiven(kind));
    }
    t.SetNumber(row, Section::questionCount, count);
    if (kind == K::FillInTheBlank) t.SetNumber(row, Section::sentenceCount, m);
    if (kind == K::ListOrder || kind == K::ListWords) t.SetNumber(row, Section::numberingStyle, NumbersStyle);
    if (kind == K::Matching) {
        t.SetNumber(row, Section::numberingStyle, LettersStyle);
        t.SetNumber(row, Section::matchChoiceCount, m);
    }
    if (kind == K::Essay) t.SetText(row, Section::givenAnswer, quiz::NothingGiven(kind));
}

}  // namespace

std::optional<SourcePlace> LocateCollectedQuestion(const TextTable& table, const CollectRecord& record)
{
    const std::optional<StudyType> fileType = StudyTypeFromName(table.Text(StudyHeader::row, StudyHeader::studyType));
    const int q = record.question;
    if (!fileType || q < 1) return std::nullopt;
    const K kind = RecordKind(record);
    if (!record.questionEntry) {
        if (StudyTypeOfCode(record.code) != fileType || quiz::Kind(kind).count == quiz::CountRule::SectionEntries)
            return std::nullopt;
        if (q > quiz::QuestionCount(table, StudyHeader::row, kind)) return std::nullopt;
        if (kind == K::MultipleChoice)
            return SourcePlace{kind, QuestionRow::firstRow + q - 1, QuestionRow::firstRow + q - 1, 0};
        return SourcePlace{kind, StudyHeader::row, ItemRow::row, q};
    }
    const std::optional<QuestionType> type = QuestionTypeOfCode(record.code);
    if (!type || CollectQuestionCode(*fileType, *type) != record.code) return std::nullopt;
    const int sections = static_cast<int>(
            std::clamp<std::int64_t>(table.Number(StudyHeader::row, StudyHeader::sectionCount), 0, 255));
    int offset = 0;
    for (int s = 1; s <= sections; ++s) {
        const int row = Section::firstRow + s - 1;
        const int span = CollectSpan(table, row);
        if (q - offset <= span) {
            if (quiz::SectionKind(table, row) != kind) return std::nullopt;
            const int item = kind == K::MultipleChoice ? 0 : q - offset;
            return SourcePlace{kind, row, row, item};
        }
        offset += span;
    }
    return std::nullopt;
}

int CollectedSectionCount(const std::vector<CollectRecord>& records)
{
    std::vector<const CollectRecord*> all;
    for (const CollectRecord& r : records)
        all.push_back(&r);
    return static_cast<int>(Sections(all).size());
}

CollectedStudy AssembleCollectedStudy(const std::vector<CollectRecord>& records, StudyType target,
                                      const SourceReader& sources, const RandomSource& random,
                                      const quiz::ConversionTexts& texts, const CollectedHead& head,
                                      const std::function<void(int done, int total)>& progress)
{
    CollectedStudy out;
    // Each source once per run of its records; the runs stay alive until the study is made.
    std::vector<std::unique_ptr<Study>> held;
    std::string heldName;
    std::vector<Found> found;
    const int total = static_cast<int>(records.size());
    for (int i = 0; i < total; ++i) {
        const CollectRecord& record = records[static_cast<std::size_t>(i)];
        if (!quiz::CollectTargetTakes(target, RecordKind(record))) continue;
        if (held.empty() || record.name != heldName) {
            std::optional<Study> source = sources(record.name);
            if (!source) {
                out.failedSource = record.name;
                return out;
            }
            held.push_back(std::make_unique<Study>(std::move(*source)));
            heldName = record.name;
        }
        const std::optional<SourcePlace> place = LocateCollectedQuestion(held.back()->table, record);
        if (!place) {
            out.failedSource = record.name;
            return out;
        }
        found.push_back({held.back().get(), *place, &record});
        if (progress) progress(i + 1, total);
    }

    Study study;
    TextTable& t = study.table;
    const int n = static_cast<int>(found.size());
    const bool mixed = target == StudyType::AllTypes || target == StudyType::Test;
    std::vector<std::vector<std::size_t>> sections;
    if (mixed) {
        std::vector<const CollectRecord*> taken;
        for (const Found& f : found)
            taken.push_back(f.record);
        sections = Sections(taken);
        t.Create(static_cast<int>(sections.size()) + Section::firstRow, SectionColumns);
    } else if (target == StudyType::MultipleChoice) {
        t.Create(n + QuestionRow::firstRow, MultipleChoiceColumns);
    } else {
        t.Create(ItemRow::row + 1, ColumnsForItems(std::max(n, 1)));
    }
    const int h = StudyHeader::row;
    t.SetText(h, StudyHeader::studyType, StudyTypeName(target));
    t.SetNumber(h, StudyHeader::fileMarker, head.fileMarker);
    t.SetNumber(h, StudyHeader::editedDay, head.editedDay);
    t.SetText(StudyOptions::row, StudyOptions::ableToQuit, "1");

    if (!mixed) {
        WriteSingleTarget(found, target, random, texts, study);
    } else {
        PictureCopier pictures;
        int questions = 0;
        for (std::size_t s = 0; s < sections.size(); ++s) {
            std::vector<const Found*> rows;
            for (std::size_t index : sections[s])
                rows.push_back(&found[index]);
            const int row = Section::firstRow + static_cast<int>(s);
            WriteSection(rows, row, random, texts, study, pictures);
            questions += static_cast<int>(t.Number(row, Section::questionCount));
        }
        t.SetNumber(h, StudyHeader::sectionCount, static_cast<int>(sections.size()));
        t.SetNumber(h, StudyHeader::questionCount, questions);
    }
    out.study = std::move(study);
    return out;
}

}  // namespace collect
