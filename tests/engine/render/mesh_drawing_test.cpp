/*
 * Draws small scenes of meshes into an offscreen context and judges them by the colours that come
 * out. A test adds objects before a flat camera, takes a shot, and reads single places back by
 * projecting world positions to the screen. Some tests count draw calls as well, so that sharing,
 * culling and a kept shadow map are checked along with the picture. Colours depend on the last
 * shot, so a scene that changes must be shot again before it is read.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sunlight.h"
#include "tests/engine/render/stage.h"

namespace engine {
namespace {

using testing::AnyOf;
using testing::Not;

class MeshDrawing : public Stage {
protected:
    // Returns the object, so that a test can turn, scale or move it, or reach its renderer, before
    // or between shots.
    Ref<Object> AddMesh(const Mesh& mesh, Vec3 position, const Material& material) {
        const Ref<Object> object = Object::Create("Mesh");
        object->SetPosition(position);
        object->Add<MeshRenderer>(mesh, material);
        return object;
    }

    static Material Unlit(Color color) { return {.color = color, .lit = false}; }
    Color AtPlace(Vec3 world) const { return At(camera->WorldToScreen(world)); }

    // The base class's engine and render system are built before this initialiser runs, so a
    // camera can already be added here.
    Ref<Camera> camera = AddFlatCamera();
    Mesh card = shapes::Quad({2, 2});
};

TEST_F(MeshDrawing, NearerThingsHideFartherOnesAndGlassBlends) {
    camera->skyTop = camera->skyBottom = kWhite;
    // The half clear card is added first though it is nearest, so the blending cannot come right
    // merely from the order of adding. Over the white sky it gives (0.5, 0.5, 1), over the red
    // card (0.5, 0, 0.5).
    AddMesh(card, {0, 0, -1}, Unlit(kBlue.WithAlpha(0.5f)));
    AddMesh(card, {0, 1, 0}, Unlit(kRed));
    AddMesh(card, {0, 2, 1}, Unlit(kGreen));
    const Ref<Object> hidden = Object::Create("Sprite");
    hidden->SetPosition({0, 1.5f, 5});
    hidden->Add<SpriteRenderer>(MakeSprite({400, 50}, kBlack));
    Shoot();

    EXPECT_THAT(AtPlace({0, -0.5f, 0}), Shows(Color{0.5f, 0.5f, 1}));
    EXPECT_THAT(AtPlace({0, 0.5f, 0}), Shows(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(AtPlace({0, 1.5f, 0}), Shows(kRed));
    // The cards end at x = 1 and the sprite at x = 2, so here it shows. That proves it was drawn,
    // and that at x = 0 the red card hid it.
    EXPECT_THAT(AtPlace({1.5f, 1.5f, 0}), Shows(kBlack));
    EXPECT_THAT(AtPlace({0, 2.5f, 0}), Shows(kGreen));
}

// As in the host, the context is made only when the first drawing is about to begin, so the renderer is
// made before there is one, and none of its objects may be made with it.
TEST_F(MeshDrawing, MeshesAreDrawnWhenTheContextComesOnlyAtTheFirstDrawing) {
    camera->skyTop = camera->skyBottom = kWhite;
    AddMesh(card, {0, 0, 0}, Unlit(kRed));
    AddMesh(card, {3, 0, 0}, Unlit(kRed));
    AddMesh(shapes::Sphere(0.8f), {-3, 0, 0}, Unlit(kGreen));
    context.Release();
    RenderSystem late;
    RenderSystem::AboutToDraw.Listen(late, [&] { context.MakeCurrent(); });

    // The second frame draws from whatever the first one made, so objects that were made wrongly
    // without a context would show here too.
    for (int frame = 0; frame < 2; ++frame) {
        Shoot();
        EXPECT_THAT(AtPlace({0, 0, 0}), Shows(kRed)) << "on frame " << frame;
        EXPECT_THAT(AtPlace({3, 0, 0}), Shows(kRed)) << "on frame " << frame;
        EXPECT_THAT(AtPlace({-3, 0, 0}), Shows(kGreen)) << "on frame " << frame;
        EXPECT_THAT(AtPlace({0, 3, 0}), Shows(kWhite)) << "on frame " << frame;
    }
}

TEST_F(MeshDrawing, BacksAreHiddenUnlessTwoSidedAndMirroringKeepsTheFront) {
    // A quad faces the camera, which looks along +z, so half a turn about y shows its back.
    AddMesh(card, {-3, 0, 0}, Unlit(kRed))->SetLocalEuler({0, 180, 0});
    AddMesh(card, {0, 0, 0}, {.color = kRed, .lit = false, .twoSided = true})->SetLocalEuler({0, 180, 0});
    // A negative scale reverses the winding on screen. The card must still count as seen from the
    // front, and be lit like the unmirrored one above it.
    AddMesh(card, {3, 0, 0}, {})->SetLocalScale({-1, 1, 1});
    AddMesh(card, {3, 3, 0}, {});
    Shoot();

    EXPECT_THAT(AtPlace({-3, 0, 0}), Shows(kBlack));
    EXPECT_THAT(AtPlace({0, 0, 0}), Shows(kRed));
    EXPECT_THAT(AtPlace({3, 0, 0}), testing::AllOf(Not(Shows(kBlack)), Shows(AtPlace({3, 3, 0}))));
}

TEST_F(MeshDrawing, SlotsTakeTheirMaterialsAndTexturesRepeat) {
    // The second card stands at x = 3 and goes into slot 1, which takes the second entry of the
    // renderer's materials.
    const Shape pair = Shape().Add(card.GetShape()).Add(card.GetShape(), {.position = {3, 0, 0}}, kWhite, 1);
    const Sprite halves = MakeSprite({32, 32}, [](int x, int) { return x < 16 ? kGreen : kBlue; });
    AddMesh(pair, {}, Unlit(kRed))
        ->Get<MeshRenderer>()
        ->materials.push_back({.texture = halves, .textureOffset = {0.5f, 0}, .lit = false});
    Shoot();

    EXPECT_THAT(AtPlace({0, 0, 0}), Shows(kRed));
    // The second card begins at x = 2, so x = 2.5 is a quarter across it. With the offset that is
    // 0.25 + 0.5 = 0.75, in the blue half. At x = 3.5 it is 0.75 + 0.5 = 1.25, which repeats to
    // 0.25, in the green half.
    EXPECT_THAT(AtPlace({2.5f, 0, 0}), Shows(kBlue));
    EXPECT_THAT(AtPlace({3.5f, 0, 0}), Shows(kGreen));
}

TEST_F(MeshDrawing, AShadowFallsAwayFromTheSunAndFollowsItsCaster) {
    // Turned 45 degrees, the light moves as far to +x as to +z. A ball at z = -3 therefore throws
    // its shadow on the wall at z = 0 three units to its right, clear of the ball itself.
    Object::Create("Sun")->Add<Sunlight>()->GetObject().SetLocalEuler({0, 45, 0});
    AddMesh(shapes::Quad({20, 20}), {}, {.gloss = 0});
    const Ref<Object> ball = AddMesh(shapes::Sphere(0.6f), {0, 0, -3}, {.color = kRed});
    Shoot();
    const Color sunny = AtPlace({-3, 0, 0});
    EXPECT_LT(AtPlace({3, 0, 0}).g, sunny.g - 0.25f);
    // This strip at the bottom of the screen lies far from the ball and its shadow, so a pixel
    // that differs there can only come from the wall.
    EXPECT_EQ(Count(Not(Shows(sunny)), {{0, 0}, {1080, 400}}), 0) << "The wall shades itself";

    ball->Move({0, 4, 0});
    Shoot();
    EXPECT_THAT(AtPlace({3, 0, 0}), Shows(sunny));
    EXPECT_LT(AtPlace({3, 4, 0}).g, sunny.g - 0.25f);

    ball->Get<MeshRenderer>()->castsShadow = false;
    Shoot();
    EXPECT_THAT(AtPlace({3, 4, 0}), Shows(sunny));
}

// Only what a shadow can reach looks it up, which must not show: a wall of tiles, each of which either does
// or does not, takes a shadow as one wall does, even where its soft edge only just crosses onto a tile.
TEST_F(MeshDrawing, AShadowFallsAlikeOnOneWallAndOnAWallOfTiles) {
    const Ref<Sunlight> sun = Object::Create("Sun")->Add<Sunlight>();
    sun->GetObject().SetLocalEuler({0, 45, 0});
    const Ref<Object> wall = AddMesh(shapes::Quad({20, 20}), {}, {.gloss = 0});
    wall->Get<MeshRenderer>()->castsShadow = false;
    const Ref<Object> tiles = Object::Create("Tiles");
    const Mesh tile = shapes::Quad({1, 1});
    // Twelve columns and twenty rows cover x from -6 to 6 and y from -10 to 10, more than the view
    // of 10.8 by 19.2 units. The halves put the seams at whole numbers.
    for (int row = -10; row < 10; ++row) {
        for (int column = -6; column < 6; ++column) {
            const Ref<Object> place = tiles->AddChild("Tile", {column + 0.5f, row + 0.5f, 0});
            place->Add<MeshRenderer>(tile, Material{.gloss = 0})->castsShadow = false;
        }
    }
    // Square to the sun, its shadow is as wide as its box, and its lower and upper edges fall along rows.
    const Ref<Object> box = AddMesh(shapes::Box(Vec3{1}), {}, {.color = kRed});
    box->SetLocalEuler({0, 45, 0});

    // A texel of the shadow map is 0.02 wide here.
    for (const Vec2& place : {Vec2{0.3f, 0.496f}, {0.7f, -0.496f}, {0.45f, 0.2f}}) {
        box->SetPosition({place, -3});
        wall->SetActive(true);
        tiles->SetActive(false);
        Shoot();
        const render::Bitmap onWall = shot;
        wall->SetActive(false);
        tiles->SetActive(true);
        Shoot();

        int unlike = 0;
        for (size_t i = 0; i < shot.pixels.size(); ++i) {
            // Signed numbers are needed, as bytes would wrap round wherever the second shot is the
            // darker one.
            const glm::ivec3 off = glm::abs(glm::ivec3(shot.pixels[i]) - glm::ivec3(onWall.pixels[i]));
            unlike += std::max({off.r, off.g, off.b}) > 4;
        }
        EXPECT_EQ(unlike, 0) << "with the box at " << place.x << ", " << place.y;
        // Two pictures without any shadow would also be alike, so the shadow must be shown to be
        // there.
        EXPECT_LT(AtPlace({place.x + 3, place.y, 0}).g, AtPlace({-3, -3, 0}).g - 0.25f);
    }
    // The count is that of the last shot, with the tiles. Neither wall nor tiles cast shadows, so
    // swapping them leaves the shadow map as it was.
    EXPECT_EQ(renderSystem.DrawCalls(), 4)
        << "The tiles that the shadow reaches, the others, the box and the sky, and the shadow map is kept";
}

TEST_F(MeshDrawing, FogThickensWithDistance) {
    const Ref<Sunlight> sun = Object::Create("Sun")->Add<Sunlight>();
    sun->fogStart = 10;
    sun->fogEnd = 30;
    sun->fogColor = kBlue;
    // The camera stands at z = -10, so the cards are 10, 20 and 30 away. Fog covers (20 - 10) /
    // (30 - 10) = 0.5 of the middle one, none of the first and all of the last.
    for (const float step : {0, 1, 2}) AddMesh(card, {0, 3 * step, 10 * step}, Unlit(kRed));
    Shoot();

    EXPECT_THAT(AtPlace({0, 0, 0}), Shows(kRed));
    EXPECT_THAT(AtPlace({0, 3, 0}), Shows(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(AtPlace({0, 6, 0}), Shows(kBlue));
}

TEST_F(MeshDrawing, ALaterCameraDrawsItsLayersOverTheRest) {
    camera->layers = LayerBit(0);
    const Ref<Camera> later = AddFlatCamera();
    later->order = 1;
    later->layers = LayerBit(1);
    AddMesh(card, {0, 0, 0}, Unlit(kRed));
    // This card lies far behind the red one and yet must cover it, so the first camera's depths
    // may not count for the second. The blue card is nearest of all, but its layer belongs to
    // neither camera.
    AddMesh(card, {0, 1, 50}, Unlit(kGreen))->SetLayer(1);
    AddMesh(card, {0, 0, -5}, Unlit(kBlue))->SetLayer(2);
    Shoot();

    EXPECT_THAT(AtPlace({0, -0.5f, 0}), Shows(kRed));
    EXPECT_THAT(AtPlace({0, 0.5f, 0}), Shows(kGreen));
}

TEST_F(MeshDrawing, CopiesShareACallAndWhatIsOutOfViewTakesNone) {
    for (int i = 0; i < 50; ++i) {
        AddMesh(card, {0, 0, i}, Unlit(i % 2 ? kRed : kGreen));
        // The view ends at x = 5.4 and the nearest box begins at 6.5, so all of them are outside
        // it.
        AddMesh(shapes::Box(Vec3{1}), {7 + i, 0, 0}, {});
    }
    Shoot();
    EXPECT_EQ(renderSystem.DrawCalls(), 2) << "One for the cards and one for the sky";
    EXPECT_THAT(At(kMiddle), Shows(kGreen));
}

TEST_F(MeshDrawing, TheWindowGetsSmoothEdges) {
    AddMesh(card, {}, Unlit(kWhite))->SetLocalEuler({0, 0, 20});
    // Draws straight to the window instead of through a screenshot, so the pixels have to be read
    // back by hand. OpenGL gives the bottom row first, as the shot expects.
    renderSystem.Draw();
    shot = render::Bitmap(Screen::PixelSize());
    glReadPixels(0, 0, shot.size.x, shot.size.y, GL_RGBA, GL_UNSIGNED_BYTE, shot.pixels.data());

    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    EXPECT_THAT(At(kMiddle), Shows(kWhite));
    // The tilted card has four edges of about 100 pixels each. Without smoothing each pixel would
    // be plain white or black, and the count would be zero.
    EXPECT_GT(Count(Not(AnyOf(Shows(kWhite), Shows(kBlack))), Rect::Around(kMiddle, Vec2{400})), 200);
}

}  // namespace
}  // namespace engine
