// Starts a program and reports how long it took from exec to the first paint of its window,
// and its peak resident memory a second later: first-paint COMMAND [ARGUMENT …]
//
// The window counts as painted once the block at its centre is no longer of one colour:
// a mapped window is blank until the program draws into it.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int Block = 64;

// xcb allocates each reply with malloc and leaves it to the caller, so std::free is the deleter;
// being a function pointer, it must be passed at each construction.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// The 0 is only_if_exists: the server makes the atom if nobody has used the name yet, so it can be
// asked for before the program starts.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::optional<std::uint32_t> WindowPid(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t pidAtom)
{
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr),
        &std::free);
    // One CARDINAL of 32 bits is 4 bytes; a window without the property gives length 0 and so no
    // pid.
    if (!reply || xcb_get_property_value_length(reply.get()) != 4) return std::nullopt;
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
}

// Whether some mapped top-level window of the process shows more than one colour at its centre.
bool Painted(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t pidAtom, pid_t pid)
{
    const Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr),
                                             &std::free);
    if (!tree) return false;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        const xcb_window_t window = children[i];
        // An empty optional equals no number, so windows that name no process are passed over here
        // too.
        if (WindowPid(connection, window, pidAtom) != static_cast<std::uint32_t>(pid)) continue;
        const Reply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr), &std::free);
        const Reply<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr), &std::free);
        // The X server refuses to read the image of a window that is not viewable, so this comes
        // before the request below.
        if (!attributes || !geometry || attributes->map_state != XCB_MAP_STATE_VIEWABLE) continue;
        // At the least size, 128 by 128, the block covers pixels 32 to 95 each way, well clear of
        // the borders.
        if (geometry->width < 2 * Block || geometry->height < 2 * Block) continue;
        const Reply<xcb_get_image_reply_t> image(
            xcb_get_image_reply(connection,
                                xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window,
                                              static_cast<std::int16_t>(geometry->width / 2 - Block / 2),
                                              static_cast<std::int16_t>(geometry->height / 2 - Block / 2), Block, Block, ~0u),
                                nullptr),
            &std::free);
        if (!image) continue;
        const auto* pixels = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(image.get()));
        const int count = xcb_get_image_data_length(image.get()) / 4;
        // Each pixel is held against the first; the mask drops the top byte, which carries no
        // colour.
        for (int p = 1; p < count; ++p)
            if ((pixels[p] & 0xFFFFFFu) != (pixels[0] & 0xFFFFFFu)) return true;
    }
    return false;
}

// Reads the kernel's own high-water mark, in KiB; strtol skips the blanks after the six characters
// of the label. Without such a line the result is -1.
long PeakResidentKib(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: first-paint COMMAND [ARGUMENT ...]\n");
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        std::fprintf(stderr, "first-paint: no display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // Asked for before the clock starts, so that this round trip is not counted.
    const xcb_atom_t pidAtom = Atom(connection, "_NET_WM_PID");

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // argv ends in a null pointer, so argv + 1 is already the list execvp needs.
        execvp(argv[1], argv + 1);
        // Reached only if execvp failed; _exit leaves the parent's copied stdio buffers and exit
        // handlers alone.
        _exit(127);
    }
    bool painted = false;
    // Polling every 2 ms, plus the round trips of a look, limits how finely the time is measured.
    while (!painted && Clock::now() - start < std::chrono::seconds(30)) {
        painted = Painted(connection, root, pidAtom, pid);
        if (!painted) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Taken before the second's wait, which must not count.
    const auto elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    // Read while the process still runs, as its memory figures go when it ends.
    const long peak = PeakResidentKib(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(connection);
    if (!painted) {
        std::fprintf(stderr, "first-paint: no window was painted\n");
        return 1;
    }
    // Milliseconds, then KiB: 412.34 and 98304 print as "412.3 98304".
    std::printf("%.1f %ld\n", elapsed, peak);
    return 0;
}
