#pragma once

#include <QElapsedTimer>
#include <QPoint>
#include <QWidget>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "turns/Pacing.h"

class QPushButton;
class TAnnouncer;

namespace Ui {
class TFormTesmar;
}

// The program's only window. Each button's handler runs one engine operation to its end,
// animation included; whatever is asked for meanwhile waits and is carried out afterwards,
// in order. Pressing and dragging anywhere but on a button moves the window.
class TFormTesmar : public QWidget {
    Q_OBJECT

public:
    explicit TFormTesmar(QWidget* parent = nullptr);
    ~TFormTesmar() override;

    // The button whose accelerator this key is, typed alone, with Alt or Shift, or on the
    // keypad; none for any other key.
    QPushButton* AcceleratorButton(int key, Qt::KeyboardModifiers modifiers) const;

public slots:
    void FormCreate();
    void ButtonSyuuryouClick();
    void ButtonGenkeiClick();
    void ButtonRandomClick();
    void ButtonRandom1Click();
    void ButtonRandom2Click();
    void ButtonXpClick();
    void ButtonYpClick();
    void ButtonZpClick();
    void ButtonXmClick();
    void ButtonYmClick();
    void ButtonZmClick();
    void ButtonXpmClick();
    void ButtonYpmClick();
    void ButtonZpmClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Perform(void (*operation)());
    void RunHeld();
    void ShowFrame();
    void ShowTitle();
    void ShowHint();
    void DescribeCube();
    void AnnounceEnd();
    void MoveFocusWithinPanel(QPushButton* from, bool forward);

    std::unique_ptr<Ui::TFormTesmar> ui;
    TAnnouncer* announcer_;
    std::vector<std::pair<int, QPushButton*>> accelerators_;
    bool busy_ = false;
    // Once the close is accepted nothing more starts, whatever is still queued.
    bool closing_ = false;
    bool windowGone_ = false;
    // Requests that arrived while an operation ran, oldest first; a null entry is a close.
    std::deque<void (*)()> held_;
    QElapsedTimer frameClock_;
    tesmar::FrameBeat frameBeat_;
    // A press on the window's background that may become a drag of the window: where the
    // pointer and the window were at the press, in screen coordinates.
    enum class DragStage : std::uint8_t { Pressed, FirstStep, ByHand };
    struct Drag {
        QPoint pointer;
        QPoint window;
        DragStage stage;
    };
    std::optional<Drag> drag_;
};
