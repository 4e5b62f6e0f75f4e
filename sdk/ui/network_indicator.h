#pragma once

#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "sdk/ui/notice_spot.h"

namespace KUVSDK {

/// The notice that the connection is being restored. There is one at most. During play it keeps to the place
/// that the game leaves it, and over the SDK's pages to theirs.
class NetworkIndicator : public engine::Component {
public:
    engine::Ref<engine::Label> messageText;
    engine::Ref<engine::Object> loader;
    engine::Ref<engine::Object> strip;
    NoticeSpot playSpot;
    NoticeSpot pageSpot;

    /// Where the game wants it, in each orientation; the template reads them when it makes an indicator.
    static inline NoticeSpot portraitPlaySpot;
    static inline NoticeSpot landscapePlaySpot;

    /// The one that shows, or a new one from the template "NetworkIndicator".
    static engine::Ref<NetworkIndicator> Create();
    static bool IsActive() { return static_cast<bool>(instance); }

    void SetMessage(std::string message) { messageText->SetText(std::move(message)); }
    void Hide();

private:
    void OnFrame() override;

    static inline engine::Ref<NetworkIndicator> instance;
};

}  // namespace KUVSDK
