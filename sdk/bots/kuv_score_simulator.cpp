/*
 * Makes a scene's simulator together with its bot. Games register a maker under their name, and
 * Create looks up the session's GameName, so registration has to come before it.
 */
#include "sdk/bots/kuv_score_simulator.h"

#include <map>

#include "sdk/bots/normal_bot_behaviour.h"
#include "sdk/host/current_config.h"

namespace KUVSDK {
namespace {

std::map<std::string, KUVScoreSimulator::BotMaker>& Makers() {
    static std::map<std::string, KUVScoreSimulator::BotMaker> makers;
    return makers;
}

}  // namespace

engine::Ref<KUVScoreSimulator> KUVScoreSimulator::Create() {
    // The existing bot stays, even if GameName has changed since.
    if (instance) return instance;
    const engine::Ref<engine::Object> holder = engine::Object::Create("KUVScoreSimulator");
    instance = holder->Add<KUVScoreSimulator>();
    const auto maker = Makers().find(CurrentConfig().GameName);
    if (maker != Makers().end()) {
        instance->botBehaviour = maker->second(*holder);
    } else {
        // Games without a maker of their own get this bot.
        instance->botBehaviour = holder->Add<NormalBotBehaviour>();
    }
    return instance;
}

void KUVScoreSimulator::RegisterBot(const std::string& gameName, BotMaker make) {
    // Registering a name again replaces its maker, so repeating it for each new module adds no
    // duplicates.
    Makers()[gameName] = std::move(make);
}

}  // namespace KUVSDK
