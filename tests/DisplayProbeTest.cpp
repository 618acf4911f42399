// Run by display.sh against a private X server that resets when its last client leaves.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "ui/DisplayCheck.h"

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
    }
    void TearDown() override
    {
        setenv("DISPLAY", display_.c_str(), 1);
        unsetenv("QT_QPA_PLATFORM");
        unsetenv("WAYLAND_DISPLAY");
    }
    static Connection keeper;
    std::string display_;
};

Connection DisplayProbeTest::keeper;

TEST_F(DisplayProbeTest, ReportsWhetherTheChosenPlatformCanBeReached)
{
    constexpr Environment cases[] = {
        {nullptr, nullptr, true, true},
        {nullptr, nullptr, false, false},
        {"xcb", nullptr, false, false},
        {"xcb", "wayland-0", false, false},
        {"xcb:nograb", nullptr, true, true},
        // Other platforms are left to report for themselves.
        {"offscreen", nullptr, false, true},
        {nullptr, "wayland-0", false, true},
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
