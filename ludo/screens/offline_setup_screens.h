#pragma once

#include <array>

#include "ludo/gameplay/rules/player_colors.h"
#include "ludo/screens/setup_screen.h"

namespace engine {
class Image;
class InputField;
}  // namespace engine

namespace qo::ludo::ui {

/// Sets up a game against one or three computer players.
class VsComputerScreen : public SetupScreen {
public:
    int playersCount = 2;

    using SetupScreen::Activate;
    void Activate() override;
    /// 1 for two players, 2 for four.
    void OnSelectGameType(int type) override;
    /// 0 Easy, 1 Medium, 2 Hard.
    void OnBotTypeChanged(int botType);
    void StartGame();

private:
    void Start() override { StartGame(); }
};

/// Sets up a game of two to four people on this device.
class PassAndPlayScreen : public SetupScreen {
public:
    // One of each for every seat.
    engine::Refs<engine::InputField> players;
    engine::Refs<engine::Object> playersTypes;
    engine::Refs<engine::Image> pawnPictures;
    std::array<gameplay::PlayerColors, gameplay::kColorCount> playerColors{};
    int playersCount = 2;

    using SetupScreen::Activate;
    void Activate() override;
    /// 1, 2 and 3 for two, three and four players.
    void OnSelectGameType(int type) override;
    void StartGame();
    /// Hides every seat's row.
    void Reset();

private:
    void Start() override { StartGame(); }
};

/// The pawn of that colour.
std::string PawnPictureName(gameplay::PlayerColors color);

}  // namespace qo::ludo::ui
