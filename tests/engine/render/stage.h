#pragma once

#include <functional>

#include <GLES3/gl3.h>
#include <gmock/gmock.h>

#include "engine/device/files.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/internal/bitmap.h"
#include "engine/render/internal/sprite_data.h"
#include "engine/render/painter.h"
#include "engine/render/render_system.h"
#include "engine/render/visual.h"
#include "tests/support/bare_engine.h"
#include "tests/support/offscreen_context.h"

namespace engine {

inline constexpr Color kRed{1, 0, 0};
inline constexpr Color kGreen{0, 1, 0};
inline constexpr Color kBlue{0, 0, 1};
inline constexpr Rect kWholeScreen{{0, 0}, {1080, 1920}};
inline constexpr Vec2 kMiddle{540, 960};

inline void PrintTo(const Color& color, std::ostream* out) {
    *out << fmt::format("({:.2f}, {:.2f}, {:.2f})", color.r, color.g, color.b);
}

MATCHER_P(Shows, color, "") {
    const Color off = arg - color;
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) < 0.03f;
}

/// An overlay that paints what it is told.
class Sketch : public Overlay {
public:
    explicit Sketch(std::function<void(Painter&)> paint) : paint_(std::move(paint)) {}
    void Paint(Painter& painter) const override { paint_(painter); }

private:
    std::function<void(Painter&)> paint_;
};

/// A sprite whose premultiplied pixels come from a function of their place.
inline Sprite MakeSprite(glm::ivec2 size, const std::function<Color(int, int)>& colorAt, Vec4 border = {}) {
    auto data = std::make_shared<Sprite::Data>();
    data->header = {size, border};
    data->generated.emplace(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Color color = colorAt(x, y);
            data->generated->At(x, y) = Vec4{color.r, color.g, color.b, color.a} * 255.0f;
        }
    }
    return Sprite::FromData(data);
}

inline Sprite MakeSprite(glm::ivec2 size, Color color) {
    return MakeSprite(size, [color](int, int) { return color; });
}

/// An engine that really draws, at half the logical size, and lets a test look at the pixels.
class Stage : public testing::Test {
protected:
    Ref<Sketch> AddSketch(std::function<void(Painter&)> paint) {
        return Object::Create("Sketch")->Add<Sketch>(std::move(paint));
    }

    /// Looks at the xy plane, where a unit is 100 logical pixels and the origin the middle of the screen.
    Ref<Camera> AddFlatCamera() {
        const Ref<Camera> camera = Object::Create("Camera")->Add<Camera>();
        camera->GetObject().SetPosition({0, 0, -10});
        camera->orthographic = true;
        camera->orthographicSize = 9.6f;
        return camera;
    }

    void Shoot() {
        const std::filesystem::path file = engine.folder.Path() / "shot.png";
        ASSERT_TRUE(SaveScreenshot(file));
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
        shot = render::DecodePicture(Files::Read(file).value()).value();
    }

    /// In the last shot.
    Color At(Vec2 logical) const {
        const glm::ivec2 place = logical / 2.0f;
        const Vec4 pixel = Vec4(shot.At(place.x, place.y)) / 255.0f;
        return {pixel.r, pixel.g, pixel.b};
    }

    /// How many pixels of the last shot match, within an area of the logical screen.
    int Count(const testing::Matcher<Color>& matcher, Rect area = kWholeScreen) const {
        int count = 0;
        for (float y = area.min.y; y < area.max.y; y += 2) {
            for (float x = area.min.x; x < area.max.x; x += 2) count += matcher.Matches(At({x, y}));
        }
        return count;
    }

    support::OffscreenContext context{{540, 960}};
    support::BareEngine engine;
    RenderSystem renderSystem;
    render::Bitmap shot;
};

}  // namespace engine
