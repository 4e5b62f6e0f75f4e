/*
 * Builds a body as a tree of joints and hangs a coloured mesh on each. OnAttach makes the joints,
 * then calls Dress if there is an outfit; without one the joints stay bare and `torso` stays
 * empty. SetBadge and SetAlpha later change the materials that Dress made, so they need a figure
 * that is already attached, and SetBadge needs a dressed one.
 */
#include "engine/figure/figure.h"

#include "engine/figure/figure_meshes.h"

namespace engine {
namespace {

constexpr float kClothGloss = 0.15f;
constexpr float kGloveScale = 1.5f;

// Each joint is a child of the one above, so turning the root carries the whole limb. For an arm
// the elbow lies 0.29 below the shoulder and the hand 0.27 below the elbow.
Figure::Limb AddLimb(Object& parent, const char* const (&names)[3], Vec3 position, float upperLength,
                     float lowerLength) {
    const Ref<Object> root = parent.AddChild(names[0], position);
    const Ref<Object> middle = root->AddChild(names[1], {0, -upperLength, 0});
    return {root, middle, middle->AddChild(names[2], {0, -lowerLength, 0})};
}

// Replaces the renderer's materials with one per colour. The order of `colors` is the order of the
// mesh's slots, so it must follow the list in FigureMeshes.
Ref<MeshRenderer> Cover(Object& joint, const Mesh& mesh, std::initializer_list<Color> colors) {
    const Ref<MeshRenderer> renderer = joint.Add<MeshRenderer>(mesh);
    renderer->materials.clear();
    for (const Color& color : colors) renderer->materials.push_back({.color = color, .gloss = kClothGloss});
    // Parts this thin get only speckles from their own shadow.
    renderer->receivesShadow = false;
    return renderer;
}

}  // namespace

void Figure::OnAttach() {
    hips = GetObject().AddChild(kHips, {0, kHipHeight, 0});
    chest = hips->AddChild(kChest, {0, 0.08f, 0});
    head = chest->AddChild(kHead, {0, 0.48f, 0});
    for (const Side side : {kLeftSide, kRightSide}) {
        const float outward = side == kLeftSide ? -1 : 1;
        // Arms hang from the chest and legs from the hips, so a bow of the chest takes the arms
        // along and leaves the legs standing.
        arms[side] = AddLimb(*chest, kArmJoints[side], {outward * 0.235f, 0.39f, 0},
                             FigureMeshes::kUpperArmLength, FigureMeshes::kForearmLength);
        legs[side] = AddLimb(*hips, kLegJoints[side], {outward * 0.095f, -0.03f, 0},
                             FigureMeshes::kThighLength, FigureMeshes::kShinLength);
    }
    if (outfit_) Dress(*outfit_);
}

void Figure::Dress(const Outfit& outfit) {
    const FigureMeshes& meshes = FigureMeshes::Shared();
    const Color armColor = outfit.longSleeves ? outfit.sleeves : outfit.skin;
    const bool wearsGloves = outfit.gloves.a > 0;

    Cover(*hips, meshes.pelvis, {outfit.shorts});
    torso = Cover(*chest, meshes.torso, {kClear, kClear, outfit.shirt});
    Cover(*head, meshes.head, {outfit.skin, outfit.hair, kWhite});
    for (const Limb& arm : arms) {
        Cover(*arm.root, meshes.upperArm, {outfit.sleeves, armColor});
        Cover(*arm.middle, meshes.forearm, {armColor});
        // The scale for gloves goes on a child, which leaves the hand joint itself at its own
        // scale.
        const Ref<Object> palm = arm.tip->AddChild("Palm");
        palm->SetLocalScale(wearsGloves ? kGloveScale : 1);
        Cover(*palm, meshes.hand, {wearsGloves ? outfit.gloves : outfit.skin});
    }
    for (const Limb& leg : legs) {
        Cover(*leg.root, meshes.thigh, {outfit.shorts, outfit.longTrousers ? outfit.shorts : outfit.skin});
        Cover(*leg.middle, meshes.shin, {outfit.longTrousers ? outfit.shorts : outfit.socks});
        Cover(*leg.tip, meshes.foot, {outfit.shoes});
    }
}

void Figure::SetBadge(TorsoSlot slot, const Sprite& picture) {
    // White leaves the picture's colours as they are. The stored alpha lets a badge that is added
    // to a faded figure match the rest.
    torso->materials.at(slot) = {
        .color = kWhite.WithAlpha(alpha_), .texture = picture, .gloss = kClothGloss, .seeThrough = true};
}

void Figure::SetAlpha(float alpha) {
    alpha_ = alpha;
    // Reaches every renderer below the hips, including objects that others have hung on a joint.
    // Alpha is set, not multiplied, so 1 makes them all opaque again.
    for (const Ref<MeshRenderer>& part : hips->GetAllInChildren<MeshRenderer>(Among::All)) {
        for (size_t slot = 0; slot < part->materials.size(); ++slot) {
            Material& material = part->materials[slot];
            // A badge without a picture must keep its zero alpha, or a plain square would appear
            // on the shirt.
            const bool isBlankBadge = part == torso && slot != kShirt && !material.texture;
            if (!isBlankBadge) material.color.a = alpha;
        }
    }
}

}  // namespace engine
