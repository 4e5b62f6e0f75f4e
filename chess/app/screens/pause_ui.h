#pragma once

#include "chess/app/screens/app_screen.h"
#include "engine/ui/toggle.h"

namespace ReDuzur {

/// The sound and vibration switches, and the way out of a game. The clocks run on behind it.
class PauseUI : public AppScreen {
public:
    Ref<engine::Toggle> _audioToggle;
    Ref<engine::Toggle> vibrationToggle;

    void Init() override;
    void Activate() override;
    /// The game goes on behind it, and gets the back key again.
    void OnResumeButtonClicked();
    void OnBackKeyPressed() override { OnResumeButtonClicked(); }
    /// Gives up a game that is still running.
    void OnLeaveButtonClicked();
    void UpdateAudioSetting(bool isOn);
    void UpdateVibrationSetting(bool isOn);
    static void ExitGame();

private:
    void OnButton(const std::string& name) override;
};

}  // namespace ReDuzur
