/*
 * Keeps the object tree, in which a parent owns its children and the World owns the roots, while
 * `parent_` only points back. Creation, SetActive and SetParent all end in RefreshActivity, which
 * first settles the activity flags of the subtree and then lets the affected components catch up.
 * Destroy merely marks an object and queues it with the World.
 */
#include "engine/core/object.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/internal/world.h"

namespace engine {

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
    auto* object = new Object(std::move(name));
    object->parent_ = parent.Get();
    object->layer_ = parent ? parent->layer_ : 0;
    // `parent_` must be set by now, because Siblings uses it to choose the list that will own the
    // object.
    object->Siblings().emplace_back(object);
    // Comes before the refresh, so that a root made while a scene is being built does not become
    // active yet.
    if (!parent) World::Get().HoldIfBuilding(*object);
    object->RefreshActivity();
    return object;
}

Ref<Object> Object::AddChild(std::string name, Vec3 localPosition) {
    const Ref<Object> child = Create(std::move(name), this);
    child->localPosition_ = localPosition;
    return child;
}

void Object::SetActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    RefreshActivity();
}

void Object::SpreadActivity(Refs<Component>& affected) {
    const bool shouldBeActive = active_ && !underConstruction_ && (!parent_ || parent_->activeInHierarchy_);
    // The children depend on this flag and their own, so if it stays the same nothing below can
    // change either.
    if (activeInHierarchy_ == shouldBeActive) return;
    activeInHierarchy_ = shouldBeActive;
    for (const auto& component : components_) affected.push_back(*component);
    for (const auto& child : children_) child->SpreadActivity(affected);
}

void Object::RefreshActivity() {
    // All flags are settled before any step runs, so that every step sees the whole subtree as it will be.
    Refs<Component> affected;
    SpreadActivity(affected);
    // One test is enough: every flag that changed in the subtree took the same value as this one.
    if (!activeInHierarchy_) {
        for (const Ref<Component>& component : affected) component->StopRoutines();
    }
    for (const Ref<Component>& component : affected) component->CatchUp();
}

void Object::Destroy() {
    // Marks first, so that repeated calls queue the object only once.
    if (!std::exchange(doomed_, true)) World::Get().Doom(*this);
}

void Object::DestroyAfter(double seconds) {
    After(*this, seconds, [this] { Destroy(); });
}

void Object::DestroyChildren() {
    for (const auto& child : children_) child->Destroy();
}

bool Object::IsDoomed() const {
    // Descendants of a doomed object count as doomed, since they are owned by it and go with it.
    return doomed_ || (parent_ && parent_->IsDoomed());
}

void Object::KeepAcrossScenes() {
    // Scenes are torn down root by root, so only a root can be kept.
    SetParent({});
    keptAcrossScenes_ = true;
}

std::vector<std::unique_ptr<Object>>& Object::Siblings() const {
    return parent_ ? parent_->children_ : World::Get().roots;
}

void Object::SetParent(Ref<Object> parent, Keep keep) {
    if (parent.Get() == parent_) return;
    // IsInside also holds for the object itself. Without this check a subtree could come to own
    // itself, cut off from the roots.
    if (parent && parent->IsInside(*this))
        throw std::logic_error("'" + name_ + "' cannot be put inside itself");

    // Read before the move, while the old parent still determines the pose.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    const auto place = Siblings().begin() + SiblingIndex();
    // Ownership rests in a local while the slot is erased; otherwise the erase would destroy this
    // object. Siblings means the old list until `parent_` changes and the new one after.
    std::unique_ptr<Object> self = std::move(*place);
    Siblings().erase(place);
    parent_ = parent.Get();
    Siblings().push_back(std::move(self));
    if (!parent_) World::Get().HoldIfBuilding(*this);
    InvalidatePose();

    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 parentScale = parent_ ? parent_->WorldScale() : Vec3{1};
        for (int axis = 0; axis < 3; ++axis) {
            // World scale 6 under a parent scale of 2 gives 3 locally. Where the parent's scale is
            // 0 no quotient exists, and the local scale stays.
            if (parentScale[axis] != 0) localScale_[axis] = scale[axis] / parentScale[axis];
        }
        InvalidatePose();
    }
    Notify<Component>([](Component& component) { component.OnParentChanged(); });
    RefreshActivity();
}

Refs<Object> Object::Children() const {
    // A separate list, so the caller can add or remove children while going through it.
    Refs<Object> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.push_back(*child);
    return children;
}

Ref<Object> Object::Find(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return *child;
        // Depth first: a match below the first child wins over the second child itself.
        if (const Ref<Object> found = child->Find(name)) return found;
    }
    return {};
}

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

int Object::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) -
                            siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    // Out-of-range indices go to the nearest end, which MoveToFront relies on to become last.
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from < to) {
        // Moving a to 2 in a, b, c, d gives b, c, a, d; the other branch moves d to 1 as a, d, b,
        // c.
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

void Object::MoveToFront() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void Object::Walk(Among among, FunctionRef<void(Object&)> visit) {
    visit(*this);
    for (const auto& child : children_) {
        // Only children are tested, so the object the walk starts from is visited even when
        // inactive. An inactive child hides its whole subtree.
        if (among == Among::All || child->active_) child->Walk(among, visit);
    }
}

void Object::Adopt(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    // Set before OnAttach, so that the component can already reach its object there.
    added.object_ = this;
    added.OnAttach();
    added.CatchUp();
}

bool Object::SendMessage(std::string_view method, const std::string& argument) {
    bool known = false;
    // `|=` does not short-circuit, so a component still gets the message after an earlier one has
    // recognized it.
    Notify<Component>([&](Component& component) { known |= component.OnMessage(method, argument); });
    return known;
}

}  // namespace engine
