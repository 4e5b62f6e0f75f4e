/*
 * Answers questions about the UI's object trees: the paint order of canvases, the combined effect
 * of groups, and where rectangles lie. The enlisted canvases are the only state, sorted when they
 * are read; the rest is worked out anew at each call, by walking up the parents or by plain
 * geometry.
 */
#include "engine/ui/internal/tree.h"

#include <algorithm>

#include "engine/ui/box.h"

namespace engine::ui_tree {
namespace {

Refs<Canvas>& Enlisted() {
    // Made on first use, so a canvas can enlist however early it is created.
    static Refs<Canvas> canvases;
    return canvases;
}

/// Sorts as tree order does.
std::vector<int> PathTo(Ref<Object> object) {
    std::vector<int> path;
    // The root's index comes first, and vectors compare item by item: {0, 2} sorts before its
    // child {0, 2, 1}, and both before {0, 3}.
    for (; object; object = object->Parent()) path.insert(path.begin(), object->SiblingIndex());
    return path;
}

}  // namespace

void Enlist(Canvas& canvas) {
    Enlisted().push_back(canvas);
}

void Delist(Canvas& canvas) {
    std::erase(Enlisted(), Ref<Canvas>(canvas));
}

Refs<Canvas> Canvases() {
    const auto isBehind = [](const Ref<Canvas>& a, const Ref<Canvas>& b) {
        if (a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
        const Object& first = a->GetObject();
        const Object& second = b->GetObject();
        // Gives siblings the same order as their paths would, without building them.
        if (first.Parent() == second.Parent()) return first.SiblingIndex() < second.SiblingIndex();
        return PathTo(a->GetObject()) < PathTo(b->GetObject());
    };
    // It is asked for several times a frame, and the order seldom changes.
    if (!std::ranges::is_sorted(Enlisted(), isBehind)) std::ranges::sort(Enlisted(), isBehind);
    // A copy, so a caller can loop over it while canvases enlist or delist.
    return Enlisted();
}

GroupEffect GroupEffectOn(Ref<Object> object) {
    GroupEffect effect;
    for (; object; object = object->Parent()) {
        const Ref<Group> group = object->Get<Group>();
        if (!group || !group->IsEnabled()) continue;
        // Alphas multiply, so 0.5 inside 0.5 gives 0.25; a single false on the way up is enough to
        // switch a flag off.
        effect.alpha *= group->alpha;
        effect.interactable &= group->interactable;
        effect.takesTaps &= group->takesTaps;
    }
    return effect;
}

Rect RectFor(Ref<Object> object) {
    if (!object) return {};
    if (const Ref<Box> box = object->Get<Box>()) return box->LocalRect();
    // An object without a box passes on its parent's size, centred on its own origin.
    return Rect::Around({}, RectFor(object->Parent()).Size());
}

Rect ToScreen(const Object& object, Rect localRect) {
    const Mat4& matrix = object.WorldMatrix();
    const Vec2 center = matrix * Vec4(localRect.Center(), 0, 1);
    const Vec2 size = localRect.Size();
    // The matrix columns are the box's axes on the screen. Turned by 90 degrees, a 100 by 20 box
    // comes out 20 wide and 100 high.
    return Rect::Around(center, glm::abs(Vec2(matrix[0])) * size.x + glm::abs(Vec2(matrix[1])) * size.y);
}

Rect Intersection(Rect a, Rect b) {
    // For 0 to 10 and 20 to 30 this gives min 20 and max 10, which HasArea rejects.
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

bool HasArea(Rect rect) {
    return rect.max.x > rect.min.x && rect.max.y > rect.min.y;
}

}  // namespace engine::ui_tree
