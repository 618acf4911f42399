#include "ui/TesmarU.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>
#include <xcb/xcb.h>

#include "render/Painters.h"
#include "render/Reading.h"
#include "turns/Engine.h"
#include "turns/Turns.h"
#include "ui/AccessibleRoles.h"
#include "ui/hearing/Announcer.h"
#include "ui/picture/Animator.h"
#include "ui/picture/CubePointer.h"
#include "ui/picture/WindowDrag.h"
#include "ui/review/Reviewer.h"
#include "ui/words/Describe.h"
#include "ui/words/GameWords.h"
#include "ui/words/Language.h"
#include "ui_TesmarU.h"

namespace {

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

// What each action of the context menu asks for; the menu holds them in this order. A paste
// asks for the scramble the clipboard holds when it is triggered, the letters for those of the
// language the window speaks.
struct ActionRequest {
    QAction* Ui::TFormTesmar::*action;
    tesmar::Request request;
    // Begins a group of its own in the menu.
    bool grouped;
};

const std::array<ActionRequest, 11> ActionRequests{{
    {&Form::ActionUndo, tesmar::UndoRequest{}, false},
    {&Form::ActionRedo, tesmar::RedoRequest{}, false},
    {&Form::ActionHint, tesmar::HintRequest{}, true},
    {&Form::ActionSolve, tesmar::SolveRequest{}, false},
    {&Form::ActionRandom1, tesmar::ProblemRequest{tesmar::Level::Easy}, true},
    {&Form::ActionRandom2, tesmar::ProblemRequest{tesmar::Level::Medium}, false},
    {&Form::ActionRandom, tesmar::ProblemRequest{tesmar::Level::Hard}, false},
    {&Form::ActionPaste, tesmar::PasteRequest{}, true},
    {&Form::ActionCopyTurns, tesmar::CopyRequest{.problem = false}, false},
    {&Form::ActionCopyProblem, tesmar::CopyRequest{.problem = true}, false},
    {&Form::ActionLetters, tesmar::LettersRequest{}, true},
}};

// The questions of the menu's 読み上げ but the faces', each with its key, held with Ctrl as
// no button's accelerator is.
struct QueryItem {
    tesmar::Question question;
    Qt::Key key;
    // The item's text in the window's catalogue.
    struct {
        const char* source;
        const char* comment;
    } text;
};
constexpr std::array<QueryItem, 3> QueryItems{{
    {tesmar::Question::Cube, Qt::Key_0, QT_TRANSLATE_NOOP3("TFormTesmar", "キューブ全体", "a menu item: the whole cube read")},
    {tesmar::Question::Game, Qt::Key_I,
     QT_TRANSLATE_NOOP3("TFormTesmar", "問題の状況", "a menu item: the game read as the corner shows it")},
    {tesmar::Question::Again, Qt::Key_L,
     QT_TRANSLATE_NOOP3("TFormTesmar", "最後の読み上げ", "a menu item: the last announcement read again")},
}};

// The clipboard's text, cut to one character more than a scramble may have: a longer text is
// refused for its length all the same, and no more of it is ever copied or read.
std::string ClipboardText()
{
    const QString text = QGuiApplication::clipboard()->text();
    const auto limit = static_cast<qsizetype>(tesmar::MostNotationCharacters + 1);
    qsizetype end = 0;
    for (qsizetype characters = 0; end < text.size() && characters < limit; ++characters)
        end += text.at(end).isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
    return text.left(end).toStdString();
}

constexpr std::int64_t NanosecondsPerMillisecond = 1'000'000;
constexpr std::int64_t MillisecondsPerSecond = 1'000;

// Our keys first, as the menu shows the first, then whatever else the desktop uses.
QList<QKeySequence> WithDesktopKeys(QList<QKeySequence> keys, QKeySequence::StandardKey desktop)
{
    for (const QKeySequence& key : QKeySequence::keyBindings(desktop))
        if (!keys.contains(key)) keys << key;
    return keys;
}

}  // namespace

TFormTesmar::TFormTesmar(QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint), ui(std::make_unique<Ui::TFormTesmar>())
{
    InstallAccessibleRoles();
    ui->setupUi(this);
    announcer_ = new TAnnouncer(this);
    announcer_->setObjectName(QStringLiteral("Announcer"));
    new TWindowDrag(this);
    animator_ = new TAnimator(this, ui->ImageTesmar);
    // A face clicked on the cube turns as its button does.
    pointer_ = new TCubePointer(ui->ImageTesmar, animator_);
    connect(pointer_, &TCubePointer::FaceClicked, this,
            [this](int face) { Perform(tesmar::TurnRequest{tesmar::FaceTurns[static_cast<std::size_t>(face)]}); });

    // The actions' shortcuts are the keys, so that keys and menu cannot disagree: undo and
    // redo by the desktop's own keys and Ctrl+Y wherever the desktop's are others; the hint by
    // H, alone or with Alt, and the solve by the same with Shift; the letters by C, alone or
    // with Alt, in either case, like the buttons' own keys.
    ui->ActionUndo->setShortcuts(WithDesktopKeys({QKeySequence(Qt::CTRL | Qt::Key_Z)}, QKeySequence::Undo));
    ui->ActionRedo->setShortcuts(WithDesktopKeys(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}, QKeySequence::Redo));
    ui->ActionHint->setShortcuts({QKeySequence(Qt::Key_H), QKeySequence(Qt::ALT | Qt::Key_H)});
    ui->ActionSolve->setShortcuts({QKeySequence(Qt::SHIFT | Qt::Key_H), QKeySequence(Qt::SHIFT | Qt::ALT | Qt::Key_H)});
    ui->ActionLetters->setShortcuts({QKeySequence(Qt::Key_C), QKeySequence(Qt::ALT | Qt::Key_C),
                                     QKeySequence(Qt::SHIFT | Qt::Key_C), QKeySequence(Qt::SHIFT | Qt::ALT | Qt::Key_C)});
    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("MenuTesmar"));
    for (const ActionRequest& entry : ActionRequests) {
        QAction* action = ui.get()->*entry.action;
        // The problems at a distance close the group of the problems.
        if (entry.action == &Form::ActionPaste) AddDistanceMenu();
        if (entry.grouped) menu_->addSeparator();
        menu_->addAction(action);
        // An item pressed by a screen reader closes the menu, as one clicked does.
        connect(action, &QAction::triggered, this, [this, &entry] {
            menu_->hide();
            if (std::holds_alternative<tesmar::PasteRequest>(entry.request))
                Perform(tesmar::PasteRequest{ClipboardText()});
            else if (std::holds_alternative<tesmar::LettersRequest>(entry.request))
                Perform(tesmar::LettersRequest{WindowLetters()});
            else
                Perform(entry.request);
        });
    }
    // Beside the letters, a switch of the window's own: the engine knows nothing of sound, and
    // the switch waits for no operation, so that sounds switched off while one runs stay silent
    // at its end.
    menu_->addAction(ui->ActionSounds);
    connect(ui->ActionSounds, &QAction::triggered, this, [this](bool on) {
        menu_->hide();
        sound_.SwitchOn(on);
        announcer_->Announce(on ? tr("効果音オン", "the desktop's sounds switched on, as a screen reader hears it")
                                : tr("効果音オフ", "the desktop's sounds switched off, as a screen reader hears it"));
    });
    menu_->addSeparator();
    menu_->addAction(ui->ActionReview);
    connect(ui->ActionReview, &QAction::triggered, this, [this] {
        menu_->hide();
        animator_->Do([this] { reviewer_->Open(AsItStands().standing); });
    });
    AddQueryMenu();
    clockTimer_.setSingleShot(true);
    clockTimer_.setTimerType(Qt::PreciseTimer);
    // While the cube turns, each frame shown tells the clock.
    connect(&clockTimer_, &QTimer::timeout, this, [this] {
        if (!animator_->Busy()) ShowStatus(AsItStands());
    });

    reviewer_ = std::make_unique<TReviewer>(this, ui->ImageTesmar, animator_);
    // The hint's marks are of the cube as it stands, and go while a step is shown.
    connect(reviewer_.get(), &TReviewer::StepShown, this, [this] {
        MarkHint(false);
        ShowStatus(AsItStands());
    });
    connect(reviewer_.get(), &TReviewer::CubeShownAgain, this, [this] {
        MarkHint(true);
        DescribeCube();
        ShowStatus(AsItStands());
    });
    // A press held on a face is given up, its mark never drawn over the turning pieces.
    connect(reviewer_.get(), &TReviewer::TurnBegins, pointer_, &TCubePointer::LetGo);
    connect(reviewer_.get(), &TReviewer::TurnShown, this, [this] { ShowStatus(AsItStands()); });
    connect(reviewer_.get(), &TReviewer::Opened, announcer_, &TAnnouncer::Announce);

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

    // Screen readers read the caption without the padding that once centred it in a title bar.
    setAccessibleName(windowTitle().trimmed());
    FormCreate();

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
    ShowHint(std::nullopt);
    tesmar::Outcome outcome = game_.Play(request);
    if (outcome.motions.empty()) {
        Show(outcome);
        return;
    }
    std::vector<tesmar::Motion> motions;
    std::vector<tesmar::GameView> told;
    for (tesmar::GameMotion& motion : std::exchange(outcome.motions, {})) {
        motions.push_back(std::move(motion.motion));
        told.push_back(std::move(motion.during));
    }
    const std::size_t last = motions.size() - 1;
    animator_->Play(
        std::move(motions),
        // What the corner tells changes while the cube turns: a problem being set says so, the
        // count is that before the turn, and the clock runs.
        [this, told](std::size_t motion) {
            tesmar::GameView game = told[motion];
            game.timing = game_.CurrentTiming();
            ShowStatus({.played = {}, .standing = {.game = game}});
        },
        // Each turn ends, and is timed, as its motion ends; the game is shown as it then stands
        // once the last has.
        [this, outcome, last](std::size_t motion) {
            game_.MotionEnded();
            if (motion != last) return;
            tesmar::Outcome ended = outcome;
            ended.standing = game_.CurrentStanding();
            Show(ended);
        });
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
        ShowHint(standing_.game.hint);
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

void TFormTesmar::AddDistanceMenu()
{
    QMenu* distances = menu_->addMenu(tr("距離を選んだ問題"));
    distances->setObjectName(QStringLiteral("MenuDistances"));
    for (int distance = 1; distance <= tesmar::FarthestDistance; ++distance) {
        QAction* action = distances->addAction(tr("%n 手", nullptr, distance));
        connect(action, &QAction::triggered, this, [this, distance] {
            menu_->hide();
            Perform(tesmar::ProblemRequest{.level = tesmar::Level::Distance, .distance = distance});
        });
    }
}

void TFormTesmar::AddQueryMenu()
{
    QMenu* queries = menu_->addMenu(tr("読み上げ", "a submenu: what the cube and the game are, told to a screen reader"));
    queries->setObjectName(QStringLiteral("MenuQueries"));
    const auto add = [this, queries](const QString& text, const tesmar::QueryRequest& query, int key) {
        QAction* action = queries->addAction(text);
        action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(key)));
        // Asked of the main window or of the review beside it.
        action->setShortcutContext(Qt::ApplicationShortcut);
        addAction(action);
        connect(action, &QAction::triggered, this, [this, query] {
            menu_->hide();
            Perform(query);
        });
    };
    // The faces in the order the cube's description reads them, each by its button's own key.
    for (const tesmar::FaceRead& face : tesmar::ReadCube(tesmar::SolvedState)) {
        const tesmar::Turn turn = tesmar::FaceTurns.at(static_cast<std::size_t>(face.face));
        add(tesmar::MoveWords(turn), {.question = tesmar::Question::Face, .face = face.face},
            QKeySequence::mnemonic(TurnButton(turn)->text())[0].key());
    }
    for (const QueryItem& item : QueryItems) add(tr(item.text.source, item.text.comment), {.question = item.question}, item.key);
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

void TFormTesmar::ShowHint(const std::optional<tesmar::Hint>& hint)
{
    MarkHint(false);
    hinted_ = nullptr;
    if (!hint || !hint->firstTurn) return;
    hinted_ = TurnButton(*hint->firstTurn);
    MarkHint(true);
    // The hint leaves the cube as it is and puts the focus on the button that begins it.
    hinted_->setFocus(Qt::OtherFocusReason);
}

QPushButton* TFormTesmar::TurnButton(tesmar::Turn turn) const
{
    const tesmar::Request request = tesmar::TurnRequest{turn};
    return ui.get()->*std::ranges::find(ButtonRequests, request, &ButtonRequest::request)->button;
}

void TFormTesmar::MarkHint(bool marked)
{
    ui->ImageTesmar->MarkFace(TImageTesmar::Mark::Hinted, std::nullopt);
    if (hinted_ == nullptr) return;
    hinted_->setProperty("hinted", marked);
    hinted_->style()->polish(hinted_);
    if (!marked) return;
    // On the cube too, for a player who turns it there.
    const auto face =
        std::ranges::find(tesmar::FaceTurns, *standing_.game.hint->firstTurn) - tesmar::FaceTurns.begin();
    ui->ImageTesmar->MarkFace(TImageTesmar::Mark::Hinted, static_cast<int>(face));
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
    // A running clock is shown to the second: the window wakes when the next one begins.
    const tesmar::Timing& timing = outcome.standing.game.timing;
    if (timing.running) {
        const std::int64_t milliseconds = timing.elapsed / NanosecondsPerMillisecond;
        clockTimer_.start(static_cast<int>(MillisecondsPerSecond - milliseconds % MillisecondsPerSecond));
    } else {
        clockTimer_.stop();
    }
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
    if (modifiers & (Qt::ControlModifier | Qt::MetaModifier)) return nullptr;
    const auto found = std::find_if(accelerators_.begin(), accelerators_.end(),
                                    [key](const auto& accelerator) { return accelerator.first == key; });
    return found == accelerators_.end() ? nullptr : found->second;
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
