#include <cstdio>
#include <iostream>

#include <GLES3/gl3.h>
#include <time.h>

#include "tests/support/offscreen_context.h"

/// The least that any program pays for its first frame: SDL, a context, and one cleared picture. It prints
/// the system's monotonic clock at the end of that frame, as the host's `--stats` gives it, so that the
/// benchmark can time both from their launch to their first frame.
int main() {
    try {
        const support::OffscreenContext context({540, 960});
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glFinish();
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("{\"first_frame_clock_ms\":%.3f}\n",
                    static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
