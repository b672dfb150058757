#include "ui/application.h"

#include "ui/fonts.h"
#include "ui/images.h"
#include "ui/instance.h"
#include "ui/internal/window_registry.h"
#include "ui/language.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <xcb/xcb.h>

#include <cstdlib>

namespace ui {
namespace {

QApplication* gApplication = nullptr;
StartFailure gStartFailure = StartFailure::None;

bool Set(const char* name) { return std::getenv(name) && *std::getenv(name); }

// Whether the X display that DISPLAY names answers. The toolkit's X11 platform
// makes this same connection first, but when it fails the toolkit ends the
// process (an abort, with its own words about reinstalling): so the program
// makes it once beforehand, where it can still say what is wrong and end.
bool DisplayAnswers()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

// What keeps the X11 platform from starting, StartFailure::None when nothing does.
StartFailure X11Failure()
{
    if (!Set("DISPLAY")) return StartFailure::NoDisplay;
    return DisplayAnswers() ? StartFailure::None : StartFailure::DisplayUnreachable;
}

}  // namespace

bool StartApplication(int& argc, char** argv)
{
    if (QCoreApplication::instance()) return true;
    PreparePlatformEnvironment();
    // Wayland is unreliable for our windows; X11 unless told otherwise.
    const bool platformChosen = Set("QT_QPA_PLATFORM");
    if (!platformChosen || std::string(std::getenv("QT_QPA_PLATFORM")) == "xcb") {
        gStartFailure = X11Failure();
        if (gStartFailure != StartFailure::None) return false;
        if (!platformChosen) setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
    gApplication = new QApplication(argc, argv);
    gApplication->setQuitOnLastWindowClosed(false);
    UseProgramDefaultFont();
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
    static QTranslator* toolkitWords = nullptr;
    if (toolkitWords != nullptr) {
        QCoreApplication::removeTranslator(toolkitWords);
        delete toolkitWords;
        toolkitWords = nullptr;
    }
    if (language != 1 || QCoreApplication::instance() == nullptr) return;
    auto* words = new QTranslator;
    if (words->load(QStringLiteral("qtbase_da"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(words);
        toolkitWords = words;
    } else {
        delete words;
    }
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
