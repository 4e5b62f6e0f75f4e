/*
 * Presses a button for the back key, after checking that the button could be tapped at this
 * moment.
 */
#include "sdk/ui/back_key.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/ui_system.h"

namespace KUVSDK {

bool PressOnBackKey(const engine::Ref<engine::Button>& button) {
    if (!engine::Input::KeyPressed(engine::Key::Escape) || !button || !button->IsInteractable()) return false;
    const engine::Ref<engine::Object> object = button->GetObject();
    const auto elements = engine::Ui::VisibleElements();
    // An enabled button may still be covered or hidden, so it must also be among the visible
    // elements that take taps.
    const bool isReachable = std::ranges::any_of(elements, [&object](const engine::Ui::Element& element) {
        return element.object == object && element.takesTaps;
    });
    if (!isReachable) return false;
    button->Tapped.Raise();
    button->Clicked.Raise(object);
    return true;
}

}  // namespace KUVSDK
