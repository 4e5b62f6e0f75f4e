#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "sdk/bots/bot_base.h"

namespace KUVSDK {

/// Holds the one bot of a scene, which is of the class registered for the session's `GameName`.
class KUVScoreSimulator : public engine::Component {
public:
    /// Makes a game's bot, usually on the holder that it is given.
    using BotMaker = std::function<engine::Ref<BotBase>(engine::Object& holder)>;

    static inline engine::Ref<KUVScoreSimulator> instance;

    engine::Ref<BotBase> botBehaviour;
    std::shared_ptr<KUVBotData> botData;

    /// The scene's simulator, made on first use.
    static engine::Ref<KUVScoreSimulator> Create();

    static void RegisterBot(const std::string& gameName, BotMaker make);
    template <class Bot>
    static void RegisterBot(const std::string& gameName) {
        RegisterBot(gameName,
                    [](engine::Object& holder) -> engine::Ref<BotBase> { return holder.Add<Bot>(); });
    }
};

}  // namespace KUVSDK
