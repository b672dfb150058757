#include "quiz/collected_study.h"

#include "quiz/collect_fit.h"
#include "quiz/equals_names.h"
#include "quiz/kind_column.h"
#include "quiz/positions.h"
#include "quiz/question_kinds.h"
#include "quiz/section_kinds.h"
#include "quiz/statement_truth.h"
#include "text/blank_markup.h"
#include "text/numbering_label.h"

#include <algorithm>
#include <string>
#include <utility>

namespace quiz {

namespace {

namespace I = ItemRow;
using K = QuestionKind;

// A study's own fields and a section's lie in the same columns of their rows,
// so one writer closes either.
static_assert(StudyHeader::questionCount == Section::questionCount);
static_assert(StudyHeader::sentenceCount == Section::sentenceCount);
static_assert(StudyHeader::numberingStyle == Section::numberingStyle);
static_assert(StudyHeader::matchChoiceCount == Section::matchChoiceCount);
static_assert(QuestionRow::givenAnswer == Section::givenAnswer);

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

// ---------------------------------------------------------------------------
// Numbering.

// A run of questions numbered one after the other: a study of one type is
// one, a study of sections one a section.
struct Run {
    QuestionKind kind;
    int sectionRow;
    int count;
};

std::vector<Run> Runs(const TextTable& table, QuestionKind studyKind)
{
    if (!HoldsSections(studyKind)) return {{studyKind, 0, QuestionCount(table, StudyHeader::row, studyKind)}};
    std::vector<Run> runs;
    const int sections = SectionCount(table);
    for (int s = 1; s <= sections; ++s) {
        const int row = Section::firstRow + s - 1;
        const QuestionKind kind = SectionKind(table, row);
        runs.push_back({kind, row, QuestionCount(table, row, kind, true)});
    }
    return runs;
}

// ---------------------------------------------------------------------------
// The source of an entry.

// A collected question as its source study holds it.
class Source {
public:
    explicit Source(const CollectedEntry& entry)
        : entry_(entry), rows_(EntryRowsOf(entry.place.sectionRow, entry.place.entry))
    {}

    QuestionKind EntryKind() const { return entry_.place.kind; }
    const FirstSecondText& Listed() const { return entry_.listed; }
    const TextTable& Table() const { return entry_.source->table; }
    const StudyPictures& Pictures() const { return entry_.source->pictures; }

    // A field of its item block.
    std::string Field(int field) const { return Cell(Table(), rows_.item, entry_.place.entry, field); }
    // A field of a question with choices: item 0 its own, item c of choice c.
    std::string QuestionField(int item, int field) const { return Cell(Table(), rows_.question, item, field); }
    std::int64_t QuestionNumber(int field) const { return Table().Number(rows_.question, field); }

    // The cell of its picture: none where its kind has no picture of its own.
    std::optional<StudyPictures::Cell> PictureCell() const
    {
        if (Kind(EntryKind()).pictures != PictureScope::PerEntry) return std::nullopt;
        if (ValueOf(HeldInRowKinds, EntryKind())) return StudyPictures::Cell{rows_.question, 0};
        return StudyPictures::Cell{rows_.item, entry_.place.entry};
    }

private:
    const CollectedEntry& entry_;
    EntryRows rows_;
};

// Gives the new study's pictures their slots, one per picture copied, so a
// question added twice gets two pictures.
class PictureCopier {
public:
    explicit PictureCopier(const PictureCopy& copy) : copy_(copy) {}

    // The picture of `from`, where it has one, into (row, item) of `to`.
    void Copy(const Source& from, Study& to, int row, int item)
    {
        Put(to.table, row, item, I::hasImage, "0");
        const std::optional<StudyPictures::Cell> cell = from.PictureCell();
        if (!cell || !copy_) return;
        const TextTable& t = from.Table();
        if (t.Number(cell->row, FieldIndex(cell->item, I::hasImage)) != 1) return;
        const int image =
                from.Pictures().ImageOf(static_cast<int>(t.Number(cell->row, FieldIndex(cell->item, I::imageSlot))));
        if (image < 0 || next_ > LastImageSlot) return;
        const int slot = next_;
        if (!copy_(image, to.pictures.Place(slot, {row, item}))) {
            to.pictures.Forget(slot);
            return;
        }
        ++next_;
        Put(to.table, row, item, I::hasImage, "1");
        to.table.SetNumber(row, FieldIndex(item, I::imageSlot), slot);
    }

private:
    const PictureCopy& copy_;
    int next_ = FirstImageSlot;
};

// ---------------------------------------------------------------------------
// Entries.

// One entry to write: where it comes from and where it goes.
struct EntryWrite {
    const Source& from;
    Study& to;
    QuestionKind kind;  // the kind it becomes: the target's, or its section's
    EntryRows rows;     // its rows in the new study
    int k;              // its number in the study or section
    int choice;         // a matching: the choice that holds its answer
    const ConversionTexts& texts;
    PictureCopier& pictures;

    void PutItem(int field, std::string text) const { Put(to.table, rows.item, k, field, std::move(text)); }
    void CopyItem(int field) const { PutItem(field, from.Field(field)); }
    void CopyItemPicture() const { pictures.Copy(from, to, rows.item, k); }
};

// Writes one entry; gives the number of questions it adds.
using EntryWriter = int (*)(const EntryWrite&);

// A question with its choices in a row of its own: a choice question's own,
// or a statement made a question of "True" and "False", the one its truth
// names correct.
int ChoiceQuestion(const EntryWrite& w)
{
    TextTable& t = w.to.table;
    const int row = w.rows.question;
    if (Kind(w.from.EntryKind()).content == EntryContent::Statement) {
        const bool isTrue = StatementIsTrue(w.from.Field(I::secondText));
        Put(t, row, 0, QuestionRow::questionText, w.from.Field(I::firstText));
        t.SetNumber(row, QuestionRow::choiceCount, 2);
        Put(t, row, 1, QuestionRow::choiceText, w.texts.trueWord);
        Put(t, row, 2, QuestionRow::choiceText, std::string{FalseWord});
        t.SetNumber(row, FieldIndex(1, QuestionRow::choiceState), isTrue ? 2 : 0);
        t.SetNumber(row, FieldIndex(2, QuestionRow::choiceState), isTrue ? 0 : 2);
    } else {
        const int choices = static_cast<int>(
                std::clamp<std::int64_t>(w.from.QuestionNumber(QuestionRow::choiceCount), 0, MaxChoices));
        Put(t, row, 0, QuestionRow::questionText, w.from.QuestionField(0, QuestionRow::questionText));
        t.SetNumber(row, QuestionRow::choiceCount, choices);
        for (int c = 1; c <= choices; ++c) {
            Put(t, row, c, QuestionRow::choiceText, w.from.QuestionField(c, QuestionRow::choiceText));
            Put(t, row, c, QuestionRow::choiceState, w.from.QuestionField(c, QuestionRow::choiceState));
        }
    }
    w.pictures.Copy(w.from, w.to, row, 0);
    return 1;
}

// Two texts: the entry's own when it keeps its kind, else the texts the
// lists showed for it (its question first).
int PairEntry(const EntryWrite& w)
{
    if (w.from.EntryKind() == w.kind) {
        w.CopyItem(I::firstText);
        w.CopyItem(I::secondText);
    } else {
        w.PutItem(I::firstText, w.from.Listed().first);
        w.PutItem(I::secondText, w.from.Listed().second);
    }
    w.CopyItemPicture();
    return 1;
}

// Two texts and the names of the two expressions: an "Equals" entry's own,
// or the names the entry's kind gives.
int EqualsEntry(const EntryWrite& w)
{
    if (w.from.EntryKind() == w.kind) {
        w.CopyItem(I::expression1);
        w.CopyItem(I::expression2);
    } else {
        const EqualsNames names = EqualsNamesOf(w.from.EntryKind());
        w.PutItem(I::expression1, ExpressionText(names.expression1, w.texts));
        w.PutItem(I::expression2, ExpressionText(names.expression2, w.texts));
    }
    return PairEntry(w);
}

// "Know definition" and "Know term" store their texts alike, the definition
// first, though they ask for different ones: an entry of either keeps its
// texts as they stand.
int TermEntry(const EntryWrite& w)
{
    w.CopyItem(I::firstText);
    w.CopyItem(I::secondText);
    w.CopyItemPicture();
    return 1;
}

// A matching: its own text and the label of the choice that holds its answer.
int MatchingEntry(const EntryWrite& w)
{
    w.PutItem(I::firstText, w.from.Listed().first);
    w.PutItem(I::matchLabel, NumberingLabel(w.choice, static_cast<int>(NumberingStyle::Letters)));
    Put(w.to.table, w.rows.item, w.choice, I::matchChoiceText, w.from.Listed().second);
    return 1;
}

// A sentence with its blank marks; each blank is a question.
int SentenceEntry(const EntryWrite& w)
{
    const std::string sentence = w.from.Field(I::firstText);
    w.PutItem(I::firstText, sentence);
    w.CopyItemPicture();
    return BlanksOf(sentence);
}

int ListEntry(const EntryWrite& w)
{
    w.CopyItem(I::listItemText);
    return 1;
}

int EssayWord(const EntryWrite& w)
{
    w.CopyItem(I::essayWord);
    return 1;
}

// Kinds that are never an entry.
int NoEntry(const EntryWrite&) { return 0; }

// How a study or section of each kind is written.
struct CollectedForm {
    EntryWriter write;
    std::optional<NumberingStyle> numbering;  // written into its own fields
    bool choicesDrawn;                        // its entries point at choices in a random order
};

using F = CollectedForm;
using S = NumberingStyle;

// clang-format off
constexpr KindColumn<CollectedForm> FormOfKind = MakeKindColumn<CollectedForm>({
    {K::MultipleChoice, F{ChoiceQuestion, std::nullopt, false}},
    {K::Equals,         F{EqualsEntry,    std::nullopt, false}},
    {K::TrueFalse,      F{PairEntry,      std::nullopt, false}},
    {K::QuestionAnswer, F{PairEntry,      std::nullopt, false}},
    {K::Cards,          F{PairEntry,      std::nullopt, false}},
    {K::Matching,       F{MatchingEntry,  S::Letters,   true}},
    {K::FillInTheBlank, F{SentenceEntry,  std::nullopt, false}},
    {K::ListOrder,      F{ListEntry,      S::Numbers,   false}},
    {K::ListWords,      F{ListEntry,      S::Numbers,   false}},
    {K::KnowDefinition, F{TermEntry,      std::nullopt, false}},
    {K::KnowTerm,       F{TermEntry,      std::nullopt, false}},
    {K::AllTypes,       F{NoEntry,        std::nullopt, false}},
    {K::Test,           F{NoEntry,        std::nullopt, false}},
    {K::Essay,          F{EssayWord,      std::nullopt, false}},
    {K::None,           F{NoEntry,        std::nullopt, false}},
});
// clang-format on

// What every entry of the new study needs besides itself.
struct Writing {
    Study& to;
    const RandomSource& random;
    const ConversionTexts& texts;
    PictureCopier& pictures;
};

// Writes `entries` as the entries of kind `kind` of the study of one type
// (sectionRow 0) or of the section in `sectionRow`, each unanswered, then
// closes it with its own fields.
void WriteEntries(const std::vector<const CollectedEntry*>& entries, QuestionKind kind, int sectionRow,
                  const Writing& writing)
{
    TextTable& t = writing.to.table;
    const CollectedForm& form = ValueOf(FormOfKind, kind);
    const int m = static_cast<int>(entries.size());
    std::vector<int> choices;
    if (form.choicesDrawn) choices = RandomPermutation(m, writing.random);
    const bool answered = Kind(kind).encoding != AnswerEncoding::NotStored;
    const std::string nothing = NothingGiven(kind);
    int questions = 0;
    for (int k = 1; k <= m; ++k) {
        const Source from(*entries[static_cast<std::size_t>(k - 1)]);
        const EntryRows rows = EntryRowsOf(sectionRow, k);
        const int choice = choices.empty() ? 0 : choices[static_cast<std::size_t>(k)];
        questions += form.write({from, writing.to, kind, rows, k, choice, writing.texts, writing.pictures});
        if (!answered) continue;
        if (ValueOf(HeldInRowKinds, kind)) {
            Put(t, rows.question, 0, QuestionRow::givenAnswer, nothing);
        } else {
            Put(t, rows.item, k, I::givenAnswer, nothing);
        }
    }
    const int own = EntryRowsOf(sectionRow, 1).own;
    t.SetNumber(own, StudyHeader::questionCount, questions);
    if (Kind(kind).count == CountRule::Sentences) t.SetNumber(own, StudyHeader::sentenceCount, m);
    if (form.numbering) t.SetNumber(own, StudyHeader::numberingStyle, static_cast<int>(*form.numbering));
    if (form.choicesDrawn) t.SetNumber(own, StudyHeader::matchChoiceCount, m);
}

}  // namespace

std::vector<CollectQuestion> CollectQuestions(const TextTable& table, QuestionKind studyKind, std::string_view trueWord)
{
    const std::vector<Run> runs = Runs(table, studyKind);
    std::size_t total = 0;
    for (const Run& run : runs)
        total += static_cast<std::size_t>(run.count);
    std::vector<CollectQuestion> questions;
    questions.reserve(total);
    for (const Run& run : runs) {
        for (int k = 1; k <= run.count; ++k) {
            questions.push_back({{run.kind, run.sectionRow, k},
                                 ItemFirstSecondText({table, run.sectionRow}, run.kind, k, trueWord)});
        }
    }
    return questions;
}

std::optional<CollectPlace> LocateCollectQuestion(const TextTable& table, QuestionKind studyKind, int q)
{
    if (q < 1) return std::nullopt;
    int offset = 0;
    for (const Run& run : Runs(table, studyKind)) {
        if (q - offset <= run.count) return CollectPlace{run.kind, run.sectionRow, q - offset};
        offset += run.count;
    }
    return std::nullopt;
}

std::vector<std::vector<std::size_t>> CollectedSections(const std::vector<QuestionKind>& kinds)
{
    std::vector<std::vector<std::size_t>> sections;
    std::optional<QuestionKind> current;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const QuestionKind kind = kinds[i];
        if (!QuestionTypeOf(kind)) continue;
        const bool alone = Kind(kind).count == CountRule::OneInSection;
        const bool full = !sections.empty() && static_cast<int>(sections.back().size()) >= MaxSectionItems;
        if (sections.empty() || kind != current || alone || full) sections.emplace_back();
        sections.back().push_back(i);
        current = kind;
    }
    return sections;
}

int CollectedSectionCount(StudyType target, const std::vector<QuestionKind>& kinds)
{
    if (!HoldsSections(target)) return 0;
    return static_cast<int>(CollectedSections(kinds).size());
}

Study WriteCollectedStudy(const std::vector<CollectedEntry>& entries, StudyType target, const RandomSource& random,
                          const ConversionTexts& texts, const CollectedHead& head, const PictureCopy& copyPicture)
{
    const QuestionKind targetKind = KindOf(target);
    std::vector<const CollectedEntry*> taken;
    for (const CollectedEntry& entry : entries) {
        if (entry.source != nullptr && CollectTargetTakes(target, entry.place.kind)) taken.push_back(&entry);
    }
    const int n = static_cast<int>(taken.size());

    Study study;
    TextTable& t = study.table;
    std::vector<std::vector<std::size_t>> sections;
    if (HoldsSections(targetKind)) {
        std::vector<QuestionKind> kinds;
        kinds.reserve(taken.size());
        for (const CollectedEntry* entry : taken)
            kinds.push_back(entry->place.kind);
        sections = CollectedSections(kinds);
        t.Create(static_cast<int>(sections.size()) + Section::firstRow, SectionColumns);
    } else if (EntriesInOwnRows(targetKind)) {
        t.Create(n + QuestionRow::firstRow, MultipleChoiceColumns);
    } else {
        t.Create(ItemRow::row + 1, ColumnsForItems(std::max(n, 1)));
    }
    const int h = StudyHeader::row;
    t.SetText(h, StudyHeader::studyType, StudyTypeName(target));
    t.SetNumber(h, StudyHeader::fileMarker, head.fileMarker);
    t.SetNumber(h, StudyHeader::editedDay, head.editedDay);
    t.SetText(StudyOptions::row, StudyOptions::ableToQuit, "1");

    PictureCopier pictures(copyPicture);
    const Writing writing{study, random, texts, pictures};
    if (!HoldsSections(targetKind)) {
        WriteEntries(taken, targetKind, 0, writing);
        return study;
    }
    int questions = 0;
    for (std::size_t s = 0; s < sections.size(); ++s) {
        std::vector<const CollectedEntry*> inSection;
        for (std::size_t index : sections[s])
            inSection.push_back(taken[index]);
        const QuestionKind kind = inSection.front()->place.kind;
        const int row = Section::firstRow + static_cast<int>(s);
        t.SetText(row, Section::questionType, QuestionTypeName(*QuestionTypeOf(kind)));
        WriteEntries(inSection, kind, row, writing);
        questions += static_cast<int>(t.Number(row, Section::questionCount));
    }
    t.SetNumber(h, StudyHeader::sectionCount, static_cast<int>(sections.size()));
    t.SetNumber(h, StudyHeader::questionCount, questions);
    return study;
}

}  // namespace quiz
