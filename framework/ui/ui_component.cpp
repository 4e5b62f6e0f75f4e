#include "framework/ui/ui_component.h"

#include "engine/ui/box.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace VFramework {

engine::Ref<engine::Box> UIComponent::cachedRect() {
    return Cached(mRect);
}

engine::Ref<engine::Image> UIComponent::cachedImage() {
    return Cached(mImage);
}

engine::Ref<engine::Label> UIComponent::cachedText() {
    return Cached(mText);
}

}  // namespace VFramework
