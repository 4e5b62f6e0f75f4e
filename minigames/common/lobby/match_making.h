#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "minigames/common/lobby/lobby_control.h"

namespace minigames {

/// Acts out a search for an opponent.
class MatchMaking : public engine::Component {
public:
    static inline engine::Ref<MatchMaking> instance;

    engine::Ref<LobbyControl> control;
    std::string gameScene = "GameScene";
    engine::Ref<engine::Label> heading;
    std::string findingPlayer;
    std::string startingGame;
    engine::Ref<engine::Image> secondPlayerImage;
    engine::Sprite secondPlayerQuestionMark;
    engine::Sprite secondPlayer;
    engine::Ref<engine::Object> loadingImage;
    engine::Ref<engine::Object> botInfoText;
    engine::Ref<engine::Label> botMobileNumberText;
    /// If set, it is hidden until the opponent has been introduced.
    engine::Ref<engine::Object> playButton;

    void FindPlayers() { Run(FindPlayer()); }
    void PlayNowClicked() const;

private:
    void OnCreate() override { instance = this; }
    engine::Routine FindPlayer();
};

}  // namespace minigames
