#pragma once

#include <optional>

#include "engine/core/template.h"
#include "minigames/helix/stage.h"

namespace HelixJump {

class HelixLevelBehaviour;

/// The tower: turned by dragging, and built on downwards for ever, a new ring for each that is passed.
class HelixController : public engine::Component {
public:
    static constexpr int kRingsPerArrow = 30;
    static constexpr int kRingsPassedByArrow = 5;

    engine::Ref<engine::Object> topTransform;
    /// The pole, which hangs down from its origin.
    engine::Ref<engine::Object> cylinder;
    /// Degrees for each pixel of a drag, times 60.
    float rotationSpeed = 0;
    engine::Template ringTemplate;
    engine::Template arrowTemplate;
    /// What a death part is shaped like.
    engine::Mesh deathPartMesh;
    std::optional<Stage> stage;
    float levelDistance = 0.12f;
    float cylinderDeltaScale = 0.1f;

    /// Those not yet passed, top first.
    engine::Refs<HelixLevelBehaviour> spawnedLevels;

    void LoadStage(int stageNumber);
    /// Adds a ring at the bottom, in place of `old` if there is one.
    void LoadHelixLevel(engine::Ref<HelixLevelBehaviour> old);
    engine::Routine ArrowPowerUpBehaviour();

private:
    void OnCreate() override;
    void OnFrame() override;

    void LayOut(HelixLevelBehaviour& ring) const;
    void PlaceArrow(float ringY);

    engine::Quat startRotation;
    std::optional<float> lastTapX_;
    /// Rings made.
    int index = 0;
};

}  // namespace HelixJump
