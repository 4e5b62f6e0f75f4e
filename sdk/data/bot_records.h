#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace KUVSDK {

/// The names and faces that the user service offers for bots.
struct BotProfile {
    struct Data {
        std::string name;
        std::string id;
        std::string image;
    };

    std::vector<Data> data;

    /// Text that is no such reply gives no profiles.
    static BotProfile Parse(std::string_view text);
};

/// The console's odds for a bot battle.
struct ConfigData {
    int skillRangeFrom = 0;
    int skillRangeto = 0;
    /// The player's chance, in percent.
    int winningProbability = 0;
    /// 1 means that the bot is to win.
    int winningCertainty = 0;
};

struct KUVBotConfiguration {
    std::string message;
    bool status = false;
    ConfigData data;

    /// A refusal, or text that is no such reply, gets its odds by chance.
    static KUVBotConfiguration ParseOrDraw(std::string_view text);
    bool DrawBotWin() const;
};

}  // namespace KUVSDK
