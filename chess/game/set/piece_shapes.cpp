/*
 * Builds the meshes of the six chess pieces from outlines and simple solids given as constants.
 * PieceShape picks a builder by type. Most builders hand Turned a profile of radius and height
 * pairs, which it sets on a common foot and spins, and Royal puts one stem under the heads of
 * queen and king. The knight is instead a skin stretched over ribs, on a turned foot. Details such
 * as battlements, a cleft or eyes are added as separate solids. Nothing is cached, so each call
 * builds its mesh anew.
 */
#include "chess/game/set/piece_shapes.h"

#include "engine/render/shapes.h"

namespace ChessEngine::Game {
namespace {

namespace shapes = engine::shapes;
using engine::Color;
using engine::Shape;
using engine::Vec2;
using engine::Vec3;
/// Radius and height, from the bottom up.
using Profile = std::vector<Vec2>;

// Few enough for 32 pieces and their shadows on a software rasteriser.
constexpr int kSegments = 14;
constexpr float kCreaseDegrees = 62;
constexpr Color kRecess{0.35f, 0.3f, 0.3f};

/// Turns `upper` on top of the moulded foot that all the pieces share.
Shape Turned(float footRadius, const Profile& upper) {
    // The radii scale with `footRadius` but the heights do not, so the foot ends at 0.2 for all
    // pieces and `upper` has to start above that. The pawn's foot ends at a radius of 0.74 * 0.29,
    // about 0.215, and narrows from there to 0.135 at height 0.27.
    Profile profile{{footRadius, 0},
                    {footRadius, 0.07f},
                    {0.9f * footRadius, 0.125f},
                    {0.76f * footRadius, 0.15f},
                    {0.74f * footRadius, 0.2f}};
    profile.insert(profile.end(), upper.begin(), upper.end());
    return shapes::Lathe(profile, kSegments, kCreaseDegrees);
}

Shape PawnShape() {
    // The last point has radius 0, which closes the surface on the axis. A profile that stops at a
    // larger radius, like the rook's, stays open there.
    return Turned(0.29f, {{0.135f, 0.27f},
                          {0.085f, 0.45f},
                          {0.18f, 0.48f},
                          {0.08f, 0.53f},
                          {0.145f, 0.585f},
                          {0.165f, 0.66f},
                          {0.14f, 0.745f},
                          {0.08f, 0.8f},
                          {0, 0.82f}});
}

Shape RookShape() {
    constexpr int kBattlements = 5;
    constexpr float kStepDegrees = 360.0f / kBattlements;
    // The profile climbs to a rim at 0.86, turns inward and drops to 0.8, which hollows out the
    // top. It stops at radius 0.17, and the disc added next closes it with a floor in a colour of
    // its own.
    Shape rook = Turned(
        0.35f,
        {{0.21f, 0.3f}, {0.18f, 0.66f}, {0.265f, 0.73f}, {0.275f, 0.86f}, {0.17f, 0.86f}, {0.17f, 0.8f}});
    rook.Add(shapes::Lathe({{0.17f, 0.8f}, {0, 0.8f}}, kSegments), {}, Color{0.7f, 0.66f, 0.62f});
    // The radii repeat the rim's 0.17 and 0.275, so both places must change together. Each block
    // fills 0.66 of its 72 degree step, about 47.5, and leaves a gap of about 24.5.
    const Shape battlement = shapes::Wedge(0.17f, 0.275f, 0.12f, 0.66f * kStepDegrees, 2);
    for (int i = 0; i < kBattlements; ++i) rook.Add(battlement, {{0, 0.915f, 0}, {0, kStepDegrees * i, 0}});
    return rook;
}

Shape BishopShape() {
    // The cleft depends on this outline: at height 0.985 the body's radius is about 0.147, and the
    // disc's 0.138, stretched by 1.08, is about 0.149. A wider body would swallow the disc.
    Shape bishop = Turned(0.33f, {{0.155f, 0.3f},
                                  {0.085f, 0.62f},
                                  {0.21f, 0.66f},
                                  {0.09f, 0.72f},
                                  {0.16f, 0.8f},
                                  {0.18f, 0.89f},
                                  {0.135f, 1.02f},
                                  {0.035f, 1.14f},
                                  {0.062f, 1.19f},
                                  {0.04f, 1.235f},
                                  {0, 1.245f}});
    // The cleft of the mitre: a dark disc that just shows through it.
    return bishop.Add(shapes::Cylinder(0.138f, 0.03f, 10), {{0.04f, 0.985f, 0}, {0, 0, 42}, {0.8f, 1, 1.08f}},
                      kRecess);
}

/// The stem and collar of the two royal pieces, with `head` on top.
Shape Royal(const Profile& head) {
    // `head` has to go on from the last point here, at height 0.91, and end on the axis to close
    // the piece.
    Profile profile{{0.185f, 0.31f}, {0.125f, 0.56f}, {0.105f, 0.8f}, {0.245f, 0.84f}, {0.12f, 0.91f}};
    profile.insert(profile.end(), head.begin(), head.end());
    return Turned(0.37f, profile);
}

Shape QueenShape() {
    constexpr int kPoints = 8;
    Shape queen = Royal({{0.15f, 1.05f},
                         {0.24f, 1.2f},
                         {0.15f, 1.19f},
                         {0.1f, 1.27f},
                         {0.035f, 1.3f},
                         {0.066f, 1.35f},
                         {0.045f, 1.4f},
                         {0, 1.415f}});
    const Shape point = shapes::Cone(0.06f, 0.15f, 5);
    for (int i = 0; i < kPoints; ++i) {
        const float degrees = 360.0f / kPoints * i;
        // The offset and the cone turn by the same angle, here in steps of 45 degrees, so each
        // point leans the same way relative to the crown. Its distance of 0.225 lies just inside
        // the rim's 0.24.
        queen.Add(point, {engine::Euler({0, degrees, 0}) * Vec3{0, 1.24f, 0.225f}, {25, degrees, 0}});
    }
    return queen;
}

Shape KingShape() {
    const std::vector<Vec2> cross{{-0.055f, 0},      {-0.035f, 0.135f}, {-0.15f, 0.115f}, {-0.15f, 0.235f},
                                  {-0.035f, 0.215f}, {-0.06f, 0.33f},   {0.06f, 0.33f},   {0.035f, 0.215f},
                                  {0.15f, 0.235f},   {0.15f, 0.115f},   {0.035f, 0.135f}, {0.055f, 0}};
    Shape king;
    // Added first, so that the cross takes the first material slot; the 1 given with the body
    // selects the second. The cross starts at 1.29, below the body's tip at 1.31, so no gap shows
    // between them.
    king.Add(shapes::Extrude(cross, 0.075f), {{0, 1.29f, 0}});
    return king.Add(Royal({{0.15f, 1.03f}, {0.235f, 1.21f}, {0.16f, 1.27f}, {0, 1.31f}}), {}, engine::kWhite,
                    1);
}

/// An oval section of a carving, between two points of its outline.
struct Rib {
    Vec2 front;
    Vec2 back;
    float halfThickness;
};

/// Stretches a skin over the ribs.
Shape Loft(const std::vector<Rib>& ribs) {
    constexpr std::uint32_t kCorners = 10;
    Shape skin;
    for (const Rib& rib : ribs) {
        const Vec2 middle = (rib.front + rib.back) / 2.0f;
        for (std::uint32_t corner = 0; corner < kCorners; ++corner) {
            // Corner 0 lies on `front` and corner 5, half way round, on `back`. As each rib starts
            // at its front, equal corners line up along the skin.
            const float angle = 2 * engine::kPi * corner / kCorners;
            skin.vertices.push_back(
                {{middle + (rib.front - middle) * std::cos(angle), rib.halfThickness * std::sin(angle)}});
        }
    }
    std::vector<std::uint32_t>& triangles = skin.slots.emplace_back();
    // Each corner except those of the last rib starts a quad of two triangles towards the next
    // rib. Fewer than two ribs give no triangles. The ends stay open, so the caller has to hide or
    // narrow them.
    for (std::uint32_t here = 0; here + kCorners < skin.vertices.size(); ++here) {
        // Wraps round within one ring: beside 12 lies 13, but beside 19 lies 19 - 9 + 0 = 10.
        const std::uint32_t beside = here - here % kCorners + (here + 1) % kCorners;
        triangles.insert(triangles.end(),
                         {here, here + kCorners, beside, beside, here + kCorners, beside + kCorners});
    }
    return skin.Smooth(85);
}

Shape KnightShape() {
    // From the chest up the neck, over the poll and down to the muzzle.
    const std::vector<Rib> horse{
        {{0.2f, 0.19f}, {-0.24f, 0.19f}, 0.18f},   {{0.26f, 0.34f}, {-0.27f, 0.37f}, 0.175f},
        {{0.2f, 0.5f}, {-0.29f, 0.57f}, 0.15f},    {{0.09f, 0.65f}, {-0.26f, 0.77f}, 0.12f},
        {{0.04f, 0.76f}, {-0.18f, 0.95f}, 0.11f},  {{0.06f, 0.77f}, {-0.04f, 1.07f}, 0.13f},
        {{0.12f, 0.73f}, {0.12f, 1.06f}, 0.135f},  {{0.21f, 0.73f}, {0.26f, 0.96f}, 0.1f},
        {{0.29f, 0.68f}, {0.39f, 0.84f}, 0.078f},  {{0.35f, 0.63f}, {0.47f, 0.75f}, 0.085f},
        {{0.42f, 0.625f}, {0.48f, 0.68f}, 0.055f}, {{0.45f, 0.645f}, {0.455f, 0.65f}, 0.002f}};
    const std::vector<Vec2> mane{{-0.2f, 0.26f},  {-0.33f, 0.3f},  {-0.31f, 0.41f}, {-0.38f, 0.48f},
                                 {-0.34f, 0.59f}, {-0.39f, 0.68f}, {-0.32f, 0.77f}, {-0.35f, 0.88f},
                                 {-0.26f, 0.94f}, {-0.25f, 1.06f}, {-0.15f, 1.07f}, {-0.08f, 1.15f},
                                 {0.04f, 1.08f},  {-0.1f, 0.85f}};
    // This foot closes at 0.23 and hides the open lower end of the loft, whose first rib is at
    // 0.19. The other end shrinks to a half thickness of 0.002.
    Shape knight = Turned(0.35f, {{0.25f, 0.23f}, {0, 0.23f}});
    knight.Add(Loft(horse));
    knight.Add(shapes::Extrude(mane, 0.08f), {}, Color{0.78f, 0.7f, 0.62f});
    // Mirrors ears, eyes and nostrils in z. The ears' tilt about x changes sign with the side,
    // while the tilt about z stays the same.
    for (const float side : {-1.0f, 1.0f}) {
        knight.Add(shapes::Cone(0.055f, 0.2f, 5), {{0.03f, 1.12f, 0.075f * side}, {14 * side, 0, -8}});
        knight.Add(shapes::Sphere(0.027f, 5), {{0.17f, 0.95f, 0.1f * side}}, kRecess.Darker(0.6f));
        knight.Add(shapes::Sphere(0.02f, 4), {{0.435f, 0.73f, 0.058f * side}}, kRecess);
    }
    return knight;
}

}  // namespace

Shape PieceShape(ChessPieceType type) {
    switch (type) {
        case ChessPieceType::Pawn: return PawnShape();
        case ChessPieceType::Rook: return RookShape();
        case ChessPieceType::Knight: return KnightShape();
        case ChessPieceType::Bishop: return BishopShape();
        case ChessPieceType::Queen: return QueenShape();
        case ChessPieceType::King: return KingShape();
        // `None` and unknown values give an empty shape.
        default: return {};
    }
}

}  // namespace ChessEngine::Game
