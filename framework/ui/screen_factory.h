#pragma once

#include "framework/ui/screen_base.h"
#include "framework/ui/screen_switcher.h"
#include "framework/ui/ui_abstract_factory.h"

namespace VTools::UI {

/// Switches the screens of a scene. It shows none by itself, not even `defaultScreen`.
class ScreenFactory : public framework::ScreenSwitcher<ScreenBase, UIAbstractFactory<ScreenBase>> {
public:
    /// The factory that was created last; empty when it is gone.
    static engine::Ref<ScreenFactory> Instance() { return instance; }

    void Notify(engine::Key keyCode) override {
        if (keyCode == engine::Key::Escape && currentScreen) currentScreen->OnBackKeyPressed();
    }

protected:
    void Init() override { instance = this; }

private:
    static inline engine::Ref<ScreenFactory> instance;
};

}  // namespace VTools::UI
