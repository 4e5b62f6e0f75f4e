#include "ludo/gameplay/seats/dice_cube.h"

#include "engine/render/painter.h"
#include "ludo/gameplay/seats/dice.h"

namespace qo::ludo::gameplay {
namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

/// The faces have round corners. A smaller cube of the edges' colour fills the gaps between them.
constexpr float kCoreShare = 0.9f;
constexpr Color kEdgeColor = Color::Hex(0xCFC5EE);
constexpr float kDeepestShade = 0.4f;

/// `normal` points out of the face; the viewer looks along z.
struct Face {
    Vec3 normal;
    Vec3 right;
    int value;
};

void PaintFace(engine::Painter& painter, const Face& face, float halfSide, const engine::Sprite& sprite,
               Color color) {
    const Vec3 up = glm::cross(face.right, face.normal);
    const Color lit = color.Darker(kDeepestShade * (1 + face.normal.z));
    const auto corner = [&](float u, float v) {
        const Vec2 point = face.normal + face.right * (2 * u - 1) + up * (2 * v - 1);
        return engine::PaintVertex{{point * halfSide, 0}, {u, v}, lit};
    };
    const std::array vertices{corner(0, 0), corner(1, 0), corner(1, 1),
                              corner(0, 0), corner(1, 1), corner(0, 1)};
    painter.Triangles(sprite, vertices);
}

}  // namespace

void DiceCube::Paint(engine::Painter& painter) const {
    // Opposite faces add up to seven, so the three axes take one pair each.
    constexpr int kPairSum = kSix + 1;
    const int front = std::max<int>(dice->DiceValue, 1);
    const int lowFront = std::min(front, kPairSum - front);
    const std::array values{front, lowFront % 3 + 1, (lowFront + 1) % 3 + 1};
    const engine::Quat turn = pose->LocalRotation();
    const std::array axes{turn * -engine::kForward, turn * engine::kRight, turn * engine::kUp};

    std::array<Face, 3> visible;
    for (size_t axis = 0; axis < axes.size(); ++axis) {
        const Vec3 right = axes[(axis + 1) % axes.size()];
        visible[axis] = axes[axis].z <= 0 ? Face{axes[axis], right, values[axis]}
                                          : Face{-axes[axis], right, kPairSum - values[axis]};
    }

    const float halfSide = GetBox().Size().x / 2;
    for (const Face& face : visible) PaintFace(painter, face, kCoreShare * halfSide, {}, kEdgeColor);
    for (const Face& face : visible) {
        PaintFace(painter, face, halfSide, dice->diceValueSprites[static_cast<size_t>(face.value - 1)],
                  color);
    }
}

}  // namespace qo::ludo::gameplay
