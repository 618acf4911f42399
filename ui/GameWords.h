#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Describe.h"
#include "turns/Game.h"
#include "turns/Review.h"

namespace tesmar {

// What the player is told of the game: the problem's count, time and hint, and its result.
struct GameView {
    Score score = {};
    Timing timing = {};
    // Of the problem's level.
    Best best = {};
    std::optional<Hint> hint = std::nullopt;
    std::optional<NotationError> refusal = std::nullopt;
    Copy copy = {};
    friend bool operator==(const GameView&, const GameView&) = default;
};
GameView CurrentGame();

// The game's state in the lines the picture's corner shows: during a problem its level, the
// face turns made, the time and a hint's turns left and face; once solved the result and the
// best of its level; outside a problem only a hint, or that the cube is solved again; and after
// them why a scramble given was refused. None when there is nothing to tell.
std::vector<std::string> StatusLines(const GameView& game, Language language = Language::Japanese);

// The window's title: the program's name, and the status after it on one line.
std::string TitleOf(std::string_view program, const std::vector<std::string>& status,
                    Language language = Language::Japanese);

// What a screen reader is told once an operation has ended: a hint's turns left; a turn's moved
// facelets, or the whole cube after a reset, a problem or a solve, after the news of the game (a
// problem set, solved, or the cube solved again); why a scramble was refused; what was copied.
// Empty when the operation did nothing.
std::string Announcement(const Played& played, const GameView& game, const Facelets& state,
                         Language language = Language::Japanese);

// A turn as its button names it ("右面 R", "右左一緒に"); a step looked back on as its turn, or
// as the problem set at step 0; the mark of a step that lost turns, empty for one that did not.
std::string MoveWords(Turn turn, Language language = Language::Japanese);
std::string StepWords(const ReviewStep& step, Language language = Language::Japanese);
std::string LostMark(const ReviewStep& step, Language language = Language::Japanese);

// The corner's line while the picture shows a step looked back on: which of how many, and its
// distance.
std::vector<std::string> ReviewCornerLines(const Review& review, int step, Language language = Language::Japanese);
// The same line, then the step's cube in words, for a screen reader reading the picture.
std::string ReviewedCubeWords(const Review& review, int step, Language language = Language::Japanese);
// The face turns made, the shortest, the turns lost and the first step that lost any, and the
// time once the problem is solved.
std::string ReviewSummary(const Review& review, const GameView& game, Language language = Language::Japanese);
// The distances after every step and the shortest path beside them, for a screen reader.
std::string ReviewPlotWords(const Review& review, Language language = Language::Japanese);

}  // namespace tesmar
