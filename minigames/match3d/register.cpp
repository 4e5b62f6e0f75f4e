/*
 * Hands the scene's builder to the engine and the bot's type to the score simulator, both under
 * the one kGameName.
 */
#include "minigames/match3d/register.h"

#include "engine/core/scene.h"
#include "minigames/match3d/game_scene.h"
#include "minigames/match3d/match3d_bot_behaviour.h"
#include "sdk/bots/kuv_score_simulator.h"

void match3d::Register() {
    engine::Scene::Register("match3d", Match3D::kGameName, Match3D::BuildGameScene);
    KUVSDK::KUVScoreSimulator::RegisterBot<Match3D::Match3DBotBehaviour>(Match3D::kGameName);
}
