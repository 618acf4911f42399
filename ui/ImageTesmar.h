#pragma once

#include <QWidget>
#include <optional>

#include "render/Picture.h"

// Shows the engine's picture unscaled from its top-left corner. The picture is made at the
// control's size the first time it is asked for, and never resized; on a screen of more than
// one device pixel to a logical one it is made in device pixels and laid on them one to one.
class TImageTesmar : public QWidget {
    Q_OBJECT

public:
    explicit TImageTesmar(QWidget* parent = nullptr);

    tesmar::Picture& Canvas();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<tesmar::Picture> picture_;
};
