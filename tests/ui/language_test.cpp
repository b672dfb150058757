#include "ui/language.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/language_texts.h"
#include "ui/test_seams.h"
#include "ui/windows.h"

#include <gtest/gtest.h>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QLocale>

#include <set>
#include <string>
#include <type_traits>

namespace {

using ui::LanguageTextCount;
using ui::TextId;
using ui::TextIn;

// A number is never a text: not by conversion, not by a cast, not in braces;
// and a text is not a number either. A text comes from a name of the
// language_texts.h headers.
template <class T>
concept BracedFromNumber = requires
{
    T{78};
};
static_assert(!std::is_convertible_v<int, TextId>);
static_assert(!std::is_constructible_v<TextId, int>);
static_assert(!BracedFromNumber<TextId>);
static_assert(!std::is_default_constructible_v<TextId>);
static_assert(!std::is_convertible_v<TextId, int>);
static_assert(!std::is_invocable_v<decltype(ui::Text), int>);
static_assert(std::is_invocable_v<decltype(ui::Text), TextId>);

// The table's entry `index`, for the checks of the table itself.
TextId Entry(int index) { return ui::AllTexts().at(static_cast<std::size_t>(index)); }

const std::set<int>& EmptyEntries()
{
    static const std::set<int> empty = [] {
        std::set<int> s{11, 40, 63, 224};
        for (int i = 377; i <= 389; ++i)
            s.insert(i);
        for (int i = 398; i < LanguageTextCount; ++i)
            s.insert(i);
        return s;
    }();
    return empty;
}

std::string LeadingBlanks(const std::string& s) { return s.substr(0, s.find_first_not_of(' ')); }
std::string TrailingBlanks(const std::string& s)
{
    const auto last = s.find_last_not_of(' ');
    return last == std::string::npos ? s : s.substr(last + 1);
}

TEST(LanguageTexts, EmptyEntriesAreExactlyTheUnusedOnes)
{
    for (int lang = 0; lang < ui::LanguageCount; ++lang)
        for (const TextId text : ui::AllTexts())
            EXPECT_EQ(TextIn(lang, text).empty(), EmptyEntries().count(text.Index()) == 1)
                    << "language " << lang << " entry " << text.Index();
}

TEST(LanguageTexts, NoEntryHoldsALineBreakTabOrDoubleQuote)
{
    for (int lang = 0; lang < ui::LanguageCount; ++lang)
        for (const TextId text : ui::AllTexts())
            EXPECT_EQ(TextIn(lang, text).find_first_of("\r\n\t\""), std::string::npos) << lang << ":" << text.Index();
}

// Texts are glued to names and numbers, so both languages must keep the same
// blanks and quotes at their ends; 30 is written differently on purpose.
TEST(LanguageTexts, DanishKeepsTheEndsOfTheEnglishText)
{
    for (const TextId text : ui::AllTexts()) {
        const int i = text.Index();
        if (i == 30) continue;
        const std::string& en = TextIn(0, text);
        const std::string& da = TextIn(1, text);
        EXPECT_EQ(LeadingBlanks(en), LeadingBlanks(da)) << i;
        EXPECT_EQ(TrailingBlanks(en), TrailingBlanks(da)) << i;
        const auto trimmed = [](const std::string& s) {
            const auto a = s.find_first_not_of(' ');
            return a == std::string::npos ? std::string() : s.substr(a, s.find_last_not_of(' ') - a + 1);
        };
        const std::string te = trimmed(en), td = trimmed(da);
        if (te.empty()) continue;
        EXPECT_EQ(te.front() == '\'', td.front() == '\'') << i;
        EXPECT_EQ(te.back() == '\'', td.back() == '\'') << i;
    }
}

TEST(LanguageTexts, TextsOtherPartsOfTheProgramRelyOn)
{
    struct Case {
        int index;
        const char* english;
        const char* danish;
    };
    const Case cases[] = {
            {0, "None", "Ingen"},
            {3, "Estimated time: ", "Beregnet tid: "},
            {6, "True", "Sandt"},
            {13, "Answer date: ", "Svar dato: "},
            {23, " - with answers.qzm", " - med svar.qzm"},
            {30, "Overview of answers", "Overblik over svar:"},
            {130, "Total: ", "Ialt: "},
            {141, " Copy ", " Kopi "},
            {143, "' is not a Quizmora file", "' er ikke en Quizmora fil"},
            {187, "Enter", "Acceptér"},
            {190, "Search...", "Søg..."},
            {208, "The file you tried to open is not created by Quizmora!",
             "Filen du prøvede at åbne er ikke lavet i Quizmora!"},
            {209, "The file you tried to open is not of the format .qzm!",
             "Filen du prøvede at åbne er ikke af formaten .qzm!"},
            {304, "  - A study name can't contain:  \\ / : * ? < > | .",
             "  - Et studienavn kan ikke indeholde:  \\ / : * ? < > | ."},
            {390, ". True", ". Sandt"},
            {391, ". False", ". Falsk"},
            {397, "Answer", "Svar"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextIn(0, Entry(c.index)), c.english) << c.index;
        EXPECT_EQ(TextIn(1, Entry(c.index)), c.danish) << c.index;
    }
}

TEST(LanguageTexts, NamedNumbersStandForTheTextsTheyAreNamedAfter)
{
    const std::pair<TextId, const char*> named[] = {
            {ui::TextNone, "None"},
            {ui::TextClose, "Close"},
            {ui::TextTrue, "True"},
            {ui::TextUnableToLoadTitle, "Unable to load"},
            {ui::TextUnableToLoad, "Unable to load - "},
            {ui::TextCancel, "Cancel"},
            {ui::TextSearchHint, "Search..."},
            {ui::TextNameTaken, "There is already a study with the name '"},
    };
    for (const auto& [text, english] : named)
        EXPECT_EQ(TextIn(0, text), english) << text.Index();
}

TEST(LanguageTexts, PictureFilterDiffersOnlyInItsFirstLabel)
{
    const std::string en = TextIn(0, Entry(347)), da = TextIn(1, Entry(347));
    ASSERT_EQ(en.rfind("All pictures (", 0), 0u);
    ASSERT_EQ(da.rfind("Alle billeder (", 0), 0u);
    EXPECT_EQ(en.substr(std::string("All pictures").size()), da.substr(std::string("Alle billeder").size()));
}

// The About window's line under the picture: a label and the same address in
// both languages; the notice under it is one line without a line break.
TEST(LanguageTexts, WebsiteLineGivesOneAddressInBothLanguages)
{
    const std::string en = TextIn(0, Entry(396)), da = TextIn(1, Entry(396));
    const std::string enLabel = "Website: ", daLabel = "Hjemmeside: ";
    ASSERT_EQ(en.rfind(enLabel, 0), 0u) << en;
    ASSERT_EQ(da.rfind(daLabel, 0), 0u) << da;
    const std::string address = en.substr(enLabel.size());
    EXPECT_EQ(da.substr(daLabel.size()), address);
    EXPECT_FALSE(address.empty());
    EXPECT_EQ(address.find(' '), std::string::npos) << address;

    const std::string notice = ui::AboutNotice;
    EXPECT_FALSE(notice.empty());
    EXPECT_EQ(notice.find('\n'), std::string::npos);
}

// A text out of the table cannot be made (see the checks at the top); the
// walk of the table gives every entry once, in order.
TEST(LanguageTexts, TextFollowsTheCurrentLanguageAndIgnoresABadLanguage)
{
    const int saved = ui::gLanguage;
    ui::gLanguage = 1;
    EXPECT_EQ(ui::Text(Entry(141)), " Kopi ");
    ui::gLanguage = 5;  // anything but 1 is English
    EXPECT_EQ(ui::Text(Entry(141)), " Copy ");
    ui::gLanguage = 0;
    EXPECT_EQ(TextIn(2, ui::TextNone), "");
    EXPECT_EQ(TextIn(-1, ui::TextNone), "");
    ui::gLanguage = saved;
    ASSERT_EQ(ui::AllTexts().size(), static_cast<std::size_t>(LanguageTextCount));
    for (int i = 0; i < LanguageTextCount; ++i)
        EXPECT_EQ(Entry(i).Index(), i);
}

}  // namespace

// The toolkit's own words in message boxes and requesters follow the
// program's language: Danish buttons read "Nej", and English comes back.
TEST(ToolkitLanguage, StandardButtonsFollowTheProgramsLanguage)
{
    ui::UseLanguage(1);
    EXPECT_EQ(ui::gLanguage, 1);
    const QString no = QCoreApplication::translate("QPlatformTheme", "&No");
    ui::UseLanguage(0);
    EXPECT_EQ(ui::gLanguage, 0);
    EXPECT_EQ(no.toStdString(), "&Nej");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&No").toStdString(), "&No");
}

// The calendar and every other toolkit word taken from the locale (months,
// weekdays) follow the program's language, in windows opened before the
// language was chosen too.
TEST(ToolkitLanguage, TheCalendarNamesMonthsAndWeekdaysInTheProgramsLanguage)
{
    ui::ResetForTest();
    ui::OpenWindow(26, 0, 0, 190, 152, "", ui::WindowBorderless);
    const int calendar = ui::MakeCalendar(26, ui::AnyNumber, 0, 0, 190, 152, 0);
    auto* widget = static_cast<QCalendarWidget*>(ui::ControlWidgetForTest(calendar));
    ASSERT_NE(widget, nullptr);
    ui::UseLanguage(1);
    const QLocale danish = widget->locale();
    const QString defaultMonth = QLocale().monthName(1);
    ui::UseLanguage(0);
    EXPECT_EQ(danish.monthName(1).toStdString(), "januar");
    EXPECT_EQ(danish.dayName(1).toStdString(), "mandag");
    EXPECT_EQ(defaultMonth.toStdString(), "januar");
    EXPECT_EQ(widget->locale().monthName(1).toStdString(), "January");
    EXPECT_EQ(QLocale().dayName(1).toStdString(), "Monday");
    ui::ResetForTest();
}
