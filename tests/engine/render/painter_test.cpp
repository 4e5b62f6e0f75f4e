/*
 * Paints overlays and world sprites, and checks the pixels and draw calls that result. A sketch
 * holds a function that is run with the painter at each drawing, so what it captures by reference
 * has to outlive the shots. The tests cover blending, shrinking, batching, clips, text and
 * sorting, and also pictures that are first needed before there is a graphics context. The screen
 * has half the logical size, so two logical pixels make one counted pixel.
 */
#include "engine/render/internal/bitmap.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "tests/engine/render/stage.h"
#include "tests/support/log_capture.h"

namespace engine {
namespace {

using Painting = Stage;

TEST_F(Painting, BlendsTintsAndAddsInOrder) {
    AddSketch([](Painter& painter) {
        painter.Quad({}, kWholeScreen, kBlue);
        painter.Quad({}, Rect::Around({100, 100}, Vec2{50}), kRed.WithAlpha(0.5f));
        // Added to the blue below, full red gives (1, 0, 1), where the ordinary blend would have
        // left plain red.
        painter.Quad({}, Rect::Around({200, 100}, Vec2{50}), kRed, {{0, 0}, {1, 1}}, Blend::Additive);
        painter.SetTint(kGreen);
        painter.Quad({}, Rect::Around({300, 100}, Vec2{50}), kWhite);
    });
    // Added last but sorted first, so it lies under the blue. Were the order of adding to win, the
    // whole screen would be white.
    AddSketch([](Painter& painter) { painter.Quad({}, kWholeScreen, kWhite); })->sortOrder = -1;
    Shoot();

    EXPECT_THAT(At(kMiddle), Shows(kBlue));
    EXPECT_THAT(At({100, 100}), Shows(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(At({200, 100}), Shows(Color{1, 0, 1}));
    EXPECT_THAT(At({300, 100}), Shows(kGreen));
}

TEST_F(Painting, ShrunkenSpritesAverageTheirDetailAndTakeNothingFromNeighbours) {
    const Sprite before = MakeSprite({200, 200}, kRed);
    const Sprite stripes = MakeSprite({200, 200}, [](int x, int) { return x % 2 ? kGreen : kBlue; });
    const Sprite after = MakeSprite({200, 200}, kRed);
    AddSketch([&](Painter& painter) {
        // The red sprites are drawn outside the counted area. They are there to be taken in just
        // before and just after the stripes, so that red could leak in from either side.
        painter.Quad(before, {{0, 1000}, {200, 1200}}, kWhite);
        painter.Quad(stripes, {{100, 100}, {274, 274}}, kWhite);
        painter.Quad(stripes, {{400, 100}, {426, 126}}, kWhite);
        painter.Quad(after, {{0, 1000}, {200, 1200}}, kWhite);
    });
    Shoot();

    // 174 logical pixels are 87 on the screen, and 26 are 13. Every pixel of both squares must be
    // the even mix of the stripes, the outermost included, so any trace of red or of the
    // background at the rim lowers the count.
    EXPECT_EQ(Count(Shows(Color{0, 0.5f, 0.5f}), {{0, 0}, {500, 500}}), 87 * 87 + 13 * 13);
}

TEST_F(Painting, SpritesOfManyPagesAndTextShareOneCall) {
    std::vector<Sprite> sprites;
    // Neighbours differ by 1/12, or 0.083, in red. That is more than the matcher's 0.03, so one
    // sprite cannot pass for the next.
    const auto colorOf = [](size_t index) { return Color{static_cast<float>(index) / 12, 1, 0}; };
    const auto placeOf = [](size_t index) { return Vec2{50 + 80 * index, 100}; };
    for (size_t i = 0; i < 12; ++i) sprites.push_back(MakeSprite({900, 900}, colorOf(i)));
    const TextLayout text("Go", Markup::Literal, {}, {});
    AddSketch([&](Painter& painter) {
        for (size_t i = 0; i < sprites.size(); ++i) {
            painter.Quad(sprites[i], Rect::Around(placeOf(i), Vec2{60}), kWhite);
            // Text between the sprites would split the batch if letters and pictures could not go
            // in the same call.
            painter.Text(text, kWholeScreen, kWhite);
        }
    });
    Shoot();

    EXPECT_EQ(renderSystem.DrawCalls(), 1);
    for (size_t i = 0; i < sprites.size(); ++i) EXPECT_THAT(At(placeOf(i)), Shows(colorOf(i)));
}

/// A picture of one colour, read from a PNG file's bytes as pictures from files are.
Sprite PngPicture(glm::ivec2 size, Color color) {
    render::Bitmap bitmap(size);
    for (render::Pixel& pixel : bitmap.pixels) pixel = Vec4(color.r, color.g, color.b, 1) * 255.0f;
    return Sprite::Decode(render::EncodePng(bitmap).value());
}

TEST_F(Painting, TheFirstFramesPicturesAreDecodedTogetherAndShowAsOnLaterFrames) {
    // Pictures from files, unlike generated ones, are decoded on helper threads for a fresh atlas.
    const auto colorOf = [](int index) { return Color{index % 2 ? 1.0f : 0.0f, index / 16.0f, 1}; };
    const auto placeOf = [](int index) { return Vec2{100 + 110 * (index % 8), 300 + 400 * (index / 8)}; };
    std::vector<Sprite> pictures;
    for (int index = 0; index < 16; ++index) {
        // The widths run from 60 to 660, so pictures of quite different sizes have to be placed
        // together.
        pictures.push_back(PngPicture({60 + 40 * index, 300}, colorOf(index)));
    }
    const Sprite generated = MakeSprite({20, 20}, kRed);
    AddSketch([&](Painter& painter) {
        for (int index = 0; index < std::ssize(pictures); ++index)
            painter.Quad(pictures[index], Rect::Around(placeOf(index), Vec2{80}), kWhite);
        painter.Quad(generated, Rect::Around({540, 1700}, Vec2{80}), kWhite);
    });

    // The first frame has to decode the pictures and the second finds them ready. Both must look
    // the same and take one call.
    for (int frame = 0; frame < 2; ++frame) {
        Shoot();
        for (int index = 0; index < std::ssize(pictures); ++index)
            EXPECT_THAT(At(placeOf(index)), Shows(colorOf(index))) << index << " on frame " << frame;
        EXPECT_THAT(At({540, 1700}), Shows(kRed));
        EXPECT_EQ(renderSystem.DrawCalls(), 1);
    }
}

/// As in the host, the context is made only when the first drawing is about to begin, and a first attempt
/// may find none. The first drawing's pictures are then gathered and decoded before there is one.
struct LateContext {
    // Becomes the end of the test's name, where GoogleTest allows only letters, digits and
    // underscores.
    const char* name;
    bool hasGenerated;
    // When set, the listener leaves the context unmade until a first screenshot has failed.
    bool firstAttemptFails;
};

class LateContextPainting : public Stage, public testing::WithParamInterface<LateContext> {};

TEST_P(LateContextPainting, ShowsTheFirstFramesPictures) {
    const auto colorOf = [](int index) { return Color{index / 8.0f, 1, index % 2 ? 1.0f : 0.0f}; };
    const auto placeOf = [](int index) { return Vec2{100 + 110 * index, 500}; };
    std::vector<Sprite> pictures;
    for (int index = 0; index < 8; ++index) {
        pictures.push_back(PngPicture({100 + 300 * index, 200}, colorOf(index)));
    }
    const Sprite generated = MakeSprite({20, 20}, kRed);
    AddSketch([&](Painter& painter) {
        for (int index = 0; index < std::ssize(pictures); ++index)
            painter.Quad(pictures[index], Rect::Around(placeOf(index), Vec2{80}), kWhite);
        if (GetParam().hasGenerated) painter.Quad(generated, Rect::Around({540, 1700}, Vec2{80}), kWhite);
    });
    // Released only after the sprites are made, so the drawing, and not the making of sprites, is
    // what meets the missing context.
    context.Release();
    RenderSystem late;
    bool mayMake = !GetParam().firstAttemptFails;
    // The flag is captured by reference, so setting it later lets the same listener make the
    // context at the next drawing.
    RenderSystem::AboutToDraw.Listen(late, [&] {
        if (mayMake) context.MakeCurrent();
    });
    if (GetParam().firstAttemptFails) {
        // Takes the expected complaint, and checks that the failed attempt logs exactly one line.
        support::LogCapture log;
        EXPECT_FALSE(SaveScreenshot(engine.folder.Path() / "none.png"));
        EXPECT_THAT(log.Take(), testing::ElementsAre(testing::HasSubstr("nothing to draw with")));
        mayMake = true;
    }

    for (int frame = 0; frame < 2; ++frame) {
        Shoot();
        for (int index = 0; index < std::ssize(pictures); ++index)
            EXPECT_THAT(At(placeOf(index)), Shows(colorOf(index))) << index << " on frame " << frame;
        // Without the generated picture nothing is painted here, and the background stays black.
        EXPECT_THAT(At({540, 1700}), Shows(GetParam().hasGenerated ? kRed : kBlack));
        EXPECT_EQ(late.DrawCalls(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Starts, LateContextPainting,
                         testing::Values(LateContext{"FilesOnly", false, false},
                                         LateContext{"WithAGeneratedPicture", true, false},
                                         LateContext{"AfterAnAttemptWithoutAContext", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Painting, NineSliceKeepsItsBorders) {
    const auto leftAndBottom = [](int x, int y) { return x < 20 ? kRed : (y < 40 ? kGreen : kBlue); };
    // The borders are 4 wider than the red and green bands, so both edges between colours lie
    // inside borders, which are not stretched along their width.
    const Sprite frame = MakeSprite({100, 100}, leftAndBottom, {24, 44, 24, 24});
    AddSketch([&](Painter& painter) { painter.Sliced(frame, {{100, 100}, {1000, 1800}}, kWhite); });
    Shoot();

    // The red band ends at 100 + 20 = 120 and the green one at 100 + 40 = 140, and each is checked
    // 4 to either side. Stretching the whole picture to 900 wide would have moved the red edge to
    // 280.
    EXPECT_THAT(At({116, 900}), Shows(kRed));
    EXPECT_THAT(At({124, 900}), Shows(kBlue));
    EXPECT_THAT(At({500, 136}), Shows(kGreen));
    EXPECT_THAT(At({500, 144}), Shows(kBlue));
}

TEST_F(Painting, ClipsNestRoundAndEnd) {
    AddSketch([](Painter& painter) {
        painter.PushClip({{0, 0}, {540, 1920}}, 0);
        // A square of 400 with corners of 200 is a circle. The outer clip still holds, so only its
        // left half remains.
        painter.PushClip(Rect::Around(kMiddle, Vec2{400}), 200);
        painter.Quad({}, kWholeScreen, kRed);
        painter.PopClip();
        painter.Quad({}, {{0, 0}, {1080, 100}}, kGreen);
        painter.PopClip();
        painter.Quad({}, {{1000, 0}, {1080, 100}}, kBlue);
    });
    Shoot();

    // The radius of 200 is 100 pixels on the screen, so half the circle is about 15708 pixels. The
    // margin allows for its rim.
    EXPECT_NEAR(Count(Shows(kRed)), kPi * 100 * 100 / 2, 200);
    // After one pop the left half still clips, so the bar stops at x = 540. After the second pop
    // nothing does, and the blue shows at the far right.
    EXPECT_THAT(At({530, 50}), Shows(kGreen));
    EXPECT_THAT(At({550, 50}), Shows(kBlack));
    EXPECT_THAT(At({1040, 50}), Shows(kBlue));
}

TEST_F(Painting, MagnifiedTextStaysCrispWithItsOutlineAndShadow) {
    const TextStyle style{
        .size = 40, .outlineWidth = 3, .outlineColor = kGreen, .shadowOffset = {0, -5}, .shadowColor = kBlue};
    const TextLayout text("<color=#ff0000>I</color>", Markup::Rich, style, {});
    AddSketch([&](Painter& painter) {
        // Moves the text's origin to the middle of the screen and makes everything 20 times
        // larger, outline and shadow offset included.
        painter.SetTransform(glm::scale(glm::translate(Mat4{1}, Vec3(kMiddle, 0)), Vec3{20}));
        painter.Text(text, {}, kWhite);
    });
    Shoot();

    const Rect row{{0, 960}, {1080, 962}};
    EXPECT_THAT(At(kMiddle), Shows(kRed));
    // The outline of 3 becomes 60 logical pixels, or 30 on the screen, and the row crosses it on
    // both sides of the stem.
    EXPECT_NEAR(Count(Shows(kGreen), row), 60, 4);
    // The row is one screen pixel high and 540 wide. At most 4 pixels may be mixtures, which is
    // what crisp means here.
    EXPECT_GE(Count(testing::AnyOf(Shows(kRed), Shows(kGreen), Shows(kBlack)), row), 540 - 4);
    // The shadow is 5 lower, so 5 * 20 = 100 logical pixels of it, 50 on the screen, stick out
    // below the outline.
    EXPECT_NEAR(Count(Shows(kBlue), {{540, 0}, {542, 960}}), 50, 2);
}

TEST_F(Painting, AMissingPictureIsLoggedOnceAndDrawsNothing) {
    support::LogCapture log;
    // The sprite is made anew at each painting, so the single log line cannot depend on keeping
    // one sprite object.
    AddSketch([](Painter& painter) { painter.Quad(Sprite("no/such"), kWholeScreen, kWhite); });
    Shoot();
    Shoot();

    EXPECT_THAT(At(kMiddle), Shows(kBlack));
    EXPECT_THAT(log.Take(), testing::ElementsAre(testing::HasSubstr("no/such")));
}

TEST_F(Painting, WorldVisualsGoByOrderThenDistanceWithinTheCamerasLayers) {
    AddFlatCamera()->layers = LayerBit(0);
    const auto add = [](Color color, Vec3 position, int order) {
        const Ref<Object> object = Object::Create("Tile");
        object->SetPosition(position);
        object->Add<SpriteRenderer>(MakeSprite({100, 100}, color), order);
        return object;
    };
    // Red is farther away than the green at the same place, but its higher order puts it on top.
    add(kRed, {0, 0, 5}, 1);
    add(kGreen, {0, 0, 0}, 0);
    add(kBlue, {2, 0, 0}, 0);
    // Has the same order as the blue and is added after it, so only its greater distance keeps it
    // underneath.
    add(kGreen, {2, 0, 5}, 0);
    // Has the highest order of all, but lies on a layer that the camera does not show.
    add(kGreen, {2, 0, 0}, 9)->SetLayer(3);
    Shoot();

    EXPECT_THAT(At(kMiddle), Shows(kRed));
    EXPECT_THAT(At(kMiddle + Vec2{200, 0}), Shows(kBlue));
    EXPECT_EQ(Count(Shows(kRed)), 50 * 50);
}

}  // namespace
}  // namespace engine
