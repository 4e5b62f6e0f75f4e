#pragma once

#include <functional>

#include "engine/core/scene_static.h"
#include "engine/physics/contact.h"

namespace HelixJump {

inline constexpr const char* kBallTag = "Player";
/// Of the pieces of a shattered ring, which collide with nothing.
inline constexpr int kDebrisLayer = 8;

/// Marks a part of a ring on which the ball must not land.
class DeathPart : public engine::Component {
public:
    void HittedDeathPart(int /*hits*/) {}
};

/// One ring of the tower. Its own collider is the trigger that notices the ball falling through.
class HelixLevelBehaviour : public engine::Component, public engine::ContactHandler {
public:
    static constexpr int kPoints = 2;
    /// The rings passed since the last bounce.
    static inline engine::SceneStatic<int> passLvlCount{0};

    engine::Refs<engine::Object> helixParts;
    std::function<void(HelixLevelBehaviour&)> OnHelixDestroyed;
    bool isDestoryed = false;

    /// Scores the ring and shatters it, unless that has happened already.
    void OnPassLvl();

private:
    void OnTriggerEnter(const engine::Contact& contact) override;

    engine::Routine Shatter();
};

}  // namespace HelixJump
