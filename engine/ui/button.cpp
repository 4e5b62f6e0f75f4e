/*
 * Lets a plain action listen to a button's clicks, dropping the object that the event hands over.
 */
#include "engine/ui/button.h"

#include "engine/core/object.h"

namespace engine {

void OnClick(Ref<Object> button, const Tracked& owner, std::function<void()> action) {
    button->GetOrAdd<Button>()->Clicked.Listen(owner,
                                               [action = std::move(action)](Ref<Object>) { action(); });
}

}  // namespace engine
