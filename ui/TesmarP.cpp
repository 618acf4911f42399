#include <QApplication>
#include <QWindow>
#include <cstdio>

#include "ui/DisplayCheck.h"
#include "ui/Fonts.h"
#include "ui/TesmarU.h"

int main(int argc, char* argv[])
{
    const DisplayProbe display;
    if (!display.Available()) {
        std::fprintf(stderr, "TesmarP: no display available (is DISPLAY set to a running X server?)\n");
        return 1;
    }
    QApplication application(argc, argv);
    application.setWindowIcon(QIcon(QStringLiteral(":/TesmarP.xpm")));
    InstallFontSubstitutes();

    TFormTesmar form;
    form.show();
    // The task bar names the program, as its file name does; the form keeps its own caption.
    form.windowHandle()->setTitle(QCoreApplication::applicationName());
    return application.exec();
}
