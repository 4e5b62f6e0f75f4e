/*
 * Shows a mode's help once and runs the hand that demonstrates a drag. StartHelp opens the window
 * and records it in the device's settings, where IsDue looks. When the popup is destroyed, it
 * reports back to GamePlay.
 */
#include "minigames/block/shell/help.h"

#include "engine/animation/tween.h"
#include "engine/device/settings.h"
#include "framework/look/motion.h"
#include "minigames/block/board/block_shape_spawner.h"
#include "minigames/block/board/game_play.h"
#include "minigames/block/shell/game_controller.h"
#include "minigames/block/shell/stack_manager.h"

namespace BlockBuilder {

namespace {

using engine::Ref;
using engine::Seconds;

const engine::Vec2 kHandOffsetUnits{0.2f, -0.4f};
constexpr double kRestSeconds = 1;
constexpr float kFadeSeconds = 0.5f;
constexpr float kDragSeconds = 1;
constexpr float kWayBackSeconds = 0.5f;

// Each mode has its own key; a changed mode name would make its help due again.
std::string ShownKey(GameMode mode) {
    return "isHelpShown_" + NameOf(mode);
}

}  // namespace

bool InGameHelp::IsDue(GameMode mode) {
    const bool hasHelp = mode == GameMode::TIMED || mode == GameMode::BLAST || mode == GameMode::ADVANCE;
    return hasHelp && engine::Settings::GetInt(ShownKey(mode)) == 0;
}

// Does not ask IsDue, so the caller must.
void InGameHelp::StartHelp() {
    const GameMode mode = GameController::gameMode;
    if (mode != GameMode::BLAST && mode != GameMode::ADVANCE) return;
    const char* name = mode == GameMode::BLAST ? window::kBombHelp : window::kAdvanceHelp;
    helpObject = StackManager::Instance()->SpawnUIScreen(name, true);
    GamePlay::Instance()->isHelpOnScreen = true;
    engine::Settings::SetInt(ShownKey(mode), 1);
}

void HelpPopup::OnDestroy() {
    // The controller may be gone already, and while the scene is torn down there is no game to go
    // on with.
    if (GamePlay::Current() && !engine::Scene::IsTearingDown()) GamePlay::Current()->OnHelpPopupClosed();
}

engine::Routine HelpClassic::Demonstrate() {
    co_await Seconds(kRestSeconds);
    const Ref<GamePlay> play = GamePlay::Current();
    if (!play) co_return;
    const Ref<engine::Object> slot = BlockShapeSpawner::Instance()->ShapeContainers.at(0);
    // The offset is in world units and positions are in pixels, hence the factor.
    firstPosition = engine::Vec2(slot->Position()) + kHandOffsetUnits * GamePlay::kWorldUnitPixels;
    secondPosition = play->GetObject().Find("Game-Content")->Position();
    // An empty slot gives no shape, and then OnDestroy has no canvas to remove.
    if (const Ref<ShapeInfo> shape = BlockShapeSpawner::ShapeIn(slot)) {
        liftedShape_ = shape->GetObject().Add<engine::Canvas>(kLiftedShapeSortOrder);
    }
    handImage->SetActive(true);
    look::FadeTo(GetObject(), 1, kFadeSeconds);

    // One round takes 1 + 1 + 1 + 0.5 = 3.5 seconds. The tweens run beside this routine, so each
    // wait must cover its tween or the next move would cut in.
    while (true) {
        handImage->SetPosition({firstPosition, 0});
        co_await Seconds(kRestSeconds);
        engine::tween::Position(handImage, {secondPosition, 0}, kDragSeconds).With(engine::Ease::InOutSine);
        co_await Seconds(kDragSeconds + kRestSeconds);
        engine::tween::Position(handImage, {firstPosition, 0}, kWayBackSeconds).With(engine::Ease::InOutSine);
        co_await Seconds(kWayBackSeconds);
    }
}

void HelpClassic::OnDestroy() {
    // It would otherwise stay above every window that follows.
    if (liftedShape_) liftedShape_->DestroyComponent();
}

}  // namespace BlockBuilder
