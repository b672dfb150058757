// The layouts of the per-study settings window and of the windows it opens,
// as data: the settings window of a study type (which option boxes it offers
// comes from quiz's table of kinds), the two forms of the password window, the
// description windows and the calendar of the lock.
#pragma once

#include "app/window_layout.h"
#include "quiz/question_kind.h"
#include "studying/settings_numbers.h"
#include "studying/settings_values.h"
#include "ui/text_measure.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace studying {

// One option check box of the settings window.
struct OptionBox {
    int control;
    ui::TextId text;     // its language text
    int field;           // the StudyOptions field it edits
    bool whileStudying;  // listed under "While studying/taking test:"
};

// Every option box, in the order of the window.
std::span<const OptionBox> AllOptionBoxes();

// The boxes a study of `kind` offers, in the order of the window.
std::vector<OptionBox> OfferedOptionBoxes(quiz::QuestionKind kind);

// The boxes that only mean something while the latest answers are saved, in
// the order they are unticked.
inline constexpr int AnswerDependentBoxes[] = {ShowScoreCheckBox, CantGoBackCheckBox, ShowUnansweredCheckBox};

// The settings window of the study `studyName` of type `type`: its controls,
// keys and inner size. It shows no values yet (no password, no description,
// not locked, nothing ticked). It is 290 wide, or wider where `measure` (the
// controls' font) finds an option's text longer than its box: the controls on
// the right move along and the frames and boxes grow. The date and time fields
// grow likewise to hold a date and two digits.
app::WindowLayout SettingsWindowLayout(const std::string& studyName, StudyType type, const ui::TextMeasure& measure);

// The password window over the settings window.
app::WindowLayout PasswordWindowLayout(PasswordForm form);

// The window that edits the description, holding `text` to start with.
app::WindowLayout DescriptionEditLayout(const std::string& text);

// The window that shows the description read-only.
app::WindowLayout DescriptionReadLayout(const std::string& studyName, const std::string& text);

// The borderless calendar at screen position (x, y), showing the day of `date`
// (seconds since 1970-01-01).
app::WindowLayout CalendarLayout(int x, int y, std::int64_t date);

}  // namespace studying
