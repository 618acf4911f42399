#pragma once

#include <vector>

#include "turns/Game.h"
#include "turns/Turns.h"

namespace tesmar::testing {

// Every frame of the motion drawn, one after another as the window draws them, each told to
// `shown`; the motion's last facelets are left drawn at rest.
inline void PlayOut(const Motion& motion, const FrameShown& shown = {})
{
    MotionFrames frames(motion);
    while (const std::optional<FrameProgress> progress = frames.DrawNext())
        if (shown) shown(*progress);
}

// Each motion played out in turn, the game told as each ends, as the window tells it.
inline void PlayOut(Game& game, const std::vector<GameMotion>& motions, const FrameShown& shown = {})
{
    for (const GameMotion& motion : motions) {
        PlayOut(motion.motion, shown);
        game.MotionEnded();
    }
}

// What the last request set in motion, played out; gives what the request did, for a test that
// calls the game's request itself: PlayedOut(game, game.PlayerTurn(Turn::R)).
inline Played PlayedOut(Game& game, Played played, const FrameShown& shown = {})
{
    PlayOut(game, game.TakeMotions(), shown);
    return played;
}

// The request carried out and played out: what it did, and the game as it stands once its
// motions have ended.
inline Outcome PlayedOut(Game& game, const Request& request, const FrameShown& shown = {})
{
    Outcome outcome = game.Play(request);
    PlayOut(game, outcome.motions, shown);
    outcome.standing = game.CurrentStanding();
    return outcome;
}

}  // namespace tesmar::testing
