/*
 * Fills a screen with one entry for each avatar that has a picture, and stores the one the player
 * picks. Activate copies the controller's list and builds the entries; UpdateAvatar then marks the
 * one whose index matches the stored setting. A click goes to AvatarController and writes the same
 * setting, so the choice is found again when the screen next opens. Entries are matched by
 * avatarIndex, while avatarId is only logged here.
 */
#include "ludo/screens/avatar_screen.h"

#include "engine/device/device.h"
#include "engine/device/settings.h"
#include "framework/look/pictures.h"
#include "ludo/screens/main_menu_screen.h"
#include "ludo/screens/message_popups.h"
#include "ludo/session/game_manager.h"
#include "ludo/shell/my_extensions.h"

namespace qo::ludo {

using controller::AvatarController;
using game::GameManager;

void Avatar::Init(const controller::PlayerAvatar& avatar) {
    avatarIndex = avatar.avatarIndex;
    avatarId = avatar.avatarId;
    avatarImage->sprite = avatar.avatarSprite;
    selectButton = GetObject().GetInChildren<NetworkInteractableButton>(engine::Among::All);
    selectButton->GetObject().SetName(fmt::format("Button-Avatar{}", avatarIndex));
}

void Avatar::OnClickAvatar() {
    if (!engine::Device::IsReachable()) {
        ScreenFactory::Instance()->Activate<CommonPopup>(ui::kNetworkError, {});
        return;
    }
    GameManager::Instance()->currentAvatarId = avatarIndex;
    // The entry may be destroyed before the answer comes, since leaving the screen removes all
    // entries. The captured Ref is tested for that.
    AvatarController::instance->SelectAvatart(avatarIndex, [self = engine::Ref(this)] {
        if (self) self->OnSuccess();
    });
    engine::Settings::SetInt(GameManager::SelectedAvatar, avatarIndex);
    engine::Settings::Save();
}

void Avatar::ShowSelected(bool isSelected) {
    selectText->SetText(isSelected ? "Selected" : "Select");
    // A picture of another type has no ring to colour and is marked by the text alone.
    if (const auto framed = avatarImage.As<look::AvatarImage>())
        framed->ringColor = isSelected ? look::kGold : look::kQuiet;
}

}  // namespace qo::ludo

namespace qo::ludo::ui {

void AvatarScreen::Activate() {
    Screen::Activate();
    // Clears entries left from an earlier Activate, which would otherwise show twice.
    RemoveEntries();
    avatars = AvatarController::instance->avatarList;
    for (const controller::PlayerAvatar& avatar : avatars) {
        if (!avatar.avatarSprite) continue;
        avatarObjects.push_back(engine::Instantiate(entryTemplate, avatarPanel)->Get<Avatar>());
        avatarObjects.back()->Init(avatar);
    }
    UpdateAvatar();
}

void AvatarScreen::Deactivate() {
    RemoveEntries();
    Screen::Deactivate();
}

void AvatarScreen::RemoveEntries() {
    // The list is emptied before the entries go, so it holds no destroyed ones.
    for (const auto& entry : std::exchange(avatarObjects, {})) entry->GetObject().Destroy();
}

void AvatarScreen::OnBackKeyPressed() {
    SwitchTo<MainMenuScreen>();
}

void AvatarScreen::UpdateAvatar() {
    const int selected = engine::Settings::GetInt(GameManager::SelectedAvatar);
    for (const auto& entry : avatarObjects) {
        entry->ShowSelected(entry->avatarIndex == selected);
        if (entry->avatarIndex != selected) continue;
        engine::Log::Info("Selected Avatar Index: {}", selected);
        engine::Log::Info("Selected Avatar Type: {}", entry->avatarId);
    }
    // Done outside the loop, so the profile picture is set even if no entry matches.
    MyExtensions::SetAvatar(profilePicture, selected);
}

}  // namespace qo::ludo::ui
