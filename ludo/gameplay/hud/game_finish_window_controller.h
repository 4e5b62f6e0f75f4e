#pragma once

#include <optional>
#include <vector>

#include "engine/audio/sound.h"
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
    /// Shown, with the particles and the win sound, only for a place that wins or is paid.
    engine::Ref<engine::Object> trophy;
    engine::Ref<engine::Label> coinsWonText;
    engine::Ref<engine::ParticleEmitter> endParticles;
    engine::Ref<engine::Speaker> WinSound;
    engine::Sound finishClip;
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
    /// A win is cheered; any other place ends quietly.
    void Celebrate(bool isCelebrated);
    void OnButton(const std::string& buttonName) override;
    void OnFrame() override;

    std::optional<bool> _lastNetworkState;
};

}  // namespace qo::ludo::controller
