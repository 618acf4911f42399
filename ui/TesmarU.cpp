#include "ui/TesmarU.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>
#include <xcb/xcb.h>

#include "model/Solver.h"
#include "render/Describe.h"
#include "render/Painters.h"
#include "turns/Game.h"
#include "turns/Pacing.h"
#include "turns/Scrambles.h"
#include "turns/Turns.h"
#include "ui/AccessibleRoles.h"
#include "ui/Announcer.h"
#include "ui_TesmarU.h"

namespace {

constexpr qreal FallbackRefreshRate = 60.0;

// The button of each face turn, for the hint to put the focus on.
constexpr std::array<std::pair<tesmar::Turn, QPushButton* Ui::TFormTesmar::*>, 6> FaceButtons{{
    {tesmar::Turn::R, &Ui::TFormTesmar::ButtonXp}, {tesmar::Turn::T, &Ui::TFormTesmar::ButtonYp},
    {tesmar::Turn::F, &Ui::TFormTesmar::ButtonZp}, {tesmar::Turn::L, &Ui::TFormTesmar::ButtonXm},
    {tesmar::Turn::O, &Ui::TFormTesmar::ButtonYm}, {tesmar::Turn::B, &Ui::TFormTesmar::ButtonZm},
}};

// What the task bar shows after the program's name.
QString TitleWith(const QString& words) { return QCoreApplication::applicationName() + QStringLiteral(" — ") + words; }

}  // namespace

TFormTesmar::TFormTesmar(QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint), ui(std::make_unique<Ui::TFormTesmar>())
{
    InstallAccessibleRoles();
    ui->setupUi(this);
    announcer_ = new TAnnouncer(this);
    announcer_->setObjectName(QStringLiteral("Announcer"));

    // Each caption's accelerator is clicked by one key handler of our own, exactly once per
    // key press. Qt's own mnemonics would click later from a timer, merge quick repeats and
    // go dead when two share a key, so they are switched off; the captions keep their
    // underline.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
        if (!mnemonic.isEmpty()) accelerators_.emplace_back(mnemonic[0].key(), button);
        button->setShortcut(QKeySequence());
        button->installEventFilter(this);
    }

    tesmar::AttachPicture(ui->ImageTesmar->Canvas());
    tesmar::SetFrameHook([this] { ShowFrame(); });
    // Screen readers read the caption without the padding that once centred it in a title bar.
    setAccessibleName(windowTitle().trimmed());
    FormCreate();

    // Centred on the screen; on a screen too small for it, its top-left corner stays on the
    // usable area, since a window without a title bar could not be dragged back from beyond it.
    const QRect available = screen()->availableGeometry();
    const QPoint centred = screen()->geometry().center() - rect().center();
    move(std::max(centred.x(), available.left()), std::max(centred.y(), available.top()));
}

TFormTesmar::~TFormTesmar() { tesmar::SetFrameHook(nullptr); }

void TFormTesmar::FormCreate()
{
    tesmar::SeedRandom();
    tesmar::ClearPicture();
    const tesmar::Picture& picture = ui->ImageTesmar->Canvas();
    tesmar::InitView(picture.Width(), picture.Height());
    tesmar::NewGame();
    tesmar::FrameCount = tesmar::NormalFrameCount;
    DescribeCube();
    ui->ButtonSyuuryou->setFocus();
}

void TFormTesmar::ButtonSyuuryouClick() { close(); }
void TFormTesmar::ButtonGenkeiClick() { Perform(tesmar::NewGame); }
void TFormTesmar::ButtonRandomClick() { Perform([] { tesmar::NewProblem(tesmar::ScrambleHard); }); }
void TFormTesmar::ButtonRandom1Click() { Perform([] { tesmar::NewProblem(tesmar::ScrambleEasy); }); }
void TFormTesmar::ButtonRandom2Click() { Perform([] { tesmar::NewProblem(tesmar::ScrambleMedium); }); }
void TFormTesmar::ButtonXpClick() { Perform([] { tesmar::PlayerTurn(tesmar::Turn::R); }); }
void TFormTesmar::ButtonYpClick() { Perform([] { tesmar::PlayerTurn(tesmar::Turn::T); }); }
void TFormTesmar::ButtonZpClick() { Perform([] { tesmar::PlayerTurn(tesmar::Turn::F); }); }
void TFormTesmar::ButtonXmClick() { Perform([] { tesmar::PlayerTurn(tesmar::Turn::L); }); }
void TFormTesmar::ButtonYmClick() { Perform([] { tesmar::PlayerTurn(tesmar::Turn::O); }); }
void TFormTesmar::ButtonZmClick() { Perform([] { tesmar::PlayerTurn(tesmar::Turn::B); }); }
void TFormTesmar::ButtonXpmClick() { Perform([] { tesmar::PlayerTurn(tesmar::Turn::X); }); }
void TFormTesmar::ButtonYpmClick() { Perform([] { tesmar::PlayerTurn(tesmar::Turn::Y); }); }
void TFormTesmar::ButtonZpmClick() { Perform([] { tesmar::PlayerTurn(tesmar::Turn::Z); }); }

void TFormTesmar::Perform(void (*operation)())
{
    if (closing_) return;
    // Keys and clicks wait in the window system's queue while an operation runs, but a
    // request can also come from elsewhere meanwhile (an assistive technology pressing a
    // button, a timer's click): it is held here and carried out after, never inside it.
    held_.push_back(operation);
    if (!busy_) RunHeld();
}

void TFormTesmar::RunHeld()
{
    while (!held_.empty() && !closing_ && !windowGone_) {
        void (*const operation)() = held_.front();
        held_.pop_front();
        if (operation == nullptr) {
            close();
            continue;
        }
        busy_ = true;
        operation();
        busy_ = false;
        // The resting picture after a turn is shown by the next ordinary repaint.
        ui->ImageTesmar->update();
        DescribeCube();
        ShowTitle();
        // Each operation is announced when it ends, in the order they ran. One that follows
        // cuts the last one's words short, but each tells only what its own operation did.
        AnnounceEnd();
    }
    held_.clear();
    // Input held back during the animation must run as soon as the operation is over, not when
    // some later event happens to wake the event loop. The repaint asked for above wakes it in
    // today's Qt; this makes sure of it.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) dispatcher->wakeUp();
}

void TFormTesmar::DescribeCube()
{
    ui->ImageTesmar->setAccessibleDescription(QString::fromStdString(tesmar::DescribeCube(tesmar::CubeState)));
}

void TFormTesmar::ShowTitle()
{
    // The task bar shows the program's name, and after a problem the turns made so far; the form
    // keeps its own caption, which is shown nowhere.
    QWindow* window = windowHandle();
    if (window == nullptr) return;
    const tesmar::Score& score = tesmar::CurrentScore();
    if (!score.counting)
        window->setTitle(QCoreApplication::applicationName());
    else
        window->setTitle(TitleWith((score.solved ? QStringLiteral("完成 %1 手") : QStringLiteral("%1 手")).arg(score.turns)));
}

void TFormTesmar::showEvent(QShowEvent* event)
{
    ShowTitle();
    QWidget::showEvent(event);
}

void TFormTesmar::AnnounceEnd()
{
    // A quarter turn, made, taken back or made again, tells the facelets it moved; a reset or a
    // problem the whole cube. The solved cube is noticed in the same words, as a second
    // announcement would cut the first short.
    const tesmar::Played& played = tesmar::LastPlayed();
    if (!played.anything) return;
    const tesmar::Facelets& state = tesmar::CubeState;
    QString text = QString::fromStdString(played.turn ? tesmar::DescribeTurn(*played.turn, state) : tesmar::DescribeCube(state));
    const tesmar::Score& score = tesmar::CurrentScore();
    if (score.justSolved) text = QStringLiteral("完成 %1 手。").arg(score.turns) + text;
    announcer_->Announce(text);
}

void TFormTesmar::ShowFrame()
{
    // With the window gone the operation runs on to its end unseen.
    if (windowGone_) return;
    const qreal rate = screen()->refreshRate();
    if (!frameClock_.isValid()) frameClock_.start();
    const auto due =
        frameBeat_.Due(tesmar::CurrentFrame(), rate > 0 ? rate : FallbackRefreshRate, frameClock_.nsecsElapsed());
    // A frame of a quick run that the next replaces before the screen refreshes is not shown.
    if (!due) return;
    ui->ImageTesmar->repaint();

    // While waiting, repaints and the window manager's liveness checks are served, but no
    // input: a click or key must wait until the whole operation is over.
    for (qint64 left = *due - frameClock_.nsecsElapsed(); left > 0; left = *due - frameClock_.nsecsElapsed()) {
        QEventLoop wait;
        QTimer::singleShot(static_cast<int>((left + 999'999) / 1'000'000), Qt::PreciseTimer, &wait, &QEventLoop::quit);
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    }
}

QPushButton* TFormTesmar::AcceleratorButton(int key, Qt::KeyboardModifiers modifiers) const
{
    if (modifiers & (Qt::ControlModifier | Qt::MetaModifier)) return nullptr;
    const auto found = std::find_if(accelerators_.begin(), accelerators_.end(),
                                    [key](const auto& accelerator) { return accelerator.first == key; });
    return found == accelerators_.end() ? nullptr : found->second;
}

void TFormTesmar::keyPressEvent(QKeyEvent* event)
{
    // The desktop's own keys for undo and redo, and Ctrl+Y for redo wherever the desktop's are
    // others.
    if (event->matches(QKeySequence::Undo)) {
        Perform([] { tesmar::UndoTurn(); });
        return;
    }
    if (event->matches(QKeySequence::Redo) || event->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y)) {
        Perform([] { tesmar::RedoTurn(); });
        return;
    }
    if (event->key() == Qt::Key_H && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
        ShowHint();
        return;
    }
    if (QPushButton* button = AcceleratorButton(event->key(), event->modifiers())) {
        button->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TFormTesmar::ShowHint()
{
    // Every cube the program shows has a hint; only facelets put together by hand could lack one.
    const std::optional<tesmar::Hint> hint = tesmar::FindHint(tesmar::CubeState);
    if (!hint) return;
    // Seen in the task bar until the next operation, and heard.
    const QString words = hint->firstTurn ? QStringLiteral("あと %1 手").arg(hint->turnsLeft) : QStringLiteral("完成");
    if (QWindow* window = windowHandle()) window->setTitle(TitleWith(words));
    if (hint->firstTurn) {
        const auto found = std::find_if(FaceButtons.begin(), FaceButtons.end(),
                                        [&](const auto& face) { return face.first == *hint->firstTurn; });
        (ui.get()->*found->second)->setFocus(Qt::OtherFocusReason);
    }
    announcer_->Announce(words);
}

bool TFormTesmar::eventFilter(QObject* watched, QEvent* event)
{
    // Arrow keys move the focus among the buttons of the same panel, round and round.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down) {
            MoveFocusWithinPanel(static_cast<QPushButton*>(watched), key == Qt::Key_Right || key == Qt::Key_Down);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFormTesmar::MoveFocusWithinPanel(QPushButton* from, bool forward)
{
    QWidget* next = from;
    do {
        next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
    } while (next != from && !(next->parentWidget() == from->parentWidget() && qobject_cast<QPushButton*>(next)));
    next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void TFormTesmar::closeEvent(QCloseEvent* event)
{
    // A close asked for during an operation takes its turn after it, like any other request.
    if (busy_) {
        held_.push_back(nullptr);
        event->ignore();
        return;
    }
    closing_ = true;
    QWidget::closeEvent(event);
}

bool TFormTesmar::nativeEvent(const QByteArray& eventType, void* message, qintptr* result)
{
    // Another X client may destroy the window outright (xdotool windowclose, xkill -id): no
    // close is asked for, and nothing would be left to show the cube or end the program.
    if (eventType == "xcb_generic_event_t") {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7F) == XCB_DESTROY_NOTIFY &&
            static_cast<const xcb_destroy_notify_event_t*>(message)->window == winId()) {
            windowGone_ = true;
            std::fputs("TesmarP: the window was destroyed by another program\n", stderr);
            QCoreApplication::exit(1);
        }
    }
    return QWidget::nativeEvent(eventType, message, result);
}

void TFormTesmar::mousePressEvent(QMouseEvent* event)
{
    // Only presses that no button took arrive here: on the picture, a panel or a label.
    if (event->button() == Qt::LeftButton) drag_ = {event->globalPosition().toPoint(), pos(), DragStage::Pressed};
    QWidget::mousePressEvent(event);
}

void TFormTesmar::mouseMoveEvent(QMouseEvent* event)
{
    if (!drag_ || !(event->buttons() & Qt::LeftButton)) return;
    const QPoint moved = event->globalPosition().toPoint() - drag_->pointer;
    // A click that does not drag leaves the window where it is.
    if (drag_->stage == DragStage::Pressed && moved.manhattanLength() < QApplication::startDragDistance()) return;
    move(drag_->window + moved);
    // The first step is taken by hand, so that the point grabbed comes under the pointer; a
    // window manager asked at once would start from where the window was. From the next step
    // the window system moves the window where it can (any EWMH window manager, Wayland);
    // without one it goes on following the pointer by hand.
    if (drag_->stage == DragStage::Pressed) {
        drag_->stage = DragStage::FirstStep;
    } else if (drag_->stage == DragStage::FirstStep) {
        drag_->stage = DragStage::ByHand;
        if (windowHandle()->startSystemMove()) drag_.reset();
    }
}

void TFormTesmar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) drag_.reset();
    QWidget::mouseReleaseEvent(event);
}
