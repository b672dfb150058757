// The look and place of any control: enabled or not, shown or hidden, its
// place and size, font, colours, tool tip.
#include "ui/controls.h"

#include "ui/internal/window_registry.h"

#include <QApplication>
#include <QScrollArea>

namespace ui {
using namespace detail;

// --- Look and place

void EnableControl(int control, bool enabled)
{
    // Focus is given up only when the control is being disabled, and before the widget changes
    // state.
    ControlRec* rec = FindControl(control);
    if (!rec) return;
    if (!enabled) ReleaseFocusFrom(rec->widget);
    rec->widget->setEnabled(enabled);
}

void DisableControl(int control) { EnableControl(control, false); }

bool ControlEnabled(int control)
{
    ControlRec* rec = FindControl(control);
    // WA_ForceDisabled is set only when this widget itself was disabled, so a control inside a
    // disabled parent still reports itself as enabled.
    return rec && !rec->widget->testAttribute(Qt::WA_ForceDisabled);
}

void HideControl(int control, bool hidden)
{
    ControlRec* rec = FindControl(control);
    if (!rec) return;
    // As with disabling, focus is released only when hiding, before the widget disappears.
    if (hidden) ReleaseFocusFrom(rec->widget);
    rec->widget->setHidden(hidden);
}

void ShowControl(int control) { HideControl(control, false); }

bool ControlVisible(int control)
{
    ControlRec* rec = FindControl(control);
    // isHidden reflects the control's own hidden flag rather than whether it is on screen, so a
    // control in a hidden window still counts as visible.
    return rec && !rec->widget->isHidden();
}

void ResizeControl(int control, int x, int y, int width, int height)
{
    ControlRec* rec = FindControl(control);
    if (!rec) return;
    const QRect g = rec->widget->geometry();
    // Each value equal to Keep leaves that part of the geometry as it is, and sizes are clamped to
    // zero: ResizeControl(c, Keep, Keep, -5, 40) keeps x and y, with width 0 and height 40.
    rec->widget->setGeometry(x == Keep ? g.x() : x, y == Keep ? g.y() : y, width == Keep ? g.width() : qMax(0, width),
                             height == Keep ? g.height() : qMax(0, height));
}

int ControlX(int control)
{
    ControlRec* rec = FindControl(control);
    return rec ? rec->widget->x() : 0;
}

int ControlY(int control)
{
    ControlRec* rec = FindControl(control);
    return rec ? rec->widget->y() : 0;
}

int ControlWidth(int control)
{
    ControlRec* rec = FindControl(control);
    return rec ? rec->widget->width() : 0;
}

int ControlHeight(int control)
{
    ControlRec* rec = FindControl(control);
    return rec ? rec->widget->height() : 0;
}

void SetControlFont(int control, int font)
{
    ControlRec* rec = FindControl(control);
    if (!rec) return;
    // A negative or unknown font number stores -1 and gives the widget the application's default
    // font for its class.
    const QFont* f = font >= 0 ? FontForControl(font) : nullptr;
    rec->font = f ? font : -1;
    rec->widget->setFont(f ? *f : QApplication::font(rec->widget));
}

int GetControlFont(int control)
{
    ControlRec* rec = FindControl(control);
    return rec ? rec->font : -1;
}

namespace {

// The palette roles that carry a control's text and background colours.
void ApplyColours(ControlRec& rec)
{
    QWidget* target = rec.widget;
    // For a scroll area the colours go to the widget it scrolls, not to the frame around it.
    if (rec.kind == ControlKind::ScrollArea) target = static_cast<QScrollArea*>(rec.widget.data())->widget();
    QPalette pal = target->palette();
    if (rec.front >= 0) {
        const QColor c = ToQColor(rec.front);
        // Text colours are set for the Active and Inactive groups only, so a disabled control
        // keeps its greyed text; background colours below also cover Disabled.
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            pal.setColor(group, QPalette::WindowText, c);
            pal.setColor(group, QPalette::Text, c);
            pal.setColor(group, QPalette::ButtonText, c);
        }
    }
    if (rec.back >= 0) {
        const QColor c = ToQColor(rec.back);
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            pal.setColor(group, QPalette::Window, c);
            pal.setColor(group, QPalette::Base, c);
            pal.setColor(group, QPalette::Button, c);
        }
        // Without auto-fill, the Window colour is not painted behind widgets that draw no
        // background of their own.
        target->setAutoFillBackground(true);
        // A scroll area's viewport paints the space around its content separately, so it gets the
        // background colour too.
        if (rec.kind == ControlKind::ScrollArea) {
            QScrollArea* area = static_cast<QScrollArea*>(rec.widget.data());
            QPalette vp = area->viewport()->palette();
            vp.setColor(QPalette::Window, c);
            area->viewport()->setPalette(vp);
            area->viewport()->setAutoFillBackground(true);
        }
    }
    target->setPalette(pal);
}

}  // namespace

void SetFrontColor(int control, int colour)
{
    ControlRec* rec = FindControl(control);
    if (!rec) return;
    // Only the low 24 bits are kept, so 0x12FF8000 is stored as 0xFF8000; any negative value
    // stores -1.
    rec->front = colour < 0 ? -1 : (colour & 0xFFFFFF);
    ApplyColours(*rec);
}

int GetFrontColor(int control)
{
    ControlRec* rec = FindControl(control);
    if (!rec) return -1;
    // Without a colour of its own, the control reports the palette colour its kind draws text in:
    // Text for fields, editors, lists and combos, and WindowText for the rest.
    if (rec->front >= 0) return rec->front;
    const bool textRole = rec->kind == ControlKind::TextField || rec->kind == ControlKind::Editor ||
                          rec->kind == ControlKind::List || rec->kind == ControlKind::Combo;
    return FromQColor(rec->widget->palette().color(textRole ? QPalette::Text : QPalette::WindowText));
}

void SetBackColor(int control, int colour)
{
    ControlRec* rec = FindControl(control);
    if (!rec) return;
    rec->back = colour < 0 ? -1 : (colour & 0xFFFFFF);
    ApplyColours(*rec);
}

int GetBackColor(int control)
{
    ControlRec* rec = FindControl(control);
    if (!rec) return -1;
    // Without a colour of its own, fields, editors and lists report Base, and every other kind
    // reports Window.
    if (rec->back >= 0) return rec->back;
    const bool baseRole =
            rec->kind == ControlKind::TextField || rec->kind == ControlKind::Editor || rec->kind == ControlKind::List;
    return FromQColor(rec->widget->palette().color(baseRole ? QPalette::Base : QPalette::Window));
}

void SetToolTip(int control, const std::string& text)
{
    ControlRec* rec = FindControl(control);
    if (!rec) return;
    // The raw text is kept so that GetToolTip returns exactly what was set, not the escaped form.
    rec->toolTip = text;
    // Tool tips guess mark-up; escaped text inside <qt> always shows literally.
    QString shown = ToQ(text).toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"));
    // Empty text removes the tool tip; "a<b\nc" is shown through <qt>a&lt;b<br>c</qt>.
    rec->widget->setToolTip(text.empty() ? QString() : QStringLiteral("<qt>%1</qt>").arg(shown));
}

std::string GetToolTip(int control)
{
    ControlRec* rec = FindControl(control);
    return rec ? rec->toolTip : std::string();
}

}  // namespace ui
