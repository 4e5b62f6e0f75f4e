#pragma once

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace KunaiThrow {

/// Acts out a search for an opponent, in the lobby of play without a session.
class MatchMaking : public engine::Component {
public:
    engine::Ref<engine::Label> heading;
    engine::Ref<engine::Image> opponentImage;
    engine::Ref<engine::Object> loadingSpinner;
    engine::Ref<engine::Object> playButton;
    /// Holds `botNumberText`.
    engine::Ref<engine::Object> botInfo;
    engine::Ref<engine::Label> botNumberText;
    std::string findingPlayer;
    std::string startingGame;
    engine::Sprite secondPlayerQuestionMark;
    engine::Sprite secondPlayer;
    std::string gameScene = "GameScene";

    void FindPlayers() { Run(FindPlayer()); }
    void PlayNowClicked() const;

private:
    engine::Routine FindPlayer();
};

}  // namespace KunaiThrow
