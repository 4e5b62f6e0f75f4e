#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/render/painter.h"
#include "engine/render/visual.h"

namespace engine {

/// A value drawn anew for each particle.
struct Between {
    float min = 0;
    float max = 0;
};

/// What an emitter emits. Lengths are in the object's units, and so follow its scale.
struct ParticleEffect {
    /// One is picked for each particle; none gives a soft round dot.
    std::vector<Sprite> sprites;
    /// One is picked for each particle; none gives white.
    std::vector<Color> colors;
    Blend blend = Blend::Alpha;

    /// Particles at the start of each run.
    int burst = 0;
    float perSecond = 0;
    float runSeconds = 1;
    bool loop = false;

    /// Particles start anywhere inside a box of this size.
    Vec3 area;
    Vec3 direction{0, 1, 0};
    /// Half the angle of the cone around `direction`; 180 is every way.
    float spreadDegrees = 180;
    /// Keeps them in the xy plane.
    bool flat = true;
    /// They move with the object instead of staying where they were emitted.
    bool followObject = false;

    Between lifeSeconds{0.5f, 1};
    Between speed{1, 2};
    Between size{0.1f, 0.2f};
    Between startDegrees{0, 360};
    Between degreesPerSecond;
    Vec3 gravity;
    /// How fast a particle slows down: 1 leaves about a third of its speed after a second.
    float drag = 0;
    /// Above 0 a particle is drawn along its path, longer by what it covers in this many seconds.
    float stretchSeconds = 0;

    /// Size and colour at the end of life, as factors of those at its start.
    float endScale = 1;
    Color endTint{1, 1, 1, 0};
};

/// Emits particles that face the viewer. It has its own stream of chance, so effects never change a game.
class ParticleEmitter : public Visual {
public:
    ParticleEffect effect;
    bool playOnEnable = true;
    bool destroyObjectWhenDone = false;

    ParticleEmitter() = default;
    explicit ParticleEmitter(ParticleEffect particleEffect) : effect(std::move(particleEffect)) {}

    /// Starts a run; particles of an earlier one live on.
    void Play();
    /// Emits no more; the living particles live on.
    void Stop();
    void Clear();
    /// Emitting, or some particle is still alive.
    bool IsPlaying() const;
    /// Jumps ahead, so that a looping effect does not start empty.
    void Simulate(float seconds);

    void Paint(Painter& painter) const override;

private:
    /// In the world or, when the effect follows its object, in that object's space.
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float size = 0;
        float degrees = 0;
        float degreesPerSecond = 0;
        float ageSeconds = 0;
        float lifeSeconds = 0;
        Color color;
        size_t spriteIndex = 0;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Advance(float seconds);
    void Move(float seconds);
    void Emit(int count);
    Vec3 PickDirection();
    float Pick(Between range) { return chance_.Range(range.min, range.max); }
    /// The length of one of the object's units in the world.
    float WorldUnit() const;

    std::vector<Particle> particles_;
    RandomSource chance_{static_cast<std::uint64_t>(InstanceId())};
    /// A run that enabling asked for waits for the frame's end, so that the effect can be set up first.
    bool runAwaited_ = false;
    bool emitting_ = false;
    bool hasRun_ = false;
    float runAgeSeconds_ = 0;
    float particlesOwed_ = 0;
};

/// Plays `effect` once at a place in the world, on an object of its own that removes itself.
Ref<ParticleEmitter> PlayEffect(const ParticleEffect& effect, Vec3 position, int sortOrder = 100,
                                Ref<Object> parent = {});

}  // namespace engine
