/*
 * Enters the scene's builder and the bot under the same kGameName, so that a change of the name
 * reaches both.
 */
#include "minigames/colorsroad/register.h"

#include "engine/core/scene.h"
#include "minigames/colorsroad/colors_road_bot_behaviour.h"
#include "minigames/colorsroad/scene/game_scene.h"
#include "sdk/bots/kuv_score_simulator.h"

void colorsroad::Register() {
    engine::Scene::Register("colorsroad", ColorsRoad::kGameName, ColorsRoad::BuildGameScene);
    KUVSDK::KUVScoreSimulator::RegisterBot<ColorsRoad::ColorsRoadBotBehaviour>(ColorsRoad::kGameName);
}
