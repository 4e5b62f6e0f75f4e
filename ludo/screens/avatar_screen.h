#pragma once

#include "engine/core/template.h"
#include "ludo/screens/screen.h"
#include "ludo/session/avatar_controller.h"
#include "ludo/shell/network_interactable_button.h"

namespace engine {
class Image;
}

namespace qo::ludo {

/// One picture of the avatar screen, with the button that chooses it.
class Avatar : public engine::Component {
public:
    engine::Ref<engine::Image> avatarImage;
    engine::Ref<engine::Label> selectText;
    engine::Ref<NetworkInteractableButton> selectButton;
    int avatarIndex = 0;
    int avatarId = 0;

    void Init(const controller::PlayerAvatar& avatar);
    void OnClickAvatar();
    void OnSuccess() { ShowSelected(true); }
    void ShowSelected(bool isSelected);

private:
    void OnFrame() override { TintByNetwork({selectButton}); }
};

}  // namespace qo::ludo

namespace qo::ludo::ui {

/// The pictures to choose from.
class AvatarScreen : public Screen {
public:
    /// Builds an Avatar.
    engine::Template entryTemplate;
    engine::Ref<engine::Object> avatarPanel;
    engine::Ref<engine::Image> profilePicture;
    std::vector<controller::PlayerAvatar> avatars;
    engine::Refs<Avatar> avatarObjects;

    using Screen::Activate;
    void Activate() override;
    void Deactivate() override;
    void OnBackKeyPressed() override;
    /// Marks the stored choice.
    void UpdateAvatar();

private:
    void RemoveEntries();
};

}  // namespace qo::ludo::ui
