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

#include <cstdlib>

namespace ui {
namespace {

QApplication* gApplication = nullptr;

bool Set(const char* name) { return std::getenv(name) && *std::getenv(name); }

}  // namespace

bool StartApplication(int& argc, char** argv)
{
    if (QCoreApplication::instance()) return true;
    PreparePlatformEnvironment();
    // Wayland is unreliable for our windows; X11 unless told otherwise.
    if (!Set("QT_QPA_PLATFORM")) {
        if (!Set("DISPLAY")) return false;
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    } else if (std::string(std::getenv("QT_QPA_PLATFORM")) == "xcb" && !Set("DISPLAY")) {
        return false;
    }
    gApplication = new QApplication(argc, argv);
    gApplication->setQuitOnLastWindowClosed(false);
    UseProgramDefaultFont();
    detail::EnsureEventFilter();
    return true;
}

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
