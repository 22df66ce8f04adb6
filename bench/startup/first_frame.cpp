// SPDX-FileCopyrightText: 2026 Quorvel Software
// SPDX-License-Identifier: MIT

// first-frame COMMAND [ARGUMENTS...]: starts COMMAND on the X server of $DISPLAY and prints
// the nanoseconds from its launch to the moment the first frame of its first window is on
// the server, as a user would see it; then kills it, so teardown is never counted.
//
// The watcher follows the server itself: it sees every window mapped on the root and every
// drawing on the screen (the Damage extension), and after each drawing reads the mapped
// window's pixels back. The first frame is there when they are no longer all one colour:
// run the server with a black root (Xvfb -br), as a window that is mapped but not painted yet
// shows the root beneath it.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>
#include <xcb/damage.h>
#include <xcb/xcb.h>

extern char** environ;

namespace {

long long Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T> Reply<T> Own(T* reply) {
    return Reply<T>(reply, &std::free);
}

// Writes the pixels of a `width` x `height` picture, 32 bits a pixel, as a PPM file.
void WritePicture(const char* path, const uint8_t* data, int width, int height) {
    FILE* file = std::fopen(path, "wb");
    if (!file) {
        return;
    }
    std::fprintf(file, "P6\n%d %d\n255\n", width, height);
    for (int pixel = 0; pixel < width * height; ++pixel) {
        const uint8_t rgb[3] = {data[4 * pixel + 2], data[4 * pixel + 1], data[4 * pixel]};
        std::fwrite(rgb, 1, 3, file);
    }
    std::fclose(file);
}

// Whether the window's pixels are more than one colour: something has been drawn on it.
// With FIRST_FRAME_PICTURE set, the frame found is written there (a PPM file), to see what
// the watcher saw.
bool Drawn(xcb_connection_t* connection, xcb_window_t window) {
    const auto geometry =
        Own(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    if (!geometry || geometry->width == 0 || geometry->height == 0) {
        return false;
    }
    const auto image =
        Own(xcb_get_image_reply(connection,
                                xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                              geometry->width, geometry->height, ~0U),
                                nullptr));
    if (!image) {
        return false; // not viewable any more
    }
    const int length = xcb_get_image_data_length(image.get());
    const uint8_t* data = xcb_get_image_data(image.get());
    // 32 bits a pixel, of which the colour is the low three bytes.
    for (int byte = 4; byte + 4 <= length; byte += 4) {
        if (std::memcmp(data, data + byte, 3) != 0) {
            if (const char* picture = std::getenv("FIRST_FRAME_PICTURE")) {
                WritePicture(picture, data, geometry->width, geometry->height);
            }
            return true;
        }
    }
    return false;
}

int Fail(const char* message) {
    std::fprintf(stderr, "first-frame: %s\n", message);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return Fail("usage: first-frame COMMAND [ARGUMENTS...]");
    }
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        return Fail("cannot open the display");
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i) {
        xcb_screen_next(&screens);
    }
    const xcb_window_t root = screens.data->root;
    const xcb_query_extension_reply_t* damageExtension =
        xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damageExtension || !damageExtension->present) {
        return Fail("the X server has no Damage extension");
    }
    Own(xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1),
                                       nullptr));
    const xcb_damage_damage_t damage = xcb_generate_id(connection);
    xcb_damage_create(connection, damage, root, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &events);
    // A round trip: the server watches before the command starts.
    Own(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

    pid_t child = 0;
    const long long launch = Now();
    if (posix_spawnp(&child, argv[1], nullptr, nullptr, argv + 1, environ) != 0) {
        return Fail("cannot start the command");
    }
    std::vector<xcb_window_t> mapped;
    long long frame = -1;
    const long long deadline = launch + 60LL * 1000000000LL;
    pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (frame < 0 && Now() < deadline) {
        bool damaged = false;
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (map->event == root) {
                    mapped.push_back(map->window);
                    damaged = true;
                }
            } else if (type == damageExtension->first_event + XCB_DAMAGE_NOTIFY) {
                damaged = true;
            }
            std::free(event);
        }
        if (xcb_connection_has_error(connection)) {
            kill(child, SIGKILL);
            return Fail("lost the display");
        }
        if (damaged) {
            // Take the damage seen so far, so that the next drawing reports again.
            xcb_damage_subtract(connection, damage, XCB_NONE, XCB_NONE);
            for (xcb_window_t window : mapped) {
                if (Drawn(connection, window)) {
                    frame = Now();
                    break;
                }
            }
            continue;
        }
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            return Fail("the command ended before showing a window");
        }
        poll(&descriptor, 1, 100);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    if (frame < 0) {
        return Fail("no frame within a minute");
    }
    std::printf("%lld\n", frame - launch);
    xcb_disconnect(connection);
    return 0;
}
