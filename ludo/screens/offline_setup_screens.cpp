/*
 * Prepares the two kinds of game that need no network, and opens their tables. Choices made on a
 * screen are kept in its player count or in the session. Starting a game first seats the local
 * player, then the opponents, all as records in the session, then shows the loading screen and
 * calls OpenTable with the matching game type.
 */
#include "ludo/screens/offline_setup_screens.h"

#include "engine/core/lower_case.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "ludo/gameplay/rules/gameplay_utility.h"
#include "ludo/gameplay/types/versus_computer_game.h"
#include "ludo/screens/loading_screen.h"
#include "ludo/screens/open_table.h"
#include "ludo/session/game_manager.h"
#include "sdk/data/text.h"

namespace qo::ludo::ui {
namespace {

using game::GameManager;
using gameplay::kColorCount;
using gameplay::PlayerColors;
using gameplay::PlayerType;
using networking::User;
using restapi::BotType;
using utilityScripts::MyGameType;

// Opponents count on from this id: people get 2, 3 and 4, computer players -2, -3 and -4.
constexpr int kLocalPlayerId = 1;
constexpr std::uint8_t kOpponentAvatar = 1;

std::string DefaultName(int seat) {
    return fmt::format("Player {}", seat + 1);
}

// Call this before SeatOpponent: it empties the list of opponents, which SeatOpponent only appends
// to.
void SeatLocalPlayer(int userId, PlayerColors color) {
    GameManager& session = *GameManager::Instance();
    session.roomOwner = true;
    session.myPlayerInfo =
        std::make_shared<User>(kLocalPlayerId, userId, session.nameMy, color, PlayerType::Real,
                               static_cast<std::uint8_t>(session.currentAvatarId));
    session.opponentPlayerInfo.clear();
}

/// Without an account, its id at the table stands in for one.
void SeatOpponent(int playerId, std::string name, PlayerColors color, PlayerType type) {
    GameManager::Instance()->opponentPlayerInfo.push_back(
        std::make_shared<User>(playerId, playerId, std::move(name), color, type, kOpponentAvatar));
}

}  // namespace

std::string PawnPictureName(PlayerColors color) {
    return "ludo/pawn_" + engine::LowerCase(NameOf(color));
}

void VsComputerScreen::Activate() {
    ActivateFor(MyGameType::VsComputer);
    GameManager::Instance()->providedBotType = BotType::Easy;
    OfferHint();
}

// Type 1 gives two players and type 2 gives four. Other values leave the choice as it was.
void VsComputerScreen::OnSelectGameType(int type) {
    if (type != 1 && type != 2) return;
    playersCount = 2 * type;
    SetPlayerCount(playersCount);
}

// The index picks from kLevels. One outside 0 to 2 keeps the level chosen before.
void VsComputerScreen::OnBotTypeChanged(int botType) {
    constexpr std::array kLevels{BotType::Easy, BotType::Medium, BotType::Hard};
    if (botType >= 0 && botType < std::ssize(kLevels))
        GameManager::Instance()->providedBotType = kLevels[botType];
}

void VsComputerScreen::StartGame() {
    FinishHint();
    const GameManager& session = *GameManager::Instance();
    SeatLocalPlayer(session.userID, session.tokenColorId);
    // Spreads the opponents evenly round the four colours. With two players the step is 2, so a
    // local colour of 1 puts the computer on 3, opposite. With four the step is 1, and a local
    // colour of 3 gives the others 0, 1 and 2 through the remainder.
    const int colorStep = kColorCount / playersCount;
    for (int seat = 1; seat < playersCount; ++seat) {
        const int color = (static_cast<int>(session.tokenColorId) + seat * colorStep) % kColorCount;
        SeatOpponent(-(seat + 1), fmt::format("Computer {}", seat), static_cast<PlayerColors>(color),
                     PlayerType::Bot);
    }
    Open<LoadingScreen>();
    OpenTable(std::make_shared<gameplay::VersusComputerGame>());
}

// Every opening puts the default names back, over whatever was typed before.
void PassAndPlayScreen::Activate() {
    ActivateFor(MyGameType::PassAndPlay);
    for (int seat = 0; seat < std::ssize(players); ++seat) players[seat]->SetText(DefaultName(seat));
}

void PassAndPlayScreen::OnSelectGameType(int type) {
    using enum PlayerColors;
    if (type >= 1 && type <= 3) {
        playersCount = type + 1;
        SetPlayerCount(playersCount);
        // Two players sit opposite each other.
        playerColors = playersCount == kColorCount ? std::array{Red, Green, Yellow, Blue}
                                                   : std::array{Red, Yellow, Blue, Green};
        // All rows are hidden first, so going from four players to two leaves no row of the third
        // or fourth seat behind.
        Reset();
        for (int seat = 0; seat < playersCount; ++seat) {
            playersTypes[seat]->SetActive(true);
            // The table keeps only the first record's colour, and deals the others out clockwise from it.
            const int corner = playersCount == 2 ? 2 * seat : seat;
            const PlayerColors dealt =
                gameplay::GamePlayUtility::GetColorBasedOnRotation(corner, playerColors[0]);
            pawnPictures[seat]->sprite = engine::Sprite(PawnPictureName(dealt));
        }
    }
    // Runs for an unknown type too, and then stores the count that is still in force.
    GameManager::Instance()->requiredPlayers = playersCount;
}

void PassAndPlayScreen::Reset() {
    for (const auto& row : playersTypes) row->SetActive(false);
}

void PassAndPlayScreen::StartGame() {
    // A name that is empty or only blanks becomes the seat's default, such as Player 2 for seat 1.
    // Any other is used as typed, outer blanks included.
    const auto nameAt = [this](int seat) {
        const std::string& typed = players[seat]->Text();
        return KUVSDK::Trimmed(typed).empty() ? DefaultName(seat) : typed;
    };
    // Must come before SeatLocalPlayer, which takes the first player's name from the session.
    GameManager::Instance()->nameMy = nameAt(0);
    SeatLocalPlayer(kLocalPlayerId, playerColors[0]);
    for (int seat = 1; seat < playersCount; ++seat)
        SeatOpponent(seat + 1, nameAt(seat), playerColors[seat], PlayerType::Real);
    Open<LoadingScreen>();
    OpenTable(std::make_shared<gameplay::PassAndPlayGame>());
}

}  // namespace qo::ludo::ui
