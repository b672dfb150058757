// The numbers of all windows: windows that can be open at the same time never
// share a control number, however many items their lists hold.
#include "app/window_numbers.h"
#include "app/about_window.h"
#include "app/convert_window.h"
#include "app/language_window.h"
#include "app/main_window.h"
#include "app/rename_window.h"
#include "ui/controls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

using app::WindowNumbers;

const WindowNumbers& Named(const std::string& name)
{
    const WindowNumbers* numbers = app::FindWindowNumbers(name);
    EXPECT_NE(numbers, nullptr) << name;
    return numbers != nullptr ? *numbers : app::AllWindowNumbers().front();
}

std::vector<int> Shared(const std::vector<int>& a, const std::vector<int>& b)
{
    std::vector<int> both;
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(both));
    return both;
}

TEST(WindowNumbers, WindowsOpenTogetherShareNoNumberForAnyItemCount)
{
    // The page on display holds at most the run's questions; both go up to the largest list.
    const int counts[] = {0, 1, 2, 7, 1000, app::MaxItemCount};
    for (const app::WindowGroup& group : app::WindowsOpenTogether()) {
        for (const int run : counts) {
            for (const int page : counts) {
                if (page > run) continue;
                std::vector<std::vector<int>> numbers;
                for (const std::string& name : group.windows)
                    numbers.push_back(app::NumbersOfWindow(Named(name), page, run));
                for (size_t a = 0; a < numbers.size(); ++a) {
                    for (size_t b = a + 1; b < numbers.size(); ++b) {
                        const std::vector<int> both = Shared(numbers[a], numbers[b]);
                        EXPECT_TRUE(both.empty())
                                << group.name << ": " << group.windows[a] << " and " << group.windows[b] << " share "
                                << both.front() << " with page " << page << ", run " << run;
                    }
                }
            }
        }
    }
}

TEST(WindowNumbers, NoWindowNamesANumberThatCaptionsAreGiven)
{
    // Captions and separators made without a number of their own get numbers
    // from FirstAutomaticNumber on, and the main window's stay for the whole
    // session: a window naming such a number could not create that control
    // (the overview's rows at 1,000,000 + i did, and showed none).
    for (const WindowNumbers& w : app::AllWindowNumbers()) {
        const std::vector<int> numbers = app::NumbersOfWindow(w, app::MaxItemCount, app::MaxItemCount);
        ASSERT_FALSE(numbers.empty()) << w.name;
        EXPECT_LT(*std::max_element(numbers.begin(), numbers.end()), ui::FirstAutomaticNumber) << w.name;
    }
}

TEST(WindowNumbers, EveryWindowIsInAGroupAndEveryGroupNamesKnownWindows)
{
    std::vector<std::string> grouped;
    for (const app::WindowGroup& group : app::WindowsOpenTogether()) {
        for (const std::string& name : group.windows) {
            EXPECT_NE(app::FindWindowNumbers(name), nullptr) << group.name << ": " << name;
            grouped.push_back(name);
        }
    }
    for (const WindowNumbers& w : app::AllWindowNumbers())
        EXPECT_NE(std::find(grouped.begin(), grouped.end(), w.name), grouped.end()) << w.name;
}

TEST(WindowNumbers, TheOverviewRowsNoLongerMeetTheStudyWindowsItems)
{
    // Both open at once: row i and the study window's item fields used to be 398 + i.
    const int n = 40;
    for (int i = 1; i <= n; ++i) {
        const int row = app::OverviewRowImageNumbers.Number(i, n);
        EXPECT_FALSE(app::WindowHoldsNumber(Named("study, field items"), row, n, n)) << row;
        EXPECT_FALSE(app::WindowHoldsNumber(Named("study, paired items"), row, n, n)) << row;
        EXPECT_TRUE(app::WindowHoldsNumber(Named("overview"), row, n, n)) << row;
    }
}

TEST(WindowNumbers, PerItemNumbersFollowTheirFormulas)
{
    const int n = 5;
    struct Case {
        app::ItemNumbers items;
        int i, number;
    } cases[] = {
            {app::IgnoreCaseCheckBoxNumbers, 1, 399},    // 398 + i
            {app::InsideCheckBoxNumbers, 2, 405},        // 398 + N + i
            {app::ResultImageNumbers, 5, 413},           // 398 + 2N + i
            {app::ItemChoiceComboNumbers, 3, 403},       // 397 + 2i
            {app::ItemTextLabelNumbers, 3, 404},         // 398 + 2i
            {app::PairedItemMarkImageNumbers, 1, 409},   // 397 + 2N + 2i
            {app::FieldItemStatusLabelNumbers, 2, 407},  // 398 + N + 2i
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.items.Number(c.i, n), c.number) << c.i;
    // Outside the list: before the first item and past the last.
    EXPECT_FALSE(app::WindowHoldsNumber(Named("score"), 398, n, n));
    EXPECT_TRUE(app::WindowHoldsNumber(Named("score"), 398 + 3 * n, n, n));
    EXPECT_FALSE(app::WindowHoldsNumber(Named("score"), 399 + 3 * n, n, n));
    // The marks (409, 411 ... 417) and the lines (410 ... 418) of five items.
    EXPECT_FALSE(app::WindowHoldsNumber(Named("answer status, paired items"), 408, n, n));
    EXPECT_TRUE(app::WindowHoldsNumber(Named("answer status, paired items"), 418, n, n));
    EXPECT_FALSE(app::WindowHoldsNumber(Named("answer status, paired items"), 419, n, n));
    // The field items of the study window: 399 to 403, every one.
    EXPECT_TRUE(app::WindowHoldsNumber(Named("study, field items"), 401, n, n));
    EXPECT_FALSE(app::WindowHoldsNumber(Named("study, field items"), 404, n, n));
}

TEST(WindowNumbers, TheNamedControlsOfTheWindowsLieInTheirRanges)
{
    struct Case {
        const char* window;
        std::vector<int> numbers;
    } cases[] = {
            {"main",
             {app::StudyTotalLabel, app::StudyList, app::ClearSearchButton, app::NoSelectionPopupMenu,
              app::MenuStudySettings, app::MainMenu, app::MenuAbout}},
            {"rename", {app::RenameField, app::RenameButton, app::RenameCancelButton}},
            {"convert", {app::ConvertSelectedField, app::KeepOldStudyCheckBox, app::ConvertCloseButton}},
            {"language", {app::LanguageCombo, app::LanguageCloseButton, app::LanguageChangeButton}},
            {"about", {app::AboutCloseButton}},
    };
    for (const Case& c : cases) {
        const WindowNumbers& w = Named(c.window);
        for (const int number : c.numbers)
            EXPECT_TRUE(app::WindowHoldsNumber(w, number, 0, 0)) << c.window << " " << number;
    }
    EXPECT_EQ(Named("rename").window, app::RenameWindow);
    EXPECT_EQ(Named("about").window, app::AboutWindow);
}

}  // namespace
