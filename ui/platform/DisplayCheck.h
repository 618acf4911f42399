#pragma once

struct xcb_connection_t;

// Connects to the window system Qt is about to use, to learn whether it can be reached: Qt
// itself aborts the program when it cannot connect. Qt tries the platforms that
// QT_QPA_PLATFORM lists, in turn; left to itself, Wayland when WAYLAND_DISPLAY names a
// compositor, then X11. The probe checks the same ones in the same order.
//
// An X connection is held for as long as the probe lives, so that Qt connects while the
// server still has a client: an X server whose last client leaves resets, and turns away
// anyone who connects during the reset.
class DisplayProbe {
public:
    DisplayProbe();
    ~DisplayProbe();
    DisplayProbe(const DisplayProbe&) = delete;
    DisplayProbe& operator=(const DisplayProbe&) = delete;

    bool Available() const { return available_; }

private:
    bool XServerAnswers();

    xcb_connection_t* connection_ = nullptr;
    bool available_ = false;
};

// Xlib, which Qt's X11 platform uses beside XCB, prints two or three lines and exits when the
// X server goes away; this makes it one line of ours, with the same status 1.
void ReportLostXServerInOneLine();
