/*
 * Shows the profiles of the player and of opponents, both through ShowRecord, which fills the
 * parts they share from either kind of record. The player's own screen loads its stored record on
 * opening, and adds the wins with three players and the edit buttons. An opponent's record is
 * handed in by the caller, and closing that screen returns the back key to the table.
 */
#include "ludo/screens/profile_screens.h"

#include "engine/device/device.h"
#include "engine/device/settings.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ludo/screens/avatar_screen.h"
#include "ludo/screens/in_game_menus.h"
#include "ludo/screens/loading_screen.h"
#include "ludo/screens/main_menu_screen.h"
#include "ludo/screens/menu_popups.h"
#include "ludo/session/game_manager.h"
#include "ludo/session/stored_settings_constants.h"
#include "ludo/session/user_files.h"
#include "ludo/shell/my_extensions.h"

namespace qo::ludo::ui {
namespace {

using game::GameManager;

// Finds the first threshold that is not below xp, which needs xpData in ascending order. With 100
// and 250 in the list, 100 gives 100, 101 gives 250, and 251 gives 1000.
int LevelThreshold(int xp) {
    constexpr int kBeyondLastLevel = 1000;
    const std::vector<int>& thresholds = GameManager::Instance()->xpData;
    const auto threshold = std::ranges::lower_bound(thresholds, xp);
    return threshold == thresholds.end() ? kBeyondLastLevel : *threshold;
}

}  // namespace

// Both record types must offer the same field names for picture, name, coins, crystals and match
// data. The experience is passed separately, so that a caller can adjust it first.
template <class Record>
void ProfileScreen::ShowRecord(const Record& record, int xp) {
    // Not the picture of whoever was shown before, should the id name none.
    profilePicture->sprite = {};
    MyExtensions::SetAvatar(profilePicture, record.avatar_id);
    playerName->SetText(record.username);
    const int threshold = LevelThreshold(xp);
    xpText->SetText(fmt::format("{}/{}", xp, threshold));
    // Beyond the last level xp can exceed the threshold, as with 1200 of 1000, and the clamp then
    // keeps the bar just full.
    progressBar->fillAmount = engine::Clamp01(static_cast<float>(xp) / static_cast<float>(threshold));
    coinsCountText->SetNumber(record.coin);
    crystalsCountText->SetNumber(record.crystal);

    const restapi::MatchData& matches = record.match_data;
    totalGamesText->SetNumber(matches.total_match_played);
    totalEventText->SetNumber(matches.total_event_count);
    totalWinsText->SetNumber(matches.match_win_count);
    eventWinsText->SetNumber(matches.event_win_count);
    twoPlayerWinsText->SetNumber(matches.two_player_win_count);
    fourPlayerWinsText->SetNumber(matches.four_player_win_count);
    killCountText->SetNumber(matches.kill_count);
    // Without any games the rate is 0, which avoids dividing by zero. The factor 100.0 makes this
    // a floating-point sum, so 1 win in 3 games shows 33.33 %.
    const double winRate =
        matches.total_match_played == 0 ? 0 : 100.0 * matches.match_win_count / matches.total_match_played;
    winRateText->SetText(fmt::format("{:.2f} %", winRate));
}

void PlayerProfileScreen::Activate() {
    Screen::Activate();
    // The name can be edited only when the stored guest setting is 1.
    editNameButton->SetActive(engine::Settings::GetInt(common::StoredSettingsConstants::GUEST_LOGIN) == 1);
    UpdateUserDetails(game::UserFiles::OwnProfile());
}

void PlayerProfileScreen::UpdateUserDetails(const restapi::UserDetails& record) {
    Dismiss<LoadingScreen>();
    // Keeps the stored avatar choice in step with the record being shown.
    engine::Settings::SetInt(GameManager::SelectedAvatar, record.avatar_id);
    engine::Settings::Save();
    ShowRecord(record, std::max(record.xp, 0));
    const restapi::MatchData& matches = record.match_data;
    // Three-player wins are not read from the record but are what remains: 10 wins, 4 with two
    // players and 3 with four, leave 3. The subtraction is done in 64 bits.
    threePlayerWinsText->SetNumber(std::int64_t{matches.match_win_count} - matches.two_player_win_count -
                                   matches.four_player_win_count);
}

// Only the avatar route needs the network here; when offline, it shows the error and stays on this
// screen.
void PlayerProfileScreen::OnButton(const std::string& buttonName) {
    if (buttonName == "Button-EditName") return SwitchTo<NameChangePopup>();
    if (buttonName != "Button-EditAvatar") return Screen::OnButton(buttonName);
    if (!engine::Device::IsReachable()) return ShowMessage(kNetworkError);
    SwitchTo<AvatarScreen>();
}

void PlayerProfileScreen::OnBackKeyPressed() {
    SwitchTo<MainMenuScreen>();
}

void OpponentProfileScreen::UpdateUserDetails(const restapi::UserInfoResponse& record) {
    ShowRecord(record, record.xp);
}

void OpponentProfileScreen::OnBackKeyPressed() {
    Deactivate();
    ReturnBackKeyToTable();
}

}  // namespace qo::ludo::ui
