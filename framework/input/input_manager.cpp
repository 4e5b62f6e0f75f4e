#include "framework/input/input_manager.h"

namespace VTools::Adapters {

void InputManager::OnFrame() {
    // By index and by copy, because an observer may change the list.
    for (size_t i = 0; i < inputControls.size(); ++i) {
        if (!inputControls[i].oneShotControl.Pressed()) continue;
        const InputControls entry = inputControls[i];
        for (const InputContainer& container : entry.observers) {
            if (IInputObserver* observer = container.Result()) observer->Notify(entry.oneShotControl.keyCode);
        }
    }
}

}  // namespace VTools::Adapters
