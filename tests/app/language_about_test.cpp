// The language window and the About window, each with its own loop over the
// disabled main window, driven through the main loop.
#include "library_fixture.h"

#include "app/about_window.h"
#include "app/builtin_pictures.h"
#include "app/language_texts.h"
#include "app/language_window.h"
#include "app/preferences_file.h"
#include "ui/menus.h"

#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <sys/stat.h>

namespace {

using app::LanguageWindow;

// How the language window looked while the user was choosing.
struct LanguageLook {
    // Stays false unless the timer callback ran, which happens only if the window's own loop let
    // the toolkit process pending work; every other field is meaningless while this is false.
    bool taken = false;
    std::string caption;
    // Starts at -2, outside the values the tests expect (-1 for no choice, 0 or 1 for an entry),
    // so a look that never happened cannot pass for one.
    int chosen = -2;
    std::vector<std::string> entries;
    // Starts true, so the EXPECT_FALSE on it passes only if the callback really saw the main
    // window disabled.
    bool mainEnabled = true;
    // These three hold control numbers as the ui calls report them; -1 is only the value before
    // the look.
    int escape = -1;
    int enter = -1;
    int focused = -1;
};

class LanguageWindowTest : public LibraryTest {
protected:
    // root_ is joined with no separator, so it must already end in one, as root_ + "Data/"
    // elsewhere in these tests also relies on.
    std::string SettingsPath() const { return root_ + "Settings.dat"; }

    // Looks at the window once its loop lets the toolkit run, then picks `choose`
    // (-1 leaves the choice as it is).
    void LookAndChoose(int choose)
    {
        // The zero-delay timer fires at the next pass of the event loop, which is the language
        // window's own loop once Send has opened it. LookAndChoose must therefore be called before
        // OpenThroughMenu, and the tests rely on it firing before the first scripted event is
        // handled, so the choice is in place when Change is pressed.
        QTimer::singleShot(0, [this, choose] {
            look_.taken = true;
            look_.caption = ui::GetWindowTitle(LanguageWindow);
            look_.chosen = ui::GetState(app::LanguageCombo);
            // Entries are appended without clearing, so a second look on the same fixture adds the
            // list again; only tests that look once compare them.
            for (int i = 0; i < ui::CountItems(app::LanguageCombo); ++i)
                look_.entries.push_back(ui::GetItemText(app::LanguageCombo, i));
            look_.mainEnabled = ui::WindowEnabled(app::MainWindow);
            look_.escape = ui::ShortcutNumber(LanguageWindow, ui::KeyEscape);
            look_.enter = ui::ShortcutNumber(LanguageWindow, ui::KeyReturn);
            look_.focused = ui::FocusedControlIn(LanguageWindow);
            // A negative `choose` leaves the combo as the window set it, so what gets stored is
            // the window's own initial choice.
            if (choose >= 0) ui::SetState(app::LanguageCombo, choose);
        });
    }

    void WriteSettings(const std::string& text) const { WriteFileText(SettingsPath(), text); }
    // Reopens the file from disk after the window has closed, so it sees only what was really
    // written. The default of -99 keeps a missing key apart from -1 (no choice) and 0.
    int StoredLanguage() const
    {
        app::PreferencesFile file;
        file.Open(SettingsPath());
        file.SelectGroup(app::PreferencesGroup);
        return file.ReadInteger(app::LanguageKey, -99);
    }

    // Send returns only after the language window's loop has ended. The checks afterwards demand
    // that every scripted event was consumed, the window is gone and the main window is enabled
    // again.
    void OpenThroughMenu(std::vector<ui::Event> script)
    {
        ui::ScriptEvents(std::move(script));
        Send({ui::MenuEvent, app::MainWindow, app::MenuChangeLanguage, ui::NoDetail});
        EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
        EXPECT_FALSE(ui::WindowExists(LanguageWindow));
        EXPECT_TRUE(ui::WindowEnabled(app::MainWindow));
    }

    // A press is a left-click control event. A key is a menu event carrying the number the
    // window's Escape or Return shortcut is bound to, as the look checks.
    static ui::Event Press(int number) { return {ui::ControlEvent, LanguageWindow, number, ui::ClickDetail}; }
    static ui::Event Key(int number) { return {ui::MenuEvent, LanguageWindow, number, ui::NoDetail}; }

    LanguageLook look_;
};

TEST_F(LanguageWindowTest, ChangeStoresTheChoiceAndAsksForARestart)
{
    WriteSettings("[#]\r\n, = 0\r\n# = 700\r\n");
    BuildWindow();
    LookAndChoose(1);
    requesters_.AnswerMessage(ui::MessageOk);
    OpenThroughMenu({Press(app::LanguageChangeButton)});

    ASSERT_TRUE(look_.taken);
    EXPECT_EQ(look_.caption, "Change language");
    EXPECT_EQ(look_.chosen, 0);
    EXPECT_EQ(look_.entries, (std::vector<std::string>{"English", "Dansk"}));
    EXPECT_FALSE(look_.mainEnabled);
    EXPECT_EQ(look_.escape, app::LanguageCloseButton);
    EXPECT_EQ(look_.enter, app::LanguageChangeButton);
    EXPECT_EQ(look_.focused, app::LanguageCombo);

    ASSERT_EQ(requesters_.Messages().size(), 1u);
    EXPECT_EQ(requesters_.Messages()[0].title, "Restart program");
    EXPECT_EQ(requesters_.Messages()[0].text, "You need to restart the program before the settings can take place!");
    EXPECT_EQ(StoredLanguage(), 1);
    // The new choice goes only to the settings file; the global language of the running program
    // stays untouched.
    EXPECT_EQ(ui::gLanguage, 0);  // the running program keeps its language
}

TEST_F(LanguageWindowTest, ReturnWithTheSameLanguageStillAsksAndAMissingFileIsCreated)
{
    BuildWindow();
    LookAndChoose(-1);
    requesters_.AnswerMessage(ui::MessageOk);
    OpenThroughMenu({Key(app::LanguageChangeButton)});
    // With no settings file the window starts on entry 0, and pressing Return writes a new file
    // holding 0.
    EXPECT_EQ(look_.chosen, 0);  // no file: English
    EXPECT_EQ(requesters_.Messages().size(), 1u);
    EXPECT_EQ(StoredLanguage(), 0);
}

TEST_F(LanguageWindowTest, CloseAfterChoosingWritesNothing)
{
    const std::string before = "[#]\r\n, = 1\r\n";
    WriteSettings(before);
    BuildWindow();
    // The window is opened twice, once for each way out. Each time the combo is moved to 0, yet
    // the file stays byte for byte as it was.
    for (const ui::Event& leave : {Press(app::LanguageCloseButton), Key(app::LanguageCloseButton)}) {
        LookAndChoose(0);
        // Events of other windows and other numbers are dropped meanwhile.
        OpenThroughMenu({{ui::ControlEvent, app::MainWindow, app::LanguageChangeButton, ui::ClickDetail},
                         {ui::ControlEvent, LanguageWindow, app::LanguageCombo, ui::ChangeDetail},
                         leave});
        // Each opening reads 1 from the file again, which also shows the first closing stored
        // nothing.
        EXPECT_EQ(look_.chosen, 1);
    }
    EXPECT_TRUE(requesters_.Requests().empty());
    EXPECT_EQ(ReadAllBytes(SettingsPath()), BytesOf(before));
}

TEST_F(LanguageWindowTest, AnUnusableStoredValueChoosesNothing)
{
    WriteSettings("[#]\r\n, = 7\r\n");
    BuildWindow();
    LookAndChoose(-1);
    requesters_.AnswerMessage(ui::MessageOk);
    OpenThroughMenu({Press(app::LanguageChangeButton)});
    // Seven is beyond the two entries, so the combo has no choice (-1), and Change then stores -1
    // as it is.
    EXPECT_EQ(look_.chosen, -1);
    EXPECT_EQ(StoredLanguage(), -1);
}

TEST_F(LanguageWindowTest, ASettingsFileThatCannotBeWrittenIsReported)
{
    const std::string before = "[#]\r\n, = 0\r\n";
    WriteSettings(before);
    // Mode 0444 makes the file read-only, so the window's write fails, though a process that
    // ignores file modes would write it anyway.
    ASSERT_EQ(chmod(SettingsPath().c_str(), 0444), 0);
    BuildWindow();
    LookAndChoose(1);
    requesters_.AnswerMessage(ui::MessageOk);
    OpenThroughMenu({Press(app::LanguageChangeButton)});

    ASSERT_EQ(requesters_.Messages().size(), 1u);
    EXPECT_EQ(requesters_.Messages()[0].title, "OBS!");
    EXPECT_EQ(requesters_.Messages()[0].text,
              "The language could not be stored, because 'Settings.dat' cannot be written!");
    EXPECT_EQ(ReadAllBytes(SettingsPath()), BytesOf(before));
    chmod(SettingsPath().c_str(), 0644);
}

// --- About.

// The texts of the window's text labels, and the sizes of the pictures it shows.
std::vector<std::string> LabelTexts(int window, std::vector<QSize>& pictures)
{
    std::vector<std::string> texts;
    auto* widget = static_cast<QWidget*>(ui::WindowWidgetForTest(window));
    // A window that does not exist yields no texts and leaves `pictures` unchanged.
    if (widget == nullptr) return texts;
    for (const QLabel* label : widget->findChildren<QLabel*>()) {
        // A label without a pixmap counts as text; one with a pixmap gives only its size.
        if (label->pixmap().isNull()) {
            texts.push_back(label->text().toStdString());
        } else {
            pictures.push_back(label->pixmap().size());
        }
    }
    // findChildren gives no fixed order, so the texts are sorted; the expected list is sorted the
    // same way before comparing.
    std::sort(texts.begin(), texts.end());
    return texts;
}

TEST_F(LibraryTest, AboutWindowShowsTheNoticeAndClosesOnCloseOrEscape)
{
    // The About picture comes from the built-in pictures, so they must be decoded before the
    // window is built.
    ASSERT_TRUE(app::DecodeBuiltInPictures());
    BuildWindow();
    for (int language : {0, 1}) {
        ui::gLanguage = language;
        // The two ways out are a click on Close (detail 0) and the menu event Escape sends (detail
        // -1).
        for (const ui::Event& leave : {ui::Event{ui::ControlEvent, app::AboutWindow, app::AboutCloseButton, 0},
                                       ui::Event{ui::MenuEvent, app::AboutWindow, app::AboutCloseButton, -1}}) {
            std::string caption;
            std::vector<std::string> labels;
            std::vector<QSize> pictures;
            bool mainEnabled = true;
            int escape = -1;
            // The callback writes to locals by reference. It runs inside the About window's loop,
            // before Send returns and while those locals still exist.
            QTimer::singleShot(0, [&] {
                caption = ui::GetWindowTitle(app::AboutWindow);
                labels = LabelTexts(app::AboutWindow, pictures);
                mainEnabled = ui::WindowEnabled(app::MainWindow);
                escape = ui::ShortcutNumber(app::AboutWindow, ui::KeyEscape);
            });
            // F1 on the main window; a stray event of the main window is dropped.
            ui::ScriptEvents({{ui::MenuEvent, app::MainWindow, app::MenuRefresh, ui::NoDetail}, leave});
            Send({ui::MenuEvent, app::MainWindow, app::MenuAbout, ui::NoDetail});

            EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
            EXPECT_EQ(caption, language == 0 ? "About" : "Om");
            // The website text follows the current language; the notice is the same in both.
            std::vector<std::string> expected = {ui::Text(app::Txt::Website), ui::AboutNotice};
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(labels, expected);
            EXPECT_EQ(pictures, std::vector<QSize>{QSize(407, 232)});
            EXPECT_FALSE(mainEnabled);
            EXPECT_EQ(escape, app::AboutCloseButton);
            EXPECT_FALSE(ui::WindowExists(app::AboutWindow));
            EXPECT_TRUE(ui::WindowEnabled(app::MainWindow));
        }
    }
    // The language is global, so it is set back to English for the tests that follow.
    ui::gLanguage = 0;
}

TEST(AppTexts, NamedNumbersStandForTheTextsTheyAreNamedAfter)
{
    const std::pair<ui::TextId, const char*> named[] = {
            {app::Txt::Rename, "Rename"},
            {app::Txt::CopyWord, " Copy "},
            {app::Txt::Observations, "The following observations has occured:"},
            {app::Txt::Convert, "Convert"},
            {app::Txt::About, "About"},
    };
    // TextIn(0, id) looks a text up in English. The id's Index() is printed on failure to show
    // which named number is wrong.
    for (const auto& [text, english] : named)
        EXPECT_EQ(ui::TextIn(0, text), english) << text.Index();
}

}  // namespace
