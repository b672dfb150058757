// The real requesters: Qt's message box, file, folder and colour dialogs, and
// a small font dialog of our own (Qt's font dialog offers no colour).
#include "ui/internal/window_registry.h"
#include "ui/requesters.h"
#include "ui/windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>
#include <QTreeView>

namespace ui {
using namespace detail;

namespace {

// Every requester stands over the program's window in front (FrontWindow),
// which keeps it above that window.
QWidget* OwnerWidget() { return FindWindowWidget(FrontWindow()); }

// While a requester is open it has the keys; when it closes they go back to
// the window it stood over, as they were (Qt would leave them to whatever the
// window system picks).
class FocusComesBack {
public:
    // Built before the requester exists, so it catches the front window and the focused widget as
    // they were; each caller declares it first, so it is destroyed after the dialog object.
    FocusComesBack() : window_(FrontWindow()), focus_(QApplication::focusWidget()) {}
    ~FocusComesBack()
    {
        // A window that is no longer visible gets neither activation nor focus back.
        if (!WindowVisible(window_)) return;
        ActivateWindow(window_);
        // The old focus widget is restored only if it still exists, still belongs to that window
        // and can take focus; otherwise activation alone decides.
        if (focus_ && WindowOfWidget(focus_) == window_ && focus_->isVisible() && focus_->isEnabled())
            focus_->setFocus(Qt::ActiveWindowFocusReason);
    }
    FocusComesBack(const FocusComesBack&) = delete;
    FocusComesBack& operator=(const FocusComesBack&) = delete;

private:
    int window_;
    // A QPointer, so a widget deleted while the requester was open reads as null here.
    QPointer<QWidget> focus_;
};

// An empty string would split into a list holding one empty filter, so it becomes an empty list.
QStringList QtFilters(const std::string& filter)
{
    const QString joined = ToQ(QtFilterFromPattern(filter));
    return joined.isEmpty() ? QStringList() : joined.split(QStringLiteral(";;"));
}

// A filter not in the list, including the empty string, counts as index 0.
int FilterIndex(const QStringList& filters, const QString& chosen)
{
    const int i = static_cast<int>(filters.indexOf(chosen));
    return i < 0 ? 0 : i;
}

// A negative value, such as the -1 of a cancelled choice, is passed on as 0.
QColor ColourOf(int colour) { return ToQColor(colour < 0 ? 0 : colour); }

class FontDialog : public QDialog {
public:
    // colour_ holds the chosen colour in the red + green*256 + blue*65536 form of FontChoice; only
    // the colour button changes it.
    explicit FontDialog(const FontChoice& preset, QWidget* parent) : QDialog(parent), colour_(preset.colour)
    {
        setWindowTitle(QStringLiteral("Font"));
        auto* grid = new QGridLayout(this);
        face_ = new QFontComboBox;
        // With no preset face the combo box keeps its own first font, and Choice later returns
        // that face's family name.
        if (!preset.face.empty()) {
            face_->setCurrentFont(QFont(ToQ(preset.face)));
            // The list shows the face that stands in for a substituted name
            // ("Times New Roman" drawn with another face): a face left as it
            // was keeps its own name, so accepting changes nothing.
            presetFace_ = preset.face;
            shownPresetFamily_ = face_->currentFont().family();
        }
        size_ = new QSpinBox;
        size_->setRange(1, 500);
        // A preset size of 0 or less starts at 10 points; the spin box range keeps the value
        // between 1 and 500.
        size_->setValue(preset.size > 0 ? preset.size : 10);
        bold_ = new QCheckBox(QStringLiteral("Bold"));
        bold_->setChecked(preset.style & FontBold);
        italic_ = new QCheckBox(QStringLiteral("Italic"));
        italic_->setChecked(preset.style & FontItalic);
        underline_ = new QCheckBox(QStringLiteral("Underline"));
        underline_->setChecked(preset.style & FontUnderline);
        strike_ = new QCheckBox(QStringLiteral("Strikeout"));
        strike_->setChecked(preset.style & FontStrikeOut);
        colourButton_ = new QPushButton(QStringLiteral("Colour..."));
        preview_ = new QLabel(QStringLiteral("AaBbYyZz"));
        preview_->setTextFormat(Qt::PlainText);
        preview_->setMinimumHeight(60);
        preview_->setAlignment(Qt::AlignCenter);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        grid->addWidget(face_, 0, 0, 1, 2);
        grid->addWidget(size_, 0, 2);
        grid->addWidget(bold_, 1, 0);
        grid->addWidget(italic_, 1, 1);
        grid->addWidget(underline_, 2, 0);
        grid->addWidget(strike_, 2, 1);
        grid->addWidget(colourButton_, 1, 2);
        grid->addWidget(preview_, 3, 0, 1, 3);
        grid->addWidget(buttons, 4, 0, 1, 3);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        // Every change of face, size, style or colour redraws the preview, so it always shows what
        // Choice would return.
        connect(face_, &QFontComboBox::currentFontChanged, this, [this] { Preview(); });
        connect(size_, &QSpinBox::valueChanged, this, [this] { Preview(); });
        for (QCheckBox* box : {bold_, italic_, underline_, strike_})
            connect(box, &QCheckBox::toggled, this, [this] { Preview(); });
        connect(colourButton_, &QPushButton::clicked, this, [this] {
            // Cancelling the colour dialog gives an invalid colour, which leaves colour_ as it
            // was.
            const QColor c = QColorDialog::getColor(ColourOf(colour_), this);
            if (c.isValid()) {
                colour_ = FromQColor(c);
                Preview();
            }
        });
        // Shows the preset before any control has changed.
        Preview();
    }

    FontChoice Choice() const
    {
        FontChoice f;
        const QString family = face_->currentFont().family();
        // Example: a preset of "Times New Roman" shown as a substitute family; if that family is
        // still selected the preset name comes back, and a newly picked face comes back under its
        // own family name.
        f.face = !presetFace_.empty() && family == shownPresetFamily_ ? presetFace_ : FromQ(family);
        f.size = size_->value();
        f.style = (bold_->isChecked() ? FontBold : 0) | (italic_->isChecked() ? FontItalic : 0) |
                  (underline_->isChecked() ? FontUnderline : 0) | (strike_->isChecked() ? FontStrikeOut : 0);
        f.colour = colour_;
        return f;
    }

private:
    void Preview()
    {
        // Starts from the combo box's font so the chosen family is kept, then applies each control
        // on top.
        QFont font = face_->currentFont();
        font.setPointSize(size_->value());
        font.setBold(bold_->isChecked());
        font.setItalic(italic_->isChecked());
        font.setUnderline(underline_->isChecked());
        font.setStrikeOut(strike_->isChecked());
        preview_->setFont(font);
        QPalette pal = preview_->palette();
        pal.setColor(QPalette::WindowText, ColourOf(colour_));
        preview_->setPalette(pal);
    }

    int colour_;
    std::string presetFace_;
    QString shownPresetFamily_;
    QFontComboBox* face_;
    QSpinBox* size_;
    QCheckBox* bold_;
    QCheckBox* italic_;
    QCheckBox* underline_;
    QCheckBox* strike_;
    QPushButton* colourButton_;
    QLabel* preview_;
};

// The file requesters' list in the program's language and locale: the
// toolkit writes its sizes and dates in the system's locale, whatever
// language the program speaks ("Dec" in a Danish requester).
class FilesInProgramLocale : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // The columns of the toolkit's list of files.
    static constexpr int FileSizeColumn = 1;
    static constexpr int FileDateColumn = 3;

    // Only the display text of file sizes and of dates is rewritten; folder sizes, other columns
    // and other roles come from the source model unchanged.
    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || files == nullptr) return QIdentityProxyModel::data(index, role);
        const QModelIndex file = mapToSource(index);
        // A default-built QLocale follows the default locale set for the application, not the
        // system's.
        const QLocale locale;  // the program's (UseLanguage)
        if (index.column() == FileSizeColumn && !files->isDir(file)) return locale.formattedDataSize(files->size(file));
        if (index.column() == FileDateColumn) return locale.toString(files->lastModified(file), QLocale::ShortFormat);
        return QIdentityProxyModel::data(index, role);
    }

    // Widens the date column of `view` to a whole date of the program's
    // locale where the toolkit's width, made for two-digit years, is too narrow.
    static void FitDates(QTreeView* view)
    {
        // A date and time with two-digit day, month, hour and minute serve as a long sample; the
        // column is only ever widened, never narrowed.
        const QString sample = QLocale().toString(QDateTime(QDate(2000, 12, 31), QTime(23, 59)), QLocale::ShortFormat);
        const int margins = 4 * view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view);
        const int needed = view->fontMetrics().horizontalAdvance(sample) + margins;
        if (view->header()->sectionSize(FileDateColumn) < needed) view->header()->resizeSection(FileDateColumn, needed);
    }
};

// The toolkit's file requester, as its static calls run it, showing its list
// in the program's locale; `chosenFilter` goes in and comes back chosen. The
// paths chosen, none when cancelled.
QStringList RunFileDialog(QFileDialog::FileMode mode, QFileDialog::AcceptMode accept, const std::string& title,
                          const std::string& preset, const QStringList& filters, QString& chosenFilter)
{
    // The filter list goes back to the single ";;"-joined string that QFileDialog takes.
    QFileDialog dialog(OwnerWidget(), ToQ(title), ToQ(preset), filters.join(QStringLiteral(";;")));
    dialog.setFileMode(mode);
    dialog.setAcceptMode(accept);
    // Matches the promise of SaveFile: an existing file is chosen without a question.
    if (accept == QFileDialog::AcceptSave) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (mode == QFileDialog::Directory) dialog.setOption(QFileDialog::ShowDirsOnly);
    // Only local paths can be chosen.
    dialog.setSupportedSchemes({QStringLiteral("file")});
    // An empty filter, as when filterIndex is out of range, leaves the dialog's own first filter
    // selected.
    if (!chosenFilter.isEmpty()) dialog.selectNameFilter(chosenFilter);
    // The requester's own (a requester of the desktop's own ignores it).
    dialog.setProxyModel(new FilesInProgramLocale(&dialog));
    // Only a dialog built from the toolkit's own widgets holds a QTreeView; for any other no
    // column is resized.
    if (auto* view = dialog.findChild<QTreeView*>()) FilesInProgramLocale::FitDates(view);
    // On cancel, chosenFilter keeps the value it came in with.
    if (dialog.exec() != QDialog::Accepted) return {};
    chosenFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles();
}

class QtRequesters : public Requesters {
public:
    // Declared first so focus goes back only after the box has been destroyed.
    int Message(const std::string& title, const std::string& text, MessageButtons buttons) override
    {
        const FocusComesBack comesBack;
        QMessageBox box(OwnerWidget());
        box.setWindowModality(Qt::ApplicationModal);
        box.setWindowTitle(ToQ(title));
        box.setTextFormat(Qt::PlainText);
        box.setText(ToQ(text));
        switch (buttons) {
        case MessageButtons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            box.setDefaultButton(QMessageBox::Ok);
            break;
        case MessageButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::Yes);
            box.setEscapeButton(QMessageBox::No);
            break;
        case MessageButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            box.setDefaultButton(QMessageBox::Yes);
            box.setEscapeButton(QMessageBox::Cancel);
            break;
        }
        // The box takes the keys as soon as it shows, whichever window had them.
        QTimer::singleShot(0, &box, [&box] {
            box.raise();
            box.activateWindow();
        });
        box.exec();
        QAbstractButton* clicked = box.clickedButton();
        // clickedButton is null when the box closed without a button; that, or a button that is
        // not a standard one, gives NoButton.
        const QMessageBox::StandardButton which = clicked ? box.standardButton(clicked) : QMessageBox::NoButton;
        switch (which) {
        case QMessageBox::Yes: return MessageYes;
        case QMessageBox::No: return MessageNo;
        case QMessageBox::Ok: return MessageOk;
        // When no standard button was clicked, an OK box reports MessageOk and any other box
        // MessageCancel.
        default: return buttons == MessageButtons::Ok ? MessageOk : MessageCancel;
        }
    }

    FileAnswer OpenFiles(const std::string& title, const std::string& preset, const std::string& filter,
                         int filterIndex, bool multiple) override
    {
        const FocusComesBack comesBack;
        const QStringList filters = QtFilters(filter);
        // filterIndex out of range gives an empty QString, which RunFileDialog treats as no preset
        // filter.
        QString chosen = filters.value(filterIndex);
        const QStringList paths = RunFileDialog(multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile,
                                                QFileDialog::AcceptOpen, title, preset, filters, chosen);
        FileAnswer answer;
        for (const QString& p : paths)
            answer.paths.push_back(FromQ(p));
        // After a cancel, chosen is still the preset filter, so the preset index comes back, or 0
        // if that index was out of range.
        answer.filterIndex = FilterIndex(filters, chosen);
        return answer;
    }

    FileAnswer SaveFile(const std::string& title, const std::string& preset, const std::string& filter,
                        int filterIndex) override
    {
        const FocusComesBack comesBack;
        const QStringList filters = QtFilters(filter);
        QString chosen = filters.value(filterIndex);
        const QStringList paths =
                RunFileDialog(QFileDialog::AnyFile, QFileDialog::AcceptSave, title, preset, filters, chosen);
        FileAnswer answer;
        // At most one path is passed on; the empty list of a cancel gives empty paths.
        if (!paths.isEmpty()) answer.paths.push_back(FromQ(paths.front()));
        answer.filterIndex = FilterIndex(filters, chosen);
        return answer;
    }

    std::string Folder(const std::string& title, const std::string& preset) override
    {
        const FocusComesBack comesBack;
        QString chosen;
        const QStringList paths =
                RunFileDialog(QFileDialog::Directory, QFileDialog::AcceptOpen, title, preset, {}, chosen);
        if (paths.isEmpty() || paths.front().isEmpty()) return {};
        QString path = paths.front();
        // Example: "/home/a" becomes "/home/a/", while "/" is left as it is.
        if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
        return FromQ(path);
    }

    bool Font(FontChoice& font) override
    {
        const FocusComesBack comesBack;
        FontDialog dialog(font, OwnerWidget());
        dialog.setWindowModality(Qt::ApplicationModal);
        // A cancelled dialog leaves `font` exactly as the caller gave it.
        if (dialog.exec() != QDialog::Accepted) return false;
        font = dialog.Choice();
        return true;
    }

    int Colour(int preset) override
    {
        const FocusComesBack comesBack;
        const QColor c = QColorDialog::getColor(ColourOf(preset), OwnerWidget());
        // A cancelled colour dialog returns an invalid QColor, reported as -1.
        return c.isValid() ? FromQColor(c) : -1;
    }
};

}  // namespace

Requesters& QtRequestersInstance()
{
    // Made on the first call and kept until the program ends, so every reference handed out stays
    // valid.
    static QtRequesters requesters;
    return requesters;
}

}  // namespace ui
