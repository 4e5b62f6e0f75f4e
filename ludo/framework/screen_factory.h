#pragma once

#include "framework/ui/screen_switcher.h"
#include "ludo/framework/screen_base.h"
#include "ludo/framework/ui_abstract_factory.h"

namespace qo::ludo {

/// Switches the screens of a scene. It shows `defaultScreen` at once, without an OnShow, and gives the
/// release of the back key to the current screen while that is visible.
class ScreenFactory : public framework::ScreenSwitcher<ScreenBase, UIAbstractFactory<ScreenBase>> {
public:
    using Callback = PanelBase::Callback;

    /// The factory that was created last; empty when it is gone.
    static engine::Ref<ScreenFactory> Instance() { return instance; }

    using ScreenSwitcher::Activate;
    template <class T>
    engine::Ref<T> Activate(const std::string& message, const Callback& callback) {
        return ActivateWith<T>(message, callback);
    }
    template <class T>
    engine::Ref<T> Activate(const std::string& title, const std::string& message, const Callback& callback) {
        return ActivateWith<T>(title, message, callback);
    }
    /// Write `Callback()` for an `okCallback` that does nothing: a null pointer could also be a text.
    template <class T>
    engine::Ref<T> Activate(const std::string& message, const Callback& okCallback,
                            const Callback& cancelCallback) {
        return ActivateWith<T>(message, okCallback, cancelCallback);
    }

    /// For a screen that became visible by other means.
    void OverrideCurrentScreen(engine::Ref<ScreenBase> screen) { currentScreen = screen; }

    void Notify(engine::Key keyCode) override;

protected:
    void Init() override;

private:
    void OnFrame() override;

    static inline engine::Ref<ScreenFactory> instance;
};

}  // namespace qo::ludo
