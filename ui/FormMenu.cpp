#include "ui/FormMenu.h"

#include <QKeySequence>
#include <QMenu>
#include <optional>

#include "model/Solver.h"
#include "render/Reading.h"
#include "ui/FormRequests.h"
#include "ui/words/GameWords.h"
#include "ui/words/Phrases.h"

namespace {

using Ask = std::function<void(const tesmar::Request&)>;

// Our keys first, as the menu shows the first, then whatever else the desktop uses.
QList<QKeySequence> WithDesktopKeys(QList<QKeySequence> keys, QKeySequence::StandardKey desktop)
{
    for (const QKeySequence& key : QKeySequence::keyBindings(desktop))
        if (!keys.contains(key)) keys << key;
    return keys;
}

// The actions' shortcuts are the keys, so that keys and menu cannot disagree: undo and redo by
// the desktop's own keys and Ctrl+Y wherever the desktop's are others; the hint by H, alone or
// with Alt, and the solve by the same with Shift; the letters by C, alone or with Alt, in either
// case, like the buttons' own keys.
void SetKeys(Ui::TFormTesmar& form)
{
    form.ActionUndo->setShortcuts(WithDesktopKeys({QKeySequence(Qt::CTRL | Qt::Key_Z)}, QKeySequence::Undo));
    form.ActionRedo->setShortcuts(WithDesktopKeys(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}, QKeySequence::Redo));
    form.ActionHint->setShortcuts({QKeySequence(Qt::Key_H), QKeySequence(Qt::ALT | Qt::Key_H)});
    form.ActionSolve->setShortcuts({QKeySequence(Qt::SHIFT | Qt::Key_H), QKeySequence(Qt::SHIFT | Qt::ALT | Qt::Key_H)});
    form.ActionLetters->setShortcuts({QKeySequence(Qt::Key_C), QKeySequence(Qt::ALT | Qt::Key_C),
                                      QKeySequence(Qt::SHIFT | Qt::Key_C), QKeySequence(Qt::SHIFT | Qt::ALT | Qt::Key_C)});
}

// The item closes the menu, then asks for its request, if it has one, as it stands by then.
void Asks(QMenu* menu, QWidget* window, QAction* action, const std::optional<tesmar::Request>& request, const Ask& ask)
{
    QObject::connect(action, &QAction::triggered, window, [menu, request, ask] {
        menu->hide();
        if (request) ask(AskedNow(*request));
    });
}

void AddDistances(QMenu* menu, QWidget* window, const Ask& ask)
{
    QMenu* distances = menu->addMenu(QCoreApplication::translate("TFormTesmar", "距離を選んだ問題"));
    distances->setObjectName(QStringLiteral("MenuDistances"));
    for (int distance = 1; distance <= tesmar::FarthestDistance; ++distance)
        Asks(menu, window, distances->addAction(tesmar::TurnCount(distance)),
             tesmar::ProblemRequest{.level = tesmar::Level::Distance, .distance = distance}, ask);
}

// The questions a screen reader's user can ask, each an item with its key.
void AddQueries(QMenu* menu, QWidget* window, const Ui::TFormTesmar& form, const Ask& ask)
{
    QMenu* queries = menu->addMenu(QCoreApplication::translate(
        "TFormTesmar", "読み上げ", "a submenu: what the cube and the game are, told to a screen reader"));
    queries->setObjectName(QStringLiteral("MenuQueries"));
    const auto add = [&](const QString& text, const tesmar::QueryRequest& query, int key) {
        QAction* action = queries->addAction(text);
        action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(key)));
        // Asked of the main window or of the review beside it.
        action->setShortcutContext(Qt::ApplicationShortcut);
        window->addAction(action);
        Asks(menu, window, action, query, ask);
    };
    // The faces in the order the cube's description reads them, each by its button's own key.
    for (const tesmar::FaceRead& face : tesmar::ReadCube(tesmar::SolvedState)) {
        const tesmar::Turn turn = tesmar::FaceTurns.at(static_cast<std::size_t>(face.face));
        add(tesmar::MoveWords(turn), {.question = tesmar::Question::Face, .face = face.face},
            QKeySequence::mnemonic(TurnButton(form, turn)->text())[0].key());
    }
    for (const QueryItem& item : QueryItems)
        add(QCoreApplication::translate("TFormTesmar", item.text.source, item.text.comment), {.question = item.question},
            item.key);
}

}  // namespace

QMenu* MakeMenu(QWidget* window, Ui::TFormTesmar& form, const Ask& ask)
{
    SetKeys(form);
    auto* menu = new QMenu(window);
    menu->setObjectName(QStringLiteral("MenuTesmar"));
    for (const MenuEntry& entry : MenuEntries) {
        if (const auto* item = std::get_if<MenuAction>(&entry)) {
            QAction* action = form.*item->action;
            // A level's item named as its button is, the review's as its window.
            if (item->request) action->setText(tesmar::Caption(*item->request, action->text()));
            if (item->action == &Ui::TFormTesmar::ActionReview) action->setText(tesmar::ReviewName());
            menu->addAction(action);
            Asks(menu, window, action, item->request, ask);
        } else if (std::holds_alternative<MenuGroup>(entry)) {
            menu->addSeparator();
        } else if (std::get<Submenu>(entry) == Submenu::Distances) {
            AddDistances(menu, window, ask);
        } else {
            AddQueries(menu, window, form, ask);
        }
    }
    return menu;
}
