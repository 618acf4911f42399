#include "ui/TesmarU.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <xcb/xcb.h>

#include "render/Painters.h"
#include "turns/Engine.h"
#include "ui/AccessibleRoles.h"
#include "ui/ClockWake.h"
#include "ui/FormMenu.h"
#include "ui/FormRequests.h"
#include "ui/PanelKeys.h"
#include "ui/hearing/Announcer.h"
#include "ui/picture/Animator.h"
#include "ui/picture/CubePointer.h"
#include "ui/picture/WindowDrag.h"
#include "ui/review/Reviewer.h"
#include "ui/words/Describe.h"
#include "ui/words/Language.h"
#include "ui_TesmarU.h"

TFormTesmar::TFormTesmar(QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint), ui(std::make_unique<Ui::TFormTesmar>())
{
    InstallAccessibleRoles();
    ui->setupUi(this);
    NameButtons(*ui);
    announcer_ = new TAnnouncer(this);
    announcer_->setObjectName(QStringLiteral("Announcer"));
    new TWindowDrag(this);
    animator_ = new TAnimator(this, ui->ImageTesmar);
    pointer_ = new TCubePointer(ui->ImageTesmar, animator_);
    reviewer_ = std::make_unique<TReviewer>(this, ui->ImageTesmar, animator_);
    menu_ = MakeMenu(this, *ui, [this](const tesmar::Request& request) { Perform(request); });
    keys_ = new TPanelKeys(this);
    clock_ = new TClockWake(this);
    Connect();
    // Screen readers read the caption without the padding that once centred it in a title bar.
    setAccessibleName(windowTitle().trimmed());
    FormCreate();
    PlaceOnScreen();
}

void TFormTesmar::Connect()
{
    for (const ButtonRequest& entry : ButtonRequests) {
        const tesmar::Request request = entry.request;
        connect(ui.get()->*entry.button, &QPushButton::clicked, this, [this, request] { Perform(request); });
    }
    // A face clicked on the cube turns as its button does.
    connect(pointer_, &TCubePointer::FaceClicked, this,
            [this](int face) { Perform(tesmar::TurnRequest{tesmar::FaceTurns[static_cast<std::size_t>(face)]}); });
    // A switch of the window's own, which waits for no operation, so that sounds switched off
    // while one runs stay silent at its end.
    connect(ui->ActionSounds, &QAction::triggered, this, [this](bool on) {
        sound_.SwitchOn(on);
        announcer_->Announce(on ? tr("効果音オン", "the desktop's sounds switched on, as a screen reader hears it")
                                : tr("効果音オフ", "the desktop's sounds switched off, as a screen reader hears it"));
    });
    connect(ui->ActionReview, &QAction::triggered, this,
            [this] { animator_->Do([this] { reviewer_->Open(AsItStands().standing); }); });
    // While the cube turns, each frame shown tells the clock.
    connect(clock_, &TClockWake::SecondBegins, this, [this] {
        if (!animator_->Busy()) ShowStatus(AsItStands());
    });
    // The hint's marks are of the cube as it stands, and go while a step is shown.
    connect(reviewer_.get(), &TReviewer::StepShown, this, [this] {
        hint_.Mark(false);
        ShowStatus(AsItStands());
    });
    connect(reviewer_.get(), &TReviewer::CubeShownAgain, this, [this] {
        hint_.Mark(true);
        DescribeCube();
        ShowStatus(AsItStands());
    });
    // A press held on a face is given up, its mark never drawn over the turning pieces.
    connect(reviewer_.get(), &TReviewer::TurnBegins, pointer_, &TCubePointer::LetGo);
    connect(reviewer_.get(), &TReviewer::TurnShown, this, [this] { ShowStatus(AsItStands()); });
    connect(reviewer_.get(), &TReviewer::Opened, announcer_, &TAnnouncer::Announce);
}

void TFormTesmar::PlaceOnScreen()
{
    // Centred on the screen; on a screen too small for it, its top-left corner stays on the
    // usable area, since a window without a title bar could not be dragged back from beyond it.
    const QRect available = screen()->availableGeometry();
    const QPoint centred = screen()->geometry().center() - rect().center();
    move(std::max(centred.x(), available.left()), std::max(centred.y(), available.top()));
}

TFormTesmar::~TFormTesmar() = default;

void TFormTesmar::FormCreate()
{
    // The letters start off, and are the window's language's once switched on.
    tesmar::ShowLetters(false, WindowLetters());
    tesmar::StartEngine(ui->ImageTesmar->Canvas());
    standing_ = game_.CurrentStanding();
    DescribeCube();
    ShowStatus(AsItStands());
    EnableActions();
    ui->ButtonSyuuryou->setFocus();
}

void TFormTesmar::Perform(const tesmar::Request& request)
{
    animator_->Do([this, request] { Carry(request); });
}

void TFormTesmar::Carry(const tesmar::Request& request)
{
    if (std::holds_alternative<tesmar::CloseRequest>(request)) {
        close();
        return;
    }
    // A question changes nothing: a hint stays shown, a press on a face stays held, a step
    // looked back on stays on the picture and a replay plays on.
    if (const auto* query = std::get_if<tesmar::QueryRequest>(&request)) {
        Answer(*query);
        return;
    }
    reviewer_->PutBack();
    // A press held on a face is given up before the first frame, so that its mark is never
    // drawn over the turning pieces.
    pointer_->LetGo();
    hint_.Show(std::nullopt);
    // What the corner tells changes while the cube turns: a problem being set says so, the count
    // is that before the turn, and the clock runs.
    animator_->Play(
        game_, game_.Play(request), [this](const tesmar::Outcome& during) { ShowStatus(during); },
        [this](const tesmar::Outcome& ended) { Show(ended); });
}

void TFormTesmar::Answer(tesmar::QueryRequest query)
{
    query.shown = reviewer_->ShownCube();
    const tesmar::Outcome outcome = game_.Play(query);
    announcer_->Announce(tesmar::AnswerWords(*outcome.answer, outcome.standing.game, announcer_->LastTold()));
}

void TFormTesmar::Show(const tesmar::Outcome& outcome)
{
    standing_ = outcome.standing;
    const tesmar::Played& played = outcome.played;
    switch (played.change) {
    case tesmar::Change::Hinted:
        hint_.Show(standing_.game.hint);
        break;
    case tesmar::Change::Copied:
        QGuiApplication::clipboard()->setText(QString::fromStdString(standing_.game.copy.notation));
        break;
    case tesmar::Change::Refused:
        break;
    case tesmar::Change::Lettered:
        ui->ImageTesmar->update();
        break;
    case tesmar::Change::Nothing:
    case tesmar::Change::QuarterTurn:
    case tesmar::Change::WholeCube:
        // The resting picture after a turn is shown by the next ordinary repaint.
        ui->ImageTesmar->update();
        DescribeCube();
        break;
    }
    const tesmar::Told told = ShowStatus(outcome);
    EnableActions();
    reviewer_->Follow(standing_);
    sound_.Tell(tesmar::NewsOf(played, standing_.game.score));
    // Each operation is announced when it ends, in the order they ran. One that follows cuts
    // the last one's words short, but each tells only what its own operation did.
    if (!told.announcement.isEmpty()) announcer_->Announce(told.announcement);
}

void TFormTesmar::EnableActions()
{
    // An action with nothing to do is shown disabled, and its keys do nothing.
    ui->ActionUndo->setEnabled(standing_.canUndo);
    ui->ActionRedo->setEnabled(standing_.canRedo);
    ui->ActionSolve->setEnabled(!tesmar::IsSolvedUpToOrientation(standing_.cube));
    ui->ActionCopyTurns->setEnabled(standing_.turnsToCopy);
    ui->ActionCopyProblem->setEnabled(standing_.game.score.stage != tesmar::Stage::Free);
    ui->ActionLetters->setChecked(standing_.lettersShown);
    ui->ActionReview->setEnabled(standing_.history.has_value());
}

void TFormTesmar::DescribeCube()
{
    ui->ImageTesmar->setAccessibleDescription(tesmar::DescribeCube(standing_.cube));
}

tesmar::Outcome TFormTesmar::AsItStands() const
{
    tesmar::Outcome outcome{.played = {}, .standing = standing_};
    outcome.standing.game.timing = game_.CurrentTiming();
    return outcome;
}

tesmar::Told TFormTesmar::ShowStatus(const tesmar::Outcome& outcome)
{
    // The corner and the task bar say the same; the form keeps its own caption, which is shown
    // nowhere.
    const tesmar::Told told = tesmar::Tell(outcome, QCoreApplication::applicationName());
    ui->ImageTesmar->SetStatus(reviewer_->StepCorner().value_or(told.status));
    if (QWindow* window = windowHandle()) window->setTitle(told.title);
    clock_->Follow(outcome.standing.game.timing);
    return told;
}

void TFormTesmar::showEvent(QShowEvent* event)
{
    ShowStatus(AsItStands());
    QWidget::showEvent(event);
}

void TFormTesmar::contextMenuEvent(QContextMenuEvent* event)
{
    // Opened by the right button anywhere but on a button, at the pointer; by the Menu key
    // on the control that has the focus.
    ShowMenu(event->reason() == QContextMenuEvent::Mouse ? std::optional(event->globalPos()) : std::nullopt);
}

void TFormTesmar::ShowMenu(std::optional<QPoint> where)
{
    QWidget* anchor = focusWidget() != nullptr ? focusWidget() : ui->ImageTesmar;
    menu_->popup(where.value_or(anchor->mapToGlobal(anchor->rect().center())));
}

QPushButton* TFormTesmar::AcceleratorButton(int key, Qt::KeyboardModifiers modifiers) const
{
    return keys_->Button(key, modifiers);
}

void TFormTesmar::keyPressEvent(QKeyEvent* event)
{
    // The Menu key opens the context menu by itself; Shift+F10 is the other key for it.
    if (event->keyCombination() == QKeyCombination(Qt::ShiftModifier, Qt::Key_F10)) {
        ShowMenu(std::nullopt);
        return;
    }
    if (QPushButton* button = AcceleratorButton(event->key(), event->modifiers())) {
        button->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TFormTesmar::closeEvent(QCloseEvent* event)
{
    // A close asked for while the cube turns takes its turn after it, like any other request.
    if (animator_->Busy()) {
        Perform(tesmar::CloseRequest{});
        event->ignore();
        return;
    }
    // Once the close is accepted nothing more starts, whatever is still queued.
    animator_->Stop();
    reviewer_->Close();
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
            animator_->Stop();
            std::fputs("TesmarP: the window was destroyed by another program\n", stderr);
            QCoreApplication::exit(1);
        }
    }
    return QWidget::nativeEvent(eventType, message, result);
}
