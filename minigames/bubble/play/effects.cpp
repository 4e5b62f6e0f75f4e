/*
 * Turns the events of play into sounds, labels, particles and short flashes. Most functions
 * combine the helpers Sound, Label, Sparkles and Flash. Sound and Label need a current match and
 * do nothing once it has ended, while particles, flashes and vibration make no such check here.
 * The only state kept between calls is the frame in which each clip last started.
 */
#include "minigames/bubble/play/effects.h"

#include <algorithm>
#include <map>

#include "engine/animation/tween.h"
#include "engine/core/scene_static.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail.h"
#include "framework/look/effects.h"
#include "framework/look/motion.h"
#include "minigames/bubble/play/sort_order.h"
#include "minigames/bubble/rules/playfield.h"
#include "minigames/common/match.h"
#include "sdk/host/current_config.h"

namespace BubbleShooter::effects {
namespace {

using engine::Color;
using engine::Ease;
using engine::Object;
using engine::Ref;
using engine::Sprite;
using engine::Vec3;
using KUVSDK::Wording;
namespace tween = engine::tween;

constexpr float kFieldCenterX = (LeftWall + RightWall) / 2;
const Vec3 kHeadlinePlace{kFieldCenterX, -0.9f, 0};

/// Dozens of bubbles may burst together, so each clip starts only once in a frame.
void Sound(const char* clip, float volume = 1, float pitch = 1) {
    static engine::SceneStatic<std::map<std::string, std::int64_t>> lastFrames;
    const std::int64_t frame = engine::Time::FrameCount();
    // The exchange notes this frame and returns the one noted before, so the first call of a frame
    // sets the clip's volume and pitch, and later ones are dropped. A match that has ended is
    // tested first and leaves the notes alone.
    if (minigames::Match::Current()->HasEnded() || std::exchange((*lastFrames)[clip], frame) == frame) return;
    minigames::PlaySound(clip, volume, pitch);
}

// Raises the pitch by one semitone a step, up to one octave: step 0 gives 1, step 6 about 1.41,
// and step 12 or more gives 2.
float RisingPitch(int step) {
    constexpr int kSemitonesPerOctave = 12;
    return std::exp2(static_cast<float>(std::min(step, kSemitonesPerOctave)) / kSemitonesPerOctave);
}

/// Kept where it can be read, however near an edge it was earned.
void Label(const std::string& text, Vec3 place, Color color, float textSize) {
    constexpr float kSideMargin = 0.9f;
    constexpr float kTopMargin = 0.6f;
    if (minigames::Match::Current()->HasEnded()) return;
    // Only the sides and the top are limited, so a low place keeps its height. The clamp needs a
    // field wider than both margins together, 1.8 units.
    place.x = std::clamp(place.x, LeftWall + kSideMargin, RightWall - kSideMargin);
    place.y = std::min(place.y, TopLimit - kTopMargin);
    look::FloatingTextInWorld(text, place, color, textSize);
}

// `speed` is that of the fastest sparks; the slowest have a third of it, so 3.6 gives a range from
// 1.2 to 3.6.
void Sparkles(Vec3 place, std::vector<Color> colors, int count, float speed) {
    engine::PlayEffect({.sprites = {Sprite("look/sparkle")},
                        .colors = std::move(colors),
                        .burst = count,
                        .lifeSeconds = {0.35f, 0.9f},
                        .speed = {speed / 3, speed},
                        .size = {0.14f, 0.34f},
                        .gravity = {0, -1.2f, 0},
                        .drag = 2,
                        .endScale = 0.4f},
                       place, kEffectOrder);
}

/// A picture that grows to `endScale`, fades and goes.
Ref<Object> Flash(const char* picture, Vec3 place, engine::Vec2 size, Color color, Vec3 endScale) {
    // Growth, fading and lifetime share this one length, so the picture is gone just as it turns
    // clear. The object returned lasts no longer than that, and callers should not keep it.
    constexpr float kSeconds = 0.5f;
    const Ref<Object> flash = Object::Create("Flash");
    flash->SetPosition(place);
    const auto renderer = flash->Add<engine::SpriteRenderer>(Sprite(picture), kEffectOrder);
    renderer->size = size;
    renderer->color = color;
    tween::Scale(flash, endScale, kSeconds).With(Ease::OutCubic);
    tween::Fade(renderer, 0, kSeconds).With(Ease::InQuad);
    flash->DestroyAfter(kSeconds);
    return flash;
}

}  // namespace

void Dive() {
    Sound("bubble/dive");
}

void Go() {
    Sound("look/go");
    Label(Wording{"Go!", "انطلق!"}.Chosen(), kHeadlinePlace, look::kGreen, 150);
}

// The confetti is started directly, so it does not depend on the match test that the sound and the
// label go through.
void Victory() {
    Sound("look/win");
    look::Confetti();
    Label(Wording{"All clear!", "أحسنت!"}.Chosen(), kHeadlinePlace, look::kGold, 150);
}

// Played at half volume, as fireworks follow one another every fifth of a second after a victory.
void Firework(Vec3 place) {
    Sound("bubble/firework", 0.5f);
    Sparkles(place, {look::kGold, look::kAlert, look::kSky, look::kGreen}, 26, 3.6f);
}

void Defeat() {
    Sound("look/lose");
    Label(Wording{"No shots left", "نفدت الفقاعات"}.Chosen(), kHeadlinePlace, look::kAlert, 120);
}

void AddWake(Object& shot, Color color) {
    const auto wake = shot.Add<engine::Trail>();
    wake->seconds = 0.1f;
    wake->headWidth = BUBBLE_RADIUS;
    wake->color = color.WithAlpha(0.7f);
    wake->sortOrder = kGuideOrder;
}

// A shot without a wake is left as it is. Only the trail is destroyed, not the shot.
void RemoveWake(Object& shot) {
    if (const auto wake = shot.Get<engine::Trail>()) wake->DestroyComponent();
}

void Recoil(Object& cannon) {
    look::Punch(cannon, -0.16f);
}

void Bounce(Vec3 place) {
    Sound("bubble/bounce", 0.7f);
    Sparkles(place, {engine::kWhite}, 5, 1.5f);
}

void SpecialShot(Vec3 place) {
    Sound("bubble/special");
    Sparkles(place, {look::kGold, engine::kWhite}, 24, 3);
}

// Each bubble throws its own droplets, but those that pop in the same frame share one sound. Place
// 3 in the wave plays at a pitch of about 1.19.
void Pop(Vec3 place, Color color, int placeInWave) {
    Sound("bubble/pop", 0.9f, RisingPitch(placeInWave));
    engine::PlayEffect({.sprites = {Sprite("bubble/droplet")},
                        .colors = {color, color.Lighter(0.5f)},
                        .burst = 7,
                        .lifeSeconds = {0.3f, 0.6f},
                        .speed = {1, 2.6f},
                        .size = {0.07f, 0.16f},
                        .gravity = {0, -4, 0},
                        .endScale = 0.5f},
                       place, kEffectOrder);
}

void Blast(Vec3 place) {
    Sound("bubble/blast");
    engine::Device::Vibrate();
    Sparkles(place, {look::kGold, Color::Hex(0xFF7A30)}, 34, 6);
}

void Thaw(Vec3 place) {
    Sound("bubble/ice");
    Sparkles(place, {Color::Hex(0xCFF4FF), engine::kWhite}, 9, 2);
}

void Thunder(Object& source) {
    Sound("bubble/thunder");
    // Centred on the field whatever the bubble's column; only the height comes from the bubble.
    const Vec3 middle{kFieldCenterX, source.Position().y, 0};
    // Hung on the bubble's parent, beside the bubble and not under it, so the flash is not tied to
    // the one bubble that set it off. It grows from 0.6 to 0.9 in height and keeps its width.
    Flash("bubble/lightning", middle, {4.8f, 0.6f}, engine::kWhite, {1, 1.5f, 1})->SetParent(source.Parent());
}

void Plasma(Vec3 place, Color color) {
    Sound("bubble/plasma");
    // Half a unit grown ninefold ends 4.5 units across.
    Flash("bubble/burst", place, engine::Vec2{0.5f}, color, Vec3{9});
}

void ShotLost(Vec3 place) {
    Sound("look/error", 0.6f);
    Label("-1", place, look::kAlert, 64);
}

// The points are shown for every combo, the count only from the second pop in a row. The pitch
// starts at its normal height there and reaches the full octave at a count of 14.
void Combo(Vec3 place, int comboCount, int points) {
    Label(fmt::format("+{}", points), place, engine::kWhite, 76);
    if (comboCount < 2) return;
    Sound("bubble/combo", 0.7f, RisingPitch(comboCount - 2));
    // Label moves this in from the wall by its side margin, so the text does not sit on the wall
    // itself.
    const Vec3 besideLauncher{RightWall, -1.9f, 0};
    Label(fmt::format("{} {}", Wording{"Combo", "سلسلة"}.Chosen(), comboCount), besideLauncher, look::kGreen,
          68);
}

void Fall(Vec3 place, int points) {
    // Below the label of the pop that caused it.
    constexpr float kDrop = 0.55f;
    Sound("bubble/fall");
    // A fall at height 2 is labelled at 1.45, unless the top margin pulls the label lower still.
    Label(fmt::format("+{}", points), place - engine::kUp * kDrop, look::kGold, 92);
}

void BottomHit(Object& line) {
    Sound("bubble/alarm");
    engine::Device::Vibrate();
    look::Shake(line, 0.08f);
    // The glow keeps its width of 7 and doubles in height, from 1 to 2, around the line.
    Flash("look/glow", line.Position(), {7, 1}, look::kAlert, {1, 2, 1});
}

}  // namespace BubbleShooter::effects
