/*
 * Keeps the person's offline record in a match against the computer: matches, kills and places go
 * to the kOfflineMatchData file, and XP goes to the running GameManager session. Each recorded
 * event loads the file, changes its match_data and saves it at once, so no statistics wait in
 * memory between events. What the computer seats do is filtered out with IsCurrentPlayer.
 */
#include "ludo/gameplay/types/versus_computer_game.h"

#include "engine/core/function_ref.h"
#include "ludo/session/game_manager.h"
#include "ludo/session/user_files.h"

namespace qo::ludo::gameplay {
namespace {

using game::GameManager;
using restapi::MatchData;
using utilityScripts::PlayerCount;

/// A file that is missing or corrupt starts from zeros.
void UpdateStatistics(engine::FunctionRef<void(MatchData&)> change) {
    using namespace game::UserFiles;
    // The record is loaded and saved whole, so the details outside match_data keep their stored
    // values.
    restapi::UserDetails record = Load(kOfflineMatchData).value_or(restapi::UserDetails());
    change(record.match_data);
    Save(kOfflineMatchData, record);
}

void SetRankOneData(MatchData& data, PlayerCount playerCount) {
    ++data.match_win_count;
    ++data.rank_one_count;
    // A table of another size raises only the two general counts above.
    if (playerCount == PlayerCount::TwoPlayer) ++data.two_player_win_count;
    if (playerCount == PlayerCount::FourPlayer) ++data.four_player_win_count;
}

/// Second and third place count as wins only among four.
void CountLesserWin(MatchData& data, PlayerCount playerCount, int& rankCount) {
    if (playerCount != PlayerCount::FourPlayer) return;
    ++data.match_win_count;
    ++data.four_player_win_count;
    ++rankCount;
}

void SetRankTwoData(MatchData& data, PlayerCount playerCount) {
    CountLesserWin(data, playerCount, data.rank_two_count);
}

void SetRankThreeData(MatchData& data, PlayerCount playerCount) {
    CountLesserWin(data, playerCount, data.rank_three_count);
}

}  // namespace

void VersusComputerGame::SendPlayerReadyEvent() {
    OfflineGameType::SendPlayerReadyEvent();
    UpdateStatistics([](MatchData& data) { ++data.total_match_played; });
    ++GameManager::Instance()->playerTotalMatchesPlayed;
}

void VersusComputerGame::OnPawnKilled(int playerId, int /*opponentPlayerId*/, Byte /*opponentPawnIndex*/) {
    if (!IsCurrentPlayer(playerId)) return;
    UpdateStatistics([](MatchData& data) { ++data.kill_count; });
    GameManager& session = *GameManager::Instance();
    session.playerXp += session.killCountXp;
}

void VersusComputerGame::OnGameCompleted(const std::vector<int>& rankedPlayersList) {
    OfflineGameType::OnGameCompleted(rankedPlayersList);
    const auto me = std::ranges::find_if(rankedPlayersList, [this](int id) { return IsCurrentPlayer(id); });
    // A ranking without the local player brings neither a place nor XP.
    if (me == rankedPlayersList.end()) return;

    const auto place = static_cast<size_t>(me - rankedPlayersList.begin());
    GameManager& session = *GameManager::Instance();
    constexpr std::array kRankSetters{SetRankOneData, SetRankTwoData, SetRankThreeData};
    // Places count from zero: third is index 2 and has a setter, fourth is index 3 and has none.
    // Second of two players also passes this check, but CountLesserWin then leaves the counts
    // alone.
    if (place < kRankSetters.size()) {
        UpdateStatistics(
            [&](MatchData& data) { kRankSetters[place](data, session.gameTypeData.playerCount); });
    }
    // The XP list is checked against its own length, so a place can earn XP without counting as a
    // win.
    if (place < session.winningXp.size()) session.playerXp += session.winningXp[place];
}

}  // namespace qo::ludo::gameplay
