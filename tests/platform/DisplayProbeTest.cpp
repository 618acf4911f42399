// Run by tests/e2e/test_display.py against a private X server that resets when its last
// client leaves.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "ui/platform/DisplayCheck.h"

namespace {

struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

// A connection that can be used: the server accepted it and answers a request.
Connection ConnectAndAsk()
{
    Connection connection(xcb_connect(nullptr, nullptr));
    if (xcb_connection_has_error(connection.get()) != 0) return nullptr;
    const auto cookie = xcb_get_input_focus(connection.get());
    std::free(xcb_get_input_focus_reply(connection.get(), cookie, nullptr));
    if (xcb_connection_has_error(connection.get()) != 0) return nullptr;
    return connection;
}

// A Unix socket bound to the path; it listens, as a compositor does, unless told otherwise,
// and a socket that does not listen refuses connections as one left behind by a dead one.
int BindSocket(const std::string& path, bool listening)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (socket < 0 || ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return -1;
    if (listening && ::listen(socket, 4) != 0) return -1;
    return socket;
}

void SetOrUnset(const char* name, const char* value)
{
    if (value != nullptr)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

struct Environment {
    const char* platform;
    const char* wayland;
    bool realDisplay;
    bool available;
};

// The server always keeps one client of the tests' own, the keeper, so that it never resets
// between cases; only the test of the reset itself lets the keeper go.
class DisplayProbeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { keeper = ConnectAndAsk(); }
    static void TearDownTestSuite() { keeper.reset(); }
    void SetUp() override
    {
        ASSERT_TRUE(keeper);
        display_ = std::getenv("DISPLAY");
        char folder[] = "/tmp/probe-runtime-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        runtime_ = folder;
        setenv("XDG_RUNTIME_DIR", folder, 1);
        compositor_ = BindSocket(runtime_ + "/wayland-live", true);
        leftBehind_ = BindSocket(runtime_ + "/wayland-stale", false);
        ASSERT_GE(compositor_, 0);
        ASSERT_GE(leftBehind_, 0);
    }
    void TearDown() override
    {
        setenv("DISPLAY", display_.c_str(), 1);
        unsetenv("QT_QPA_PLATFORM");
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("XDG_RUNTIME_DIR");
        ::close(compositor_);
        ::close(leftBehind_);
        std::filesystem::remove_all(runtime_);
    }
    static Connection keeper;
    std::string display_;
    std::string runtime_;
    int compositor_ = -1;
    int leftBehind_ = -1;
};

Connection DisplayProbeTest::keeper;

TEST_F(DisplayProbeTest, ReportsWhetherTheChosenPlatformCanBeReached)
{
    constexpr Environment cases[] = {
        {nullptr, nullptr, true, true},
        {nullptr, nullptr, false, false},
        {"xcb", nullptr, false, false},
        {"xcb", "wayland-live", false, false},
        {"xcb:nograb", nullptr, true, true},
        // Other platforms are left to report for themselves.
        {"offscreen", nullptr, false, true},
        // Left to itself Qt tries the named compositor, then X11.
        {nullptr, "wayland-live", false, true},
        {nullptr, "wayland-stale", false, false},
        {nullptr, "wayland-gone", false, false},
        {nullptr, "wayland-stale", true, true},
        // A forced platform is the only one that counts; a list is tried in turn.
        {"wayland", "wayland-stale", true, false},
        {"wayland", "wayland-live", false, true},
        {"wayland-egl", "wayland-live", false, true},
        {"wayland;xcb", "wayland-stale", true, true},
        {"wayland;xcb", "wayland-stale", false, false},
    };
    // A display number no server here has taken.
    const std::string unused = std::string(":").append(std::to_string(std::stoi(display_.substr(1)) + 1000));
    for (const Environment& environment : cases) {
        SetOrUnset("QT_QPA_PLATFORM", environment.platform);
        SetOrUnset("WAYLAND_DISPLAY", environment.wayland);
        setenv("DISPLAY", environment.realDisplay ? display_.c_str() : unused.c_str(), 1);
        EXPECT_EQ(DisplayProbe().Available(), environment.available)
            << "platform " << (environment.platform ? environment.platform : "(none)") << ", wayland "
            << (environment.wayland ? environment.wayland : "(none)") << ", display "
            << (environment.realDisplay ? "running" : "absent");
    }
}

// The program connects through Qt after the probe. If the probe were the server's only client
// and let go first, the server would reset and often turn Qt away.
TEST_F(DisplayProbeTest, TheServerStaysUpForTheNextConnection)
{
    for (int attempt = 0; attempt < 200; ++attempt) {
        const DisplayProbe probe;
        ASSERT_TRUE(probe.Available());
        keeper.reset();
        keeper = ConnectAndAsk();
        ASSERT_TRUE(keeper) << "turned away on attempt " << attempt;
    }
}

}  // namespace
