/*
 * Shows a line of text on a panel; SetMessage returns the object so that Show can be chained to
 * it, and Hide also clears the text.
 */
#pragma once

#include "engine/ui/label.h"
#include "sdk/ui/holders.h"

namespace KUVSDK {

/// A strip with one line of news.
class KUVNotification : public BuilderClass<KUVNotification> {
public:
    engine::Ref<engine::Label> message;
    engine::Ref<engine::Object> uiPanel;

    KUVNotification& SetMessage(std::string text) {
        message->SetText(std::move(text));
        return *this;
    }
    void Show() { uiPanel->SetActive(true); }
    void Hide() {
        message->SetText({});
        uiPanel->SetActive(false);
    }
};

}  // namespace KUVSDK
