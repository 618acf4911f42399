#pragma once

#include <QWidget>
#include <memory>
#include <optional>

#include "turns/Game.h"
#include "turns/Requests.h"
#include "ui/HintMarks.h"
#include "ui/hearing/Sound.h"
#include "ui/words/GameWords.h"

class QMenu;
class QPushButton;
class TAnimator;
class TAnnouncer;
class TClockWake;
class TCubePointer;
class TPanelKeys;
class TReviewer;

namespace Ui {
class TFormTesmar;
}

// The program's main window: the form, its connections and its Qt event handlers. Each button,
// and each action of the context menu, asks for one request of the game the window owns; the
// animator plays what the request sets in motion, and whatever is asked for meanwhile waits and
// is carried out afterwards, in order. The window shows what each request returns: the picture,
// the game's state in the picture's empty corner and in the title, the hint, the clipboard, the
// menu's items, the sound and what a screen reader hears. The review beside it is the
// reviewer's. Pressing and dragging anywhere but on a button moves the window, the cube turning
// or not.
class TFormTesmar : public QWidget {
    Q_OBJECT

public:
    explicit TFormTesmar(QWidget* parent = nullptr);
    ~TFormTesmar() override;

    // The button whose accelerator this key is, typed alone, with Alt or Shift, or on the
    // keypad; none for any other key.
    QPushButton* AcceleratorButton(int key, Qt::KeyboardModifiers modifiers) const;

    // The game the window plays, for tests to set its clock and its random numbers, and to look at.
    tesmar::Game& Game() { return game_; }

public slots:
    void FormCreate();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void Connect();
    void PlaceOnScreen();
    // The requests asked for, carried out one at a time, each in its turn.
    void Perform(const tesmar::Request& request);
    void Carry(const tesmar::Request& request);
    // A question is answered in words, through the announcer, of the step looked back on while
    // the picture shows one, or turns to.
    void Answer(tesmar::QueryRequest query);

    // What the request did and the game as it then stands, kept to be shown until the next.
    void Show(const tesmar::Outcome& outcome);
    // Nothing played, and the game as the last request left it, its clock read afresh: nothing
    // else of it changes until the next request.
    tesmar::Outcome AsItStands() const;
    // The corner and the title tell the game; gives all that was told of it.
    tesmar::Told ShowStatus(const tesmar::Outcome& outcome);
    void EnableActions();
    void DescribeCube();
    // At the point given, or else on the control that has the focus.
    void ShowMenu(std::optional<QPoint> where);

    std::unique_ptr<Ui::TFormTesmar> ui;
    tesmar::Game game_;
    // The game as the last request left it.
    tesmar::Standing standing_;
    TAnnouncer* announcer_;
    TCubePointer* pointer_;
    QMenu* menu_;
    TPanelKeys* keys_;
    TClockWake* clock_;
    // The hint shown until the next operation.
    THintMarks hint_{*ui};
    TAnimator* animator_;
    TSound sound_;
    // Gone first, with the review, while what it asks of the window still stands.
    std::unique_ptr<TReviewer> reviewer_;
};
