/*
 * Registers the scene builder and the score bot under one shared game name, so that both go by the
 * same string.
 */
#include "minigames/bubble/register.h"

#include "engine/core/scene.h"
#include "minigames/bubble/scene/game_scene.h"
#include "minigames/bubble/session/bubble_shooter_bot_behaviour.h"
#include "sdk/bots/kuv_score_simulator.h"

void bubble::Register() {
    constexpr const char* kGameName = "BubbleShooter";
    engine::Scene::Register("bubble", kGameName, BubbleShooter::BuildGameScene);
    KUVSDK::KUVScoreSimulator::RegisterBot<BubbleShooter::BubbleShooterBotBehaviour>(kGameName);
}
