/*
 * Times the drawing of a frame into an offscreen context, for a board of labeled sprites and for
 * turning meshes with shadows. Each benchmark builds its scene from objects and hands
 * Bench::Measure a function that moves it before each draw. The scene has to be built after the
 * Bench, which holds the context and the engine.
 */
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/internal/sprite_data.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/shapes.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sunlight.h"
#include "engine/render/world_text.h"
#include "tests/support/bare_engine.h"
#include "tests/support/offscreen_context.h"

namespace engine {
namespace {

const Color kPalette[] = {Color::Hex(0x3DDC84), Color::Hex(0xFFC83D), Color::Hex(0xFF5C6C),
                          Color::Hex(0x3FB6FF), kWhite};

/// An engine that draws at the desktop host's size.
struct Bench {
    // Stands first because members are built in this order, and GL calls need a current context.
    support::OffscreenContext context{{540, 960}};
    support::BareEngine engine;
    RenderSystem renderSystem;

    void Measure(benchmark::State& state, FunctionRef<void()> move) {
        const auto draw = [&] {
            move();
            renderSystem.Draw();
            // Waits until the GL has finished, so that the time holds the drawing itself and not
            // just the issuing of commands.
            glFinish();
        };
        // One untimed frame takes on whatever is set up at the first draw.
        draw();
        for (auto _ : state) draw();
        state.counters["draw_calls"] = renderSystem.DrawCalls();
    }
};

// Paints the pixels in memory, so no image file is needed. With side 256 and squares of 128, pixel
// (200, 10) has 1 + 0, which is odd, and gets 255; pixel (200, 200) has 1 + 1 and gets 215. A side
// that is no multiple of the square cuts the last squares short.
Sprite Chequers(int side, int squareSide) {
    auto data = std::make_shared<Sprite::Data>();
    data->header.size = {side, side};
    render::Bitmap& bitmap = data->generated.emplace(data->header.size);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            bitmap.At(x, y) = Vec4(Vec3((x / squareSide + y / squareSide) % 2 ? 255 : 215), 255);
    }
    return Sprite::FromData(data);
}

Ref<Object> AddAt(Vec3 position) {
    const Ref<Object> object = Object::Create("Thing");
    object->SetPosition(position);
    return object;
}

/// At most 10 draw calls.
void SpritesAndLabels500(benchmark::State& state) {
    Bench bench;
    const Ref<Camera> camera = AddAt({0, 0, -10})->Add<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 9.6f;
    camera->backdrop = Chequers(1920, 120);

    std::vector<Sprite> sprites;
    // Forty images of 80 to 119 pixels a side, so that the cells do not all share one.
    for (int i = 0; i < 40; ++i) sprites.push_back(Chequers(80 + i, 16));
    for (int i = 0; i < 250; ++i) {
        // Ten to a row, in 25 rows: cell 249 is in column 9 of row 24, so at 4.5, 9.
        const Ref<Object> cell = AddAt({i % 10 - 4.5f, (i / 10 - 12) * 0.75f, 0});
        cell->Add<SpriteRenderer>(Random().Pick(sprites))->color = Random().Pick(kPalette);
        const Ref<WorldText> label = cell->Add<WorldText>();
        label->text = std::to_string(i);
        label->color = kBlack;
    }
    bench.Measure(state, [] {});
}
// Real time, since the processor time of this thread would leave out what it spends waiting in
// glFinish.
BENCHMARK(SpritesAndLabels500)->Unit(benchmark::kMillisecond)->UseRealTime();

/// A textured floor that fills the screen, and shadowed bodies that all move.
void TumblingMeshes(benchmark::State& state) {
    Bench bench;
    const Ref<Camera> camera = AddAt({0, 11, -9})->Add<Camera>();
    camera->GetObject().LookAt({0, 0, 0});
    const Ref<Sunlight> sun = AddAt({})->Add<Sunlight>();
    sun->GetObject().SetLocalEuler({55, 35, 0});
    AddAt({})->Add<MeshRenderer>(shapes::Plane({60, 60}, {15, 15}),
                                 Material{.color = Color::Hex(0x7A66D8), .texture = Chequers(256, 128)});

    const Mesh meshes[] = {
        shapes::Sphere(0.5f),
        shapes::RoundedBox(Vec3{0.9f}, 0.15f),
        shapes::Torus(0.4f, 0.18f),
        shapes::Capsule(0.3f, 1.2f),
        shapes::Cone(0.5f, 1),
        shapes::Wedge(0.3f, 0.9f, 0.3f, 120),
        shapes::Extrude({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0}, {0, 0}, {0, 0.6f}, {-0.5f, 0.6f}}, 0.4f,
                        0.1f)};
    Refs<Object> bodies;
    for (int i = 0; i < state.range(); ++i) {
        bodies.push_back(
            AddAt({Random().Range(-3.5f, 3.5f), Random().Range(0.5f, 1.5f), Random().Range(-5.0f, 7.0f)}));
        bodies.back()->SetRotation(Random().Rotation());
        bodies.back()->Add<MeshRenderer>(
            Random().Pick(meshes), Material{.color = Random().Pick(kPalette), .gloss = Random().Value()});
    }
    bench.Measure(state, [&] {
        // Too little to change the picture much, but each body has a new transform in every frame.
        for (const Ref<Object>& body : bodies) body->Rotate({0.001f, 0, 0});
    });
}
BENCHMARK(TumblingMeshes)->Arg(10)->Arg(60)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace engine
