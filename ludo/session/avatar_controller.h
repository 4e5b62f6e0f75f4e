#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace KUVSDK {
class WebImage;
}

namespace qo::ludo::controller {

/// One picture that a player can choose.
struct PlayerAvatar {
    int avatarIndex = 0;
    int avatarId = 0;
    engine::Sprite avatarSprite;
};

/// Holds the avatar pictures, and fetches those of other players. The first one outlives scenes.
class AvatarController : public engine::Component {
public:
    static inline engine::Ref<AvatarController> instance;

    /// An avatar's id is its place here.
    std::vector<PlayerAvatar> avatarList;
    int activeAvatarId = 0;
    /// The last one chosen.
    int avatarIndex = 0;
    std::function<void()> successCallback;

    /// Empty for an id that names no picture.
    engine::Sprite SpriteOf(int avatarId) const;
    /// Shows the picture that the user service has for that account. A failure changes nothing.
    void UpdateImageAvatar(int playerId, engine::Ref<KUVSDK::WebImage> image);
    /// Tells the backend. An empty `callback` keeps the one before.
    void SelectAvatart(int index, std::function<void()> callback);
    void LoadPicture();

private:
    void OnCreate() override;
    void OnStart() override { LoadPicture(); }
};

}  // namespace qo::ludo::controller
