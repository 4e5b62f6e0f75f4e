/*
 * Declares a common profile page and its two forms, one for the player and one for an opponent.
 * Each form takes its own type of record in UpdateUserDetails and passes it to the shared
 * ShowRecord.
 */
#pragma once

#include "ludo/rest/user_details.h"
#include "ludo/screens/screen.h"

namespace engine {
class Image;
}

namespace qo::ludo::ui {

/// A player's picture, name, progress and statistics.
class ProfileScreen : public Screen {
public:
    engine::Ref<engine::Image> profilePicture;
    engine::Ref<engine::Label> playerName;
    engine::Ref<engine::Label> xpText;
    // Filled from 0 to 1 by the share of the next threshold that has been reached.
    engine::Ref<engine::Image> progressBar;
    engine::Ref<engine::Label> coinsCountText;
    engine::Ref<engine::Label> crystalsCountText;
    engine::Ref<engine::Label> totalGamesText;
    engine::Ref<engine::Label> totalEventText;
    engine::Ref<engine::Label> totalWinsText;
    engine::Ref<engine::Label> eventWinsText;
    engine::Ref<engine::Label> twoPlayerWinsText;
    engine::Ref<engine::Label> fourPlayerWinsText;
    engine::Ref<engine::Label> killCountText;
    engine::Ref<engine::Label> winRateText;

protected:
    // The body is in the source file, so calls work only from there unless it is moved into this
    // header.
    template <class Record>
    void ShowRecord(const Record& record, int xp);
};

/// The player's own profile.
class PlayerProfileScreen : public ProfileScreen {
public:
    // Worked out from the other win counts.
    engine::Ref<engine::Label> threePlayerWinsText;
    engine::Ref<engine::Object> editNameButton;

    using Screen::Activate;
    void Activate() override;
    // Also dismisses the loading screen and saves the record's avatar in the settings.
    void UpdateUserDetails(const restapi::UserDetails& record);
    void OnBackKeyPressed() override;

private:
    void OnButton(const std::string& buttonName) override;
};

/// Another player's profile, over the table. Fill it, then activate it.
class OpponentProfileScreen : public ProfileScreen {
public:
    void UpdateUserDetails(const restapi::UserInfoResponse& record);
    void OnBackKeyPressed() override;
};

}  // namespace qo::ludo::ui
