#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

#include "model/Cube.h"
#include "turns/GameFacts.h"
#include "turns/Requests.h"
#include "turns/Review.h"
#include "ui/words/Phrases.h"

// The game's facts in words, in the language of the catalogue installed (Japanese, the sources'
// own, when none is): every sentence is a message of the catalogue's GameWords context, counts
// through its numerus forms.
namespace tesmar {

// Everything the window tells of the game, made at once from its facts, so that the corner, the
// title and a screen reader never tell it each their own way.
struct Told {
    // The lines the picture's corner shows: during a problem its level, the face turns made, the
    // time and a hint's turns left and face; once solved the result and the best of its level;
    // outside a problem only a hint, or that the cube is solved again; and after them why a
    // scramble given was refused. None when there is nothing to tell.
    QStringList status;
    // The window's title: the program's name, and the status after it on one line.
    QString title;
    // What a screen reader is told once the operation has ended: a hint's turns left; a turn's
    // moved facelets, or the whole cube after a reset, a problem or a solve, after the news of
    // the game (a problem set, solved, or the cube solved again); why a scramble was refused;
    // what was copied; the letters switched. Empty when the operation did nothing.
    QString announcement;
};
// Of what a request did and the game as it then stands; of the game as it stands alone, between
// requests, with nothing played and so nothing announced.
Told Tell(const Outcome& outcome, const QString& program);

// What a question is answered: a face's colours, or the whole cube's, in the words and order of
// the cube's description; the game as the corner shows it, in one sentence, after saying that no
// problem is set when none is; the last words told, said again, or that nothing has been told.
QString AnswerWords(const Answer& answer, const GameView& game, const QString& lastTold);

// A time on the problem's clock as a result's is shown, to the hundredth ("0:42.17").
QString ResultTime(std::int64_t elapsed);

// A step looked back on as its turn, as its button names it, or as the problem set at step 0; the
// mark of a step's face turn: the program's, where it made it, else that it lost turns or that it
// was one of the best; none for a whole-cube turn, which is free, nor at step 0.
QString StepWords(const ReviewStep& step);
QString StepMark(const ReviewStep& step);

// The corner's line while the picture shows a step looked back on: the face turns made up to it,
// of how many, and its distance.
QStringList ReviewCornerLines(const Review& review, int step);
// The same line, then the step's cube in words, for a screen reader reading the picture.
QString ReviewedCubeWords(const Review& review, int step);
// The player's face turns, the shortest, the turns they lost and the face turn that first lost
// any; once the problem is solved, its time, or that the program solved it.
QString ReviewSummary(const Review& review, const GameView& game);
// The distances after each face turn and the shortest path beside them, for a screen reader.
QString ReviewPlotWords(const Review& review);
// The solve as text, a line each: the scramble that sets the problem, then each step's move in
// standard notation with its time, its distance and the program's mark after "//".
QString SolveCopied(const Review& review);

}  // namespace tesmar
