#pragma once

#include "ludo/screens/screen.h"
#include "ludo/session/game_type_data.h"

namespace engine {
class Label;
class Toggle;
}  // namespace engine

namespace qo::ludo::ui {

/// What the four set-up screens share. Every choice goes straight into the session.
class SetupScreen : public Screen {
public:
    /// Switched on at every activation.
    engine::Refs<engine::Toggle> defaultToggles;
    /// Under the choice of mode: what the chosen one plays like.
    engine::Ref<engine::Label> gameModeText;

    using Screen::Activate;
    void OnBackKeyPressed() override { OnBackButtonClick(); }
    void OnBackButtonClick();
    /// 1 is the first of the screen's player counts.
    virtual void OnSelectGameType(int type) = 0;
    /// 1 Normal, 2 Sling.
    void OnSelectGameMode(int mode);
    void OnSelectColor(int colorId);

protected:
    /// Shows the screen with two players, the normal mode and red.
    void ActivateFor(utilityScripts::MyGameType gameType);
    /// Has the tutorial's hint appear in a moment, unless it has been acted on before.
    void OfferHint();
    static void FinishHint();
    static void SetPlayerCount(int count);
    /// For "Button-Start".
    virtual void Start() = 0;
    void OnButton(const std::string& buttonName) override;

private:
    void ShowGameMode();
    void OnDisable() override;
    engine::Routine ShowHintSoon();
};

}  // namespace qo::ludo::ui
