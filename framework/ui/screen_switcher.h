#pragma once

#include "framework/input/input_observer.h"

namespace framework {

/// What both screen factories do, on top of their own kind of `Factory`.
template <class Screen, class Factory>
class ScreenSwitcher : public Factory, public VTools::Adapters::IInputObserver {
public:
    engine::Ref<Screen> defaultScreen;
    /// The one that gets the back key. Deactivating a screen does not change it.
    engine::Ref<Screen> currentScreen;

    /// Leaves the previous screen as it is.
    template <class T>
    engine::Ref<T> Activate() {
        return ActivateWith<T>();
    }

    template <class T>
    engine::Ref<T> Deactivate() {
        const engine::Ref<T> screen = this->template GetPanel<T>();
        Deactivate(screen);
        return screen;
    }

    engine::Ref<Screen> Deactivate(engine::Ref<Screen> screen) {
        if (screen) this->Hide(screen);
        return screen;
    }

protected:
    template <class T, class... Arguments>
    engine::Ref<T> ActivateWith(const Arguments&... arguments) {
        const engine::Ref<T> screen = this->template GetPanel<T>();
        if (screen) {
            this->Show(screen, arguments...);
            currentScreen = screen;
        }
        return screen;
    }
};

}  // namespace framework
