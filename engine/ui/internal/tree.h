#pragma once

#include "engine/core/object.h"
#include "engine/ui/canvas.h"

/// What painting, hit testing and layout all need to know of the UI's trees.
namespace engine::ui_tree {

/// The first running component of `object` that is a `T`, or null.
template <class T>
T* Running(const Object& object) {
    for (const auto& component : object.Components()) {
        if (!component->IsRunning()) continue;
        if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
}

/// `object`, or its nearest ancestor, that has a running `T`; empty if there is none.
template <class T>
Ref<Object> NearestWith(Ref<Object> object) {
    while (object && !Running<T>(*object)) object = object->Parent();
    return object;
}

/// Whether the canvas above `child` paints it, rather than nobody or a canvas of its own.
inline bool GoesWithParent(const Object& child) {
    return child.IsActiveInHierarchy() && !Running<Canvas>(child);
}

void Enlist(Canvas& canvas);
void Delist(Canvas& canvas);
/// The running ones, in the order they are painted.
Refs<Canvas> Canvases();

/// What the groups on and above an object make of it.
struct GroupEffect {
    float alpha = 1;
    bool interactable = true;
    bool takesTaps = true;
};

/// All is on for an empty `object`.
GroupEffect GroupEffectOn(Ref<Object> object);

/// The rectangle that the children of `object` are tied to, in its own space.
Rect RectFor(Ref<Object> object);
/// The smallest upright rectangle of the screen around a rectangle in an object's space.
Rect ToScreen(const Object& object, Rect localRect);
/// Has no area when they do not meet.
Rect Intersection(Rect a, Rect b);
bool HasArea(Rect rect);

}  // namespace engine::ui_tree
