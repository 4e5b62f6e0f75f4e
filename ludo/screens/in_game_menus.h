#pragma once

#include "ludo/screens/screen.h"

namespace qo::ludo {

/// What the table's menu button opens. The game goes on behind it.
class PauseMenuUI : public ui::Screen {
public:
    engine::Ref<engine::Label> soundText;
    /// Put away while the question whether to leave is asked over it.
    engine::Ref<engine::Object> card;

private:
    void OnEnable() override { ShowSoundState(); }
    void OnFrame() override;
    void OnButton(const std::string& buttonName) override;
    void ShowSoundState();
};

}  // namespace qo::ludo

namespace qo::ludo::ui {

/// Asks whether to leave the game.
class GameMenuScreen : public Screen {
public:
    void OnBackKeyPressed() override;
    void LeaveGame();

private:
    void OnButton(const std::string& buttonName) override;

    engine::Job leaving_;
};

/// Cannot be seen. It takes the back key while nothing covers the table.
class GamePlayOverlay : public Screen {
public:
    void OnBackKeyPressed() override { SwitchTo<GameMenuScreen>(); }
};

/// Has the back key reach the table again, after a panel over it has closed.
void ReturnBackKeyToTable();

}  // namespace qo::ludo::ui
