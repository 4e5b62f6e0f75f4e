#pragma once

#include "engine/core/object.h"
#include "engine/ui/toggle.h"

namespace KunaiThrow {

/// The panel with the switches for one-shot sounds and vibration.
class SettingUI : public engine::Component {
public:
    static inline engine::Ref<SettingUI> intance;

    engine::Ref<engine::Object> UIParent;
    engine::Ref<engine::Toggle> soundToggle;
    engine::Ref<engine::Toggle> vibrationToggle;

    void showUI() { UIParent->SetActive(true); }

private:
    void OnCreate() override { intance = this; }
    void OnStart() override;
};

}  // namespace KunaiThrow
