#include <iostream>

#include <GLES3/gl3.h>

#include "tests/support/offscreen_context.h"

/// The least that any program pays for its first frame: SDL, a context, and one cleared picture.
int main() {
    try {
        const support::OffscreenContext context({540, 960});
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glFinish();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
