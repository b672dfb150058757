// Caret, selection, insertion and pasting in fields and editors, driven
// through the program's own calls, and the width of a control's text.
#include "window_fixture.h"

#include "ui/control_text.h"
#include "ui/desktop.h"
#include "ui/fonts.h"
#include "ui/requesters.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

class ControlText : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ui::OpenWindow(10, 0, 0, 400, 300, "Fill in the blank - Demo", ui::WindowTitleBar);
        ui::MakeTextField(10, 118, 5, 20, 280, 20, "");
        ui::MakeEditor(10, 326, 5, 50, 280, 100);
        ui::SetActiveWindowForTest(10);
        Settle();
        Drain();
    }
};

// One text, a selection made by the program, and what inserting gives; every
// case runs on a field and on an editor.
struct InsertCase {
    const char* name;
    std::string text;
    int start;
    int length;
    std::string inserted;
    std::string expected;
    int caretAfter;
};

const std::vector<InsertCase> kInsertCases = {
        {"at the caret in the middle", "Hello world", 5, 0, ",", "Hello, world", 6},
        {"replacing a selected word", "Hello world", 6, 5, "there", "Hello there", 11},
        {"at the end", "The cat", 7, 0, "!", "The cat!", 8},
        {"at the start", "cat", 0, 0, "The ", "The cat", 4},
        {"a position past the end is the end", "abc", 99, 0, "d", "abcd", 4},
        {"a negative start is the start", "abc", -5, 1, "X", "Xbc", 1},
        {"length -1 selects to the end", "keep this", 4, -1, "!", "keep!", 5},
        // Positions count characters: the emoji is one, though Qt stores it as two units.
        {"after a character outside the basic plane", "\xC3\xA6\xF0\x9F\x98\x80x", 2, 0, "y",
         "\xC3\xA6\xF0\x9F\x98\x80yx", 3},
        {"selecting a character outside the basic plane",
         "a\xF0\x9F\x98\x80"
         "b",
         1, 1, "-", "a-b", 2},
};

TEST_F(ControlText, InsertingReplacesTheSelectionOrGoesInAtTheCaret)
{
    for (int control : {118, 326}) {
        for (const InsertCase& c : kInsertCases) {
            SCOPED_TRACE(std::string(c.name) + (control == 118 ? " (field)" : " (editor)"));
            ui::SetText(control, c.text);
            ui::SetSelection(control, c.start, c.length);
            ui::InsertText(control, c.inserted);
            EXPECT_EQ(ui::GetText(control), c.expected);
            EXPECT_EQ(ui::GetCaret(control), c.caretAfter);
            const ui::TextSelection after = ui::GetSelection(control);
            EXPECT_EQ(after.start, c.caretAfter);
            EXPECT_EQ(after.length, 0);
        }
    }
    // The program's own changes raise no event.
    EXPECT_TRUE(OfCode(Drain(), ui::ControlEvent).empty());
}

TEST_F(ControlText, SelectionReadsBackAsSetWithTheCaretAtItsEnd)
{
    ui::SetText(118, "Hello world");
    ui::SetSelection(118, 6, 5);
    EXPECT_EQ(ui::GetSelectedText(118), "world");
    EXPECT_EQ(ui::GetSelection(118).start, 6);
    EXPECT_EQ(ui::GetSelection(118).length, 5);
    EXPECT_EQ(ui::GetCaret(118), 11);
    EXPECT_EQ(static_cast<QLineEdit*>(Widget(118))->selectedText(), QStringLiteral("world"));

    ui::SetCaret(118, 3);
    EXPECT_EQ(ui::GetSelectedText(118), "");
    EXPECT_EQ(ui::GetSelection(118).start, 3);
    EXPECT_EQ(ui::GetSelection(118).length, 0);

    // The editor counts a line break as one character and gives it back as "\n".
    ui::SetText(326, "ab\ncd");
    ui::SetSelection(326, 1, 3);
    EXPECT_EQ(ui::GetSelectedText(326), "b\nc");
    EXPECT_EQ(ui::GetCaret(326), 4);
    EXPECT_EQ(static_cast<QPlainTextEdit*>(Widget(326))->textCursor().selectionEnd(), 4);
}

TEST_F(ControlText, AddBlankPastesTheTemplateAndSelectsItsWord)
{
    // The steps of "Add blank": paste the template over the selected word, read
    // the caret, select BLANK, then the user's typing replaces BLANK only.
    const std::string blank = "/[\\\"BLANK\"/]\\";
    ui::SetText(118, "The cat sat");
    ui::SetSelection(118, 4, 3);
    ui::SetClipboardText(blank);
    ui::SetFocus(118);
    ui::PasteText(118);
    EXPECT_EQ(ui::GetText(118), "The " + blank + " sat");
    const int p = ui::GetSelection(118).start;
    EXPECT_EQ(p, 4 + 13);
    ui::SetSelection(118, p - 9, 5);
    EXPECT_EQ(ui::GetSelectedText(118), "BLANK");
    ui::ClearClipboard();

    Settle();
    QTest::keyClicks(Widget(118), "dog");
    EXPECT_EQ(ui::GetText(118), "The /[\\\"dog\"/]\\ sat");
    // Only the user's typing reports changes.
    const auto changes = OfCode(Drain(), ui::ControlEvent);
    int changeEvents = 0;
    for (const auto& e : changes)
        changeEvents += e.detail == ui::ChangeDetail;
    EXPECT_EQ(changeEvents, 3);
}

TEST_F(ControlText, PasteActsAsTheUsersPasteWould)
{
    ui::SetClipboardText("xyz");
    ui::SetText(326, "line one\nline two");
    ui::SetCaret(326, 9);
    ui::PasteText(326);
    EXPECT_EQ(ui::GetText(326), "line one\nxyzline two");
    EXPECT_EQ(ui::GetCaret(326), 12);

    // A read-only field takes no paste, but the program may still insert.
    ui::MakeTextField(10, 306, 5, 160, 200, 20, "task", ui::FieldReadOnly);
    ui::SetCaret(306, 4);
    ui::PasteText(306);
    EXPECT_EQ(ui::GetText(306), "task");
    ui::InsertText(306, "!");
    EXPECT_EQ(ui::GetText(306), "task!");

    // A digits field refuses other text whole, as typing it would be refused.
    ui::MakeTextField(10, 297, 5, 190, 40, 20, "12", ui::FieldDigits);
    ui::SetCaret(297, 2);
    ui::PasteText(297);
    EXPECT_EQ(ui::GetText(297), "12");
    ui::SetClipboardText("3");
    ui::PasteText(297);
    EXPECT_EQ(ui::GetText(297), "123");

    // An empty clipboard with nothing selected changes nothing.
    ui::ClearClipboard();
    ui::PasteText(118);
    EXPECT_EQ(ui::GetText(118), "");
    EXPECT_TRUE(OfCode(Drain(), ui::ControlEvent).empty());
}

// A click on a button takes the focus from the field; the field keeps what
// the user selected in it, with the caret at whichever end it was, so that the
// button's handler and the user's typing afterwards find it.
TEST_F(ControlText, AFieldKeepsItsSelectionWhileAClickedButtonHasTheFocus)
{
    ui::MakeButton(10, 117, 5, 160, 80, 20, "Add blank");
    ui::SetText(118, "Oslo is in Norway");
    QWidget* field = Widget(118);
    struct Case {
        const char* name;
        bool caretFirst;
        int caretAfter;
    };
    for (const Case c : {Case{"selected forwards", false, 17}, Case{"selected backwards", true, 11}}) {
        SCOPED_TRACE(c.name);
        ui::SetFocus(118);
        Settle();
        ui::SetCaret(118, c.caretFirst ? 17 : 11);
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(field, c.caretFirst ? Qt::Key_Left : Qt::Key_Right, Qt::ShiftModifier);
        ASSERT_EQ(ui::GetSelectedText(118), "Norway");
        QTest::mouseClick(Widget(117), Qt::LeftButton);
        Settle();
        ASSERT_EQ(ui::FocusedControl(), 117);
        EXPECT_EQ(ui::GetSelection(118).start, 11);
        EXPECT_EQ(ui::GetSelection(118).length, 6);
        EXPECT_EQ(ui::GetCaret(118), c.caretAfter);
        ui::SetFocus(118);
        Settle();
        EXPECT_EQ(ui::GetSelectedText(118), "Norway");
    }
    // With nothing selected the caret stays where it was.
    ui::SetCaret(118, 5);
    QTest::mouseClick(Widget(117), Qt::LeftButton);
    Settle();
    EXPECT_EQ(ui::GetSelection(118).length, 0);
    EXPECT_EQ(ui::GetCaret(118), 5);
    Drain();
}

class FieldLength : public ControlText {
protected:
    void SetUp() override
    {
        ControlText::SetUp();
        ui::SetRequesters(&scripted_);
    }
    void TearDown() override
    {
        ui::SetRequesters(nullptr);
        ControlText::TearDown();
    }
    // The message a refused text gives, once Qt has run what waits.
    void ExpectOneRefusal(const char* how)
    {
        Settle();
        const std::vector<ui::Request> boxes = scripted_.Messages();
        ASSERT_EQ(boxes.size(), seen_ + 1) << how;
        EXPECT_EQ(boxes.back().title, "OBS!") << how;
        EXPECT_EQ(boxes.back().text,
                  "The text is too long: a field holds at most 65500 characters. Nothing was inserted.")
                << how;
        seen_ = boxes.size();
    }
    ui::ScriptedRequesters scripted_;
    size_t seen_ = 0;
};

// A field takes as long a text as a study file keeps: a paste or a key that
// would make it longer is refused whole, with a message, never cut.
TEST_F(FieldLength, AFieldTakesTextsUpToItsLengthAndRefusesLongerOnesWholeWithAMessage)
{
    const std::string longest(static_cast<size_t>(ui::LongestFieldText), 'q');
    ui::SetText(118, "ab");
    ui::SetCaret(118, 2);
    ui::SetClipboardText(longest.substr(1));  // one character too many
    scripted_.AnswerMessage(ui::MessageOk).AnswerMessage(ui::MessageOk).AnswerMessage(ui::MessageOk);
    ui::PasteText(118);
    EXPECT_EQ(ui::GetText(118), "ab");
    ExpectOneRefusal("the program's paste");

    ui::SetFocus(118);
    Settle();
    QTest::keyClick(Widget(118), Qt::Key_V, Qt::ControlModifier);  // the user's own paste
    EXPECT_EQ(ui::GetText(118), "ab");
    ExpectOneRefusal("Ctrl+V");

    ui::SetClipboardText(longest.substr(2));
    QTest::keyClick(Widget(118), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ui::GetText(118).size(), longest.size());  // exactly as long as a field takes
    QTest::keyClick(Widget(118), Qt::Key_Z);
    EXPECT_EQ(ui::GetText(118).size(), longest.size());
    ExpectOneRefusal("a key at the limit");
    Drain();
}

// The length is counted in characters: a character outside the basic plane
// (two UTF-16 units) counts once, alone or among others.
TEST_F(FieldLength, TheLengthCountsCharactersOutsideTheBasicPlaneOnce)
{
    const std::string emoji = "\xF0\x9F\x98\x80";  // U+1F600
    const auto repeated = [](const std::string& piece, int times) {
        std::string text;
        text.reserve(piece.size() * static_cast<size_t>(times));
        for (int i = 0; i < times; ++i)
            text += piece;
        return text;
    };
    struct Case {
        const char* name;
        std::string text;
        bool fits;
    };
    const int most = ui::LongestFieldText;
    const std::vector<Case> cases = {
            {"as many emoji as a field takes", repeated(emoji, most), true},
            {"one emoji more", repeated(emoji, most + 1), false},
            {"emoji and letters to the limit", repeated(emoji + "a", most / 2), true},
            {"emoji and letters one over", repeated(emoji + "a", most / 2) + "b", false},
    };
    scripted_.AnswerMessage(ui::MessageOk).AnswerMessage(ui::MessageOk);
    for (const Case& c : cases) {
        ui::SetText(118, "");
        ui::SetClipboardText(c.text);
        ui::PasteText(118);
        if (c.fits) {
            EXPECT_EQ(ui::GetText(118), c.text) << c.name;
            Settle();
            EXPECT_EQ(scripted_.Messages().size(), seen_) << c.name;
        } else {
            EXPECT_EQ(ui::GetText(118), "") << c.name;
            ExpectOneRefusal(c.name);
        }
    }
    // A text of emoji the program put in, as long as a field takes, can be
    // edited but not grown by one more.
    ui::SetText(118, repeated(emoji, most));
    ui::SetCaret(118, most);
    ui::SetClipboardText(emoji);
    ui::PasteText(118);
    EXPECT_EQ(ui::GetText(118).size(), emoji.size() * static_cast<size_t>(most));
    scripted_.AnswerMessage(ui::MessageOk);
    ExpectOneRefusal("one more after the program's text");
    Drain();
}

// A text the program puts in, longer than the user may type, stays whole and
// can be edited without growing; a digits field refuses letters without the
// message about length.
TEST_F(FieldLength, AProgramsLongerTextStaysWholeAndLettersInADigitsFieldGiveNoLengthMessage)
{
    const std::string loaded(70000, 'w');
    ui::SetText(118, loaded);
    EXPECT_EQ(ui::GetText(118).size(), loaded.size());
    ui::SetFocus(118);
    Settle();
    ui::SetCaret(118, 70000);
    QTest::keyClick(Widget(118), Qt::Key_Backspace);
    QTest::keyClick(Widget(118), Qt::Key_X);
    const std::string edited = ui::GetText(118);
    EXPECT_EQ(edited.size(), loaded.size());
    EXPECT_EQ(edited.substr(edited.size() - 3), "wwx");

    ui::MakeTextField(10, 167, 5, 190, 40, 20, "12", ui::FieldDigits);
    ui::SetFocus(167);
    Settle();
    QTest::keyClick(Widget(167), Qt::Key_A);
    ui::SetClipboardText("7b");
    ui::PasteText(167);
    Settle();
    EXPECT_EQ(ui::GetText(167), "12");
    EXPECT_TRUE(scripted_.Messages().empty());
    Drain();
}

TEST_F(ControlText, OtherControlsAndMissingNumbersHaveNoCaret)
{
    ui::MakeButton(10, 20, 5, 200, 50, 20, "Finish");
    for (int control : {20, 999}) {
        EXPECT_EQ(ui::GetCaret(control), -1);
        EXPECT_EQ(ui::GetSelection(control).start, -1);
        ui::InsertText(control, "x");
        ui::SetSelection(control, 0, 1);
        EXPECT_EQ(ui::GetSelectedText(control), "");
    }
    EXPECT_EQ(ui::GetText(20), "Finish");
}

TEST_F(ControlText, TextWidthIsTheWidestLineInTheControlsFont)
{
    ui::MakeLabel(10, 296, 0, 9, 10, 15, "Goto:");
    ui::MakeLabel(10, 298, 0, 30, 10, 30, "/3\nlonger line");
    ui::MakeLabel(10, 297, 0, 60, 10, 15, "longer line");
    EXPECT_GT(ui::ControlTextWidth(296), 0);
    EXPECT_EQ(ui::ControlTextWidth(298), ui::ControlTextWidth(297));
    EXPECT_GT(ui::ControlTextWidth(297), ui::ControlTextWidth(296));

    ASSERT_TRUE(ui::LoadFont(4, "Comic Sans MS", 15));
    ui::SetControlFont(296, 4);
    EXPECT_EQ(ui::ControlTextWidth(296), ui::TextWidth(4, "Goto:"));
    EXPECT_EQ(ui::ControlTextWidth(999), 0);
    ui::FreeFont(4);
}

}  // namespace
