/*
 * Fills avatars with downloaded pictures and clears them in bulk. Each request, and each picture
 * set directly, gives the image a new number, and a download is shown only while its number is the
 * latest. A shared list of the images that asked lets both clearing methods reach them.
 */
#include "sdk/ui/web_image.h"

#include "framework/web/web.h"
#include "sdk/data/text.h"

namespace KUVSDK {

void WebImage::SetImageUrl(const std::string& url) {
    std::erase_if(webImages, [](const engine::Ref<WebImage>& image) { return !image; });
    webImages.push_back(this);
    const int request = ++latestRequest_;
    // The number has already moved on, so a blank address still keeps an earlier download from
    // appearing.
    if (Trimmed(url).empty()) return;

    Web::Create(*this)
        .SetUrl(url, Web::RequestType::GET, Web::ResponseType::IMAGE)
        .SetOnSuccessDelegate([this, request](Web&, const Web::Response& response) {
            // A slow picture of whoever had this place before must not cover the present one.
            if (request == latestRequest_ && response.GetImage()) sprite = response.GetImage();
        })
        .Connect();
}

void WebImage::SetPicture(engine::Sprite picture) {
    ++latestRequest_;
    sprite = std::move(picture);
}

void WebImage::ClearGeneratedImgs() {
    // The shared list is emptied first, so nothing done in the loop can change the range being
    // walked.
    for (const engine::Ref<WebImage>& image : std::exchange(webImages, {})) {
        if (!image) continue;
        image->SetPicture({});
        image->GetObject().Destroy();
    }
}

engine::Routine WebImage::ClearImgs() {
    // A copy, since SetImageUrl may change the shared list between frames. With 3 images the two
    // passes take 6 frames.
    const engine::Refs<WebImage> images = webImages;
    for (const engine::Ref<WebImage>& image : images) {
        if (image) image->SetPicture({});
        co_await engine::NextFrame();
    }
    for (const engine::Ref<WebImage>& image : images) {
        if (image) image->GetObject().Destroy();
        co_await engine::NextFrame();
    }
}

look::Widget<WebImage> WebAvatar(engine::Ref<engine::Object> parent, float diameter,
                                 engine::Color ringColor) {
    const engine::Ref<WebImage> avatar =
        engine::AddBox(parent, "Avatar", engine::Vec2{diameter})->Add<WebImage>();
    avatar->ringColor = ringColor;
    return avatar;
}

}  // namespace KUVSDK
