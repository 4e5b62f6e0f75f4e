#pragma once

#include "engine/animation/curve.h"
#include "engine/animation/tween.h"
#include "engine/audio/sound.h"
#include "engine/core/object.h"
#include "engine/render/particles.h"

namespace KunaiThrow {

class Knife;

/// One step of a log's spin.
struct RotationVariation {
    float time = 1;
    /// Degrees, anticlockwise.
    float z = 0;
    engine::Curve curve;
};

/// What stands on a log at its start. Angle 0 is on its right, and angles run clockwise.
struct LevelVariation {
    std::vector<float> AppleAngles;
    std::vector<float> KnifeAngles;
    float applePosibility = 0.5f;
};

/// The log: it spins by its pattern, catches knives, and bursts when it holds its quota.
class Circle : public engine::Component {
public:
    int totalKnife = 5;
    std::vector<RotationVariation> RandomRotation;
    /// At least one.
    std::vector<LevelVariation> RandomLevels;
    engine::ParticleEffect hitParticle;
    engine::ParticleEffect splashParticle;
    engine::ParticleEffect WoodSplatParticle;
    engine::ParticleEffect BlueWoodSplatParticle;
    bool isBoss = false;
    engine::Sprite woodSprite;
    engine::Sprite blueWoodSprite;
    engine::Sound woodHitSfx;
    engine::Sound LasthitSfx;

    /// The thrown knives that it holds, in order of arrival.
    engine::Refs<Knife> hitedKnife;
    int currentRoationIndex = 0;
    int currentLevelndex = 0;

    void ApplyRotation();
    void SpawnApple();
    void SpawnKnife();
    static void setPosInCircle(const engine::Object& circle, engine::Object& obj, float angle,
                               float spaceBetweenCircleAndObject, float objAngelOffset);
    void OnKnifeHit(Knife& k);
    static void playParticle(engine::Vec3 pos, const engine::ParticleEffect& particle) {
        engine::PlayEffect(particle, pos);
    }
    void destroyMeAndAllKnives();

private:
    void OnStart() override;

    engine::Routine RelaseAllKnife();
    void FlingEverythingOff();
    void Bump();
    bool IsBlue() const;
    const LevelVariation& Layout() const { return RandomLevels.at(currentLevelndex); }

    engine::Tween bump_;
};

}  // namespace KunaiThrow
