/*
 * Holds the search screen's widgets and its two entry points, which are independent: loading the
 * game scene does not wait for the search.
 */
#pragma once

#include "engine/render/sprite.h"
#include "minigames/soccer/vocabulary.h"
#include "sdk/host/current_config.h"

namespace SoccerStrike {

/// The stand-alone game's simulated search for an opponent.
class MatchMaking : public engine::Component {
public:
    static inline Ref<MatchMaking> instance;

    std::string gameScene = "GameScene";
    Ref<engine::Label> heading;
    KUVSDK::Wording findingPlayer, startingGame;
    Ref<engine::Image> secondPlayerImage;
    engine::Sprite secondPlayerQuestionMark, secondPlayer;
    Ref<Object> loadingImage;
    // Switched on when the search ends, just as loadingImage is switched off.
    Ref<Object> botInfoText;
    Ref<engine::Label> botMobileNumberText;

    // Returns while the routine is still waiting; the rest follows over later frames.
    void FindPlayers() { Run(Search()); }
    void PlayNowClicked();

private:
    void OnCreate() override { instance = this; }
    engine::Routine Search();
};

}  // namespace SoccerStrike
