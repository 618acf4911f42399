#pragma once

#include <QElapsedTimer>
#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

class QPushButton;

namespace Ui {
class TFormTesmar;
}

// The program's only window. Each button's handler runs one engine operation to its end,
// animation included; input that arrives meanwhile waits and is handled afterwards, in order.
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
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Perform(void (*operation)());
    void ShowFrame();
    void MoveFocusWithinPanel(QPushButton* from, bool forward);

    std::unique_ptr<Ui::TFormTesmar> ui;
    std::vector<std::pair<int, QPushButton*>> accelerators_;
    bool busy_ = false;
    bool closeRequested_ = false;
    QElapsedTimer frameClock_;
    qint64 frameDue_ = 0;
};
