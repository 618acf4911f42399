#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "render/Describe.h"
#include "turns/Game.h"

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

}  // namespace tesmar
