#pragma once

#include "engine/core/object.h"
#include "engine/core/time.h"

namespace KUVSDK {

/// The spinner shown while the SDK leaves or asks for a new battle. A newer one replaces it.
class KUVLoadingUI : public engine::Component {
public:
    static inline engine::Ref<KUVLoadingUI> Instance;

    engine::Ref<engine::Object> loadingIcon;
    /// Degrees a second.
    float rotationSpeed = -300;

    void Show() { loadingIcon->SetActive(true); }
    void Hide() { loadingIcon->SetActive(false); }

private:
    void OnCreate() override {
        if (Instance) Instance->GetObject().Destroy();
        Instance = this;
    }
    void OnFrame() override {
        if (loadingIcon->IsActiveInHierarchy())
            loadingIcon->Rotate({0, 0, rotationSpeed * engine::Time::Delta()});
    }
};

}  // namespace KUVSDK
