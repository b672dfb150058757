/*
 * Turns the data layouts of window_layout.h into real windows, menus and controls. BuildWindow
 * opens the window hidden and adds its menu bar. BuildControls then makes each control with
 * MakeControl and gives it its extras with Finish, opening a container around each run of controls
 * that share a parent and tab. Shortcuts, the close request, the minimum size and the focus follow
 * before the window is shown. PlacesFor turns a ResizeRule into placements for one inner size, and
 * ApplyResizeRule moves the controls there.
 */
#include "app/window_layout.h"

#include "app/close_requests.h"

#include "ui/language.h"
#include "ui/menus.h"
#include "ui/windows.h"

namespace app {

namespace {

// Returns the number the ui call gave the control, or -1 for ControlKind::None. Each text is
// resolved in the current language at the moment of making.
int MakeControl(int window, const ControlLayout& c)
{
    const Rect& r = c.rect;
    const int n = c.number;
    switch (c.kind) {
    case ControlKind::Label: return ui::MakeLabel(window, n, r.x, r.y, r.width, r.height, c.text.Resolve(), c.flags);
    case ControlKind::Separator: return ui::MakeSeparator(window, n, r.x, r.y, r.width, r.height);
    case ControlKind::Frame: return ui::MakeFrame(window, n, r.x, r.y, r.width, r.height, c.text.Resolve());
    case ControlKind::TextField:
        return ui::MakeTextField(window, n, r.x, r.y, r.width, r.height, c.text.Resolve(), c.flags);
    case ControlKind::Editor: {
        const int made = ui::MakeEditor(window, n, r.x, r.y, r.width, r.height, c.flags);
        // An editor is made without text and gets SetText only when the layout names a language
        // text or a non-empty literal.
        if (made >= 0 && (c.text.language || !c.text.literal.empty())) ui::SetText(made, c.text.Resolve());
        return made;
    }
    case ControlKind::Button: return ui::MakeButton(window, n, r.x, r.y, r.width, r.height, c.text.Resolve(), c.flags);
    case ControlKind::PictureButton:
        return ui::MakePictureButton(window, n, r.x, r.y, r.width, r.height, c.image, c.flags);
    case ControlKind::Picture: return ui::MakePicture(window, n, r.x, r.y, r.width, r.height, c.image);
    case ControlKind::CheckBox: return ui::MakeCheckBox(window, n, r.x, r.y, r.width, r.height, c.text.Resolve());
    case ControlKind::Option: return ui::MakeOption(window, n, r.x, r.y, r.width, r.height, c.text.Resolve());
    case ControlKind::Combo: return ui::MakeCombo(window, n, r.x, r.y, r.width, r.height);
    case ControlKind::List: {
        // A list with no columns gets one column titled with the control's own text and as wide as
        // the control. Otherwise the first column is made with the list, and the rest are added
        // with indexes from 1.
        const ColumnLayout first = c.columns.empty() ? ColumnLayout{c.text, r.width} : c.columns.front();
        const int made =
                ui::MakeList(window, n, r.x, r.y, r.width, r.height, first.title.Resolve(), first.width, c.flags);
        for (size_t i = 1; i < c.columns.size(); ++i)
            ui::AddColumn(made, static_cast<int>(i), c.columns[i].title.Resolve(), c.columns[i].width);
        return made;
    }
    case ControlKind::Container: return ui::MakeContainer(window, n, r.x, r.y, r.width, r.height, c.flags);
    case ControlKind::ScrollArea:
        return ui::MakeScrollArea(window, n, r.x, r.y, r.width, r.height, c.innerWidth, c.innerHeight, c.step);
    case ControlKind::ProgressBar:
        return ui::MakeProgressBar(window, n, r.x, r.y, r.width, r.height, c.minimum, c.maximum);
    case ControlKind::Panel: return ui::MakePanel(window, n, r.x, r.y, r.width, r.height);
    case ControlKind::Spin: return ui::MakeSpin(window, n, r.x, r.y, r.width, r.height, c.minimum, c.maximum);
    case ControlKind::Calendar: return ui::MakeCalendar(window, n, r.x, r.y, r.width, r.height, c.date);
    case ControlKind::None: break;
    }
    return -1;
}

void Finish(int control, const ControlLayout& c)
{
    // A control that could not be made gets none of the extras.
    if (control < 0) return;
    if (c.kind == ControlKind::Combo || c.kind == ControlKind::Panel) {
        // Entries are appended at the end (-1) in layout order; for a panel they are its tab
        // captions.
        for (const LayoutText& item : c.items)
            ui::AddItem(control, -1, item.Resolve());
    }
    if (c.font != ui::DefaultFont) ui::SetControlFont(control, c.font);
    if (c.colour >= 0) ui::SetFrontColor(control, c.colour);
    if (c.backColour >= 0) ui::SetBackColor(control, c.backColour);
    // NoState is the lowest int, so any other state, -1 included, is set.
    if (c.state != NoState) ui::SetState(control, c.state);
    const std::string tip = c.toolTip.Resolve();
    if (!tip.empty()) ui::SetToolTip(control, tip);
    if (c.hidden) ui::HideControl(control);
}

}  // namespace

// A language text, when present, wins over the literal.
std::string LayoutText::Resolve() const { return language ? ui::Text(*language) : literal; }

WindowLayout CentredDialog(int window, int width, int height, LayoutText caption, int owner)
{
    WindowLayout layout;
    layout.window = window;
    layout.width = width;
    layout.height = height;
    layout.caption = std::move(caption);
    // No close-box flag is given, so the dialog has only a title bar and is centred.
    layout.flags = ui::WindowTitleBar | ui::WindowCentered;
    layout.owner = owner;
    return layout;
}

std::vector<int> BuildControls(int window, std::span<const ControlLayout> controls)
{
    std::vector<int> made;
    made.reserve(controls.size());
    // The container now open, and its tab; -1 means controls go straight onto the window.
    int openParent = -1;
    int openTab = -1;
    for (const ControlLayout& c : controls) {
        // Controls of one container follow one another, so it is opened once for them.
        if (c.parent != openParent || c.tab != openTab) {
            if (openParent >= 0) ui::CloseContainer();
            openParent = -1;
            // A control whose parent is -1 leaves no container open, so it is made on the window
            // itself.
            if (c.parent >= 0) {
                ui::OpenContainer(c.parent, c.tab);
                openParent = c.parent;
                openTab = c.tab;
            }
        }
        const int control = MakeControl(window, c);
        Finish(control, c);
        made.push_back(control);
    }
    // Closes the last container, so none stays open after the build.
    if (openParent >= 0) ui::CloseContainer();
    return made;
}

void BuildMenuBar(int window, int menu, std::span<const MenuItem> items)
{
    ui::MakeMenuBar(menu, window);
    for (const MenuItem& item : items) {
        switch (item.kind) {
        case MenuItem::Title: ui::AddMenuTitle(menu, item.text.Resolve()); break;
        case MenuItem::Separator: ui::AddMenuSeparator(menu); break;
        case MenuItem::Entry: {
            std::string text = item.text.Resolve();
            // For example, "Save" with key label "Ctrl + S" becomes "Save\tCtrl + S".
            if (!item.keyLabel.empty()) text += "\t" + item.keyLabel;
            ui::AddMenuEntry(menu, item.number, text);
            // The key is bound on the window to the entry's number, so it works even without
            // opening the menu.
            if (item.key != 0) ui::AddShortcut(window, item.key, item.number);
            break;
        }
        }
    }
}

std::vector<int> BuildWindow(const WindowLayout& layout)
{
    // The window shows once it is whole: its first picture on the screen has
    // its menu bar and controls.
    ui::OpenWindow(layout.window, layout.x, layout.y, layout.width, layout.height, layout.caption.Resolve(),
                   layout.flags | ui::WindowHidden, layout.owner);
    if (layout.menu >= 0) BuildMenuBar(layout.window, layout.menu, layout.menuItems);
    std::vector<int> made = BuildControls(layout.window, layout.controls);
    for (const Shortcut& s : layout.shortcuts)
        ui::AddShortcut(layout.window, s.key, s.number);
    ApplyCloseRequest(layout.window);
    if (layout.minimumWidth > 0 || layout.minimumHeight > 0)
        ui::SetWindowMinimumSize(layout.window, layout.minimumWidth, layout.minimumHeight);
    if (layout.focus >= 0) ui::SetFocus(layout.focus);
    // A layout that asks for WindowHidden stays hidden after building, and the caller shows it
    // later.
    if (!(layout.flags & ui::WindowHidden)) ui::ShowWindow(layout.window);
    return made;
}

std::vector<Placement> PlacesFor(const ResizeRule& rule, int width, int height)
{
    std::vector<Placement> places;
    places.reserve(rule.places.size());
    for (const PlaceRule& p : rule.places) {
        // With an inner width of 400, FromEnd(-10) gives 400 - 10 = 390, and FromMiddle(5) gives 5
        // + 400 / 2 = 205.
        places.push_back({p.number, {p.x.Of(width), p.y.Of(height), p.width.Of(width), p.height.Of(height)}});
    }
    // Computed placements come after the anchored ones. A control in both lists is therefore moved
    // last to its computed place by ApplyResizeRule.
    if (rule.compute) {
        for (const Placement& p : rule.compute(width, height))
            places.push_back(p);
    }
    return places;
}

void ApplyResizeRule(int window, const ResizeRule& rule)
{
    // A window that is not open is skipped, so a rule can be applied without checking first.
    if (!ui::WindowExists(window)) return;
    for (const Placement& p : PlacesFor(rule, ui::WindowWidth(window), ui::WindowHeight(window)))
        ui::ResizeControl(p.number, p.rect.x, p.rect.y, p.rect.width, p.rect.height);
}

}  // namespace app
