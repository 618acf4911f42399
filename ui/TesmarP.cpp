#include <QApplication>
#include <QFont>
#include <QWindow>
#include <array>
#include <cstdio>

#include "ui/DisplayCheck.h"
#include "ui/TesmarU.h"

namespace {

struct FontSubstitute {
    const char* family;
    const char* installed;
};

// The form names the Japanese Windows fonts; these metric-compatible fonts stand in for them.
constexpr std::array<FontSubstitute, 4> FontSubstitutes{{
    {"ＭＳ Ｐゴシック", "IPAPGothic"},
    {"ＭＳ ゴシック", "IPAGothic"},
    {"ＭＳ 明朝", "IPAMincho"},
    {"ＭＳ Ｐ明朝", "IPAPMincho"},
}};

}  // namespace

int main(int argc, char* argv[])
{
    const DisplayProbe display;
    if (!display.Available()) {
        std::fprintf(stderr, "TesmarP: no display available (is DISPLAY set to a running X server?)\n");
        return 1;
    }
    QApplication application(argc, argv);
    application.setWindowIcon(QIcon(QStringLiteral(":/org.tesmar.TesmarP.ico")));
    // Given to Wayland as the app id: the desktop finds the window's entry and icon by it.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tesmar.TesmarP"));
    for (const FontSubstitute& substitute : FontSubstitutes)
        QFont::insertSubstitution(QString::fromUtf8(substitute.family), QString::fromUtf8(substitute.installed));

    TFormTesmar form;
    form.show();
    // The task bar names the program, as its file name does; the form keeps its own caption.
    form.windowHandle()->setTitle(QCoreApplication::applicationName());
    return application.exec();
}
