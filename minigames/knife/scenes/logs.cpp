/*
 * Defines the logs that knives are thrown at: how many knives each takes, how it spins, and where
 * apples and knives already stand on it. Each design is wrapped in a template whose function
 * copies the design and builds the object later, when a stage needs it. Ordinary and boss logs
 * share AddLog and then add their own touches: a second, blue look for wood, the isBoss mark for
 * bosses. Their spins come from three small helpers that turn degrees and seconds into a
 * RotationVariation.
 */
#include "minigames/knife/scenes/logs.h"

#include "engine/physics/colliders_2d.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/knife/match/circle.h"
#include "minigames/knife/match/tags.h"
#include "minigames/knife/scenes/props.h"
#include "sdk/host/current_config.h"

namespace KunaiThrow {
namespace {

using engine::Color;
using engine::Curve;
using engine::Object;
using engine::Ref;
using engine::Sprite;

/// What makes one log differ from another. An apple stands at least 25 degrees from every knife and 35 from
/// every other apple: any knife that touches an apple cuts it at the next hit.
struct LogDesign {
    // Becomes the log's totalKnife; the knives already standing in it are listed in the layouts
    // instead.
    int knives;
    std::vector<RotationVariation> spin;
    std::vector<LevelVariation> layouts;
};

// Turns a speed into one full turn and the time it takes: 130 gives 360 degrees in about 2.77 s,
// and -145 gives -360 degrees in about 2.48 s. The sign sets the direction through copysign, while
// abs keeps the duration positive. The speed must not be zero, as it is the divisor.
RotationVariation Steady(float degreesPerSecond) {
    return {360 / std::abs(degreesPerSecond), std::copysign(360.0f, degreesPerSecond), Curve::Linear()};
}

/// From rest to rest.
RotationVariation Swing(float degrees, float seconds) {
    return {seconds, degrees, Curve::EaseInOut()};
}

/// Quick in the middle and slow at both ends, without ever stopping.
RotationVariation Surge(float degrees, float seconds) {
    // The 0.45 is the slope at both ends, as a share of the average speed. Surge(330, 2.3)
    // averages about 143 degrees a second, so it starts and ends near 65 and has to run faster
    // than average in between. Equal slopes at both ends let repeats join without a jerk.
    return {seconds, degrees, {{0, 0, 0.45f, 0.45f}, {1, 1, 0.45f, 0.45f}}};
}

engine::ParticleEffect Chips(Color color) {
    return {.sprites = {Sprite("knife/chip")},
            .colors = {color, color.Darker(0.3f), color.Lighter(0.4f)},
            .burst = 9,
            .direction = {0, -1, 0},
            .spreadDegrees = 80,
            .lifeSeconds = {0.35f, 0.7f},
            .speed = {1.5f, 5},
            .size = {0.12f, 0.28f},
            .degreesPerSecond = {-600, 600},
            .gravity = {0, -10, 0}};
}

// One motionless disc, 2.5 across, shown for 0.12 s.
engine::ParticleEffect Flash() {
    return {.sprites = {Sprite("look/disc")},
            .colors = {engine::kWhite.WithAlpha(0.45f)},
            .burst = 1,
            .lifeSeconds = {0.12f, 0.12f},
            .speed = {0, 0},
            .size = {2.5f, 2.5f}};
}

// The sprite's name is derived: "knife/wood" asks for "knife/wood_piece". Every picture given to a
// log therefore needs a companion with that ending.
engine::ParticleEffect Pieces(const std::string& picture) {
    return {.sprites = {Sprite(picture + "_piece")},
            .burst = 7,
            .area = {1.3f, 1.3f, 0},
            .spreadDegrees = 110,
            .lifeSeconds = {1.4f, 1.5f},
            .speed = {3, 6.5f},
            .size = {0.9f, 1.6f},
            .degreesPerSecond = {-300, 300},
            .gravity = {0, -18, 0},
            .endTint = engine::kWhite};
}

// The collider uses the plain kLogRadius while the picture is drawn 1.06 times as large, so knives
// meet the log itself and not its outline. A change to the margin in the artwork belongs in that
// factor, not in the radius.
Ref<Circle> AddLog(Ref<Object> object, const LogDesign& design, const std::string& picture, Color chips) {
    // The pictures have a margin for their outline.
    constexpr float kPictureSide = 2 * kLogRadius * 1.06f;
    object->SetTag(kLogTag);
    object->Add<engine::SpriteRenderer>(Sprite(picture), kLogSortOrder)->size = engine::Vec2{kPictureSide};
    object->Add<engine::CircleCollider2D>(kLogRadius);

    const auto log = object->Add<Circle>();
    log->totalKnife = design.knives;
    log->RandomRotation = design.spin;
    log->RandomLevels = design.layouts;
    log->hitParticle = Chips(chips);
    log->splashParticle = Flash();
    log->WoodSplatParticle = Pieces(picture);
    log->woodHitSfx = engine::Sound("knife/quiver");
    log->LasthitSfx = engine::Sound("knife/cleared");
    return log;
}

engine::Template WoodenLog(const LogDesign& design) {
    // Captures the design by value: the template outlives the local array in OrdinaryLogs that the
    // design comes from.
    return {"Log", [design](Ref<Object> object) {
                const auto log = AddLog(object, design, "knife/wood", Color::Hex(0xF0C890));
                log->woodSprite = Sprite("knife/wood");
                log->blueWoodSprite = Sprite("knife/blue_wood");
                log->BlueWoodSplatParticle = Pieces("knife/blue_wood");
            }};
}

// The name is chosen at once, but the log is built when the template runs, so picture, colour and
// design are copied into it. AddLog returns the component, which lets isBoss be set on the
// finished log.
Bosses Boss(const KUVSDK::Wording& name, const std::string& picture, Color chips, const LogDesign& design) {
    return {name.Chosen(),
            {"BossLog", [=](Ref<Object> object) { AddLog(object, design, picture, chips)->isBoss = true; }}};
}

}  // namespace

// The position in the list is the stage order, so a new design belongs where its difficulty fits.
// Angles must keep the distances described at LogDesign. In the last design the apple at 108
// stands midway between the knives at 72 and 144, 36 from each, and 144 from the other apple;
// moved to 120 it would be 24 from a knife, which is too close.
std::vector<engine::Template> OrdinaryLogs() {
    // Knives, spin, and layouts of {apples, knives, chance of the apples}.
    const LogDesign designs[] = {
        {6, {Steady(130)}, {{{200}, {}, 1}, {{320}, {}, 1}}},
        {7, {Steady(-145)}, {{{30, 210}, {300}, 0.8f}, {{150, 330}, {240}, 0.8f}}},
        {7, {Surge(330, 2.3f)}, {{{110, 290}, {20, 200}, 0.8f}, {{0, 240}, {180, 310}, 0.8f}}},
        {8, {Swing(-400, 2.9f)}, {{{270, 30}, {210, 330, 90}, 0.8f}, {{230, 310}, {0, 180, 270}, 0.8f}}},
        {8, {Swing(300, 2), Swing(-420, 2.6f)}, {{{45, 225}, {0, 90, 180, 270}}}},
        {8, {Steady(170)}, {{{90, 270}, {0, 150, 210}, 0.8f}, {{60, 180, 300}, {0, 120, 240}, 0.7f}}},
        {8,
         {Swing(-330, 2.2f), Swing(450, 2.8f)},
         {{{0, 180}, {60, 240, 300}, 0.8f}, {{140, 320}, {20, 200, 260}, 0.8f}}},
        {9,
         {Surge(-380, 2.2f)},
         {{{45, 225}, {0, 130, 180, 310}, 0.7f}, {{90, 270}, {30, 150, 210, 330}, 0.7f}}},
        {9,
         {Swing(-120, 1), Swing(480, 2.7f)},
         {{{60, 180, 300}, {0, 120, 240}, 0.7f}, {{100, 280}, {20, 160, 220}, 0.7f}}},
        {9, {Steady(-210)}, {{{36, 180}, {0, 72, 144, 216, 288}}}},
        {9,
         {Steady(-195)},
         {{{45, 135, 225, 315}, {0, 90, 180, 270}, 0.6f}, {{0, 180}, {50, 130, 230, 310}, 0.7f}}},
        {10,
         {Surge(240, 1.3f), Surge(400, 2)},
         {{{90, 270}, {0, 40, 180, 220}, 0.7f}, {{60, 300}, {0, 120, 180, 240}, 0.7f}}},
        {10, {Swing(500, 2.6f), Swing(-380, 2)}, {{{36, 180, 324}, {0, 72, 144, 216, 288}, 0.6f}}},
        {11,
         {Swing(-160, 1), Swing(-430, 2.1f), Swing(260, 1.5f)},
         {{{108, 252}, {0, 72, 144, 216, 288}, 0.6f}}},
    };
    std::vector<engine::Template> logs;
    for (const LogDesign& design : designs) logs.push_back(WoodenLog(design));
    return logs;
}

std::vector<Bosses> BossLogs() {
    // Each takes as many knives as the others, since rivals may meet different ones.
    constexpr int kKnives = 10;
    // Apples and knives alternate every 60 degrees on all three bosses, such as an apple at 60
    // between knives at 0 and 120, and the chance of 1 means that the apples are not left to luck.
    return {Boss({"Big Cheese", "الجبنة الكبيرة"}, "knife/cheese", Color::Hex(0xFFD24A),
                 {kKnives, {Swing(-200, 1.5f), Swing(520, 3.1f)}, {{{60, 180, 300}, {0, 120, 240}, 1}}}),
            Boss({"Iron Shield", "الدرع الحديدي"}, "knife/shield", Color::Hex(0xC8D2E0),
                 {kKnives, {Swing(-420, 2.5f), Swing(-150, 1.1f)}, {{{0, 120, 240}, {60, 180, 300}, 1}}}),
            Boss({"Sour Lime", "الليمونة الحامضة"}, "knife/lime", Color::Hex(0xB6F05A),
                 {kKnives, {Swing(410, 2.5f), Swing(-410, 2.5f)}, {{{90, 210, 330}, {30, 150, 270}, 1}}})};
}

}  // namespace KunaiThrow
