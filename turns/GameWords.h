#pragma once

#include <string>
#include <string_view>

#include "turns/Game.h"

namespace tesmar {

// The game's state in the words the player reads in the task bar after the program's name:
// the turns counted since a problem, whether its cube is solved, and a hint's turns left. Empty
// when there is nothing to tell.
std::string StatusWords(const Score& score, const std::optional<Hint>& hint);

// The window's title: the program's name, and the status after it when there is one.
std::string TitleOf(std::string_view program, const std::string& status);

// What a screen reader is told once an operation has ended: a hint's turns left; a turn's moved
// facelets, or the whole cube after a reset or a problem, after the notice of a problem solved.
// Empty when the operation did nothing.
std::string Announcement(const Played& played, const Score& score, const std::optional<Hint>& hint,
                         const Facelets& state);

}  // namespace tesmar
