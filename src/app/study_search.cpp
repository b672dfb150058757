#include "app/study_search.h"

#include "app/main_window.h"
#include "app/study_list.h"
#include "text/list_search.h"
#include "ui/controls.h"
#include "ui/dates.h"
#include "ui/events.h"
#include "ui/language.h"
#include "ui/language_texts.h"
#include "ui/windows.h"

#include <map>

namespace app {

namespace {

std::map<int, Handler>& OtherSearches()
{
    static std::map<int, Handler> searches;
    return searches;
}

void ShowSearchHint()
{
    ui::SetFrontColor(SearchField, SearchHintColor);
    ui::SetText(SearchField, ui::Text(ui::TextSearchHint));
}

std::string RowText(int list, int row)
{
    std::string text;
    for (int column = 0; column < StudyListColumns; ++column)
        text += ui::GetItemText(list, row, column);
    return text;
}

void FilterMainWindowList()
{
    gSearchTick = -1;
    const std::string text = ui::GetText(SearchField);
    // The tick may come from the collect window's field, still pending when
    // that window was cancelled; with the hint showing there is no search to
    // filter by, and filtering by the hint's own text would empty the list.
    if (text.empty() || !SearchInForce()) {
        RefreshStudyList();
        ui::DisableControl(ClearSearchButton);
        return;
    }
    FilterStudyList(text);
}

}  // namespace

bool SearchInForce() { return ui::GetFrontColor(SearchField) != SearchHintColor; }

void ResetSearch()
{
    if (SearchInForce()) {
        ShowSearchHint();
        ui::DisableControl(ClearSearchButton);
        gSearchTick = -1;
        ui::SetFocus(StudyList);
    }
    RefreshStudyList();
}

void FilterStudyList(const std::string& searchText, int list)
{
    RefreshStudyList(list);
    const ListSearch search(searchText);
    {
        const StudyListHiddenWhileBusy hidden(list);
        // From the last row to the first, so removing a row never moves one still to be tested.
        for (int row = ui::CountItems(list) - 1; row >= 0; --row) {
            if (!search.Matches(RowText(list, row))) ui::RemoveItem(list, row);
        }
    }
    ShowStudyTotal(list);
}

void DelayedSearch()
{
    if (gSearchTick == -1) return;
    if (ui::ElapsedMilliseconds() - gSearchTick <= SearchDelayMs) return;
    // Filtering waits, with the tick kept, until a window with a search is in front.
    const int front = ui::ActiveWindow();
    if (front == MainWindow) {
        FilterMainWindowList();
        return;
    }
    const auto other = OtherSearches().find(front);
    if (other != OtherSearches().end()) {
        gSearchTick = -1;
        other->second();
    }
}

void RegisterDelayedSearch(int window, Handler filter)
{
    if (filter == nullptr) {
        OtherSearches().erase(window);
    } else {
        OtherSearches()[window] = filter;
    }
}

void UseSearchField()
{
    const std::string text = ui::GetText(SearchField);
    switch (ui::EventDetail()) {
    case ui::FocusDetail:
        if (text == ui::Text(ui::TextSearchHint) && !SearchInForce()) {
            ui::SetFrontColor(SearchField, SearchTextColor);
            ui::SetText(SearchField, "");
            gSearchTick = -1;
        }
        break;
    case ui::FocusLostDetail:
        if (text.empty()) {
            ShowSearchHint();
            gSearchTick = -1;
            RefreshStudyList();
        }
        break;
    case ui::ChangeDetail:
        gSearchTick = ui::ElapsedMilliseconds();
        ui::EnableControl(ClearSearchButton, !text.empty());
        break;
    default: break;  // Return sends the field's number with no detail: nothing to do
    }
}

void ClearSearch()
{
    const std::string text = ui::GetText(SearchField);
    if (text.empty() || text == ui::Text(ui::TextSearchHint)) return;
    ShowSearchHint();
    ui::DisableControl(ClearSearchButton);
    gSearchTick = -1;
    ui::SetFocus(StudyList);
    RefreshStudyList();
}

}  // namespace app
