/*
 * Times whole loop frames with physics at work: sixty hulls that tumble in an open pit, and a
 * board of 200 kinematic circles that sways with its parent while a shape is cast at it.
 */
#include <benchmark/benchmark.h>

#include "engine/core/loop.h"
#include "engine/physics/body.h"
#include "engine/physics/body_2d.h"
#include "engine/physics/colliders_2d.h"
#include "engine/physics/colliders_3d.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {

/// The engine's core with physics, and an object to build under.
struct Stage {
    // Comes first, since the loop is built with it.
    SteppedClock clock;
    Loop loop{clock, 1};
    PhysicsSystem physics;
    Ref<Object> root = Object::Create("root");
};

/// Points all over a flattened ball, as many as a small mesh has.
std::vector<Vec3> PebblePoints() {
    std::vector<Vec3> points;
    // 11 latitudes by 24 longitudes make 264 points.
    for (int latitude = -75; latitude <= 75; latitude += 15) {
        for (int longitude = 0; longitude < 360; longitude += 15) {
            points.push_back(Euler({latitude, longitude, 0}) * kForward * Vec3{0.45f, 0.25f, 0.35f});
        }
    }
    return points;
}

void FrameOfAStirredPileOf60Hulls(benchmark::State& state) {
    Stage stage;
    // There is no lid. A box 10 wide, centered 7 away, has its inner face 2 from the middle.
    for (const Vec3& side : {-kUp, kRight, -kRight, kForward, -kForward}) {
        stage.root->AddChild("wall", side * 7.0f)->Add<BoxCollider>(Vec3{10});
    }
    Refs<Body> bodies;
    for (int i = 0; i < 60; ++i) {
        // Sixteen to a layer: item 59 is in column 3, layer 3, row 2, so at 1.5, 1.5, 0.5.
        const auto item = stage.root->AddChild("item", Vec3{i % 4, i / 16, i / 4 % 4} - 1.5f);
        item->SetLocalEuler(Vec3{37.0f * i});
        item->Add<HullCollider>(PebblePoints());
        bodies.push_back(item->Add<Body>());
    }
    size_t frame = 0;
    for (auto _ : state) {
        // Keeps the pile from settling. 7 and 60 share no factor, so each body gets its turn
        // within 420 frames.
        if (++frame % 7 == 0) bodies[frame % bodies.size()]->SetVelocity({0, 3, 0});
        stage.loop.RunFrame(false);
    }
}
BENCHMARK(FrameOfAStirredPileOf60Hulls)->Unit(benchmark::kMillisecond)->Iterations(1200);

void FrameOfASwayingBoardOf200Circles(benchmark::State& state) {
    Stage stage;
    for (int i = 0; i < 200; ++i) {
        const auto bubble = stage.root->AddChild("bubble", {i % 10, i / 10, 0});
        bubble->Add<CircleCollider2D>();
        bubble->Add<Body2D>()->isKinematic = true;
    }
    Object::Create("bottom")->Add<BoxCollider2D>(Vec2{20, 1})->isTrigger = true;
    float phase = 0;
    for (auto _ : state) {
        stage.root->SetPosition({0, std::sin(phase += 0.05f), 0});
        // The result is not used, and without this the compiler might drop the cast.
        benchmark::DoNotOptimize(Physics::Cast2D({4, -5}, {0.1f, 1}, 30, 0.4f));
        stage.loop.RunFrame(false);
    }
}
BENCHMARK(FrameOfASwayingBoardOf200Circles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
