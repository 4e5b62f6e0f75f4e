#pragma once

#include <optional>
#include <vector>

#include "ludo/screens/screen.h"

namespace engine {
class ParticleEmitter;
class Speaker;
}  // namespace engine

namespace KUVSDK {
class WebImage;
}

namespace qo::ludo {
class NetworkInteractableButton;
}

namespace qo::ludo::controller {

/// The end of a game: the ranking, the local player's prize, and the ways on. Each of them leaves the match.
class GameFinishWindowController : public ui::Screen {
public:
    // One entry for each place.
    engine::Refs<engine::Object> AvatarsMain;
    engine::Refs<KUVSDK::WebImage> AvatarsImage;
    engine::Refs<engine::Label> Names;
    engine::Ref<engine::Label> headline;
    engine::Ref<engine::ParticleEmitter> endParticles;
    engine::Ref<engine::Speaker> WinSound;
    engine::Ref<NetworkInteractableButton> networkButton;
    engine::Ref<engine::Object> replayBtn;

    using Screen::Activate;
    void Activate() override;
    void OnBackKeyPressed() override { LeaveGame(); }

    /// Player ids, first place first.
    void SetWinners(const std::vector<int>& winnersId);
    void UpdatePlayerRank(int pos);
    void UpdateUserData(int /*pos*/) {}
    void ReplayGame();
    void LeaveGame();
    void DisableParticleEffects();

private:
    void OnButton(const std::string& buttonName) override;
    void OnFrame() override;

    std::optional<bool> _lastNetworkState;
};

}  // namespace qo::ludo::controller
