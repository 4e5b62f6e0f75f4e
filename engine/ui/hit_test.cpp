/*
 * Finds the object that a tap reaches by walking the tree against paint order. Canvases and
 * children are tried from last to first, and an object after its children, so the first hit is the
 * one on top. Groups and masks can rule out a whole subtree on the way.
 */
#include <algorithm>

#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/internal/tree.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

bool StopsTaps(const Object& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        // A Graphic goes by its flag, while another component stops taps if it is a Control.
        return component->IsRunning() &&
               (graphic ? graphic->takesTaps : dynamic_cast<Control*>(component.get()) != nullptr);
    });
}

bool IsMaskedOff(Object& object, Vec2 screenPoint) {
    const auto* mask = ui_tree::Running<Mask>(object);
    if (!mask) return false;
    const Box& box = BoxOf(object);
    if (!box.Contains(screenPoint)) return true;

    const Vec2 fromCenter = glm::abs(Vec2(object.ToLocal({screenPoint, 0})) - box.LocalRect().Center());
    // In a 100 x 60 box with radius 20, the corner zones start 30 and 10 from the centre. A point
    // at (45, 25) is (15, 15) into one, about 21.2 from the arc's centre, so it is cut off.
    const Vec2 intoCorner = glm::max(fromCenter - (box.Size() / 2.0f - mask->cornerRadius), 0.0f);
    return glm::length(intoCorner) > mask->cornerRadius;
}

Ref<Object> TopmostIn(Object& object, Vec2 screenPoint) {
    const auto* group = ui_tree::Running<Group>(object);
    if ((group && !group->takesTaps) || IsMaskedOff(object, screenPoint)) return {};

    const auto& children = object.ChildNodes();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (!ui_tree::GoesWithParent(**child)) continue;
        if (const Ref<Object> hit = TopmostIn(**child, screenPoint)) return hit;
    }
    // StopsTaps comes first, so BoxOf does not add a box to an object that merely holds others.
    return StopsTaps(object) && BoxOf(object).Contains(screenPoint) ? &object : nullptr;
}

}  // namespace

Ref<Object> Ui::HitTest(Vec2 screenPoint) {
    const Refs<Canvas> canvases = ui_tree::Canvases();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        Object& root = (*canvas)->GetObject();
        if (!ui_tree::GroupEffectOn(root).takesTaps) continue;
        if (const Ref<Object> hit = TopmostIn(root, screenPoint)) return hit;
    }
    return {};
}

}  // namespace engine
