/*
 * Reads and writes opacity through a pointer that Target finds on the tween's own object.
 */
#include "framework/tween/tween_alpha.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/tween/color_target.h"

namespace VTools::Tween {

float* TweenAlpha::Target() const {
    using namespace engine;
    // An empty result is kept too, so a component added later goes unnoticed.
    if (!target) target = FirstOf<Group, Label, SpriteRenderer, Image, MeshRenderer>(GetObject());
    // A group keeps its opacity in a plain field, so it is handled before ColorOf.
    if (const Ref<Group> group = target->As<Group>()) return &group->alpha;
    Color* color = ColorOf(*target);
    return color ? &color->a : nullptr;
}

float TweenAlpha::value() const {
    const float* alpha = Target();
    return alpha ? *alpha : 1;
}

void TweenAlpha::SetValue(float alpha) {
    if (float* driven = Target()) *driven = alpha;
}

}  // namespace VTools::Tween
