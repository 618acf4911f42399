/*
 * Tries an X11 connection on construction, records whether it succeeded, and closes it on
 * destruction.
 */
#include "ui/DisplayCheck.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <string_view>

DisplayProbe::DisplayProbe()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const std::string_view chosen = platform != nullptr ? platform : "";
    // Only the X11 connection is checked; other platforms report for themselves.
    if (!chosen.empty() && !chosen.starts_with("xcb")) return;
    if (chosen.empty() && std::getenv("WAYLAND_DISPLAY") != nullptr) return;
    connection_ = xcb_connect(nullptr, nullptr);
    // xcb_connect returns a non-null pointer even on failure, so only the error state tells the
    // outcome.
    available_ = xcb_connection_has_error(connection_) == 0;
}

DisplayProbe::~DisplayProbe()
{
    if (connection_ != nullptr) xcb_disconnect(connection_);
}
