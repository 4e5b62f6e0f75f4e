#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/label.h"

namespace BlockBuilder {

/// A button that flips one of the audio switches, and shows how it stands.
class AudioButton : public engine::Component {
public:
    engine::Ref<engine::Label> icon;
    /// Names of the icon font.
    std::string onIcon;
    std::string offIcon;

    void OnPressed();

protected:
    virtual bool IsOn() const = 0;
    virtual void Toggle() = 0;
    virtual engine::Event<bool>& Changed() = 0;

private:
    void OnCreate() override { Changed().Listen(*this, &AudioButton::Show); }
    void OnEnable() override { Show(IsOn()); }
    void Show(bool on);
};

class SoundButton : public AudioButton {
    bool IsOn() const override;
    void Toggle() override;
    engine::Event<bool>& Changed() override;
};

class MusicButton : public AudioButton {
    bool IsOn() const override;
    void Toggle() override;
    engine::Event<bool>& Changed() override;
};

}  // namespace BlockBuilder
