/*
 * Looks up the shared phrases in the catalogues' Phrases context and assembles captions from them.
 * Each call translates afresh and nothing is kept here, so a text follows the translator installed
 * at that moment, and one already handed out stays in its old language until it is asked for
 * again. Caption takes the key from the form's text and joins it to the name from MoveWords or
 * LevelName; MoveWords in turn builds on FaceName.
 */
#include "ui/words/Phrases.h"

#include <QCoreApplication>
#include <algorithm>
#include <variant>

#include "render/Letters.h"
#include "ui/words/Language.h"

// The catalogues' context of the phrases shown in more than one place.
class Phrases {
    // The class name is the context the catalogues file these messages under, so renaming it would
    // cut them off from their translations.
    Q_DECLARE_TR_FUNCTIONS(Phrases)
};

namespace tesmar {

namespace {

// What the form's caption puts before the name: its accelerator and the spaces after it ("&6 ",
// "&*  "); nothing for a caption without a key.
QString KeyOf(const QString& caption)
{
    const qsizetype mark = caption.indexOf(QLatin1Char('&'));
    if (mark < 0) return {};
    // Steps over the mark and its key character. For "&6 右面 R" end goes from 2 to 3, giving "&6 ".
    // With the mark last, end passes the size, the loop does not run and left gives the whole
    // caption.
    qsizetype end = mark + 2;
    while (end < caption.size() && caption.at(end) == QLatin1Char(' ')) ++end;
    return caption.left(end);
}

}  // namespace

QString FaceName(int face)
{
    switch (face) {
    case 0:
        // The second argument is part of the message's identity as well as a note for translators,
        // so rewording it means updating the catalogues.
        return Phrases::tr("左面", "a face: its button, its turn (with its letter) and the cube's description");
    case 1:
        return Phrases::tr("右面", "a face: its button, its turn (with its letter) and the cube's description");
    case 2:
        return Phrases::tr("下面", "a face: its button, its turn (with its letter) and the cube's description");
    case 3:
        return Phrases::tr("上面", "a face: its button, its turn (with its letter) and the cube's description");
    case 4:
        return Phrases::tr("後面", "a face: its button, its turn (with its letter) and the cube's description");
    case 5:
        return Phrases::tr("前面", "a face: its button, its turn (with its letter) and the cube's description");
    default:
        return {};
    }
}

QString MoveWords(Turn turn)
{
    switch (turn) {
    case Turn::X:
        return Phrases::tr("右左一緒に", "a whole-cube turn: its button and a review's move");
    case Turn::Y:
        return Phrases::tr("上下一緒に", "a whole-cube turn: its button and a review's move");
    case Turn::Z:
        return Phrases::tr("前後一緒に", "a whole-cube turn: its button and a review's move");
    case Turn::L:
    case Turn::R:
    case Turn::O:
    case Turn::T:
    case Turn::B:
    case Turn::F:
        break;
    }
    // The position in FaceTurns serves as the face number, so its order must match the cases in
    // FaceName.
    const auto face = static_cast<int>(std::ranges::find(FaceTurns, turn) - FaceTurns.begin());
    return FaceName(face) + QLatin1Char(' ') + QLatin1Char(FaceLetter(face, WindowLetters()));
}

QString LevelName(Level level)
{
    switch (level) {
    case Level::Easy:
        return Phrases::tr("問題（易）", "a problem's level: its button, its menu item, the corner and the title");
    case Level::Medium:
        return Phrases::tr("問題（中）", "a problem's level: its button, its menu item, the corner and the title");
    case Level::Hard:
        return Phrases::tr("問題（難）", "a problem's level: its button, its menu item, the corner and the title");
    case Level::Distance:
    case Level::Given:
        break;
    }
    return {};
}

QString SolvedWords()
{
    return Phrases::tr("完成", "the cube solved: the corner, a screen reader and the sound server's name for its sound");
}

QString TurnCount(int turns)
{
    // Qt puts turns in place of %n and uses it to choose the catalogue's plural form.
    return Phrases::tr("%n 手", "face turns: those made, in the corner and the title; a problem's distance, in the menu",
                       turns);
}

QString ReviewName() { return Phrases::tr("振り返り", "the review: its window's title and the menu item that opens it"); }

QString Caption(const Request& request, const QString& form)
{
    if (const auto* turn = std::get_if<TurnRequest>(&request)) return KeyOf(form) + MoveWords(turn->turn);
    if (const auto* problem = std::get_if<ProblemRequest>(&request)) return KeyOf(form) + LevelName(problem->level);
    return form;
}

}  // namespace tesmar
