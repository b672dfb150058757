// A test window with one control of each kind, made, driven and read back
// through the program's own calls.
#include "window_fixture.h"

#include "ui/fonts.h"
#include "ui/images.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

namespace {

// Each test gets a fresh 600 by 400 window, number 23, in which it makes its controls; the control
// numbers it then uses (1, 2, 3 and so on) are addressed without the window, because the program's
// calls look controls up by number alone.
class WindowControls : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // ASSERT_TRUE inside SetUp stops the test before its body runs, so no test body runs
        // against a window that failed to open.
        ASSERT_TRUE(ui::OpenWindow(23, 10, 10, 600, 400, "Export - Demo", ui::WindowTitleBar));
    }
};

TEST_F(WindowControls, EveryKindIsMadeNamedAndReadBack)
{
    // Pairs the number a Make call gave back with the kind that call must have made, so the loop
    // can check each control against its own maker.
    struct Made {
        int number;
        ui::ControlKind kind;
    };
    // The Make calls give back the control's number; MissingNumbersDoNothing shows -1 comes back
    // when the window does not exist.
    const std::vector<Made> made = {
            {ui::MakeLabel(23, 1, 5, 5, 100, 15, "Include:"), ui::ControlKind::Label},
            {ui::MakeSeparator(23, 2, 1, 30, 285, 1), ui::ControlKind::Separator},
            {ui::MakeFrame(23, 3, 5, 110, 275, 195, "Fonts"), ui::ControlKind::Frame},
            {ui::MakeTextField(23, 4, 180, 22, 100, 20, "Title"), ui::ControlKind::TextField},
            {ui::MakeEditor(23, 5, 5, 40, 100, 60), ui::ControlKind::Editor},
            {ui::MakeButton(23, 6, 230, 5, 50, 20, "Export", ui::ButtonDefault), ui::ControlKind::Button},
            {ui::MakePictureButton(23, 7, 5, 277, 20, 20, -1), ui::ControlKind::PictureButton},
            {ui::MakePicture(23, 8, 5, 300, 48, 48, -1), ui::ControlKind::Picture},
            {ui::MakeCheckBox(23, 9, 10, 25, 100, 15, "Name"), ui::ControlKind::CheckBox},
            {ui::MakeOption(23, 10, 10, 60, 100, 15, "Letters"), ui::ControlKind::Option},
            {ui::MakeCombo(23, 11, 120, 33, 60, 20), ui::ControlKind::Combo},
            {ui::MakeList(23, 12, 300, 5, 290, 150, "Name", 50), ui::ControlKind::List},
            {ui::MakeContainer(23, 13, 300, 160, 100, 50), ui::ControlKind::Container},
            {ui::MakeScrollArea(23, 14, 410, 160, 100, 50, 100, 1, 45), ui::ControlKind::ScrollArea},
            {ui::MakeProgressBar(23, 15, 300, 220, 200, 15, 0, 10), ui::ControlKind::ProgressBar},
            {ui::MakePanel(23, 16, 300, 240, 200, 100), ui::ControlKind::Panel},
            {ui::MakeSpin(23, 17, 43, 20, 70, 20, 1, 65535), ui::ControlKind::Spin},
            {ui::MakeCalendar(23, 18, 100, 200, 190, 152, 0), ui::ControlKind::Calendar},
    };
    // SCOPED_TRACE puts the number into every failure below, so a mismatch names its control.
    for (const Made& m : made) {
        SCOPED_TRACE(m.number);
        ASSERT_GE(m.number, 0);
        EXPECT_TRUE(ui::ControlExists(m.number));
        EXPECT_EQ(ui::GetControlKind(m.number), m.kind);
        EXPECT_EQ(ui::ControlWindow(m.number), 23);
        // Looks the control up by the object name WidgetName gives it and expects the very widget
        // Widget() returns, so the name and the number lead to one widget.
        QWidget* found = WindowWidget(23)->findChild<QWidget*>(QString::fromStdString(ui::WidgetName(23, m.number)));
        EXPECT_EQ(found, Widget(m.number));
    }
    // The name has the form "w<window>-c<number>"; CalendarDayNames builds the same form to find a
    // calendar.
    EXPECT_EQ(ui::WidgetName(23, 4), "w23-c4");

    EXPECT_EQ(ui::GetText(1), "Include:");
    EXPECT_EQ(ui::GetText(3), "Fonts");
    EXPECT_EQ(ui::GetText(4), "Title");
    EXPECT_EQ(ui::GetText(6), "Export");
    EXPECT_EQ(ui::GetText(9), "Name");
    EXPECT_EQ(ui::ControlX(4), 180);
    EXPECT_EQ(ui::ControlY(4), 22);
    EXPECT_EQ(ui::ControlWidth(4), 100);
    EXPECT_EQ(ui::ControlHeight(4), 20);
    // A spin made with the range 1 to 65535 starts at its lowest value, as both a number and its
    // text.
    EXPECT_EQ(ui::GetState(17), 1);
    EXPECT_EQ(ui::GetText(17), "1");
    // A combo with no entries has nothing chosen: its state is -1 and its text is empty.
    EXPECT_EQ(ui::GetState(11), -1);
    EXPECT_EQ(ui::GetText(11), "");
    EXPECT_EQ(ui::GetCalendarDate(18), 0);
}

TEST_F(WindowControls, TextsArePlainNeverMarkUpOrMnemonics)
{
    ui::MakeLabel(23, 1, 5, 5, 200, 15, "<b>bold</b> & more");
    ui::MakeButton(23, 2, 5, 30, 80, 20, "Save & close");
    ui::MakeCheckBox(23, 3, 5, 60, 120, 20, "A&B");
    ui::SetToolTip(2, "<i>Shortcut</i>: Ctrl + S");
    // The label is set to plain text, so the <b> tags and the "&" show as typed.
    EXPECT_EQ(static_cast<QLabel*>(Widget(1))->textFormat(), Qt::PlainText);
    EXPECT_EQ(ui::GetText(1), "<b>bold</b> & more");
    EXPECT_EQ(ui::GetText(2), "Save & close");
    // The program's text keeps a single "&", but the button is handed "&&", so no letter of it
    // becomes a keyboard shortcut.
    EXPECT_EQ(static_cast<QPushButton*>(Widget(2))->text(), "Save && close");  // shown with a literal "&"
    EXPECT_EQ(ui::GetText(3), "A&B");
    EXPECT_EQ(ui::GetToolTip(2), "<i>Shortcut</i>: Ctrl + S");
    // The tooltip reaches the widget with its angle brackets escaped, so it shows the tags as
    // text.
    EXPECT_TRUE(Widget(2)->toolTip().contains("&lt;i&gt;"));
    ui::MakeEditor(23, 4, 5, 90, 200, 60);
    ui::SetText(4, "<p>not a paragraph</p>\nsecond line");
    EXPECT_EQ(ui::GetText(4), "<p>not a paragraph</p>\nsecond line");
}

TEST_F(WindowControls, TextFieldVariants)
{
    ui::MakeTextField(23, 1, 5, 5, 100, 20, "", ui::FieldDigits);
    ui::MakeTextField(23, 2, 5, 30, 100, 20, "secret", ui::FieldPassword);
    ui::MakeTextField(23, 3, 5, 55, 100, 20, "task", ui::FieldReadOnly | ui::FieldCenter);
    // Activates the window and focuses the field, and Settle lets the toolkit handle that before
    // the keys are typed.
    ui::SetActiveWindowForTest(23);
    ui::SetFocus(1);
    Settle();
    QTest::keyClicks(Widget(1), "1a2-3");
    EXPECT_EQ(ui::GetText(1), "123");
    auto* password = static_cast<QLineEdit*>(Widget(2));
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    EXPECT_EQ(ui::GetText(2), "secret");
    auto* readOnly = static_cast<QLineEdit*>(Widget(3));
    EXPECT_TRUE(readOnly->isReadOnly());
    EXPECT_EQ(readOnly->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
}

TEST_F(WindowControls, CheckBoxOptionsAndToggle)
{
    ui::MakeCheckBox(23, 1, 5, 5, 100, 15, "Name");
    ui::MakeOption(23, 2, 5, 25, 100, 15, "Letters");
    ui::MakeOption(23, 3, 5, 45, 100, 15, "Numbers");
    ui::MakeLabel(23, 4, 5, 65, 100, 15, "between");
    // Option 5 is made after label 4, and the checks below expect it to stay outside the group of
    // options 2 and 3.
    ui::MakeOption(23, 5, 5, 85, 100, 15, "Other group");
    ui::MakeButton(23, 6, 5, 105, 50, 20, "Hint", ui::ButtonToggle);

    ui::SetState(1, 1);
    EXPECT_EQ(ui::GetState(1), 1);
    ui::SetState(2, 1);
    ui::SetState(5, 1);  // another group: 2 stays set
    EXPECT_EQ(ui::GetState(2), 1);
    ui::SetState(3, 1);  // same group: 2 is cleared
    EXPECT_EQ(ui::GetState(2), 0);
    EXPECT_EQ(ui::GetState(3), 1);
    EXPECT_EQ(ui::GetState(5), 1);
    ui::SetState(3, 0);  // neither is a valid answer
    EXPECT_EQ(ui::GetState(2), 0);
    EXPECT_EQ(ui::GetState(3), 0);
    // After clearing, a user click still sets exactly one.
    QTest::mouseClick(Widget(2), Qt::LeftButton);
    QTest::mouseClick(Widget(3), Qt::LeftButton);
    EXPECT_EQ(ui::GetState(2), 0);
    EXPECT_EQ(ui::GetState(3), 1);

    // A toggle button reports 0 until clicked and 1 after; SetState can turn it off again.
    EXPECT_EQ(ui::GetState(6), 0);
    QTest::mouseClick(Widget(6), Qt::LeftButton);
    EXPECT_EQ(ui::GetState(6), 1);
    ui::SetState(6, 0);
    EXPECT_EQ(ui::GetState(6), 0);
}

TEST_F(WindowControls, ComboStartsWithNothingChosen)
{
    ui::MakeCombo(23, 1, 5, 5, 100, 20);
    // Index -1 appends, so the entries go in at 0 to 3 and state 2 picks "cm".
    for (const char* unit : {"pixels", "mm", "cm", "inches"})
        ui::AddItem(1, -1, unit);
    EXPECT_EQ(ui::CountItems(1), 4);
    EXPECT_EQ(ui::GetState(1), -1);
    EXPECT_EQ(ui::GetText(1), "");
    ui::SetState(1, 2);
    EXPECT_EQ(ui::GetText(1), "cm");
    // Adding "first" moves "cm" from 2 to 3; the choice follows the entry, not the index.
    ui::AddItem(1, 0, "first");  // an entry added in front keeps the chosen entry
    EXPECT_EQ(ui::GetText(1), "cm");
    EXPECT_EQ(ui::GetItemText(1, 0), "first");
    EXPECT_EQ(ui::GetItemText(1, 9), "");
    ui::RemoveItem(1, 1);  // an entry in front goes: the chosen one stays chosen
    EXPECT_EQ(ui::GetText(1), "cm");
    // The list is now first, mm, cm, inches with "cm" at 2; removing index 2 leaves nothing chosen
    // rather than "mm" or "inches".
    ui::RemoveItem(1, ui::GetState(1));  // the chosen entry goes: none is chosen, not its neighbour
    EXPECT_EQ(ui::GetState(1), -1);
    ui::AddItem(1, -1, "feet");
    EXPECT_EQ(ui::GetState(1), -1);
    ui::ClearItems(1);
    ui::AddItem(1, -1, "again");
    EXPECT_EQ(ui::GetState(1), -1);
    // Only one entry, "again", exists, so index 5 leaves the state at -1 rather than clamping to
    // the last entry.
    ui::SetState(1, 5);  // out of range: nothing chosen
    EXPECT_EQ(ui::GetState(1), -1);

    // The user's choice arrives as a change.
    Drain();
    auto* combo = static_cast<QComboBox*>(Widget(1));
    // Emitting activated acts as the user's pick; Drain must yield exactly one ControlEvent, with
    // ChangeDetail.
    emit combo->activated(0);  // what choosing from the drop-down does
    const auto events = OfCode(Drain(), ui::ControlEvent);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].detail, ui::ChangeDetail);
}

// Entries named by bytes that are not UTF-8 (a study's file name) give them
// back exactly, though they show as another entry does.
TEST_F(WindowControls, ComboEntriesGiveBackTheExactBytesTheyWereGiven)
{
    const std::string spelled = "\xEF\xBF\xBD\xEF\xBF\xBD";  // U+FFFD twice
    const std::string invalid = "\xFF\xFE";
    ui::MakeCombo(23, 1, 5, 5, 100, 20);
    ui::AddItem(1, -1, spelled);
    ui::AddItem(1, -1, invalid);
    auto* combo = static_cast<QComboBox*>(Widget(1));
    EXPECT_EQ(combo->itemText(0), combo->itemText(1));
    EXPECT_EQ(ui::GetItemText(1, 0), spelled);
    EXPECT_EQ(ui::GetItemText(1, 1), invalid);
    // Both entries show the same text, so SetText can only tell them apart by their bytes: the
    // invalid bytes choose entry 1, the spelled ones entry 0.
    ui::SetText(1, invalid);
    EXPECT_EQ(ui::GetState(1), 1);
    EXPECT_EQ(ui::GetText(1), invalid);
    ui::SetText(1, spelled);
    EXPECT_EQ(ui::GetState(1), 0);
    EXPECT_EQ(ui::GetText(1), spelled);
    // Renaming entries keeps the exact bytes too, with the same entry holding the invalid bytes
    // now at 0.
    ui::SetItemText(1, 0, invalid);
    ui::SetItemText(1, 1, "plain");
    EXPECT_EQ(ui::GetItemText(1, 0), invalid);
    EXPECT_EQ(ui::GetItemText(1, 1), "plain");
}

TEST_F(WindowControls, ProgressSpinAndCalendarValues)
{
    ui::MakeProgressBar(23, 1, 5, 5, 200, 15, 0, 10);
    ui::SetState(1, 4);
    EXPECT_EQ(ui::GetState(1), 4);
    // Lowers the bar's maximum to 3 after it held 4, then sets 3, which is within the new range.
    ui::SetAttribute(1, ui::Attribute::Maximum, 3);
    ui::SetState(1, 3);
    EXPECT_EQ(ui::GetAttribute(1, ui::Attribute::Maximum), 3);
    EXPECT_EQ(ui::GetState(1), 3);

    ui::MakeSpin(23, 2, 5, 30, 70, 20, 1, 65535);
    ui::SetText(2, "250");
    EXPECT_EQ(ui::GetState(2), 250);
    EXPECT_EQ(ui::GetText(2), "250");
    ui::SetState(2, 70000);  // clamped to the range
    EXPECT_EQ(ui::GetState(2), 65535);

    // Calendar dates are seconds since 1970: 15000 days plus 3600 seconds, one hour into that day,
    // reads back as exactly 15000 times 86400.
    const long long day = 86400;
    ui::MakeCalendar(23, 3, 5, 60, 190, 152, 15000 * day + 3600);  // a time within the day is dropped
    EXPECT_EQ(ui::GetCalendarDate(3), 15000 * day);
    ui::SetCalendarDate(3, -5 * day);  // before 1970: the first day
    EXPECT_EQ(ui::GetCalendarDate(3), 0);
}

// The day names over the columns of a calendar, as its view shows them.
std::vector<QString> CalendarDayNames(int control, int* columnWidth)
{
    // Scans every widget for the object name "w23-<c><control>" form; the window is fixed at 23,
    // and the last match wins.
    QWidget* widget = nullptr;
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == QStringLiteral("w23-c%1").arg(control)) widget = w;
    auto* view = widget ? widget->findChild<QTableView*>() : nullptr;
    std::vector<QString> names;
    if (!view) return names;
    // Shows the window and runs pending events so the view is laid out before its column widths
    // are read.
    widget->window()->show();
    QApplication::processEvents();
    *columnWidth = view->columnWidth(0);
    // Row 0 of the view's model holds the seven day names; columnWidth ends as the narrowest of
    // the seven columns.
    for (int c = 0; c < 7; ++c) {
        names.push_back(view->model()->data(view->model()->index(0, c), Qt::DisplayRole).toString());
        *columnWidth = std::min(*columnWidth, view->columnWidth(c));
    }
    return names;
}

// Two calendars, 190 and 390 pixels wide: every day name must fit its narrowest column when
// measured in the application font.
TEST_F(WindowControls, CalendarDayNamesFitTheirColumns)
{
    ui::MakeCalendar(23, 3, 5, 5, 190, 152, 0);
    ui::MakeCalendar(23, 4, 200, 5, 390, 152, 0);
    for (int control : {3, 4}) {
        int columnWidth = 0;
        const std::vector<QString> names = CalendarDayNames(control, &columnWidth);
        ASSERT_EQ(names.size(), 7u) << control;
        const QFontMetrics metrics(QApplication::font());
        for (const QString& name : names) {
            EXPECT_FALSE(name.isEmpty());
            EXPECT_LE(metrics.horizontalAdvance(name), columnWidth) << control << " " << name.toStdString();
        }
        // Only the 390-wide calendar must keep names longer than one character; the narrow one may
        // shorten them.
        if (control == 4) {
            EXPECT_GT(names[0].size(), 1) << "a wide calendar keeps the short names";
        }
    }
}

TEST_F(WindowControls, EnableHideMoveAndColours)
{
    ui::MakeLabel(23, 1, 69, 132, 149, 15, "Times New Roman, 26, Bold");
    ui::DisableControl(1);
    EXPECT_FALSE(ui::ControlEnabled(1));
    ui::EnableControl(1);
    EXPECT_TRUE(ui::ControlEnabled(1));
    ui::HideControl(1);
    EXPECT_FALSE(ui::ControlVisible(1));
    ui::ShowControl(1);
    EXPECT_TRUE(ui::ControlVisible(1));
    // The arguments are x, y, width and height; Keep leaves x at 69 and height at 15 while y
    // becomes 150 and width 200.
    ui::ResizeControl(1, ui::Keep, 150, 200, ui::Keep);
    EXPECT_EQ(ui::ControlX(1), 69);
    EXPECT_EQ(ui::ControlY(1), 150);
    EXPECT_EQ(ui::ControlWidth(1), 200);
    EXPECT_EQ(ui::ControlHeight(1), 15);

    const int hint = 120 + 120 * 256 + 120 * 65536;
    ui::SetFrontColor(1, hint);
    EXPECT_EQ(ui::GetFrontColor(1), hint);
    ui::SetBackColor(1, 0xFFFFFF);
    EXPECT_EQ(ui::GetBackColor(1), 0xFFFFFF);
    const QColor shown = Widget(1)->palette().color(QPalette::WindowText);
    EXPECT_EQ(shown, QColor(120, 120, 120));
    ui::SetFrontColor(1, 255);  // red
    EXPECT_EQ(Widget(1)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

TEST_F(WindowControls, FontsAndPicturesComeFromTheirNumbers)
{
    ASSERT_TRUE(ui::LoadFont(2, "Comic Sans MS", 8, 0));
    ui::MakeLabel(23, 1, 5, 54, 48, 15, "Study", ui::LabelCenter);
    // A control with no font set reports -1, the default.
    EXPECT_EQ(ui::GetControlFont(1), -1);
    ui::SetControlFont(1, 2);
    EXPECT_EQ(ui::GetControlFont(1), 2);
    EXPECT_EQ(Widget(1)->font().pointSize(), 8);
    ui::SetControlFont(1, 77);  // no such font: the default again
    EXPECT_EQ(ui::GetControlFont(1), -1);

    ASSERT_TRUE(ui::CreateImage(26, 20, 20, 24, 0x0000FF));
    ui::MakePicture(23, 2, 5, 5, 20, 20, 26);
    ui::MakePictureButton(23, 3, 30, 5, 20, 20, 26);
    ui::FreeImage(26);  // the controls keep their own copy
    // The pixmap is read after FreeImage, so it must come from the copy the control kept.
    const QPixmap pixmap = static_cast<QLabel*>(Widget(2))->pixmap();
    ASSERT_FALSE(pixmap.isNull());
    EXPECT_EQ(pixmap.toImage().pixelColor(3, 3), QColor(255, 0, 0));
    EXPECT_FALSE(static_cast<QPushButton*>(Widget(3))->icon().isNull());
    // Image number -1 clears the picture.
    ui::SetControlImage(2, -1);
    EXPECT_TRUE(static_cast<QLabel*>(Widget(2))->pixmap().isNull());
}

TEST_F(WindowControls, LabelOfLLineHeightsShowsItsLLines)
{
    // Windows size a label of L lines as L line heights; the toolkit must fit
    // the lines into that, in the sizes the program's windows use.
    const std::string fiveLines = "Paris\nBerlin\nStockholm\nOslo\ngjpqy";
    // For each size, font 2 is loaded again and label 1 made five line heights tall; its preferred
    // height must not exceed that.
    for (const int points : {8, 9, 10, 11, 12, 14, 20}) {
        ASSERT_TRUE(ui::LoadFont(2, "Comic Sans MS", points, 0));
        ui::MakeLabel(23, 1, 5, 5, 300, 5 * ui::LineHeight(2), fiveLines);
        ui::SetControlFont(1, 2);
        EXPECT_LE(Widget(1)->sizeHint().height(), 5 * ui::LineHeight(2)) << points << " points";
    }
}

TEST_F(WindowControls, PictureReportsLeftRightAndDoubleClicks)
{
    ui::MakePicture(23, 1, 5, 5, 48, 48, -1);
    Settle();
    Drain();
    // A plain click, a right click, then a click and double click; the expected details list four
    // events, one per gesture, with no extra click from the double click.
    QTest::mouseClick(Widget(1), Qt::LeftButton);
    QTest::mouseClick(Widget(1), Qt::RightButton);
    QTest::mouseClick(Widget(1), Qt::LeftButton);  // a double click starts as a click
    QTest::mouseDClick(Widget(1), Qt::LeftButton);
    std::vector<int> details;
    for (const auto& e : OfCode(Drain(), ui::ControlEvent)) {
        EXPECT_EQ(e.number, 1);
        details.push_back(e.detail);
    }
    // The release that ends a double click is no further click.
    EXPECT_EQ(details,
              (std::vector<int>{ui::ClickDetail, ui::RightClickDetail, ui::ClickDetail, ui::DoubleClickDetail}));
}

TEST_F(WindowControls, ContainersHoldTheirControlsAndFreeThem)
{
    ui::MakeScrollArea(23, 312, 5, 98, 490, 197, 490, 1, 45);
    // Between OpenContainer and CloseContainer, new controls go inside 312; label 400, made after,
    // stays in the window.
    ui::OpenContainer(312);
    ui::MakeLabel(23, 399, 0, 0, 100, 15, "inside");
    ui::CloseContainer();
    ui::MakeLabel(23, 400, 5, 5, 100, 15, "outside");
    EXPECT_TRUE(ui::ControlExists(399));
    EXPECT_EQ(ui::GetAttribute(312, ui::Attribute::ScrollStep), 45);
    ui::SetAttribute(312, ui::Attribute::InnerHeight, 600);
    EXPECT_EQ(ui::GetAttribute(312, ui::Attribute::InnerHeight), 600);
    EXPECT_EQ(ui::GetAttribute(312, ui::Attribute::InnerWidth), 490);
    // A scroll position of 100 is within reach because the inner height was raised to 600 first.
    ui::SetAttribute(312, ui::Attribute::ScrollY, 100);
    EXPECT_EQ(ui::GetAttribute(312, ui::Attribute::ScrollY), 100);
    EXPECT_TRUE(Widget(312)->isAncestorOf(Widget(399)));
    EXPECT_FALSE(Widget(312)->isAncestorOf(Widget(400)));

    // Freeing the scroll area frees label 399 inside it, while label 400 outside is kept.
    ui::FreeControl(312);
    EXPECT_FALSE(ui::ControlExists(312));
    EXPECT_FALSE(ui::ControlExists(399));
    EXPECT_TRUE(ui::ControlExists(400));
}

TEST_F(WindowControls, PanelTabsHoldTheirControls)
{
    ui::MakePanel(23, 243, -1, 5, 290, 350);
    // Each AddItem makes a tab, and the OpenContainer that follows puts the next controls into the
    // tab just added: button 245 into tab 0, check box 246 into tab 1.
    ui::AddItem(243, -1, "Quizmora file");
    ui::OpenContainer(243);
    ui::MakeButton(23, 245, 230, 5, 50, 20, "Export");
    ui::CloseContainer();
    ui::AddItem(243, -1, "Document");
    ui::OpenContainer(243);
    ui::MakeCheckBox(23, 246, 10, 25, 100, 15, "Name");
    ui::CloseContainer();
    EXPECT_EQ(ui::CountItems(243), 2);
    // The first tab added is the current one, and the panel's text is that tab's title.
    EXPECT_EQ(ui::GetState(243), 0);
    EXPECT_EQ(ui::GetText(243), "Quizmora file");
    ui::SetState(243, 1);
    EXPECT_EQ(ui::GetText(243), "Document");
    auto* panel = static_cast<QTabWidget*>(Widget(243));
    EXPECT_TRUE(panel->widget(0)->isAncestorOf(Widget(245)));
    EXPECT_TRUE(panel->widget(1)->isAncestorOf(Widget(246)));

    // The user's tab change is reported.
    Drain();
    panel->setCurrentIndex(0);
    const auto events = OfCode(Drain(), ui::ControlEvent);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].number, 243);
}

// Control numbers are shared by all windows: 399 belongs to window 27, so window 23 gets no widget
// of that name.
TEST_F(WindowControls, NumbersAreOneSpaceAcrossWindows)
{
    ui::OpenWindow(27, 0, 0, 300, 200, "Study", ui::WindowTitleBar);
    ui::MakeLabel(27, 399, 0, 0, 100, 15, "study field");
#ifdef NDEBUG
    // The number is the study window's while it is open: the other window gets nothing.
    EXPECT_EQ(ui::MakeLabel(23, 399, 0, 0, 100, 15, "overview row"), 0);
#endif
    EXPECT_EQ(ui::ControlWindow(399), 27);
    EXPECT_EQ(ui::GetText(399), "study field");
    EXPECT_NE(WindowWidget(27)->findChild<QWidget*>("w27-c399"), nullptr);
    EXPECT_EQ(WindowWidget(23)->findChild<QWidget*>("w23-c399"), nullptr);

    // AnyNumber lets the call pick a free number; the two picked must differ and both must exist.
    const int a = ui::MakeLabel(23, ui::AnyNumber, 0, 20, 100, 15, "caption");
    const int b = ui::MakeSeparator(23, ui::AnyNumber, 0, 40, 100, 1);
    EXPECT_NE(a, b);
    EXPECT_TRUE(ui::ControlExists(a));
    EXPECT_TRUE(ui::ControlExists(b));
    EXPECT_EQ(ui::GetText(a), "caption");
}

// An unknown number reads as "", 0, 0 items and window -1, and the setters and FreeControl on it
// change nothing.
TEST_F(WindowControls, MissingNumbersDoNothing)
{
    EXPECT_EQ(ui::GetText(999), "");
    EXPECT_EQ(ui::GetState(999), 0);
    EXPECT_EQ(ui::CountItems(999), 0);
    EXPECT_EQ(ui::ControlWindow(999), -1);
    // A Make call for a window that does not exist gives back -1.
    EXPECT_EQ(ui::MakeLabel(98, 1, 0, 0, 10, 10, "no window"), -1);
    ui::SetText(999, "x");
    ui::FreeControl(999);
    ui::SetState(999, 1);
    EXPECT_FALSE(ui::ControlExists(999));
}

}  // namespace
