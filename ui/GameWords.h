#pragma once

#include <QString>
#include <QStringList>

#include "model/Cube.h"
#include "turns/Game.h"
#include "turns/Review.h"

// The game's facts in words, in the language of the catalogue installed (Japanese, the sources'
// own, when none is): every sentence is a message of the catalogue's GameWords context, counts
// through its numerus forms.
namespace tesmar {

// The game's state in the lines the picture's corner shows: during a problem its level, the
// face turns made, the time and a hint's turns left and face; once solved the result and the
// best of its level; outside a problem only a hint, or that the cube is solved again; and after
// them why a scramble given was refused. None when there is nothing to tell.
QStringList StatusLines(const GameView& game);

// The window's title: the program's name, and the status after it on one line.
QString TitleOf(const QString& program, const QStringList& status);

// What a screen reader is told once an operation has ended: a hint's turns left; a turn's moved
// facelets, or the whole cube after a reset, a problem or a solve, after the news of the game (a
// problem set, solved, or the cube solved again); why a scramble was refused; what was copied.
// Empty when the operation did nothing.
QString Announcement(const Played& played, const GameView& game, const Facelets& state);

// A turn as its button names it ("右面 R", "右左一緒に"); a step looked back on as its turn, or
// as the problem set at step 0; the mark of a step that lost turns, empty for one that did not.
QString MoveWords(Turn turn);
QString StepWords(const ReviewStep& step);
QString LostMark(const ReviewStep& step);

// The corner's line while the picture shows a step looked back on: which of how many, and its
// distance.
QStringList ReviewCornerLines(const Review& review, int step);
// The same line, then the step's cube in words, for a screen reader reading the picture.
QString ReviewedCubeWords(const Review& review, int step);
// The face turns made, the shortest, the turns lost and the first step that lost any, and the
// time once the problem is solved.
QString ReviewSummary(const Review& review, const GameView& game);
// The distances after every step and the shortest path beside them, for a screen reader.
QString ReviewPlotWords(const Review& review);

}  // namespace tesmar
