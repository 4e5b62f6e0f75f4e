/*
 * Makes the scene's builder known to the engine and the bot to the score simulator, both as
 * "Bowling".
 */
#include "minigames/bowling/register.h"

#include "engine/core/scene.h"
#include "minigames/bowling/bot.h"
#include "minigames/bowling/scenes.h"
#include "sdk/bots/kuv_score_simulator.h"

void bowling::Register() {
    engine::Scene::Register("bowling", "Bowling", BuildGameScene);
    KUVSDK::KUVScoreSimulator::RegisterBot<Bot>("Bowling");
}
