// The rules behind the per-study settings window, without a window: which
// boxes each study type offers and how high that makes the window, the lock
// time of the fields, the checks of a new password, what Save writes, that the
// study file keeps each option offered, and the order of the saved answers
// shown.
#include "studying/settings_values.h"
#include "studying/language_texts.h"
#include "studying/settings_layout.h"
#include "studying/settings_numbers.h"

#include "quiz/question_kind.h"
#include "studyfile/file_header.h"
#include "studyfile/study_file.h"
#include "ui/language.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using namespace studying;

// The numbers of the layout's controls of one kind, in order.
std::vector<int> ControlsOf(const app::WindowLayout& layout, ui::ControlKind kind)
{
    // Keeps the layout's own order rather than sorting, so a caller can compare the exact sequence
    // in which the window shows its controls, not just which ones are present.
    std::vector<int> numbers;
    for (const app::ControlLayout& c : layout.controls)
        if (c.kind == kind) numbers.push_back(c.number);
    return numbers;
}

// Matches on the language text a control carries, which also finds headings such as "While
// studying" that are checked by their text rather than by a control number.
bool HasText(const app::WindowLayout& layout, ui::TextId text)
{
    return std::any_of(layout.controls.begin(), layout.controls.end(),
                       [text](const app::ControlLayout& c) { return c.text.language == text; });
}

// Returns the control with the given number; when none has it, the expectation fails and its
// message names the missing number.
const app::ControlLayout& Control(const app::WindowLayout& layout, int number)
{
    const auto it = std::find_if(layout.controls.begin(), layout.controls.end(),
                                 [number](const app::ControlLayout& c) { return c.number == number; });
    EXPECT_NE(it, layout.controls.end()) << number;
    return *it;
}

// What one study type's settings window is expected to look like.
struct TypeCase {
    StudyType type;
    std::vector<int> boxes;  // in the order of the window
    bool answers;            // the answers row and the "While studying" heading
    // The whole window's height in pixels; the Save button's row is placed 25 above it.
    int height;
};

// Cards offer only three boxes and no answers row, so their window is the shortest at 248. Test
// drops hint and correctness, and the three one-page types drop going back and correctness,
// leaving eleven boxes at 424. The last three types show all thirteen, and the two extra boxes
// raise the height to 458, which is 17 per box.
TEST(SettingsLayout, EachStudyTypeOffersItsBoxesInOrderAndTheHeightFollows)
{
    // Every box in the window's order; each case's list is this one or a subset of it, so every
    // expected order follows from this line.
    const std::vector<int> all = {AskNameCheckBox,       OnlyOnceCheckBox,    ClearClipboardCheckBox,
                                  ShuffleCheckBox,       ShowTipsCheckBox,    ShowDescriptionCheckBox,
                                  SaveAnswersCheckBox,   ShowScoreCheckBox,   AbleToQuitCheckBox,
                                  CantGoBackCheckBox,    HintAllowedCheckBox, ShowCorrectnessCheckBox,
                                  ShowUnansweredCheckBox};
    // Builds the expected list by leaving the given boxes out of `all` while keeping the remaining
    // ones in window order.
    const auto without = [&all](std::set<int> left) {
        std::vector<int> kept;
        for (int n : all)
            if (!left.contains(n)) kept.push_back(n);
        return kept;
    };
    // Matching, ListOrder and ListWords all expect this same list of eleven boxes.
    const std::vector<int> onePage = without({CantGoBackCheckBox, ShowCorrectnessCheckBox});
    const TypeCase cases[] = {
            {StudyType::Cards, {ShuffleCheckBox, ShowTipsCheckBox, ShowDescriptionCheckBox}, false, 248},
            {StudyType::Test, without({HintAllowedCheckBox, ShowCorrectnessCheckBox}), true, 424},
            {StudyType::Matching, onePage, true, 424},
            {StudyType::ListOrder, onePage, true, 424},
            {StudyType::ListWords, onePage, true, 424},
            {StudyType::MultipleChoice, all, true, 458},
            {StudyType::FillInTheBlank, all, true, 458},
            {StudyType::AllTypes, all, true, 458},
    };
    // Each text is measured at a fixed width per character; with the default width no text needs
    // more than the base width, since every case expects 290.
    const ui::FixedWidthMeasure narrow;
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(StudyTypeName(c.type));
        const app::WindowLayout layout = SettingsWindowLayout("S", c.type, narrow);
        EXPECT_EQ(ControlsOf(layout, ui::ControlKind::CheckBox), c.boxes);
        EXPECT_EQ(layout.width, 290);
        EXPECT_EQ(layout.height, c.height);
        // The answers caption and both answers buttons must exist exactly when the case expects an
        // answers row, so they are absent for Cards and present for every other type.
        for (const int n : {AnswersCaptionLabel, ShowAnswersButton, ClearAnswersButton}) {
            EXPECT_EQ(std::any_of(layout.controls.begin(), layout.controls.end(),
                                  [n](const app::ControlLayout& s) { return s.number == n; }),
                      c.answers)
                    << n;
        }
        EXPECT_EQ(HasText(layout, studying::Txt::WhileStudying), c.answers);
        // Cancel and Save sit on the last row.
        EXPECT_EQ(Control(layout, SettingsSaveButton).rect, (app::Rect{235, c.height - 25, 50, 20}));
    }
}

// At 7 pixels per character the longest box text sets the width at 15 + 28 + 343 + 5 = 391. That
// is 101 past the base 290, and every control anchored to the right edge moves or grows by those
// same 101 pixels.
TEST(SettingsLayout, ALongerTextWidensTheWindowAndWhatLiesOnTheRightMovesAlong)
{
    const ui::FixedWidthMeasure wide(7);
    const app::WindowLayout layout = SettingsWindowLayout("S", StudyType::Equals, wide);
    // "Show if answer is correct after answered question": 49 characters.
    EXPECT_EQ(layout.width, 15 + 28 + 49 * 7 + 5);  // the box, its mark and margins, the text
    // With the numbers above this is 101, so Save lands at 336, the lock button at 329 and the
    // correctness box is 371 wide.
    const int wider = layout.width - 290;
    EXPECT_EQ(Control(layout, SettingsSaveButton).rect.x, 235 + wider);
    EXPECT_EQ(Control(layout, LockSetButton).rect.x, 228 + wider);
    EXPECT_EQ(Control(layout, ShowCorrectnessCheckBox).rect.width, 270 + wider);
    // The date and the two spins hold their texts, one after the other.
    const app::Rect date = Control(layout, LockDateField).rect;
    const app::Rect hour = Control(layout, LockHourSpin).rect;
    const app::Rect minute = Control(layout, LockMinuteSpin).rect;
    // The date field must fit ten characters ("dd/mm/yyyy") at 7 pixels, which is 70. The hour
    // spin must fit two digits at 7 pixels plus 16 more.
    EXPECT_GE(date.width, 10 * 7);
    EXPECT_GE(hour.width, 2 * 7 + 16);
    // The spins follow the date field without overlapping it, and the minute spin sits exactly one
    // pixel after the hour spin.
    EXPECT_GT(hour.x, date.x + date.width);
    EXPECT_EQ(minute.x, hour.x + hour.width + 1);
}

// Lock minutes count from 01/01/1970 00:00. 05/03/2012 is day 15404, so 15404 × 1440 + 14 × 60 +
// 30 = 22182630. 01/01/2040 is day 25567, so 25567 × 1440 + 23 × 60 + 59 = 36817919. An empty
// date, or an impossible one such as 31 February, gives no value.
TEST(SettingsValues, TheLockTimeIsTheDaysMinutesPlusHourAndMinute)
{
    struct Case {
        LockFields fields;
        // Held as 64 bits because the same time in seconds can pass the 32-bit range: 36817919 ×
        // 60 = 2209075140, above 2147483647.
        std::optional<std::int64_t> minutes;
    };
    const Case cases[] = {
            {{"05/03/2012", 14, 30}, 22182630}, {{"01/01/1970", 0, 0}, 0},
            {{"01/01/2040", 23, 59}, 36817919},  // past 2^31 seconds
            {{"", 1, 1}, std::nullopt},         {{"31/02/2012", 1, 1}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LockMinutes(c.fields), c.minutes) << c.fields.date;
        // Only valid times are turned back into fields. LockFieldsOf takes seconds, hence the ×
        // 60, and must give back the very same date text, hour and minute.
        if (c.minutes) {
            const LockFields back = LockFieldsOf(*c.minutes * 60);
            EXPECT_EQ(back.date, c.fields.date);
            EXPECT_EQ(back.hour, c.fields.hour);
            EXPECT_EQ(back.minute, c.fields.minute);
        }
    }
}

// The checks run in a fixed order: the current password (Edit form only), then a non-empty new
// one, then a matching confirmation. Only the first check that fails is returned, with its message
// and the field to focus. The stored password is "secret" in every case.
TEST(SettingsValues, OnlyTheFirstFailingPasswordCheckIsReported)
{
    struct Case {
        PasswordForm form;
        PasswordEntry entry;
        std::optional<ui::TextId> text;
        // Zero when nothing is refused.
        int field;
    };
    // The Create form ignores the current-password entry entirely. Spaces count as characters, so
    // "a b" and "a b " differ, while a password of a single space is accepted.
    const Case cases[] = {
            {PasswordForm::Edit,
             {"Secret", "", "x"},
             studying::Txt::WrongCurrentPassword,
             CurrentPasswordField},  // letter case counts
            {PasswordForm::Edit, {"secret", "", ""}, studying::Txt::NoNewPassword, NewPasswordField},
            {PasswordForm::Edit, {"secret", "new", "New"}, studying::Txt::PasswordsDiffer, ConfirmPasswordField},
            {PasswordForm::Edit, {"secret", "new", "new"}, std::nullopt, 0},
            {PasswordForm::Create, {"whatever", "", "x"}, studying::Txt::NoNewPassword, NewPasswordField},
            {PasswordForm::Create, {"", "a b", "a b "}, studying::Txt::PasswordsDiffer, ConfirmPasswordField},
            {PasswordForm::Create, {"", " ", " "}, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        const std::optional<PasswordRefusal> refusal = RefusePassword(c.form, "secret", c.entry);
        // Stops the case here when presence differs, so the lines below only read a refusal that
        // exists.
        ASSERT_EQ(refusal.has_value(), c.text.has_value()) << c.entry.fresh;
        if (refusal) {
            EXPECT_EQ(refusal->text, *c.text);
            EXPECT_EQ(refusal->field, c.field);
        }
    }
}

// With every flag off, writing blanks the password, description and lock-time cells even though
// they held text before. Option cells are touched only for the options passed in.
TEST(SettingsValues, WhatIsOffLeavesEmptyTextsAndTheOptionsTheirStates)
{
    TextTable table(3, 40);
    table.SetText(StudyOptions::row, StudyOptions::password, "old");
    table.SetText(StudyOptions::row, StudyOptions::description, "old text");
    table.SetText(StudyOptions::row, StudyOptions::lockedUntil, "123");
    table.SetText(StudyOptions::row, StudyOptions::ableToQuit, "1");
    // Only these two options are passed, so ableToQuit, set to "1" above, must come through
    // unchanged.
    const OptionState options[] = {{StudyOptions::showTips, 1}, {StudyOptions::onlyOnce, 0}};
    StudySettings off;
    // A default StudySettings has every flag off.
    off.password = "ignored";  // without hasPassword it counts for nothing
    WriteStudySettings(table, off, options);

    const auto cell = [&table](int field) { return std::string{table.Text(StudyOptions::row, field)}; };
    EXPECT_EQ(cell(StudyOptions::hasPassword), "0");
    EXPECT_EQ(cell(StudyOptions::password), "");
    EXPECT_EQ(cell(StudyOptions::hasDescription), "0");
    EXPECT_EQ(cell(StudyOptions::description), "");
    EXPECT_EQ(cell(StudyOptions::isLocked), "0");
    EXPECT_EQ(cell(StudyOptions::lockedUntil), "");
    EXPECT_EQ(cell(StudyOptions::showTips), "1");
    EXPECT_EQ(cell(StudyOptions::onlyOnce), "0");
    EXPECT_EQ(cell(StudyOptions::ableToQuit), "1");  // not offered: left as it was

    // Every flag is on with the lock at 36817919. The description text is empty, yet its flag is
    // still written as set, and reading the table back restores all three flags and the number.
    WriteStudySettings(table, {true, "p", true, "", true, 36817919}, {});
    EXPECT_EQ(cell(StudyOptions::hasPassword), "1");
    EXPECT_EQ(cell(StudyOptions::password), "p");
    EXPECT_EQ(cell(StudyOptions::hasDescription), "1");  // an empty description is one too
    EXPECT_EQ(cell(StudyOptions::isLocked), "1");
    EXPECT_EQ(cell(StudyOptions::lockedUntil), "36817919");
    const StudySettings back = ReadStudySettings(table);
    EXPECT_TRUE(back.hasPassword && back.hasDescription && back.locked);
    EXPECT_EQ(back.lockedUntil, 36817919);
}

// Each box the window offers for a study type edits an option that the study
// file of that type keeps: ticked alone and saved, it reads back ticked and the
// others not.
TEST(SettingsValues, EveryOfferedOptionIsKeptAloneByTheFileOfItsStudyType)
{
    // Walks every study type code from 0 up to StudyTypeCount.
    for (int code = 0; code < StudyTypeCount; ++code) {
        const auto type = static_cast<StudyType>(code);
        SCOPED_TRACE(StudyTypeName(type));
        // The boxes offered depend on the type's question kind, the same source the window uses.
        const std::vector<OptionBox> boxes = OfferedOptionBoxes(quiz::KindOf(type));
        for (const OptionBox& ticked : boxes) {
            SCOPED_TRACE(ticked.control);
            std::vector<OptionState> states;
            // Exactly one box is 1 and the rest are 0. A field the file format drops, or one that
            // shares storage with another, would read back wrong for some case.
            for (const OptionBox& box : boxes)
                states.push_back({box.field, box.control == ticked.control ? 1 : 0});
            TextTable table(2, 32);
            // The type name goes in the header cell, so the head is written for this study type.
            table.SetText(StudyHeader::row, StudyHeader::studyType, StudyTypeName(type));
            WriteStudySettings(table, {}, states);

            // A full round trip: the head is written to bytes, parsed, and stored into a fresh
            // table before the states are compared.
            ByteWriter file;
            ASSERT_TRUE(WriteStudyHead(file, table));
            TextTable back(2, 32);
            StoreStudyHead(ParseStudyHead(file.Bytes()), back);
            for (const OptionState& state : states)
                EXPECT_EQ(back.Number(StudyOptions::row, state.field), state.state) << "option " << state.field;
        }
    }
}

TEST(SettingsValues, SavedAnswersComeInOrderWithEachKnowOrderSectionShuffledWithinItself)
{
    // Sections: a section without a type (1 number) in front, ... "List - Know
    // order" holding numbers 14 to 16 ... an essay last (number 21).
    StudyReadResult read = ReadStudy(std::string(QUIZMORA_FIXTURES) + "/study_files/sample_all_types.qzm");
    ASSERT_TRUE(read.study);
    const TextTable& table = read.study->table;
    // Three sources: always 0, always the maximum, and half the maximum. Because they draw
    // differently, they should give at least two different orders of the shuffled section.
    const RandomSource sources[] = {[](int) { return 0; }, [](int maximum) { return maximum; },
                                    [](int maximum) { return maximum / 2; }};
    std::set<std::vector<int>> sectionOrders;
    for (const RandomSource& random : sources) {
        // Holds 22 entries for positions 1 to 21; index 0 is not checked.
        const quiz::QuestionOrder order = SavedAnswersOrder(table, random);
        ASSERT_EQ(order.size(), 22u);
        // Outside positions 14 to 16, every position holds its own number.
        for (int p = 1; p <= 21; ++p)
            if (p < 14 || p > 16) {
                EXPECT_EQ(order[static_cast<std::size_t>(p)], p);
            }
        // Positions 14 to 16, once sorted, must be exactly 14, 15 and 16, so the shuffle moves
        // questions only within their own section.
        std::vector<int> section(order.begin() + 14, order.begin() + 17);
        sectionOrders.insert(section);
        std::sort(section.begin(), section.end());
        EXPECT_EQ(section, (std::vector<int>{14, 15, 16}));
    }
    // At least two sources produced different section orders, so the order really comes from the
    // random source.
    EXPECT_GT(sectionOrders.size(), 1u);
}

}  // namespace
