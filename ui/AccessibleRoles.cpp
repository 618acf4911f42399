#include "ui/AccessibleRoles.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QFrame>
#include <QScrollBar>
#include <algorithm>
#include <array>

#include "ui/TesmarU.h"
#include "ui/hearing/Announcer.h"
#include "ui/picture/ImageTesmar.h"
#include "ui/review/Review.h"
#include "ui/review/ReviewPlot.h"

namespace {

// A scroll bar of an item view, the review's table, lies in a frame of Qt's own inside the view;
// the view counts only its cells and headers among its children and warns when a screen reader,
// following a scroll bar's event up, asks where that frame stands in it. The frame is placed in
// the view's parent instead, which answers that it holds no such child without a word.
class ScrollBarFrame : public QAccessibleWidget {
public:
    explicit ScrollBarFrame(QWidget* frame) : QAccessibleWidget(frame) {}
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(widget()->parentWidget()->parentWidget());
    }
};

struct ClassRole {
    const QMetaObject& control;
    QAccessible::Role role;
};

// Only these classes; every other control keeps the role Qt gives it.
QAccessibleInterface* AccessibleControl(const QString& className, QObject* object)
{
    const std::array<ClassRole, 6> roles{{
        {TFormTesmar::staticMetaObject, QAccessible::Window},
        {TReview::staticMetaObject, QAccessible::Window},
        // Read out by its name and its description, the distances in words.
        {TReviewPlot::staticMetaObject, QAccessible::Chart},
        // The panels are plain frames, each grouping buttons under its heading.
        {QFrame::staticMetaObject, QAccessible::Grouping},
        // An image, read out by its name and its description, the cube in words.
        {TImageTesmar::staticMetaObject, QAccessible::Graphic},
        {TAnnouncement::staticMetaObject, QAccessible::Notification},
    }};
    if (!object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    const auto* view = qobject_cast<QAbstractItemView*>(widget->parentWidget());
    if (view != nullptr && (widget == view->verticalScrollBar()->parentWidget() ||
                            widget == view->horizontalScrollBar()->parentWidget()))
        return new ScrollBarFrame(widget);
    const auto found = std::find_if(roles.begin(), roles.end(), [&className](const ClassRole& entry) {
        return className == QLatin1String(entry.control.className());
    });
    return found == roles.end() ? nullptr : new QAccessibleWidget(widget, found->role);
}

}  // namespace

void InstallAccessibleRoles()
{
    [[maybe_unused]] static const bool installed = (QAccessible::installFactory(AccessibleControl), true);
}
