// Saves a rectangle of the X screen as a binary PPM: grab X Y WIDTH HEIGHT FILE. Far quicker
// than ImageMagick's import, so that a series of screenshots can catch a turn in motion.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "tests/Ppm.h"

int main(int argc, char* argv[])
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: grab X Y WIDTH HEIGHT FILE\n");
        return 2;
    }
    const auto x = static_cast<std::int16_t>(std::atoi(argv[1]));
    const auto y = static_cast<std::int16_t>(std::atoi(argv[2]));
    const auto width = static_cast<std::uint16_t>(std::atoi(argv[3]));
    const auto height = static_cast<std::uint16_t>(std::atoi(argv[4]));

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        std::fprintf(stderr, "grab: no display\n");
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const auto cookie = xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, x, y, width, height, ~0u);
    const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
        xcb_get_image_reply(connection, cookie, nullptr), &std::free);
    // A 24-bit screen sends four bytes a pixel, blue first.
    if (!reply || reply->depth != 24 || xcb_get_image_data_length(reply.get()) != width * height * 4) {
        std::fprintf(stderr, "grab: expected a 24-bit screen image\n");
        return 1;
    }
    const std::uint8_t* data = xcb_get_image_data(reply.get());
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = std::uint32_t{data[4 * i + 2]} << 16 | std::uint32_t{data[4 * i + 1]} << 8 | data[4 * i];
    FILE* file = std::fopen(argv[5], "wb");
    if (file == nullptr) return 1;
    const bool written = tesmar::testing::WritePpm(file, width, height, pixels.data());
    const bool closed = std::fclose(file) == 0;
    xcb_disconnect(connection);
    return written && closed ? 0 : 1;
}
