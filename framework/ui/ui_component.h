#pragma once

#include "framework/ui/custom_behaviour.h"

namespace engine {
class Box;
class Image;
class Label;
}  // namespace engine

namespace VFramework {

/// A component that remembers the box, image and label of its own object.
class UIComponent : public CustomBehaviour {
public:
    engine::Ref<engine::Box> cachedRect();
    engine::Ref<engine::Image> cachedImage();
    virtual engine::Ref<engine::Label> cachedText();

private:
    engine::Ref<engine::Box> mRect;
    engine::Ref<engine::Image> mImage;
    engine::Ref<engine::Label> mText;
};

}  // namespace VFramework
