#include "app/close_requests.h"

#include "app/window_numbers.h"
#include "ui/menus.h"

#include <algorithm>

namespace app {

namespace {

using ui::CloseRequest;

// The buttons of the windows above the shell, by their numbers there.
constexpr int DescriptionDenyButton = 15;  // "Cancel" of the description editor (studying)
constexpr int CollectCancelButton = 241;   // collect
constexpr int ExportCancelButton = 244;    // the first of the export window's three "Cancel" (export)
constexpr int TipsCloseButton = 362;       // studying

constexpr CloseRequestRule Rules[] = {
        {AboutWindow, CloseRequest::Key, ui::KeyEscape},
        {LanguageWindow, CloseRequest::Key, ui::KeyEscape},
        {RenameWindow, CloseRequest::Key, ui::KeyEscape},
        {ConvertWindow, CloseRequest::Key, ui::KeyEscape},
        {NewStudyWindow, CloseRequest::Key, ui::KeyEscape},
        {TaskWindow, CloseRequest::Key, ui::KeyEscape},
        {StudySettingsWindow, CloseRequest::Key, ui::KeyEscape},
        {PasswordEditWindow, CloseRequest::Key, ui::KeyEscape},
        {PasswordPromptWindowNumber, CloseRequest::Key, ui::KeyEscape},
        {DescriptionWindow, CloseRequest::Key, ui::KeyEscape},
        {ImageWindow, CloseRequest::Key, ui::KeyEscape},
        {DescriptionEditWindow, CloseRequest::Click, DescriptionDenyButton},
        {CollectWindow, CloseRequest::Click, CollectCancelButton},
        {ExportWindow, CloseRequest::Click, ExportCancelButton},
        {TipsWindow, CloseRequest::Click, TipsCloseButton},
        // No way out but the window's answer, or no title bar to draw a box on.
        {StudentNameWindow, CloseRequest::Ignore, -1},
        {OverviewWindow, CloseRequest::Ignore, -1},
        {ProgressWindowNumber, CloseRequest::Ignore, -1},
        {AnswerStatusWindow, CloseRequest::Ignore, -1},
        {CalendarWindow, CloseRequest::Ignore, -1},
};

}  // namespace

std::span<const CloseRequestRule> CloseRequestRules() { return Rules; }

void ApplyCloseRequest(int window)
{
    const auto* rule = std::find_if(std::begin(Rules), std::end(Rules),
                                    [window](const CloseRequestRule& r) { return r.window == window; });
    if (rule == std::end(Rules)) return;
    ui::SetCloseRequest(window, rule->how, rule->what);
}

}  // namespace app
