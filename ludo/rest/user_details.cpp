/*
 * Sums match statistics and gives a new player record its session defaults.
 */
#include "ludo/rest/user_details.h"

#include "engine/device/settings.h"
#include "ludo/session/game_manager.h"
#include "ludo/session/stored_settings_constants.h"

namespace qo::ludo::restapi {

// Adds to target and leaves this object unchanged. A counter added to MatchData needs a line here
// too; copying and comparing pick it up by themselves.
void MatchData::AddTo(MatchData& target) const {
    target.total_match_played += total_match_played;
    target.total_event_count += total_event_count;
    target.match_win_count += match_win_count;
    target.event_win_count += event_win_count;
    target.two_player_win_count += two_player_win_count;
    target.four_player_win_count += four_player_win_count;
    target.kill_count += kill_count;
    target.rank_one_count += rank_one_count;
    target.rank_two_count += rank_two_count;
    target.rank_three_count += rank_three_count;
}

// A reply without data leaves a record with just these defaults, so the session must exist before
// one is decoded.
UserDetails::UserDetails()
    : user_id(game::GameManager::Instance()->userID),
      coin(engine::Settings::GetInt(common::StoredSettingsConstants::INITIAL_COINS)) {}

}  // namespace qo::ludo::restapi
