/*
 * Registers the scene builder and the score bot under the same kGameName, which is what ties the
 * bot to this game.
 */
#include "minigames/helix/register.h"

#include "engine/core/scene.h"
#include "minigames/helix/game_scene.h"
#include "minigames/helix/helix_bot_behaviour.h"
#include "sdk/bots/kuv_score_simulator.h"

void helix::Register() {
    engine::Scene::Register("helix", HelixJump::kGameName, HelixJump::BuildGameScene);
    KUVSDK::KUVScoreSimulator::RegisterBot<HelixJump::HelixBotBehaviour>(HelixJump::kGameName);
}
