#pragma once

#include <QStringList>
#include <QWidget>
#include <optional>

#include "render/Picture.h"

// Shows the engine's picture unscaled from its top-left corner, and the game's state written
// in the corner that the cube never reaches. The picture is made at the control's size the
// first time it is asked for, and never resized; on a screen of more than one device pixel to
// a logical one it is made in device pixels and laid on them one to one.
class TImageTesmar : public QWidget {
    Q_OBJECT

public:
    explicit TImageTesmar(QWidget* parent = nullptr);

    tesmar::Picture& Canvas();

    // Lines written over the picture's empty corner, in the form's font and text colour; none
    // leaves the picture as the engine drew it.
    void SetStatus(const QStringList& lines);
    const QStringList& Status() const { return status_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<tesmar::Picture> picture_;
    QStringList status_;
};
