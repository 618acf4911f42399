#pragma once

#include <QObject>
#include <QTimer>

#include "turns/GameFacts.h"

// Wakes the window only to show a new second on a problem's running clock, as the corner and the
// title show it to the second: when the next one begins. A clock that stands wakes nothing.
class TClockWake : public QObject {
    Q_OBJECT

public:
    explicit TClockWake(QObject* parent);

    // The clock as it was just shown.
    void Follow(const tesmar::Timing& timing);

signals:
    void SecondBegins();

private:
    QTimer timer_;
};
