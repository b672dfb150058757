/*
 * Builds the main window hidden, then adds its menu bar, shortcuts, toolbar, search field, study
 * list and popup menus; after that it lays the window out and shows it. The preferences supply the
 * stored window size and column widths. MainWindowPreferencesAtExit reads these values back from
 * the live window, or returns the starting ones when the window no longer exists. LayoutMainWindow
 * places the resizable controls from ComputeMainWindowLayout; it runs at the end of the build and
 * after each resize of the main window. gSearchTick starts at -1, so no search is pending, and
 * gSortDescending starts at 0, so the next sort is descending.
 */
#include "app/main_window.h"

#include "app/builtin_pictures.h"
#include "app/language_texts.h"
#include "app/main_window_layout.h"
#include "app/startup.h"
#include "app/startup_handover.h"
#include "app/study_list.h"
#include "ui/controls.h"
#include "ui/dragdrop.h"
#include "ui/fonts.h"
#include "ui/language.h"
#include "ui/language_texts.h"
#include "ui/menus.h"
#include "ui/windows.h"

#include <string>

namespace app {

int64_t gSearchTick = -1;
int gSortDescending = 0;

namespace {

// Shorthand for the many language texts the window shows.
std::string T(ui::TextId text) { return ui::Text(text); }

// Hidden at first, so the window can be filled and resized before ShowMainWindowFirstTime shows
// it.
constexpr unsigned MainWindowFlags = ui::WindowTitleBar | ui::WindowCloseBox | ui::WindowMinimizeBox |
                                     ui::WindowMaximizeBox | ui::WindowSizable | ui::WindowCentered | ui::WindowHidden;

void BuildMenuBar()
{
    ui::MakeMenuBar(MainMenu, MainWindow);
    ui::AddMenuTitle(MainMenu, T(ui::TextFile));
    // The part after the tab only labels the key. The keys themselves are bound by AddShortcut in
    // BuildHiddenMainWindow.
    ui::AddMenuEntry(MainMenu, MenuRefresh, T(Txt::Refresh) + "\tF5");
    ui::AddMenuSeparator(MainMenu);
    ui::AddMenuEntry(MainMenu, MenuImport, T(Txt::Import) + "\tCtrl + O");
    ui::AddMenuSeparator(MainMenu);
    ui::AddMenuEntry(MainMenu, MenuCollect, T(ui::TextCollect));
    ui::AddMenuEntry(MainMenu, MenuNewStudy, T(ui::TextNewStudy) + "\tCtrl + N");
    ui::AddMenuTitle(MainMenu, T(Txt::Language));
    ui::AddMenuEntry(MainMenu, MenuChangeLanguage, T(Txt::ChangeLanguage));
    ui::AddMenuTitle(MainMenu, T(Txt::Help));
    ui::AddMenuEntry(MainMenu, MenuAbout, T(Txt::About) + "\tF1");
}

// One toolbar entry: a 48 by 48 picture at pictureX, with a centred caption label below it at
// captionX, captionWidth wide.
struct ToolButton {
    int control;
    int image;
    int pictureX;
    ui::TextId text;
    int captionX;
    int captionWidth;
};

// Left to right; a separator line stands between the first and the others.
constexpr ToolButton ToolButtons[] = {
        {StudyToolButton, StudyToolImage, 5, Txt::Study, 5, 48},
        {RefreshToolButton, RefreshToolImage, 73, Txt::Refresh, 68, 58},
        {ImportToolButton, ImportToolImage, 131, Txt::Import, 126, 58},
        {ExportToolButton, ExportToolImage, 189, ui::TextExport, 184, 58},
        {ConvertToolButton, ConvertToolImage, 247, Txt::Convert, 242, 58},
        {CollectToolButton, CollectToolImage, 305, ui::TextCollect, 300, 58},
        {CopyToolButton, CopyToolImage, 363, Txt::Copy, 358, 58},
};

void BuildToolbar()
{
    bool first = true;
    for (const ToolButton& tool : ToolButtons) {
        // Pictures sit at y 5 and end at y 53, so the captions at y 54 start just below them.
        ui::MakePicture(MainWindow, tool.control, tool.pictureX, 5, 48, 48, tool.image);
        // The caption takes any free number, because only the font call that follows addresses it.
        const int caption = ui::MakeLabel(MainWindow, ui::AnyNumber, tool.captionX, 54, tool.captionWidth, 15,
                                          T(tool.text), ui::LabelCenter);
        ui::SetControlFont(caption, ToolCaptionFont);
        // Added once, at x 63, between the first picture (x 5 to 53) and the second picture (from
        // x 73).
        if (first) {
            ui::MakeSeparator(MainWindow, ui::AnyNumber, 63, 5, 1, 65);
            first = false;
        }
    }
}

void BuildStudyList(const MainWindowPreferences& prefs)
{
    const auto& widths = prefs.columnWidths;
    // Column 0 is created with the list itself. The widths come from prefs in column order,
    // indexes 0 to 6.
    ui::MakeList(MainWindow, StudyList, 5, 74, 400, 200, T(ui::TextNameWord), widths[0], ui::ListMultiSelect);
    // "Type" is the same in both languages, like the type names it heads.
    ui::AddColumn(StudyList, 1, "Type", widths[1]);
    ui::AddColumn(StudyList, 2, T(Txt::Questions), widths[2]);
    ui::AddColumn(StudyList, 3, T(ui::TextPassword), widths[3]);
    ui::AddColumn(StudyList, 4, T(Txt::StudyCount), widths[4]);
    ui::AddColumn(StudyList, 5, T(Txt::TotalPoints), widths[5]);
    ui::AddColumn(StudyList, 6, T(Txt::CreatedEdited), widths[6]);
}

void BuildPopupMenus()
{
    const std::string refresh = T(Txt::Refresh) + "\tF5";
    const std::string del = T(ui::TextDelete) + "\tCtrl + Del";
    const std::string copy = T(Txt::Copy) + "\tCtrl + C";

    // Three menus, picked by the number of selected rows when the list is right-clicked;
    // MenuRefreshList is in all three.
    ui::MakePopupMenu(NoSelectionPopupMenu);
    ui::AddMenuEntry(NoSelectionPopupMenu, MenuRefreshList, refresh);

    ui::MakePopupMenu(StudyPopupMenu);
    ui::AddMenuEntry(StudyPopupMenu, MenuStudy, T(Txt::Study));
    ui::AddMenuEntry(StudyPopupMenu, MenuRename, T(Txt::Rename));
    ui::AddMenuEntry(StudyPopupMenu, MenuEdit, T(ui::TextEdit));
    // The labels show Ctrl+Del and Ctrl+C. Those keys are bound to DeleteStudyButton and
    // CopyToolButton, whose handlers run the same commands as these entries.
    ui::AddMenuEntry(StudyPopupMenu, MenuDelete, del);
    ui::AddMenuEntry(StudyPopupMenu, MenuExport, T(ui::TextExport));
    ui::AddMenuEntry(StudyPopupMenu, MenuConvert, T(Txt::Convert));
    ui::AddMenuEntry(StudyPopupMenu, MenuCopy, copy);
    ui::AddMenuEntry(StudyPopupMenu, MenuStudySettings, T(Txt::Settings));
    ui::AddMenuSeparator(StudyPopupMenu);
    ui::AddMenuEntry(StudyPopupMenu, MenuRefreshList, refresh);

    ui::MakePopupMenu(StudiesPopupMenu);
    ui::AddMenuEntry(StudiesPopupMenu, MenuDelete, del);
    ui::AddMenuEntry(StudiesPopupMenu, MenuConvert, T(Txt::Convert));
    ui::AddMenuEntry(StudiesPopupMenu, MenuCopy, copy);
    ui::AddMenuSeparator(StudiesPopupMenu);
    ui::AddMenuEntry(StudiesPopupMenu, MenuRefreshList, refresh);
}

}  // namespace

// The two steps are separate functions, so the window can also be built without being shown.
void BuildMainWindow(const MainWindowPreferences& prefs)
{
    BuildHiddenMainWindow(prefs);
    ShowMainWindowFirstTime();
}

void BuildHiddenMainWindow(const MainWindowPreferences& prefs)
{
    // Opened hidden at the stored size, which counts the menu bar; once the
    // bar is attached the area below it gets the rest, at least the minimum.
    ui::OpenWindow(MainWindow, 0, 0, prefs.width, prefs.height, ProductName, MainWindowFlags);
    BuildMenuBar();
    const WindowSize size = UsableMainWindowSize(prefs.width, prefs.height, ui::MenuBarHeight(MainWindow));
    // The area below the bar gets the height less the menu bar: a usable height of 600 with a
    // 20-pixel bar makes the area 580.
    ui::ResizeWindow(MainWindow, size.width, size.height - ui::MenuBarHeight(MainWindow));

    ui::AddShortcut(MainWindow, ui::KeyF5, MenuRefresh);
    ui::AddShortcut(MainWindow, ui::KeyCtrlO, MenuImport);
    ui::AddShortcut(MainWindow, ui::KeyCtrlN, MenuNewStudy);
    ui::AddShortcut(MainWindow, ui::KeyF1, MenuAbout);

    // Loaded before BuildToolbar, which sets this font on each caption.
    ui::LoadFont(ToolCaptionFont, "Comic Sans MS", 8);
    BuildToolbar();

    ui::MakeTextField(MainWindow, SearchField, 421, 35, 100, 20, T(ui::TextSearchHint));
    ui::MakePictureButton(MainWindow, ClearSearchButton, 526, 35, 20, 20, CrossImage);
    // Grey, as the field starts out showing the hint text.
    ui::SetFrontColor(SearchField, SearchHintColor);

    BuildStudyList(prefs);
    // Whatever closes (an editor, a run, a dialog, a task's progress window),
    // the keys come back to the list of studies, never to a button that deletes.
    ui::SetHomeControl(MainWindow, StudyList);
    ui::MakePictureButton(MainWindow, NewStudyButton, 5, 277, 20, 20, AddImage);
    ui::MakePictureButton(MainWindow, DeleteStudyButton, 25, 276, 20, 20, DeleteImage);
    ui::MakeLabel(MainWindow, StudyTotalLabel, 50, 280, 355, 15, "", ui::LabelRight);

    ui::SetWindowMinimumSize(MainWindow, MinimumWindowWidth, MinimumWindowAreaHeight);
    ui::DisableControl(ClearSearchButton);
    BuildPopupMenus();

    // These shortcuts send control numbers, so their handlers run as they would for the control.
    // UseCopyToolButton lets such a shortcut through by its menu event code.
    ui::AddShortcut(MainWindow, ui::KeyCtrlDelete, DeleteStudyButton);
    ui::AddShortcut(MainWindow, ui::KeyCtrlC, CopyToolButton);
    ui::AddShortcut(MainWindow, ui::KeyReturn, SearchField);
    ui::AddShortcut(MainWindow, ui::KeyEscape, ClearSearchButton);

    ui::SetToolTip(NewStudyButton, T(Txt::NewStudyShortcut));
    ui::SetToolTip(DeleteStudyButton, T(ui::TextDeleteShortcut));

    // Places the list and the controls below it for the size set above.
    LayoutMainWindow();
}

void ShowMainWindowFirstTime()
{
    ui::ShowWindow(MainWindow);
    // Focus and drop target are set once the window is visible. Files dropped on the list reach
    // ImportDroppedFiles through the main loop.
    ui::SetFocus(StudyList);
    ui::SetDropTarget(StudyList);
}

void LayoutMainWindow()
{
    // Without the window there is nothing to place, so an early or late call does nothing.
    if (!ui::WindowExists(MainWindow)) return;
    // Only the list, the total label and the two buttons below the list move; the toolbar and
    // search field keep their places.
    const MainWindowLayout layout = ComputeMainWindowLayout(ui::WindowWidth(MainWindow), ui::WindowHeight(MainWindow));
    const auto place = [](int control, const ControlPlace& p) {
        ui::ResizeControl(control, p.x, p.y, p.width, p.height);
    };
    place(StudyList, layout.studyList);
    place(StudyTotalLabel, layout.studyTotalLabel);
    place(NewStudyButton, layout.newStudyButton);
    place(DeleteStudyButton, layout.deleteStudyButton);
}

MainWindowPreferences MainWindowPreferencesAtExit(const MainWindowPreferences& atStart)
{
    if (!ui::WindowExists(MainWindow)) return atStart;
    MainWindowPreferences prefs;
    prefs.width = ui::WindowWidth(MainWindow);
    // The height is read with the true flag, unlike the width, to match BuildHiddenMainWindow,
    // which takes the stored height as counting the menu bar.
    prefs.height = ui::WindowHeight(MainWindow, true);
    for (int column = 0; column < StudyListColumnCount; ++column) {
        prefs.columnWidths[static_cast<size_t>(column)] = ui::GetColumnWidth(StudyList, column);
    }
    return prefs;
}

}  // namespace app
