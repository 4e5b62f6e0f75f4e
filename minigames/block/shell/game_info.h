#pragma once

#include <string>
#include <vector>

#include "minigames/block/rules/game_mode.h"
#include "minigames/block/singleton.h"

namespace BlockBuilder {

struct GameModesInfo {
    std::string modeName;
    GameMode gameMode = GameMode::CLASSIC;
    int modeIndex = 0;
    /// Whether the menu offers it.
    bool isActive = true;
};

/// The modes on offer and the game's web addresses.
class GameInfo : public Singleton<GameInfo> {
public:
    /// The module's option that holds the address of the store's review page.
    static constexpr const char* kReviewUrlOption = "BlockReviewUrl";

    /// What the rate buttons open. While it is empty they only click.
    static inline std::string ReviewURL;

    std::vector<GameModesInfo> gameModesInfo;
    std::string ReviewURL_Google;
    std::string ReviewURL_iOS;
    std::string AboutURL;

private:
    void OnStart() override { ReviewURL = ReviewURL_Google; }
};

}  // namespace BlockBuilder
