/*
 * Declares a screen that keeps its choices in the shared session rather than in fields.
 */
#pragma once

#include "chess/app/screens/app_screen.h"
#include "chess/app/session/game_kinds.h"
#include "engine/ui/toggle.h"

namespace ReDuzur {

/// Sets up a free game against the computer.
class PracticeUI : public AppScreen {
public:
    // Activate switches both toggles on, so they must stand for its defaults, Blitz and Easy.
    Ref<engine::Toggle> _blitzGameMode;
    Ref<engine::Toggle> _easyDifficult;

    void Activate() override;
    void OnBackKeyPressed() override;
    void Play();
    void UpdateGameMode(GameMode mode);
    void UpdateGameDifficulty(GameDifficulty difficulty);

private:
    void OnButton(const std::string& name) override;
};

}  // namespace ReDuzur
