/*
 * Checks that a headless display takes the size it is given and keeps one GL context through a
 * change of size. The size and the context are read from SDL and the pixels from GL, so the tests
 * see the state that drawing code would meet.
 */
#include "host/display.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <gtest/gtest.h>

namespace host {
namespace {

glm::ivec2 CurrentPictureSize() {
    glm::ivec2 size{0};
    SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &size.x, &size.y);
    return size;
}

/// The colour of a pixel of what was drawn.
glm::u8vec4 PixelAt(glm::ivec2 place) {
    glm::u8vec4 pixel{0};
    glReadPixels(place.x, place.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    return pixel;
}

TEST(HeadlessDisplay, ThePictureHasTheScreensSizeAndATurnKeepsTheContextAndWhatItHolds) {
    Display display(/*headless=*/true, "Test");
    display.Prepare({90, 160});
    EXPECT_EQ(CurrentPictureSize(), glm::ivec2(90, 160));
    const SDL_GLContext context = SDL_GL_GetCurrentContext();
    GLuint texture = 0;
    glGenTextures(1, &texture);
    // glGenTextures just reserves a name. It counts as a texture for glIsTexture once it has been
    // bound.
    glBindTexture(GL_TEXTURE_2D, texture);

    display.Resize({160, 90});
    EXPECT_EQ(CurrentPictureSize(), glm::ivec2(160, 90));
    EXPECT_EQ(SDL_GL_GetCurrentContext(), context);
    EXPECT_TRUE(glIsTexture(texture));
    glViewport(0, 0, 160, 90);
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The place x = 150 lies outside the first picture, which was 90 wide, so a green pixel there
    // shows that the surface grew as well.
    EXPECT_EQ(PixelAt({150, 80}), glm::u8vec4(0, 255, 0, 255));

    // Asking again for the same size, or drawing again, changes nothing.
    display.Resize({160, 90});
    display.Prepare({160, 90});
    EXPECT_EQ(SDL_GL_GetCurrentContext(), context);
    EXPECT_EQ(PixelAt({150, 80}), glm::u8vec4(0, 255, 0, 255));
    glDeleteTextures(1, &texture);
}

}  // namespace
}  // namespace host
