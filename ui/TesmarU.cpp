#include "ui/TesmarU.h"

#include <QAbstractEventDispatcher>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QKeySequence>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "render/Painters.h"
#include "turns/Scrambles.h"
#include "turns/Turns.h"
#include "ui_TesmarU.h"

namespace {

constexpr qreal FallbackRefreshRate = 60.0;

}  // namespace

TFormTesmar::TFormTesmar(QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint), ui(std::make_unique<Ui::TFormTesmar>())
{
    ui->setupUi(this);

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
    FormCreate();
    move(screen()->geometry().center() - rect().center());
}

TFormTesmar::~TFormTesmar() { tesmar::SetFrameHook(nullptr); }

void TFormTesmar::FormCreate()
{
    tesmar::SeedRandom();
    tesmar::ClearPicture();
    const tesmar::Picture& picture = ui->ImageTesmar->Canvas();
    tesmar::InitView(picture.Width(), picture.Height());
    tesmar::ResetCube();
    tesmar::FrameCount = tesmar::NormalFrameCount;
    ui->ButtonSyuuryou->setFocus();
}

void TFormTesmar::ButtonSyuuryouClick() { close(); }
void TFormTesmar::ButtonGenkeiClick() { Perform(tesmar::ResetCube); }
void TFormTesmar::ButtonRandomClick() { Perform(tesmar::ScrambleHard); }
void TFormTesmar::ButtonRandom1Click() { Perform(tesmar::ScrambleEasy); }
void TFormTesmar::ButtonRandom2Click() { Perform(tesmar::ScrambleMedium); }
void TFormTesmar::ButtonXpClick() { Perform(tesmar::TurnXp); }
void TFormTesmar::ButtonYpClick() { Perform(tesmar::TurnYp); }
void TFormTesmar::ButtonZpClick() { Perform(tesmar::TurnZp); }
void TFormTesmar::ButtonXmClick() { Perform(tesmar::TurnXm); }
void TFormTesmar::ButtonYmClick() { Perform(tesmar::TurnYm); }
void TFormTesmar::ButtonZmClick() { Perform(tesmar::TurnZm); }
void TFormTesmar::ButtonXpmClick() { Perform(tesmar::TurnXpm); }
void TFormTesmar::ButtonYpmClick() { Perform(tesmar::TurnYpm); }
void TFormTesmar::ButtonZpmClick() { Perform(tesmar::TurnZpm); }

void TFormTesmar::Perform(void (*operation)())
{
    busy_ = true;
    operation();
    busy_ = false;
    // The resting picture after a turn is shown by the next ordinary repaint.
    ui->ImageTesmar->update();
    // Input held back during the animation is only looked at when something wakes the event
    // loop; wake it now so that queued keys and clicks run at once, in order.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) dispatcher->wakeUp();
    if (closeRequested_) close();
}

void TFormTesmar::ShowFrame()
{
    ui->ImageTesmar->repaint();

    // Hold each frame for one refresh of the display, so that the turn is seen; frames that
    // follow one another keep a steady beat, the first of an operation waits a whole period.
    const qreal rate = screen()->refreshRate();
    const auto period = static_cast<qint64>(1e9 / (rate > 0 ? rate : FallbackRefreshRate));
    if (!frameClock_.isValid()) frameClock_.start();
    const qint64 now = frameClock_.nsecsElapsed();
    frameDue_ = now < frameDue_ + period ? frameDue_ + period : now + period;

    // While waiting, repaints and the window manager's liveness checks are served, but no
    // input: a click or key must wait until the whole operation is over.
    for (qint64 left = frameDue_ - frameClock_.nsecsElapsed(); left > 0; left = frameDue_ - frameClock_.nsecsElapsed()) {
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
    // A close asked for during an animation ends the program once the operation is over.
    if (busy_) {
        closeRequested_ = true;
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}
