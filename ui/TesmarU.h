#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "turns/Game.h"
#include "turns/Pacing.h"
#include "turns/Requests.h"
#include "ui/GameWords.h"
#include "ui/Sound.h"

class QMenu;
class QPushButton;
class TAnnouncer;
class TCubePointer;
class TReviewer;

namespace Ui {
class TFormTesmar;
}

// The program's main window: the form, its connections and its Qt event handlers. Each button,
// and each action of the context menu, asks for one request, which runs to its end, animation
// included; whatever is asked for meanwhile waits and is carried out afterwards, in order. The
// window shows what each request returns: the picture, the game's state in the picture's empty
// corner and in the title, the hint, the clipboard, the menu's items, the sound and what a screen
// reader hears. The review beside it is the reviewer's. Pressing and dragging anywhere but on a
// button moves the window.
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

signals:
    // Each frame of a turn as soon as it is drawn, shown or not.
    void FrameDrawn();

public slots:
    void FormCreate();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The requests asked for, carried out one at a time.
    void Perform(const tesmar::Request& request);
    // An operation or a replay's turn animates: whatever is asked for meanwhile waits for its end.
    bool Busy() const;
    void RunHeld();
    // A question is answered in words, through the announcer, of the step looked back on while
    // the picture shows one; the questions at the head of the queue, once a replay's turn has
    // ended, while the step it turned to is shown.
    void Answer(tesmar::QueryRequest query);
    void AnswerHeldQuestions();
    void OpenReview();

    // What the request did and the game as it then stands, kept to be shown until the next.
    void Show(const tesmar::Outcome& outcome);
    // Nothing played, and the game as the last request left it, its clock read afresh: nothing
    // else of it changes until the next request.
    tesmar::Outcome AsItStands() const;
    // The corner and the title tell the game; gives all that was told of it.
    tesmar::Told ShowStatus(const tesmar::Outcome& outcome);
    void EnableActions();
    // The hint found, or none to forget the last.
    void ShowHint(const std::optional<tesmar::Hint>& hint);
    // The hint's button and its face on the cube stand out, or not, while the hint lasts.
    void MarkHint(bool marked);
    // The panel's button that makes the turn: the one a hint marks, whose key a face's question borrows.
    QPushButton* TurnButton(tesmar::Turn turn) const;
    void DescribeCube();
    // Shows the frame just drawn at its refresh, and the game as it is told meanwhile.
    void ShowFrame(const tesmar::FrameProgress& progress, tesmar::GameView told);

    void AddDistanceMenu();
    // The questions a screen reader's user can ask, each an item with its key.
    void AddQueryMenu();
    // At the point given, or else on the control that has the focus.
    void ShowMenu(std::optional<QPoint> where);
    void MoveFocusWithinPanel(QPushButton* from, bool forward);

    std::unique_ptr<Ui::TFormTesmar> ui;
    tesmar::Game game_;
    // The game as the last request left it.
    tesmar::Standing standing_;
    TAnnouncer* announcer_;
    TCubePointer* pointer_;
    QMenu* menu_;
    // Wakes the window only to show a new second on a problem's running clock.
    QTimer clockTimer_;
    // The button the last hint named, shown apart until the next operation.
    QPushButton* hinted_ = nullptr;
    std::vector<std::pair<int, QPushButton*>> accelerators_;
    bool busy_ = false;
    // Once the close is accepted nothing more starts, whatever is still queued.
    bool closing_ = false;
    bool windowGone_ = false;
    // Requests that arrived while an operation ran, oldest first.
    std::deque<tesmar::Request> held_;
    QElapsedTimer frameClock_;
    tesmar::FrameBeat frameBeat_;
    // The review asked for while an operation ran, to be opened once it has ended.
    bool reviewAsked_ = false;
    TSound sound_;
    // Gone first, with the review, while what it asks of the window still stands.
    std::unique_ptr<TReviewer> reviewer_;
};
