#include "ui/DisplayCheck.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <string_view>

bool DisplayAvailable()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const std::string_view chosen = platform != nullptr ? platform : "";
    // Only the X11 connection is checked; other platforms report for themselves.
    if (!chosen.empty() && !chosen.starts_with("xcb")) return true;
    if (chosen.empty() && std::getenv("WAYLAND_DISPLAY") != nullptr) return true;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool connected = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return connected;
}
