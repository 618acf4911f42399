// Prints where the form and each of its named controls stand, in window coordinates, as bash
// array assignments for the scripts to eval: NAME=(X Y WIDTH HEIGHT). The form comes first.
// The scripts that drive the program take every position and size from here rather than
// repeating the form's numbers. Needs no display.
#include <QApplication>
#include <QWidget>
#include <cstdio>

#include "ui/TesmarU.h"

namespace {

void Print(const QWidget& form, const QWidget& widget)
{
    const QPoint origin = widget.mapTo(&form, QPoint(0, 0));
    std::printf("%s=(%d %d %d %d)\n", qPrintable(widget.objectName()), origin.x(), origin.y(), widget.width(),
                widget.height());
}

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const TFormTesmar form;
    Print(form, form);
    for (const QWidget* widget : form.findChildren<QWidget*>())
        if (!widget->objectName().isEmpty()) Print(form, *widget);
    return 0;
}
