#include "ui/application.h"

#include "ui/fonts.h"
#include "ui/images.h"
#include "ui/instance.h"
#include "ui/internal/program_style.h"
#include "ui/internal/window_registry.h"
#include "ui/language.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <optional>

namespace ui {
namespace {

QApplication* gApplication = nullptr;
StartFailure gStartFailure = StartFailure::None;

bool Set(const char* name) { return std::getenv(name) && *std::getenv(name); }

// A connection to the X display that DISPLAY names. The toolkit's X11
// platform makes this same connection first, but when it fails the toolkit
// ends the process (an abort, with its own words about reinstalling): so the
// program makes it beforehand, where it can still say what is wrong and end.
// It is held until the toolkit has its own: an X server that has no other
// client resets when the last one leaves, refusing connections meanwhile.
class DisplayProbe {
public:
    DisplayProbe() : connection_(xcb_connect(nullptr, nullptr)) {}
    ~DisplayProbe() { xcb_disconnect(connection_); }
    DisplayProbe(const DisplayProbe&) = delete;
    DisplayProbe& operator=(const DisplayProbe&) = delete;

    bool Answers() const { return xcb_connection_has_error(connection_) == 0; }

private:
    xcb_connection_t* connection_;
};

// The type the file requesters give a folder or a drive ("Folder"): the
// toolkit asks for it under a newer name than the one its translations may
// hold it under, where it is looked up when the newer name has none.
class FileTypeWords : public QTranslator {
public:
    explicit FileTypeWords(const QTranslator& words) : words_(words) {}

    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override
    {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0) return {};
        QString word = words_.translate(context, sourceText, disambiguation, n);
        if (word.isEmpty()) word = words_.translate("QFileDialog", sourceText, nullptr, n);
        return word;
    }
    bool isEmpty() const override { return false; }

private:
    const QTranslator& words_;
};

}  // namespace

bool StartApplication(int& argc, char** argv)
{
    if (QCoreApplication::instance()) return true;
    PreparePlatformEnvironment();
    // Wayland is unreliable for our windows; X11 unless told otherwise.
    const bool platformChosen = Set("QT_QPA_PLATFORM");
    std::optional<DisplayProbe> display;
    if (!platformChosen || std::string(std::getenv("QT_QPA_PLATFORM")) == "xcb") {
        gStartFailure = StartFailure::NoDisplay;
        if (!Set("DISPLAY")) return false;
        display.emplace();
        gStartFailure = StartFailure::DisplayUnreachable;
        if (!display->Answers()) return false;
        gStartFailure = StartFailure::None;
        if (!platformChosen) setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
    gApplication = new QApplication(argc, argv);
    gApplication->setQuitOnLastWindowClosed(false);
    UseProgramDefaultFont();
    detail::UseProgramStyle();
    detail::EnsureEventFilter();
    return true;
}

StartFailure LastStartFailure() { return gStartFailure; }

void UseLanguage(int language)
{
    gLanguage = language;
    // The toolkit's own names of months and weekdays (the calendar) and its
    // number and date forms follow the program's language too.
    const QLocale locale = language == 1 ? QLocale(QLocale::Danish, QLocale::Denmark)
                                         : QLocale(QLocale::English, QLocale::UnitedKingdom);
    QLocale::setDefault(locale);
    if (QCoreApplication::instance() != nullptr) {
        for (QWidget* widget : QApplication::allWidgets())
            if (widget->isWindow()) widget->setLocale(locale);
    }
    // The toolkit's words for its standard buttons and requesters; English
    // is the toolkit's own, so only another language loads a translation.
    static std::unique_ptr<QTranslator> toolkitWords;
    static std::unique_ptr<QTranslator> fileTypeWords;
    for (std::unique_ptr<QTranslator>* words : {&fileTypeWords, &toolkitWords}) {
        if (*words) QCoreApplication::removeTranslator(words->get());
        words->reset();
    }
    if (language != 1 || QCoreApplication::instance() == nullptr) return;
    auto words = std::make_unique<QTranslator>();
    if (!words->load(QStringLiteral("qtbase_da"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return;
    QCoreApplication::installTranslator(words.get());
    toolkitWords = std::move(words);
    fileTypeWords = std::make_unique<FileTypeWords>(*toolkitWords);
    QCoreApplication::installTranslator(fileTypeWords.get());
}

void ShutdownApplication()
{
    ReleaseSingleInstance();
    detail::CloseAllWindows();
    detail::FreeAllMenus();
    detail::FreeAllShortcuts();
    detail::Reg().controls.clear();
    detail::Reg().containers.clear();
    detail::ResetEvents();
    // Fonts and pixmaps must go while the toolkit still exists.
    FreeAllImages();
    FreeAllFonts();
    delete gApplication;
    gApplication = nullptr;
}

}  // namespace ui
