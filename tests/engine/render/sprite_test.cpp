#include "engine/render/sprite.h"

#include <SDL_image.h>
#include <gmock/gmock.h>

#include "engine/device/files.h"
#include "engine/render/internal/bitmap.h"
#include "engine/render/render_system.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

using namespace std::string_literals;

std::string Png(glm::ivec2 size) {
    return render::EncodePng(render::Bitmap(size)).value();
}

std::string Jpeg(glm::ivec2 size) {
    const support::TempFolder folder;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24);
    IMG_SaveJPG(surface, (folder.Path() / "a.jpg").c_str(), 80);
    SDL_FreeSurface(surface);
    return Files::Read(folder.Path() / "a.jpg").value();
}

TEST(Pictures, PngAndJpegDecode) {
    EXPECT_EQ(Sprite::Decode(Png({30, 20})).Size(), Vec2(30, 20));
    EXPECT_EQ(Sprite::Decode(Jpeg({30, 20})).Size(), Vec2(30, 20));
}

TEST(Pictures, BadOnesGiveAnEmptySpriteAndOneLogLine) {
    const std::string png = Png({30, 20});
    const std::string cases[] = {"",
                                 "<html>",
                                 png.substr(0, 12),
                                 png.substr(0, 45),
                                 "\xFF\xD8\xFF\xE0\0\0"s,
                                 Jpeg({30, 20}).substr(0, 170),
                                 Png({5000, 1}),
                                 Jpeg({1, 5000})};
    support::LogCapture log;
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(&bytes - cases);
        EXPECT_FALSE(Sprite::Decode(bytes));
        EXPECT_THAT(log.Take(), testing::SizeIs(1));
    }
}

TEST(Pictures, BordersComeFromTheTextChunk) {
    const std::string bordered = Png({30, 20}).insert(33, "\0\0\0\x0EtEXtborder\0"s + "1 2 3 4" + "9999");
    EXPECT_EQ(render::ReadPictureHeader(bordered).value().border, Vec4(1, 2, 3, 4));
}

TEST(Pictures, AScreenshotWithoutAContextFailsWithALogLine) {
    const RenderSystem renderSystem;
    support::LogCapture log;
    EXPECT_FALSE(SaveScreenshot("unwritten.png"));
    EXPECT_THAT(log.Take(), testing::SizeIs(1));
}

}  // namespace
}  // namespace engine
