#include <QApplication>
#include <QLocale>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "ui/TesmarU.h"
#include "ui/platform/DisplayCheck.h"
#include "ui/platform/Fonts.h"
#include "ui/words/Language.h"

namespace {

// Qt draws windows on screens of 15 bits a pixel and more; on a palette screen it paints
// nothing at all.
constexpr int MinimumScreenDepth = 15;

// Until the window is up, Qt's messages are held back: when Qt gives up starting (the display
// went away, say), its warnings and its fatal message would be many lines, and its abort a
// core dump. A fatal message ends the program with one line and status 1 instead.
struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};
QtMessageHandler qtMessageHandler = nullptr;
bool windowUp = false;
std::vector<HeldMessage> heldMessages;

void HandleQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        const QString firstLine = text.section(QLatin1Char('\n'), 0, 0);
        std::fprintf(stderr, "TesmarP: cannot go on: %s\n", qPrintable(firstLine.section(QLatin1String(". "), 0, 0)));
        std::_Exit(1);
    }
    if (!windowUp) {
        heldMessages.push_back({type, context.category != nullptr ? context.category : "", text});
        return;
    }
    qtMessageHandler(type, context, text);
}

void ReleaseHeldMessages()
{
    windowUp = true;
    for (const HeldMessage& message : heldMessages)
        qtMessageHandler(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category.c_str()), message.text);
    heldMessages.clear();
}

// Installed, the translations lie with the prefix's data, the build knowing the way there from
// the program's folder; in the build tree they are made in a folder beside the program.
QStringList TranslationFolders()
{
    const QString program = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    return {program + QStringLiteral(TESMAR_INSTALLED_TRANSLATIONS),
            program + QStringLiteral(TESMAR_BUILT_TRANSLATIONS)};
}

// Qt 6.4's Wayland platform can deadlock as it closes its connection at exit: its event thread
// waits for a read that the main thread prepared and will never make, and the main thread waits
// for the event thread (seen on a loaded machine, about one exit in three). Nothing is left to
// do by then, the window being gone and nothing kept, and the compositor frees what a client
// leaves, so the program ends there; a sanitizer build looks for leaks first, as it would at exit.
[[noreturn]] void EndWithoutClosingTheConnection(int status)
{
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    std::fflush(nullptr);
    std::_Exit(status);
}

}  // namespace

int main(int argc, char* argv[])
{
    const DisplayProbe display;
    if (!display.Available()) {
        std::fprintf(stderr, "TesmarP: no display available (no Wayland compositor at WAYLAND_DISPLAY "
                             "and no X server at DISPLAY answers)\n");
        return 1;
    }
    qtMessageHandler = qInstallMessageHandler(HandleQtMessage);
    // Before Qt connects, and again after, since Qt's X11 platform puts in its own.
    ReportLostXServerInOneLine();
    QApplication application(argc, argv);
    ReportLostXServerInOneLine();
    const int depth = QGuiApplication::primaryScreen()->depth();
    if (depth < MinimumScreenDepth) {
        std::fprintf(stderr, "TesmarP: the screen has %d-bit colour; the cube needs at least %d-bit colour\n", depth,
                     MinimumScreenDepth);
        return 1;
    }
    application.setWindowIcon(QIcon(QStringLiteral(":/org.tesmar.TesmarP.ico")));
    // Given to Wayland as the app id: the desktop finds the window's entry and icon by it.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tesmar.TesmarP"));
    const QStringList folders = TranslationFolders();
    SpeakLanguage(DesktopLanguage(QLocale::system().uiLanguages(), Catalogues(folders).keys()), folders);
    WarnOfMissingFonts();
    InstallFontSubstitutes();

    TFormTesmar form;
    form.show();
    ReleaseHeldMessages();
    const int status = application.exec();
    if (QGuiApplication::platformName() == QLatin1String("wayland")) EndWithoutClosingTheConnection(status);
    return status;
}
