#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/function_ref.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

/// A set of layers, one bit for each of the layers 0..31.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~0u;
constexpr LayerMask LayerBit(int layer) {
    return 1u << layer;
}

/// Which objects a search looks at.
enum class Among { Active, All };
/// What stays the same when an object changes its parent.
enum class Keep { WorldPose, LocalPose };

/// A node of the scene: a name, a pose relative to its parent, an active flag and components.
/// The scene owns it; hold it by Ref. It stays whole until the end of the frame that destroys it.
class Object final : public Tracked {
public:
    /// A new active object, last among the children of `parent`, or a root when that is empty.
    static Ref<Object> Create(std::string name, Ref<Object> parent = {});
    Ref<Object> AddChild(std::string name, Vec3 localPosition = {});

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    /// 0..31, for cameras, rays and collisions. A new object takes its parent's.
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    // Life.

    bool IsActive() const { return active_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    /// Runs the create, enable or disable steps of the whole subtree before it returns.
    void SetActive(bool active);
    /// Destroys the subtree at the end of the frame. May be asked twice.
    void Destroy();
    void DestroyAfter(double seconds);
    void DestroyChildren();
    /// Whether this or an ancestor has been asked to be destroyed.
    bool IsDoomed() const;
    /// Makes this a root that scene loads leave alone.
    void KeepAcrossScenes();

    // Tree.

    Ref<Object> Parent() const { return parent_; }
    /// An empty `parent` makes this a root.
    void SetParent(Ref<Object> parent, Keep keep = Keep::WorldPose);
    /// A copy, so the tree may change while it is walked.
    Refs<Object> Children() const;
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Throws when there is no such child.
    Ref<Object> Child(int index) const { return *children_.at(static_cast<size_t>(index)); }
    /// The first descendant of that name, depth first, active or not.
    Ref<Object> Find(std::string_view name) const;
    bool IsInside(const Object& ancestor) const;
    int SiblingIndex() const;
    /// Clamped. Later siblings are drawn over earlier ones.
    void SetSiblingIndex(int index);
    void MoveToFront();
    /// Visits this object and its descendants, depth first. `visit` must not change the tree.
    void Walk(Among among, FunctionRef<void(Object&)> visit);

    // Pose.

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalEuler() const { return EulerAngles(localRotation_); }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3{scale}); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 WorldEuler() const { return EulerAngles(Rotation()); }
    /// The product of the scales down to this object; exact unless a scaled parent's child is rotated.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetWorldEuler(Vec3 degrees) { SetRotation(Euler(degrees)); }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    /// Moves by a distance in world space.
    void Move(Vec3 offset) { SetPosition(Position() + offset); }
    /// Turns about its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(localRotation_ * Euler(degrees)); }
    void LookAt(Vec3 target, Vec3 up = kUp) { SetRotation(LookRotation(target - Position(), up)); }

    const Mat4& WorldMatrix() const;
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// Changes whenever the world pose may have, so that followers can skip objects at rest.
    std::uint32_t PoseVersion() const;

    // Components.

    /// On an object that is active in the hierarchy, its create and enable steps run before this returns.
    template <class T, class... Args>
    Ref<T> Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Adopt(std::unique_ptr<Component>(component));
        return component;
    }
    /// The first component that is a `T`, or empty.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }
    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> present = Get<T>();
        return present ? present : Add<T>();
    }
    template <class T>
    Refs<T> GetAll() const {
        Refs<T> matches;
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        }
        return matches;
    }
    /// Looks on this object first.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || !parent_ ? own : parent_->GetInParents<T>();
    }
    /// Looks on this object first.
    template <class T>
    Ref<T> GetInChildren(Among among = Among::Active) {
        const Refs<T> matches = GetAllInChildren<T>(among);
        return matches.empty() ? Ref<T>{} : matches.front();
    }
    template <class T>
    Refs<T> GetAllInChildren(Among among = Among::Active) {
        Refs<T> matches;
        Walk(among, [&matches](Object& object) {
            for (const Ref<T>& match : object.GetAll<T>()) matches.push_back(match);
        });
        return matches;
    }

    /// Calls `call` on each component that implements `Interface`, logging exceptions. False if none does.
    template <class Interface>
    bool Notify(FunctionRef<void(Interface&)> call) {
        bool heard = false;
        for (size_t i = 0, count = components_.size(); i < count; ++i) {
            if (auto* listener = dynamic_cast<Interface*>(components_[i].get())) {
                heard = true;
                Log::Guard([&] { call(*listener); });
            }
        }
        return heard;
    }
    /// Offers a message to every component. False if none knew `method`.
    bool SendMessage(std::string_view method, const std::string& argument = {});

    /// For the engine's own walks, which must not change the tree or the components while they go.
    const std::vector<std::unique_ptr<Object>>& ChildNodes() const { return children_; }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
    friend class World;

    explicit Object(std::string name) : name_(std::move(name)) {}

    void Adopt(std::unique_ptr<Component> component);
    std::vector<std::unique_ptr<Object>>& Siblings() const;
    /// Brings `activeInHierarchy_` up to date in the subtree, and lists the components it affects.
    void SpreadActivity(Refs<Component>& affected);
    void RefreshActivity();
    void InvalidatePose();

    std::string name_;
    std::string tag_;
    int layer_ = 0;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1};
    mutable Mat4 worldMatrix_;
    mutable std::uint32_t poseVersion_ = 0;
    mutable bool poseStale_ = true;

    bool active_ = true;
    bool activeInHierarchy_ = false;
    /// Held inactive, whatever `active_` says, until its scene or template has been wired.
    bool underConstruction_ = false;
    bool doomed_ = false;
    bool keptAcrossScenes_ = false;
};

}  // namespace engine
