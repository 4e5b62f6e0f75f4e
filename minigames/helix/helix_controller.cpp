/*
 * Turns the tower by the player's drag and keeps it supplied with rings. LoadStage builds the
 * first ones; from then on each ring reports through `OnHelixDestroyed` when it is passed, and
 * LoadHelixLevel takes it off `spawnedLevels` and adds another at the bottom. The list thus keeps
 * its length and its order from top to bottom, which both the placing of new rings and the arrow
 * rely on.
 */
#include "minigames/helix/helix_controller.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "minigames/helix/arrow_power_up.h"
#include "minigames/helix/game_manager.h"
#include "minigames/helix/helix_level_behaviour.h"
#include "minigames/helix/sounds_manger.h"

namespace HelixJump {
namespace {

constexpr int kRingsPerPoleLength = 10;
constexpr float kArrowStepSeconds = 0.1f;
/// How far an arrow lies to the side of the pole at most, and how far before or behind it.
constexpr float kArrowSideways = 0.5f;
constexpr float kArrowDepth = 0.78f;

}  // namespace

void HelixController::OnCreate() {
    startRotation = GetObject().LocalRotation();
    LoadStage(0);
}

void HelixController::OnFrame() {
    if (!GameManager::instance->match->IsPlaying() || !engine::Input::PointerHeld()) {
        // Forgetting the last position makes the next press start with no turn, wherever it lands.
        lastTapX_.reset();
        return;
    }
    const float x = engine::Input::PointerPosition().x;
    const float previousX = std::exchange(lastTapX_, x).value_or(x);
    GetObject().Rotate({0, (previousX - x) * engine::Time::Delta() * rotationSpeed, 0});
}

void HelixController::LoadStage(int stageNumber) {
    if (!stage) {
        engine::Log::Error(
            "No stage {} found in allStages list (HelixController). All stages assigned in list?",
            stageNumber);
        return;
    }
    GetObject().SetLocalRotation(startRotation);
    // Ten rings start from a scale of 10 / 10 = 1, and the LoadHelixLevel calls below raise it to
    // 1 + 10 * 0.1 = 2.
    cylinder->SetLocalScale({1, stage->levelCount / kRingsPerPoleLength, 1});
    for (int ring = 0; ring < stage->levelCount; ++ring) LoadHelixLevel({});
}

void HelixController::LoadHelixLevel(engine::Ref<HelixLevelBehaviour> old) {
    // Measured before `old` goes, which may be the only ring.
    const engine::Object& lowest = spawnedLevels.empty() ? *topTransform : spawnedLevels.back()->GetObject();
    const float y = lowest.LocalPosition().y - levelDistance;
    std::erase(spawnedLevels, old);
    cylinder->SetLocalScale(cylinder->LocalScale() + engine::kUp * cylinderDeltaScale);

    const engine::Ref<engine::Object> object = engine::Instantiate(ringTemplate, GetObject());
    object->SetName(object->Name() + std::to_string(index));
    object->SetLocalPosition({0, y, 0});
    HelixLevelBehaviour& ring = *spawnedLevels.emplace_back(object->Get<HelixLevelBehaviour>());
    ring.OnHelixDestroyed = [this](HelixLevelBehaviour& passed) { LoadHelixLevel(passed); };
    LayOut(ring);

    // Rings 30, 60 and so on get an arrow, half a spacing below them.
    if (++index % kRingsPerArrow == 0) PlaceArrow(y);
}

void HelixController::LayOut(HelixLevelBehaviour& ring) const {
    const auto types = stage->DrawRing(engine::Random());
    for (size_t i = 0; i < types.size(); ++i) {
        // `at` throws if the stage draws more parts than the ring has.
        engine::Object& part = *ring.helixParts.at(i);
        engine::MeshRenderer& look = *part.Get<engine::MeshRenderer>();
        // An inactive part is the gap, and Shatter passes over it when it flings the pieces.
        part.SetActive(types[i] != HelixPartType::Gap);
        look.materials = {stage->stagePartMat};
        if (types[i] != HelixPartType::Death) continue;
        // Land recognises a death part by this component, not by its look.
        part.Add<DeathPart>();
        look.mesh = deathPartMesh;
        look.materials = {stage->deathPartMat};
    }
}

void HelixController::PlaceArrow(float ringY) {
    engine::RandomSource& random = engine::Random();
    const engine::Ref<engine::Object> arrow = engine::Instantiate(arrowTemplate, GetObject());
    arrow->Get<ArrowPowerUp>()->tower = this;
    arrow->SetLocalPosition({random.Range(-kArrowSideways, kArrowSideways), ringY - levelDistance / 2,
                             random.Chance(0.5f) ? -kArrowDepth : kArrowDepth});
}

engine::Routine HelixController::ArrowPowerUpBehaviour() {
    co_await engine::NextFrame();
    // A copy, because each OnPassLvl below makes LoadHelixLevel change `spawnedLevels`.
    engine::Refs<HelixLevelBehaviour> rings = spawnedLevels;
    rings.resize(std::min<size_t>(rings.size(), kRingsPassedByArrow));
    for (const engine::Ref<HelixLevelBehaviour>& ring : rings) {
        // The ball may have got there first.
        if (ring && !ring->isDestoryed) {
            ring->OnPassLvl();
            // Raised after the ring has scored, so from a count of 0 the first two rings score
            // once and the third double, unless a bounce resets the count in between.
            ++*HelixLevelBehaviour::passLvlCount;
            SoundsManger::instance->PlayAudio(ClipTypes::PassManyLayers);
        }
        co_await engine::Seconds(kArrowStepSeconds);
    }
}

}  // namespace HelixJump
