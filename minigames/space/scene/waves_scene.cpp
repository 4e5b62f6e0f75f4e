/*
 * Turns hand-placed points and strings of letters into the waves of the three difficulty lists. A
 * route function gives the points, Mirrored may flip them, and MakeWave joins them into a closed
 * spline with its list of enemy kinds. Points are world units, with the ship starting at y -3.2.
 */
#include "minigames/space/scene/waves_scene.h"

#include <string_view>

#include "minigames/space/scene/props.h"

namespace SpaceShooter {

namespace {

using Route = std::vector<engine::Vec2>;

// Each route begins beyond the left edge of the widest screen, and stays above the ship's usual height.
Route Oval() {
    return {{-4.6f, 2.6f}, {-2, 3.4f}, {1, 3.4f}, {2.3f, 2.2f}, {1.2f, 0.9f}, {-2, 1.1f}};
}

Route FigureOfEight() {
    // The two middle points, at y 2 and 1.9, are where the path crosses itself.
    return {{-4.6f, 2.4f}, {-2, 3.4f},   {0, 2},    {1.5f, 0.5f},
            {2.4f, 1.9f},  {1.5f, 3.3f}, {0, 1.9f}, {-2, 0.6f}};
}

Route Horseshoe() {
    // The lowest point, y -0.6, lies in the middle between the two legs.
    return {{-4.6f, 3.2f}, {-2.2f, 3}, {-1.7f, 0.4f}, {0, -0.6f}, {1.7f, 0.4f}, {1.8f, 3}, {-1, 3.7f}};
}

Route Slalom() {
    return {{-4.6f, 2.8f}, {-1.5f, 3.6f}, {1.7f, 3.5f},  {2.1f, 2.5f}, {-0.8f, 2},
            {-0.8f, 1},    {2, 0.6f},     {1.5f, -0.4f}, {-2, 0}};
}

Route Corkscrew() {
    return {{-4.6f, 1.6f}, {-1.5f, -0.6f}, {1.6f, -0.3f}, {2.2f, 2.2f}, {0.2f, 3.3f},
            {-1.2f, 1.8f}, {0.2f, 0.7f},   {1.1f, 2.2f},  {-1.6f, 3.6f}};
}

// Takes a copy, so the caller's route stays as it was. An entry at (-4.6, 2.6) becomes (4.6, 2.6),
// and the wave comes in from the right at the same height.
Route Mirrored(Route route) {
    for (engine::Vec2& point : route) point.x = -point.x;
    return route;
}

/// `crew` has a letter for each enemy: s a scout, r a raider, C a cruiser.
Wave MakeWave(const Route& route, std::string_view crew) {
    std::vector<engine::Vec3> points;
    for (const engine::Vec2& point : route) points.emplace_back(point, 0);
    // Closed ends join the last point back to the first, so the path is a loop.
    Wave wave{engine::Spline(points, engine::Spline::Ends::Closed), {}};
    // Any letter but C and r gives a scout, so a mistyped one passes silently. "sssssssC" makes
    // seven scouts and then a cruiser.
    for (const char letter : crew)
        wave.enemies.push_back(letter == 'C' ? kCruiser : letter == 'r' ? kRaider : kScout);
    return wave;
}

}  // namespace

// Assigns whole lists, so a second call replaces the waves and does not add to them.
void AddWaves(LevelManager& level) {
    level.easyWaves = {MakeWave(Oval(), "sssssssr"),          MakeWave(Mirrored(Oval()), "sssssrrs"),
                       MakeWave(FigureOfEight(), "ssssrssr"), MakeWave(Mirrored(FigureOfEight()), "sssssssC"),
                       MakeWave(Horseshoe(), "ssssssrr"),     MakeWave(Mirrored(Slalom()), "ssssssrr")};
    level.normalWaves = {MakeWave(Slalom(), "ssssrCrs"), MakeWave(Mirrored(Horseshoe()), "ssssrrrrsC"),
                         MakeWave(Corkscrew(), "ssssssssrCCr"), MakeWave(Mirrored(Corkscrew()), "srrsrCsr")};
    level.hardWaves = {MakeWave(Corkscrew(), "rrrrrCCrssss"), MakeWave(Mirrored(Slalom()), "CrrCrrrrssss"),
                       MakeWave(FigureOfEight(), "rCCrrrrrCssC")};
}

}  // namespace SpaceShooter
