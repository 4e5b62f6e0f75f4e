/*
 * Checks how picture files become sprites: their size, their pixels, the border in their header,
 * and what happens to damaged ones. Small PNG and JPEG files are made on the spot, so no test
 * needs a stored picture. Failures are expected as an empty result and one log line, not as an
 * exception. No graphics context is made here, and decoding does without one.
 */
#include "engine/render/sprite.h"

#include <array>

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
    // Has to be read before returning, while the temporary folder still exists.
    return Files::Read(folder.Path() / "a.jpg").value();
}

TEST(Pictures, PngAndJpegDecode) {
    EXPECT_EQ(Sprite::Decode(Png({30, 20})).Size(), Vec2(30, 20));
    EXPECT_EQ(Sprite::Decode(Jpeg({30, 20})).Size(), Vec2(30, 20));
}

/// A two-by-two PNG with an alpha channel, top row first.
std::string RgbaPng(const std::array<std::uint32_t, 4>& pixels) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) {
            const std::uint32_t rgba = pixels[y * 2 + x];
            // Steps in bytes and by the pitch, as a surface's rows may be padded.
            auto* target = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch + 4 * x;
            // The first channel takes the highest byte, so 0xFF804080 means red 255, green 128,
            // blue 64 and alpha 128.
            for (int channel = 0; channel < 4; ++channel) target[channel] = rgba >> (24 - 8 * channel) & 0xFF;
        }
    }
    const support::TempFolder folder;
    IMG_SavePNG(surface, (folder.Path() / "a.png").c_str());
    SDL_FreeSurface(surface);
    return Files::Read(folder.Path() / "a.png").value();
}

TEST(Pictures, PixelsArriveBottomRowFirstWithTheirColourTimesTheirAlpha) {
    using render::Pixel;
    // The third pixel has alpha 128, so its 255, 128, 64 become 128, 64, 32. It comes first in the
    // lower row, hence (0, 0). The second is fully clear, so its colour vanishes.
    const auto rgba = render::DecodePicture(RgbaPng({0xFF8040FF, 0xFF804000, 0xFF804080, 0x10203040}));
    ASSERT_TRUE(rgba);
    EXPECT_EQ(rgba->At(0, 1), Pixel(255, 128, 64, 255));
    EXPECT_EQ(rgba->At(1, 1), Pixel(0, 0, 0, 0));
    EXPECT_EQ(rgba->At(0, 0), Pixel(128, 64, 32, 128));
    EXPECT_EQ(rgba->At(1, 0), Pixel(4, 8, 12, 64));

    // Without an alpha channel every pixel is opaque.
    render::Bitmap opaque({3, 2});
    opaque.At(0, 0) = Pixel(10, 20, 30, 255);
    opaque.At(2, 1) = Pixel(200, 100, 50, 255);
    const auto rgb = render::DecodePicture(render::EncodePng(opaque).value());
    ASSERT_TRUE(rgb);
    EXPECT_EQ(rgb->At(0, 0), Pixel(10, 20, 30, 255));
    EXPECT_EQ(rgb->At(2, 1), Pixel(200, 100, 50, 255));
    EXPECT_EQ(rgb->At(1, 0), Pixel(0, 0, 0, 255));
}

TEST(Pictures, BadOnesGiveAnEmptySpriteAndOneLogLine) {
    const std::string png = Png({30, 20});
    // Covers nothing at all, something that is no picture, files cut inside the header or after
    // it, and well-formed pictures that are too long on one side. The literal with zero bytes
    // needs its suffix, or it would end at the first of them.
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
    // A PNG's signature and header chunk take 8 + 25 = 33 bytes, so the new chunk goes right after
    // them. Its length of 14 is "border" with its zero, 7, and the numbers, 7; the last four bytes
    // fill the checksum's place. The numbers are a separate literal because a digit directly after
    // \0 would be read as part of the escape.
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
