#include "ui/hearing/Sound.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <canberra.h>
#include <chrono>

#include "ui/words/Phrases.h"

namespace {

// Each piece of news that is heard, by its name in the freedesktop sound naming: the names fall
// back from the most particular, so a theme without "bell-window-system" plays its "bell". The
// description is what the sound server lists while the sound plays, in the language spoken.
struct NewsSound {
    tesmar::News news;
    const char* event;
    QString (*description)();
};
constexpr std::array<NewsSound, 4> NewsSounds{{
    {tesmar::News::ProblemSet, "dialog-information",
     [] {
         return QCoreApplication::translate("TSound", "問題が出ました", "the sound server's name for the sound of a problem set");
     }},
    {tesmar::News::Solved, "complete", tesmar::SolvedWords},
    {tesmar::News::SolvedAgain, "complete", tesmar::SolvedWords},
    // The desktop's own sound for input it does not take.
    {tesmar::News::Refused, "bell-window-system",
     [] {
         return QCoreApplication::translate("TSound", "受け付けません",
                                            "the sound server's name for the sound of a scramble refused");
     }},
}};

// The sounds are played a few times in a run: the server may keep them a while, but need not.
constexpr const char* CacheControl = "volatile";
// The desktop's sound server alone (PulseAudio, or PipeWire in its place): without one, nothing
// plays straight to the sound card, and nothing is said about it.
constexpr const char* Driver = "pulse";
// A server that takes the connection and never answers holds a sound up for half a minute, the
// sound library's own time limit; the program does not wait for that at its end.
constexpr std::chrono::milliseconds EndingWait{100};

}  // namespace

TSound::~TSound()
{
    if (!thread_.joinable()) return;
    std::unique_lock lock(player_->mutex);
    player_->stopping = true;
    player_->changed.notify_all();
    const bool ended = player_->changed.wait_for(lock, EndingWait, [this] { return player_->ended; });
    lock.unlock();
    if (ended)
        thread_.join();
    else
        thread_.detach();
}

void TSound::Tell(tesmar::News news)
{
    const auto sound = std::ranges::find(NewsSounds, news, &NewsSound::news);
    if (!on_ || sound == NewsSounds.end()) return;
    {
        const std::lock_guard lock(player_->mutex);
        player_->queued.push_back(
            {sound->event, sound->description().toStdString()});
    }
    player_->changed.notify_all();
    if (!thread_.joinable())
        thread_ = std::thread(Play, player_, QCoreApplication::applicationName().toStdString(),
                              QGuiApplication::desktopFileName().toStdString());
}

void TSound::SwitchOn(bool on) { on_ = on; }

void TSound::Play(const std::shared_ptr<Player>& player, const std::string& application, const std::string& id)
{
    ca_context* context = nullptr;
    const bool made = ca_context_create(&context) == CA_SUCCESS;
    if (made) {
        ca_context_set_driver(context, Driver);
        ca_context_change_props(context, CA_PROP_APPLICATION_NAME, application.c_str(), CA_PROP_APPLICATION_ID,
                                id.c_str(), CA_PROP_APPLICATION_ICON_NAME, id.c_str(), nullptr);
    }
    std::unique_lock lock(player->mutex);
    for (;;) {
        player->changed.wait(lock, [&] { return player->stopping || !player->queued.empty(); });
        if (player->stopping) break;
        const Queued sound = std::move(player->queued.front());
        player->queued.pop_front();
        lock.unlock();
        // Each sound connects first if the context is not yet connected: a server that was not
        // there is tried again, which fails at once while there is none.
        if (made)
            ca_context_play(context, 0, CA_PROP_EVENT_ID, sound.event, CA_PROP_EVENT_DESCRIPTION,
                            sound.description.c_str(), CA_PROP_CANBERRA_CACHE_CONTROL, CacheControl, nullptr);
        lock.lock();
    }
    lock.unlock();
    if (made) ca_context_destroy(context);
    lock.lock();
    player->ended = true;
    player->changed.notify_all();
}
