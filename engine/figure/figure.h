#pragma once

#include <array>
#include <optional>

#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

/// What a figure looks like and wears.
struct Outfit {
    Color skin = Color::Hex(0xE8B08A);
    Color hair = Color::Hex(0x3A2618);
    Color shirt = Color::Hex(0x3FB6FF);
    Color sleeves = shirt;
    Color shorts = Color::Hex(0x1B1446);
    Color socks = kWhite;
    Color shoes = Color::Hex(0x22222C);
    /// Clear for bare hands.
    Color gloves = kClear;
    bool longSleeves = false;
    bool longTrousers = false;
};

/// A person of rigid parts, 1.8 units tall, who stands on its object's origin and faces along its z axis.
/// Adding it builds the joints below the object; an Animator beside it moves them (see figure_pose.h).
/// All figures share their meshes, so a crowd takes no more draw calls than one of them.
class Figure : public Component {
public:
    enum Side { kLeftSide, kRightSide };
    /// The material slots of `torso`. The two badges, such as numbers, are clear until they get a picture.
    enum TorsoSlot { kChestBadge, kBackBadge, kShirt };

    /// Shoulder, elbow and hand, or thigh, knee and foot. At rest it hangs straight down.
    struct Limb {
        Ref<Object> root;
        Ref<Object> middle;
        Ref<Object> tip;
    };

    static constexpr float kHipHeight = 0.92f;
    /// The names of the joints, for clips.
    static constexpr const char* kHips = "Hips";
    static constexpr const char* kChest = "Chest";
    static constexpr const char* kHead = "Head";
    static constexpr const char* kArmJoints[2][3] = {{"LeftShoulder", "LeftElbow", "LeftHand"},
                                                     {"RightShoulder", "RightElbow", "RightHand"}};
    static constexpr const char* kLegJoints[2][3] = {{"LeftThigh", "LeftKnee", "LeftFoot"},
                                                     {"RightThigh", "RightKnee", "RightFoot"}};

    Ref<Object> hips;
    Ref<Object> chest;
    Ref<Object> head;
    /// By Side.
    std::array<Limb, 2> arms;
    std::array<Limb, 2> legs;
    /// Empty for a skeleton.
    Ref<MeshRenderer> torso;

    /// A skeleton: joints that nobody sees.
    Figure() = default;
    explicit Figure(const Outfit& outfit) : outfit_(outfit) {}

    /// Shows `picture` on the chest or the back.
    void SetBadge(TorsoSlot slot, const Sprite& picture);
    /// Below 1 the whole figure is see-through.
    void SetAlpha(float alpha);

private:
    void OnAttach() override;
    void Dress(const Outfit& outfit);

    std::optional<Outfit> outfit_;
    float alpha_ = 1;
};

}  // namespace engine
