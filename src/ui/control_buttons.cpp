// Buttons, picture buttons, pictures, check boxes and options.
#include "ui/controls.h"

#include "ui/internal/control_parts.h"
#include "ui/internal/window_registry.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

namespace ui {
using namespace detail;

namespace {

// Stores the image number and its converted image in the record, then shows that image on a
// picture or a picture button. A negative number, or an image that ImageForControl returns null
// for, clears the pixmap or icon. The kept rec.picture is what MakePicture later sizes the label
// from.
void ShowImageOn(ControlRec& rec, int image)
{
    rec.image = image;
    rec.picture = image >= 0 ? ImageForControl(image) : QImage();
    if (rec.kind == ControlKind::Picture) {
        auto* label = static_cast<QLabel*>(rec.widget.data());
        if (rec.picture.isNull()) {
            label->clear();
        } else {
            label->setPixmap(QPixmap::fromImage(rec.picture));
        }
    } else if (rec.kind == ControlKind::PictureButton) {
        auto* button = static_cast<QPushButton*>(rec.widget.data());
        if (rec.picture.isNull()) {
            button->setIcon(QIcon());
        } else {
            button->setIcon(QIcon(QPixmap::fromImage(rec.picture)));
            // The icon is shown at the image's own size, not at the style's default icon size.
            button->setIconSize(rec.picture.size());
        }
    }
}

}  // namespace

int MakeButton(int window, int number, int x, int y, int width, int height, const std::string& text, unsigned flags)
{
    // Any answer of AdmitControl other than 1 is handed straight back before a widget exists, so a
    // refused control creates nothing.
    if (const int admitted = AdmitControl(window, number); admitted != 1) return admitted;
    auto* button = new QPushButton(EscapeMnemonic(text));
    // With autoDefault off, a button does not become the default merely by taking focus. Only
    // ButtonDefault makes it the one that Return presses.
    button->setAutoDefault(false);
    button->setDefault(flags & ButtonDefault);
    button->setCheckable(flags & ButtonToggle);
    button->setFocusPolicy(Qt::StrongFocus);
    int n = PlaceControl(window, number, ControlKind::Button, button, x, y, width, height);
    // A negative n means placing failed; only a placed button gets its click wired.
    if (n >= 0) ConnectClick(button, n, window);
    return n;
}

int MakePictureButton(int window, int number, int x, int y, int width, int height, int image, unsigned flags)
{
    if (const int admitted = AdmitControl(window, number); admitted != 1) return admitted;
    auto* button = new QPushButton;
    button->setAutoDefault(false);
    button->setDefault(flags & ButtonDefault);
    button->setCheckable(flags & ButtonToggle);
    button->setFocusPolicy(Qt::StrongFocus);
    int n = PlaceControl(window, number, ControlKind::PictureButton, button, x, y, width, height);
    if (n >= 0) {
        ConnectClick(button, n, window);
        // The image is shown only after placing, because ShowImageOn works on the record that
        // PlaceControl made for n.
        ShowImageOn(*FindControl(n), image);
    }
    return n;
}

int MakePicture(int window, int number, int x, int y, int width, int height, int image)
{
    if (const int admitted = AdmitControl(window, number); admitted != 1) return admitted;
    auto* label = new QLabel;
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    int n = PlaceControl(window, number, ControlKind::Picture, label, x, y, width, height);
    if (n >= 0) {
        ControlRec* rec = FindControl(n);
        ShowImageOn(*rec, image);
        // A width or height of 0 or less lets the picture size itself. For example, a 32x16 image
        // with width 0 gives a 32x16 label; with no image the size stays as placed.
        if ((width <= 0 || height <= 0) && !rec->picture.isNull()) label->resize(rec->picture.size());
    }
    return n;
}

int MakeCheckBox(int window, int number, int x, int y, int width, int height, const std::string& text)
{
    if (const int admitted = AdmitControl(window, number); admitted != 1) return admitted;
    auto* box = new QCheckBox(EscapeMnemonic(text));
    box->setFocusPolicy(Qt::StrongFocus);
    int n = PlaceControl(window, number, ControlKind::CheckBox, box, x, y, width, height);
    if (n >= 0) ConnectClick(box, n, window);
    return n;
}

int MakeOption(int window, int number, int x, int y, int width, int height, const std::string& text)
{
    if (const int admitted = AdmitControl(window, number); admitted != 1) return admitted;
    auto& reg = Reg();
    // An option right after another in the same parent joins its group.
    QPointer<QButtonGroup> group;
    // The group carries on only when the previous control made was an option under this same
    // parent. Any other control made in between starts a new group.
    if (reg.lastKind == ControlKind::Option && reg.lastParent && reg.lastParent == ParentFor(window))
        group = reg.lastGroup;
    auto* option = new QRadioButton(EscapeMnemonic(text));
    // Exclusion is left to the QButtonGroup rather than the button. SetState can then switch the
    // group's exclusion off for a moment to clear the checked option.
    option->setAutoExclusive(false);
    option->setFocusPolicy(Qt::StrongFocus);
    int n = PlaceControl(window, number, ControlKind::Option, option, x, y, width, height);
    if (n < 0) return n;
    // A new group is owned by the option's parent widget, so it is deleted together with that
    // parent.
    if (!group) group = new QButtonGroup(option->parentWidget());
    group->setExclusive(true);
    group->addButton(option);
    FindControl(n)->group = group;
    // Remembered in the registry so the next option made can join this group.
    reg.lastGroup = group;
    ConnectClick(option, n, window);
    return n;
}

void SetControlImage(int control, int image)
{
    ControlRec* rec = FindControl(control);
    // Only pictures and picture buttons take an image; other kinds and unknown numbers are
    // ignored.
    if (!rec || (rec->kind != ControlKind::Picture && rec->kind != ControlKind::PictureButton)) return;
    ShowImageOn(*rec, image);
}

}  // namespace ui
