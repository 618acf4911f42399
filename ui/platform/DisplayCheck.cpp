/*
 * Tests Wayland by connecting to the compositor's Unix socket and closing it again, and X through
 * an XCB connection that stays open. The DisplayProbe constructor does the probing, stops at the
 * first platform that answers and leaves the verdict in available_. ReportLostXServerInOneLine is
 * independent of the probe and sets Xlib's process-wide I/O error handler.
 */
#include "ui/platform/DisplayCheck.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <X11/Xlib.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// Whether a Wayland compositor listens where the Wayland client library would connect.
bool WaylandAnswers()
{
    // A connection handed down by the compositor that started us.
    if (std::getenv("WAYLAND_SOCKET") != nullptr) return true;
    const char* display = std::getenv("WAYLAND_DISPLAY");
    std::string path = display != nullptr ? display : "wayland-0";
    // An absolute path is used as it stands; a bare name is joined to the runtime folder, so
    // wayland-0 under /run/user/1000 gives /run/user/1000/wayland-0.
    if (!path.starts_with('/')) {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        if (runtime == nullptr) return false;
        path = std::string(runtime) + '/' + path;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Equal length is refused too, since the copy below includes the terminating null.
    if (path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) return false;
    const bool answers = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return answers;
}

}  // namespace

DisplayProbe::DisplayProbe()
{
    const char* platforms = std::getenv("QT_QPA_PLATFORM");
    if (platforms == nullptr || *platforms == '\0') {
        available_ = (std::getenv("WAYLAND_DISPLAY") != nullptr && WaylandAnswers()) || XServerAnswers();
        return;
    }
    // A list such as "wayland;xcb", each name perhaps with options after a colon.
    std::string_view rest = platforms;
    while (!available_ && !rest.empty()) {
        const std::string_view entry = rest.substr(0, rest.find(';'));
        // The last entry has no semicolon after it, hence the min: "wayland;xcb" loses 8
        // characters, then the remaining 3 rather than 4.
        rest.remove_prefix(std::min(rest.size(), entry.size() + 1));
        const std::string_view name = entry.substr(0, entry.find(':'));
        if (name == "xcb")
            available_ = XServerAnswers();
        else if (name.starts_with("wayland"))
            available_ = WaylandAnswers();
        else
            // Other platforms (offscreen, vnc, …) report for themselves.
            available_ = !name.empty();
    }
}

DisplayProbe::~DisplayProbe()
{
    if (connection_ != nullptr) xcb_disconnect(connection_);
}

bool DisplayProbe::XServerAnswers()
{
    // xcb_connect returns an object even on failure, so the error is asked for separately, and a
    // repeated xcb entry reuses the same connection.
    if (connection_ == nullptr) connection_ = xcb_connect(nullptr, nullptr);
    return xcb_connection_has_error(connection_) == 0;
}

void ReportLostXServerInOneLine()
{
    XSetIOErrorHandler([](Display*) -> int {
        std::fputs("TesmarP: the connection to the X server was lost\n", stderr);
        std::_Exit(1);
    });
}
