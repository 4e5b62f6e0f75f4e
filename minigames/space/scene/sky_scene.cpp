#include "minigames/space/scene/sky_scene.h"

#include "engine/core/random.h"
#include "minigames/space/effects/stars_scroll.h"
#include "minigames/space/scene/props.h"

namespace SpaceShooter {

namespace {

using engine::Object;
using engine::Ref;

/// More than the tallest and widest screens show.
constexpr engine::Vec2 kTile{8.4f, 16};

/// Stars that drift together.
struct StarLayer {
    int count;
    float size;
    float speed;
    float alpha;
};

constexpr StarLayer kLayers[] = {{60, 0.12f, 0.5f, 0.6f}, {26, 0.2f, 1.1f, 0.8f}, {9, 0.32f, 2.2f, 0.9f}};
constexpr engine::Color kTints[] = {engine::kWhite, engine::Color::Hex(0xA9DCFF),
                                    engine::Color::Hex(0xFFE2B8)};

Ref<Object> AddScroller(const std::string& name, float startY, float finalY, float speed) {
    const Ref<Object> object = Object::Create(name);
    const auto scroll = object->Add<StarsScroll>();
    scroll->startY = startY;
    scroll->finalY = finalY;
    scroll->speed = speed;
    return object;
}

void AddStars(const StarLayer& layer, engine::RandomSource& chance) {
    const Ref<Object> stars = AddScroller("Stars", 0, -kTile.y, layer.speed);
    for (int i = 0; i < layer.count; ++i) {
        const engine::Vec2 place = (engine::Vec2{chance.Value(), chance.Value()} - 0.5f) * kTile;
        const engine::Color tint = chance.Pick(kTints).WithAlpha(layer.alpha);
        // Each star has a twin one tile up, which hides the jump back to the start.
        for (const float y : {place.y, place.y + kTile.y}) {
            const auto star = AddPicture(stars->AddChild("Star", {place.x, y, 0}), "star", kStarOrder);
            star->size = engine::Vec2{layer.size};
            star->color = tint;
        }
    }
}

}  // namespace

void AddSky() {
    // The sky is the same in every match, and takes nothing from the game's chance.
    engine::RandomSource chance(7);
    for (const StarLayer& layer : kLayers) AddStars(layer, chance);

    const Ref<Object> planet = AddScroller("Planet", 9, -9, 0.14f);
    planet->SetPosition({1.7f, 4, 0});
    const auto picture = AddPicture(planet, "planet", kPlanetOrder);
    picture->size = {3.6f, 2.4f};
    // Dim, so that enemies stand out against it.
    picture->color = engine::kWhite.Darker(0.3f);
}

}  // namespace SpaceShooter
