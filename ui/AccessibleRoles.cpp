#include "ui/AccessibleRoles.h"

#include <QAccessibleWidget>
#include <QFrame>
#include <algorithm>
#include <array>

#include "ui/Announcer.h"
#include "ui/ImageTesmar.h"
#include "ui/Review.h"
#include "ui/ReviewPlot.h"
#include "ui/TesmarU.h"

namespace {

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
    const auto found = std::find_if(roles.begin(), roles.end(), [&className](const ClassRole& entry) {
        return className == QLatin1String(entry.control.className());
    });
    return found == roles.end() ? nullptr : new QAccessibleWidget(static_cast<QWidget*>(object), found->role);
}

}  // namespace

void InstallAccessibleRoles()
{
    [[maybe_unused]] static const bool installed = (QAccessible::installFactory(AccessibleControl), true);
}
