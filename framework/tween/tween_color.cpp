/*
 * Reads and writes a colour in place; the component is looked up once, but ColorOf finds the
 * colour's address anew on each call.
 */
#include "framework/tween/tween_color.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/tween/color_target.h"

namespace VTools::Tween {

engine::Color* TweenColor::Target() const {
    using namespace engine;
    if (!target) {
        target = FirstOf<Image, Label, SpriteRenderer, MeshRenderer, Sunlight>(GetObject());
        // Children are searched only when the object itself has none of the five kinds.
        if (!*target) target = GetObject().GetInChildren<Image>();
    }
    return ColorOf(*target);
}

engine::Color TweenColor::value() const {
    const engine::Color* color = Target();
    return color ? *color : engine::kBlack;
}

void TweenColor::SetValue(engine::Color color) {
    if (engine::Color* driven = Target()) *driven = color;
}

}  // namespace VTools::Tween
