/*
 * Emits particles, moves them and paints them as quads that face the viewer. While enabled, an
 * emitter advances once for each Loop::Presentation: it starts a run that is waiting, moves the
 * living particles, emits those that are due and then ends or restarts the run. Emit stores
 * particles in the world or, with followObject, in the object's space; Move and Paint read the
 * same flag, so it should not change while particles live.
 */
#include "engine/render/particles.h"

#include <algorithm>

#include "engine/core/loop.h"
#include "engine/core/time.h"
#include "engine/render/internal/sprite_data.h"

namespace engine {
namespace {

constexpr size_t kMostParticles = 2000;

}  // namespace

void ParticleEmitter::OnEnable() {
    if (playOnEnable && !emitting_) runAwaited_ = true;
    Loop::Presentation.Listen(*this, [this] {
        Advance(Time::Delta());
        // Checked after Advance, so that particles that died just now no longer count. hasRun_
        // spares an emitter that is still waiting for its first Play.
        if (destroyObjectWhenDone && hasRun_ && !IsPlaying()) GetObject().Destroy();
    });
}

void ParticleEmitter::OnDisable() {
    Loop::Presentation.Remove(*this);
    Stop();
    Clear();
}

void ParticleEmitter::Play() {
    runAwaited_ = false;
    // particlesOwed_ is deliberately left alone here: a looping effect restarts through Play, and
    // the fraction it carries keeps the rate even.
    emitting_ = hasRun_ = true;
    runAgeSeconds_ = 0;
    Emit(effect.burst);
}

void ParticleEmitter::Stop() {
    runAwaited_ = emitting_ = false;
}

void ParticleEmitter::Clear() {
    particles_.clear();
}

bool ParticleEmitter::IsPlaying() const {
    // Reads playOnEnable again, as Advance does, so clearing it before the first Advance calls the
    // waiting run off.
    return (runAwaited_ && playOnEnable) || emitting_ || !particles_.empty();
}

void ParticleEmitter::Simulate(float seconds) {
    // Goes in steps of at most a frame, so that particles emitted on the way end up with different
    // ages. With frames of 0.02, a jump of 0.05 takes steps of 0.02, 0.02 and 0.01.
    for (; seconds > 0; seconds -= Time::UnscaledDelta()) Advance(std::min(seconds, Time::UnscaledDelta()));
}

void ParticleEmitter::Advance(float seconds) {
    if (std::exchange(runAwaited_, false) && playOnEnable) Play();
    // Moving comes before emitting, so new particles are first painted at their starting place
    // with an age of 0.
    Move(seconds);
    if (!emitting_) return;

    // Carries the fraction over: 10 a second at 0.016 seconds a frame owes 0.16 each time, so the
    // seventh frame reaches 1.12, emits one and keeps 0.12.
    particlesOwed_ += effect.perSecond * seconds;
    const float due = std::floor(particlesOwed_);
    particlesOwed_ -= due;
    Emit(static_cast<int>(due));

    runAgeSeconds_ += seconds;
    if (!effect.loop) {
        // A pure burst has no rate, so its run ends in the Advance that started it, and IsPlaying
        // then depends on the living particles.
        emitting_ = effect.perSecond > 0 && runAgeSeconds_ < effect.runSeconds;
    } else if (runAgeSeconds_ >= effect.runSeconds) {
        Play();
    }
}

void ParticleEmitter::Move(float seconds) {
    if (particles_.empty()) return;
    // World particles need gravity converted from the object's units. Those in object space get
    // their scale when painted.
    const Vec3 pull = effect.gravity * seconds * (effect.followObject ? 1 : WorldUnit());
    // An exponential makes the slowing independent of the frame rate, as two half steps multiply
    // to the same factor as a whole one.
    const float speedKept = std::exp(-effect.drag * seconds);
    for (Particle& particle : particles_) {
        particle.velocity = particle.velocity * speedKept + pull;
        particle.position += particle.velocity * seconds;
        particle.degrees += particle.degreesPerSecond * seconds;
        particle.ageSeconds += seconds;
    }
    std::erase_if(particles_,
                  [](const Particle& particle) { return particle.ageSeconds >= particle.lifeSeconds; });
}

float ParticleEmitter::WorldUnit() const {
    // Absolute values keep a mirrored object from giving a negative or cancelled length. Depth
    // does not count.
    const Vec3 scale = glm::abs(GetObject().WorldScale());
    return (scale.x + scale.y) / 2;
}

Vec3 ParticleEmitter::PickDirection() {
    const float spread = glm::radians(effect.spreadDegrees);
    if (effect.flat) {
        const float angle = std::atan2(effect.direction.y, effect.direction.x) + Pick({-spread, spread});
        return {std::cos(angle), std::sin(angle), 0};
    }
    // An even choice of the cosine, not of the angle, spreads directions evenly over the cone;
    // even angles would crowd around its axis. At 180 degrees it runs from -1 to 1, the whole
    // sphere.
    const float along = Pick({std::cos(spread), 1});
    const float around = Pick({0, 2 * kPi});
    const Vec2 sideways =
        Vec2{std::cos(around), std::sin(around)} * std::sqrt(std::max(0.0f, 1 - along * along));
    return FromToRotation(kForward, effect.direction) * Vec3(sideways, along);
}

void ParticleEmitter::Emit(int count) {
    for (; count > 0 && particles_.size() < kMostParticles; --count) {
        // The braces draw from chance_ in the order written, so reordering the fields changes what
        // a given seed produces.
        Particle particle{
            .position = effect.area * (Vec3{chance_.Value(), chance_.Value(), chance_.Value()} - 0.5f),
            .velocity = PickDirection(),
            .size = Pick(effect.size),
            .degrees = Pick(effect.startDegrees),
            .degreesPerSecond = Pick(effect.degreesPerSecond),
            .lifeSeconds = Pick(effect.lifeSeconds),
            .color = effect.colors.empty() ? kWhite : chance_.Pick(effect.colors),
            .spriteIndex = static_cast<size_t>(chance_.Bits()),
        };
        particle.velocity *= Pick(effect.speed);
        if (!effect.followObject) {
            particle.position = GetObject().ToWorld(particle.position);
            // Speed takes the averaged unit instead of the full matrix, so an uneven scale does
            // not bend the directions.
            particle.velocity = GetObject().Rotation() * particle.velocity * WorldUnit();
            particle.size *= WorldUnit();
        }
        particles_.push_back(particle);
    }
}

void ParticleEmitter::Paint(Painter& painter) const {
    const Mat4 toWorld = effect.followObject ? GetObject().WorldMatrix() : Mat4{1};
    const float unit = effect.followObject ? WorldUnit() : 1;
    const glm::mat3 view = glm::mat3_cast(painter.ViewRotation());

    for (const Particle& particle : particles_) {
        const Sprite& sprite = effect.sprites.empty()
                                   ? render::SoftDot()
                                   : effect.sprites[particle.spriteIndex % effect.sprites.size()];
        const float age = InverseLerp(0, particle.lifeSeconds, particle.ageSeconds);
        // At least 1, as a missing picture has size 0 and would divide by zero. The longer side
        // gets the particle's size: 64 by 32 pixels at size 0.2 make 0.2 by 0.1.
        const Vec2 pixels = glm::max(sprite.Size(), 1.0f);
        Vec2 size =
            pixels / std::max(pixels.x, pixels.y) * particle.size * unit * Lerp(1.0f, effect.endScale, age);

        float angle = glm::radians(particle.degrees);
        if (effect.stretchSeconds > 0) {
            // With the vector on the left, the matrix acts as its transpose, which for a rotation
            // is the inverse. That turns the velocity into the viewer's axes, and the depth is
            // dropped.
            const Vec2 seenVelocity = Vec3(toWorld * Vec4(particle.velocity, 0)) * view;
            angle = std::atan2(seenVelocity.y, seenVelocity.x);
            size.x += glm::length(seenVelocity) * effect.stretchSeconds;
        }

        Mat4 pose = glm::rotate(Mat4(view), angle, kForward);
        // Overwrites just the translation. The scale is already in `size`, so the pose must not
        // bring it in again.
        pose[3] = toWorld * Vec4(particle.position, 1);
        painter.SetTransform(pose);
        // Fading late keeps a burst bright for most of its life.
        const Color tint =
            Lerp(kWhite, effect.endTint, age).WithAlpha(Lerp(1.0f, effect.endTint.a, age * age));
        painter.Quad(sprite, Rect::Around({}, size), color * particle.color * tint, {{0, 0}, {1, 1}},
                     effect.blend);
    }
}

Ref<ParticleEmitter> PlayEffect(const ParticleEffect& effect, Vec3 position, int sortOrder,
                                Ref<Object> parent) {
    const Ref<Object> object = Object::Create("Effect", parent);
    object->SetPosition(position);
    const Ref<ParticleEmitter> emitter = object->Add<ParticleEmitter>(effect);
    // Changing the effect after Add still works, because enabling only marks the run as awaited
    // and the first Advance starts it.
    emitter->effect.loop = false;
    emitter->sortOrder = sortOrder;
    emitter->destroyObjectWhenDone = true;
    return emitter;
}

}  // namespace engine
