#pragma once

#include <QCoreApplication>
#include <array>
#include <cstdint>
#include <optional>
#include <variant>

#include "turns/Requests.h"
#include "ui_TesmarU.h"

// What each control of the form asks of the game, as tables: the window connects the buttons
// from them, and the context menu is built from them.

// What each button asks for; the exit button asks for the close.
struct ButtonRequest {
    QPushButton* Ui::TFormTesmar::*button;
    tesmar::Request request;
};

inline const std::array<ButtonRequest, 14> ButtonRequests{{
    {&Ui::TFormTesmar::ButtonSyuuryou, tesmar::CloseRequest{}},
    {&Ui::TFormTesmar::ButtonGenkei, tesmar::ResetRequest{}},
    {&Ui::TFormTesmar::ButtonRandom, tesmar::ProblemRequest{tesmar::Level::Hard}},
    {&Ui::TFormTesmar::ButtonRandom1, tesmar::ProblemRequest{tesmar::Level::Easy}},
    {&Ui::TFormTesmar::ButtonRandom2, tesmar::ProblemRequest{tesmar::Level::Medium}},
    {&Ui::TFormTesmar::ButtonXp, tesmar::TurnRequest{tesmar::Turn::R}},
    {&Ui::TFormTesmar::ButtonYp, tesmar::TurnRequest{tesmar::Turn::T}},
    {&Ui::TFormTesmar::ButtonZp, tesmar::TurnRequest{tesmar::Turn::F}},
    {&Ui::TFormTesmar::ButtonXm, tesmar::TurnRequest{tesmar::Turn::L}},
    {&Ui::TFormTesmar::ButtonYm, tesmar::TurnRequest{tesmar::Turn::O}},
    {&Ui::TFormTesmar::ButtonZm, tesmar::TurnRequest{tesmar::Turn::B}},
    {&Ui::TFormTesmar::ButtonXpm, tesmar::TurnRequest{tesmar::Turn::X}},
    {&Ui::TFormTesmar::ButtonYpm, tesmar::TurnRequest{tesmar::Turn::Y}},
    {&Ui::TFormTesmar::ButtonZpm, tesmar::TurnRequest{tesmar::Turn::Z}},
}};

// The context menu from top to bottom: the form's actions, each with what it asks of the game,
// in groups, and two submenus, the problems at a distance and the questions.
struct MenuAction {
    QAction* Ui::TFormTesmar::*action;
    // None for the window's own switches, which ask nothing of the game.
    std::optional<tesmar::Request> request;
};
struct MenuGroup {};
enum class Submenu : std::uint8_t { Distances, Queries };
using MenuEntry = std::variant<MenuAction, MenuGroup, Submenu>;

inline const std::array<MenuEntry, 20> MenuEntries{{
    MenuAction{&Ui::TFormTesmar::ActionUndo, tesmar::UndoRequest{}},
    MenuAction{&Ui::TFormTesmar::ActionRedo, tesmar::RedoRequest{}},
    MenuGroup{},
    MenuAction{&Ui::TFormTesmar::ActionHint, tesmar::HintRequest{}},
    MenuAction{&Ui::TFormTesmar::ActionSolve, tesmar::SolveRequest{}},
    MenuGroup{},
    MenuAction{&Ui::TFormTesmar::ActionRandom1, tesmar::ProblemRequest{tesmar::Level::Easy}},
    MenuAction{&Ui::TFormTesmar::ActionRandom2, tesmar::ProblemRequest{tesmar::Level::Medium}},
    MenuAction{&Ui::TFormTesmar::ActionRandom, tesmar::ProblemRequest{tesmar::Level::Hard}},
    Submenu::Distances,
    MenuGroup{},
    MenuAction{&Ui::TFormTesmar::ActionPaste, tesmar::PasteRequest{}},
    MenuAction{&Ui::TFormTesmar::ActionCopyTurns, tesmar::CopyRequest{.problem = false}},
    MenuAction{&Ui::TFormTesmar::ActionCopyProblem, tesmar::CopyRequest{.problem = true}},
    MenuGroup{},
    MenuAction{&Ui::TFormTesmar::ActionLetters, tesmar::LettersRequest{}},
    // The engine knows nothing of sound.
    MenuAction{&Ui::TFormTesmar::ActionSounds, std::nullopt},
    MenuGroup{},
    MenuAction{&Ui::TFormTesmar::ActionReview, std::nullopt},
    Submenu::Queries,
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

inline constexpr std::array<QueryItem, 3> QueryItems{{
    {tesmar::Question::Cube, Qt::Key_0, QT_TRANSLATE_NOOP3("TFormTesmar", "キューブ全体", "a menu item: the whole cube read")},
    {tesmar::Question::Game, Qt::Key_I,
     QT_TRANSLATE_NOOP3("TFormTesmar", "問題の状況", "a menu item: the game read as the corner shows it")},
    {tesmar::Question::Again, Qt::Key_L,
     QT_TRANSLATE_NOOP3("TFormTesmar", "最後の読み上げ", "a menu item: the last announcement read again")},
}};

// The turns' and the levels' captions made from their names, each translated once, after the
// keys the form's own give them.
void NameButtons(Ui::TFormTesmar& form);

// The request as it is asked for at the moment it is triggered: a paste asks for the scramble
// the clipboard holds then, the letters for those of the language the window speaks.
tesmar::Request AskedNow(const tesmar::Request& request);

// The panel's button that makes the turn: the one a hint marks, whose key a face's question
// borrows.
QPushButton* TurnButton(const Ui::TFormTesmar& form, tesmar::Turn turn);
