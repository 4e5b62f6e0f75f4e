#pragma once

#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "framework/look/pictures.h"

namespace KUVSDK {

/// A round avatar whose picture is downloaded. There is no cache.
class WebImage : public look::AvatarImage {
public:
    /// Every image that has asked for a picture.
    static inline engine::Refs<WebImage> webImages;

    /// Keeps the picture it has until the new one has arrived, and for good if it does not.
    void SetImageUrl(const std::string& url);
    /// Shows `picture` instead of whatever has been or is being downloaded.
    void SetPicture(engine::Sprite picture);

    /// Releases every downloaded picture and destroys the object of every image that asked for one.
    static void ClearGeneratedImgs();
    /// The same, one in each frame, leaving the list as it is.
    static engine::Routine ClearImgs();

private:
    int latestRequest_ = 0;
};

/// As look::Avatar, with a picture that can come from an address.
look::Widget<WebImage> WebAvatar(engine::Ref<engine::Object> parent, float diameter,
                                 engine::Color ringColor = look::kSky);

}  // namespace KUVSDK
