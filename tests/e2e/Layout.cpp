// Prints where the form and each of its named controls stand, in window coordinates, as one
// JSON object: {"NAME": {"x": X, "y": Y, "width": WIDTH, "height": HEIGHT}, ...}, the form
// itself among them, and StatusCorner, the part of the picture where the game's state is written. The end-to-end tests take every position and size from here rather than
// repeating the form's numbers. Needs no display.
#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWidget>
#include <cstdio>

#include "render/Painters.h"
#include "ui/TesmarU.h"

namespace {

QJsonObject Place(const QWidget& form, const QWidget& widget)
{
    const QPoint origin = widget.mapTo(&form, QPoint(0, 0));
    return {{"x", origin.x()}, {"y", origin.y()}, {"width", widget.width()}, {"height", widget.height()}};
}

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const TFormTesmar form;
    QJsonObject places{{form.objectName(), Place(form, form)}};
    for (const QWidget* widget : form.findChildren<QWidget*>())
        if (!widget->objectName().isEmpty()) places.insert(widget->objectName(), Place(form, *widget));
    // The picture's corner where the window writes the game's state.
    const QWidget* picture = form.findChild<QWidget*>(QStringLiteral("ImageTesmar"));
    const QPoint corner = picture->mapTo(&form, QPoint(tesmar::StatusCorner.x, tesmar::StatusCorner.y));
    places.insert(QStringLiteral("StatusCorner"), QJsonObject{{"x", corner.x()},
                                                              {"y", corner.y()},
                                                              {"width", tesmar::StatusCorner.width},
                                                              {"height", tesmar::StatusCorner.height}});
    const QByteArray json = QJsonDocument(places).toJson(QJsonDocument::Compact);
    std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
    std::fputc('\n', stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
