#include "ui/TesmarU.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QKeySequence>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>
#include <xcb/xcb.h>

#include "render/Describe.h"
#include "turns/Engine.h"
#include "turns/Game.h"
#include "turns/GameWords.h"
#include "turns/Pacing.h"
#include "turns/Scrambles.h"
#include "turns/Turns.h"
#include "ui/AccessibleRoles.h"
#include "ui/Announcer.h"
#include "ui/Language.h"
#include "ui/WindowDrag.h"
#include "ui_TesmarU.h"

namespace {

constexpr qreal FallbackRefreshRate = 60.0;

// What each button asks for; the exit button asks for the close.
struct ButtonRequest {
    QPushButton* Ui::TFormTesmar::*button;
    tesmar::Request request;
};

using Form = Ui::TFormTesmar;
constexpr std::array<ButtonRequest, 14> ButtonRequests{{
    {&Form::ButtonSyuuryou, tesmar::CloseRequest{}},
    {&Form::ButtonGenkei, tesmar::ResetRequest{}},
    {&Form::ButtonRandom, tesmar::ProblemRequest{tesmar::Level::Hard}},
    {&Form::ButtonRandom1, tesmar::ProblemRequest{tesmar::Level::Easy}},
    {&Form::ButtonRandom2, tesmar::ProblemRequest{tesmar::Level::Medium}},
    {&Form::ButtonXp, tesmar::TurnRequest{tesmar::Turn::R}},
    {&Form::ButtonYp, tesmar::TurnRequest{tesmar::Turn::T}},
    {&Form::ButtonZp, tesmar::TurnRequest{tesmar::Turn::F}},
    {&Form::ButtonXm, tesmar::TurnRequest{tesmar::Turn::L}},
    {&Form::ButtonYm, tesmar::TurnRequest{tesmar::Turn::O}},
    {&Form::ButtonZm, tesmar::TurnRequest{tesmar::Turn::B}},
    {&Form::ButtonXpm, tesmar::TurnRequest{tesmar::Turn::X}},
    {&Form::ButtonYpm, tesmar::TurnRequest{tesmar::Turn::Y}},
    {&Form::ButtonZpm, tesmar::TurnRequest{tesmar::Turn::Z}},
}};

}  // namespace

TFormTesmar::TFormTesmar(QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint), ui(std::make_unique<Ui::TFormTesmar>())
{
    InstallAccessibleRoles();
    ui->setupUi(this);
    announcer_ = new TAnnouncer(this);
    announcer_->setObjectName(QStringLiteral("Announcer"));
    new TWindowDrag(this);

    for (const ButtonRequest& entry : ButtonRequests) {
        const tesmar::Request request = entry.request;
        connect(ui.get()->*entry.button, &QPushButton::clicked, this, [this, request] {
            if (std::holds_alternative<tesmar::CloseRequest>(request))
                close();
            else
                Perform(request);
        });
    }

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
    tesmar::StartEngine(ui->ImageTesmar->Canvas());
    DescribeCube();
    ui->ButtonSyuuryou->setFocus();
}

void TFormTesmar::Perform(const tesmar::Request& request)
{
    if (closing_) return;
    // Keys and clicks wait in the window system's queue while an operation runs, but a
    // request can also come from elsewhere meanwhile (an assistive technology pressing a
    // button, a timer's click): it is held here and carried out after, never inside it.
    held_.push_back(request);
    if (!busy_) RunHeld();
}

void TFormTesmar::RunHeld()
{
    while (!held_.empty() && !closing_ && !windowGone_) {
        const tesmar::Request request = held_.front();
        held_.pop_front();
        if (std::holds_alternative<tesmar::CloseRequest>(request)) {
            close();
            continue;
        }
        busy_ = true;
        tesmar::Play(request);
        busy_ = false;
        ShowPlayed();
    }
    held_.clear();
    // Input held back during the animation must run as soon as the operation is over, not when
    // some later event happens to wake the event loop. The repaint asked for above wakes it in
    // today's Qt; this makes sure of it.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) dispatcher->wakeUp();
}

void TFormTesmar::ShowPlayed()
{
    const tesmar::Played& played = tesmar::LastPlayed();
    if (played.change == tesmar::Change::Hinted) {
        // The hint leaves the cube as it is and puts the focus on the button that begins it.
        const std::optional<tesmar::Hint>& hint = tesmar::ShownHint();
        if (hint && hint->firstTurn) {
            const tesmar::Request turn = tesmar::TurnRequest{*hint->firstTurn};
            const auto found = std::ranges::find(ButtonRequests, turn, &ButtonRequest::request);
            (ui.get()->*found->button)->setFocus(Qt::OtherFocusReason);
        }
    } else {
        // The resting picture after a turn is shown by the next ordinary repaint.
        ui->ImageTesmar->update();
        DescribeCube();
    }
    ShowTitle();
    // Each operation is announced when it ends, in the order they ran. One that follows cuts
    // the last one's words short, but each tells only what its own operation did.
    const std::string words =
        tesmar::Announcement(played, tesmar::CurrentScore(), tesmar::ShownHint(), tesmar::CubeState);
    if (!words.empty()) announcer_->Announce(QString::fromStdString(words));
}

void TFormTesmar::DescribeCube()
{
    ui->ImageTesmar->setAccessibleDescription(
        QString::fromStdString(tesmar::DescribeCube(tesmar::CubeState, WindowLanguage())));
}

void TFormTesmar::ShowTitle()
{
    // The task bar shows the program's name and the game's state; the form keeps its own
    // caption, which is shown nowhere.
    QWindow* window = windowHandle();
    if (window == nullptr) return;
    const std::string status = tesmar::StatusWords(tesmar::CurrentScore(), tesmar::ShownHint());
    window->setTitle(QString::fromStdString(tesmar::TitleOf(QCoreApplication::applicationName().toStdString(), status)));
}

void TFormTesmar::showEvent(QShowEvent* event)
{
    ShowTitle();
    QWidget::showEvent(event);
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
        Perform(tesmar::UndoRequest{});
        return;
    }
    if (event->matches(QKeySequence::Redo) || event->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y)) {
        Perform(tesmar::RedoRequest{});
        return;
    }
    if (event->key() == Qt::Key_H && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
        Perform(tesmar::HintRequest{});
        return;
    }
    if (QPushButton* button = AcceleratorButton(event->key(), event->modifiers())) {
        button->click();
        return;
    }
    QWidget::keyPressEvent(event);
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
        held_.push_back(tesmar::CloseRequest{});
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
