/*
 * Keeps the defenders in two lists, the spare ones and those lined up, and moves them between the
 * two. For each kick setWall hides everyone, returns the last line to the spares, shuffles them
 * and places up to three. It stops after the hiding unless SetIsWall has turned the wall on.
 */
#include "minigames/soccer/wall/wall.h"

#include "engine/core/random.h"
#include "engine/figure/figure.h"
#include "minigames/soccer/shot/shoot.h"

namespace SoccerStrike {
namespace {

constexpr float kDistanceFromBall = 8;
constexpr float kSpacing = 0.8f;

}  // namespace

void Wall::SetIsWall(bool isWall) {
    _isWall = isWall;
    SetActiveWall(isWall);
}

void Wall::SetActiveWall(bool active) {
    for (const Ref<Object>& defender : _bodiesEditor) defender->SetActive(active);
    for (const Ref<Object>& defender : _bodies) defender->SetActive(active);
}

void Wall::setWall(Vec3 ballPosition) {
    SetActiveWall(false);
    if (!_isWall) return;
    _bodiesEditor.insert(_bodiesEditor.end(), _bodies.begin(), _bodies.end());
    _bodies.clear();
    engine::Random().Shuffle(_bodiesEditor);

    const float yaw = YawTowardsGoal(ballPosition);
    const Vec3 toPost = (yaw > 0 ? _poleLeft : _poleRight)->Position() - ballPosition;
    // The distance is measured along z, not along the slanting line: for a toPost of (3, 0, 20)
    // the factor is 0.4, so the middle stands 1.2 aside and 8 ahead. The post must not be level
    // with the ball, since toPost.z divides.
    const Vec3 middle = ballPosition + toPost * (kDistanceFromBall / toPost.z);
    // The sign sets which side is filled first, which shows when fewer than three defenders are
    // left.
    const float spacing = yaw >= 0 ? kSpacing : -kSpacing;
    for (const float offset : {-spacing, 0.0f, spacing}) {
        if (_bodiesEditor.empty()) return;
        const Ref<Object> defender = _bodiesEditor.back();
        _bodiesEditor.pop_back();
        _bodies.push_back(defender);
        defender->SetPosition({middle.x + offset, 0, middle.z});
        defender->SetActive(true);
    }
}

void Wall::setWallAlpha(bool isFront) {
    for (const Ref<engine::Figure>& figure : _renderers) figure->SetAlpha(isFront ? 1 : kSeeThroughAlpha);
}

void Wall::setWallUniform(Country country) {
    for (const Ref<engine::Figure>& figure : _renderers) {
        WearUniform(*figure, country);
        WearNumber(*figure, engine::Random().Range(2, 22));
    }
}

}  // namespace SoccerStrike
