/*
 * Finds the UI objects that can be seen by walking the objects under the canvases, parents before
 * children, and passing down the rectangle that the screen and the masks leave visible. An object
 * with some area left in it becomes an element, whose tap flag comes from a hit test at the centre
 * of that area.
 */
#include "engine/device/screen.h"
#include "engine/ui/control.h"
#include "engine/ui/internal/tree.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

bool TakesTapAt(Object& object, Vec2 screenPoint) {
    const bool presses = ui_tree::Running<PointerHandler>(object);
    const bool drags = ui_tree::Running<DragHandler>(object);
    const auto* control = ui_tree::Running<Control>(object);
    if (!(presses || drags) || (control && !control->IsInteractable())) return false;

    const Ref<Object> hit = Ui::HitTest(screenPoint);
    return ui_tree::NearestWith<PointerHandler>(hit) == &object ||
           ui_tree::NearestWith<DragHandler>(hit) == &object;
}

void Collect(Object& object, Rect shown, std::vector<Ui::Element>& elements) {
    // Leaves out the children too, whatever their own alpha.
    if (const auto* group = ui_tree::Running<Group>(object); group && group->alpha <= 0) return;

    const Rect rect = ui_tree::Intersection(ui_tree::ToScreen(object, ui_tree::RectFor(object)), shown);
    if (ui_tree::HasArea(rect)) {
        Ui::Element element{object, {}, rect, TakesTapAt(object, rect.Center())};
        if (const auto* label = ui_tree::Running<Label>(object); label && label->color.a > 0) {
            element.text = label->PlainText();
            element.textIsCut = label->IsCut();
        }
        elements.push_back(std::move(element));
    }
    // Only now, since a mask limits its children and not itself.
    if (ui_tree::Running<Mask>(object)) shown = rect;
    // Goes on even when the object has no visible area: without a mask, children may lie outside
    // it.
    for (const auto& child : object.ChildNodes()) {
        if (ui_tree::GoesWithParent(*child)) Collect(*child, shown, elements);
    }
}

}  // namespace

std::vector<Ui::Element> Ui::VisibleElements() {
    std::vector<Element> elements;
    for (const Ref<Canvas>& canvas : ui_tree::Canvases()) {
        Object& root = canvas->GetObject();
        if (ui_tree::GroupEffectOn(root).alpha > 0) Collect(root, {{}, Screen::Size()}, elements);
    }
    return elements;
}

}  // namespace engine
