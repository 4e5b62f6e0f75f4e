#include "minigames/space/register.h"

#include "engine/core/scene.h"
#include "minigames/space/scene/game_scene.h"
#include "minigames/space/session/bot_behavior.h"
#include "minigames/space/waves/level_manager.h"
#include "sdk/bots/kuv_score_simulator.h"

namespace space {
namespace {

engine::Ref<KUVSDK::BotBase> MakeBot(engine::Object& /*holder*/) {
    // The SDK's bot check asks for a bot in a scene of its own, which has no level.
    const auto level = SpaceShooter::LevelManager::instance;
    const auto copy = engine::Instantiate(level ? level->bot : SpaceShooter::BotTemplate());
    const auto bot = copy->Get<SpaceShooter::BotBehavior>();
    bot->Initialize();
    return bot;
}

}  // namespace

void Register() {
    engine::Scene::Register("space", "SpaceShooter", SpaceShooter::BuildGameScene);
    KUVSDK::KUVScoreSimulator::RegisterBot("SpaceShooter", MakeBot);
}

}  // namespace space
