#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "turns/GameFacts.h"

// The desktop's event sounds, from its sound theme, for the game's news: a problem set and ready,
// the cube solved, a scramble refused; a turn makes none. They are played through the desktop's
// sound server from a thread of their own, which first connects at the first sound: a server
// slow to answer, or none at all, never holds up the window, and without one nothing is heard.
class TSound {
public:
    TSound() = default;
    TSound(const TSound&) = delete;
    TSound& operator=(const TSound&) = delete;
    ~TSound();

    // Once per operation, when it has ended.
    void Tell(tesmar::News news);
    // On at start; nothing of it is kept between runs.
    void SwitchOn(bool on);

private:
    struct Queued {
        const char* event;
        std::string description;
    };
    // What the window and the thread share; the thread keeps it while it runs, as the window
    // may be gone before it ends.
    struct Player {
        std::mutex mutex;
        std::condition_variable changed;
        std::deque<Queued> queued;
        bool stopping = false;
        bool ended = false;
    };
    static void Play(const std::shared_ptr<Player>& player, const std::string& application, const std::string& id);

    bool on_ = true;
    std::shared_ptr<Player> player_ = std::make_shared<Player>();
    // Started by the first sound.
    std::thread thread_;
};
