/*
 * Keeps two bubbles ready, turns touches into aiming, swapping and shooting, and moves the shots
 * already fired. UpdateLauncher drives all this in a fixed order. A bubble passes from
 * _waitingBubble to _loadedBubble to _flyingBubbles, and std::exchange empties the slot it leaves,
 * which is what makes a later update refill it. The touch methods record the aiming in flags that
 * UpdateGuide reads last, so the guide follows the input of the same update.
 */
#include <algorithm>

#include "engine/input/input.h"
#include "engine/physics/colliders_2d.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"
#include "minigames/bubble/board/bubble.h"
#include "minigames/bubble/board/i_bubble_board.h"
#include "minigames/bubble/play/arrow_controller.h"
#include "minigames/bubble/play/effects.h"
#include "minigames/bubble/play/gameplay_controller.h"
#include "minigames/bubble/rules/cell_code.h"
#include "minigames/bubble/session/audio_helper.h"
#include "minigames/bubble/session/base_manager.h"

// The launcher: its two bubbles, the finger that aims them, and their flight.
namespace BubbleShooter {
namespace {

using engine::Ref;
using engine::TouchPhase;
using engine::Vec2;
using engine::Vec3;

constexpr float kRiseSeconds = 0.2f;
constexpr float kHopSeconds = 0.3f;
const Vec3 kHopArc{0, 2.5f, 0};

Vec3 InWorld(Vec2 screenPoint) {
    return {Vec2{engine::Camera::Main()->ScreenToWorld(screenPoint, 0)}, 0};
}

// Tests the shape alone, in the object's local space, so it also works for touchableArea, whose
// collider the scene disables.
bool Holds(const engine::BoxCollider2D& area, Vec3 point) {
    return engine::Rect::Around(area.center, area.size).Contains(area.GetObject().ToLocal(point));
}

// False for an empty slot too, so callers need no null check before they load, swap or shoot.
bool IsAtRest(const Ref<Bubble>& bubble) {
    return bubble && !bubble->isMoving;
}

}  // namespace

void GameplayController::UpdateLauncher() {
    if (!_waitingBubble) CreateBubbleBullet(0);
    if (!_loadedBubble && IsAtRest(_waitingBubble)) LoadBubbleBullet();
    // A copy, since a shot that leaves through the bottom takes itself off the list.
    for (const Ref<Bubble>& shot : engine::Refs<Bubble>(_flyingBubbles)) shot->UpdateMove();
    if (needUpdateBullet) RecheckLauncherColors();
    HandleInput();
    UpdateGuide();
}

Ref<Bubble> GameplayController::MakeBubble(Vec3 position, int code) const {
    const Ref<Bubble> bubble = engine::Instantiate(bubbleTemplate, position)->Get<Bubble>();
    bubble->SetBubbleColor(code, false);
    bubble->SetColliding(false);
    return bubble;
}

// An id of 0 asks the board for a colour; any other is used as the code. With no shots remaining
// or no colour to draw, _waitingBubble stays as it was.
void GameplayController::CreateBubbleBullet(int id) {
    if (RemainBubbleShoot == 0) return;
    const int code = id != 0 ? id : _bubbleBoard->GetRandomColor();
    if (code == kNoColor) return;
    _waitingBubble = MakeBubble(WaitingPosition->Position() - engine::kUp, code);
    _waitingBubble->motionDelegate = std::bind_front(&GameplayController::onBubbleMove, this);
    _waitingBubble->moveTo(WaitingPosition->Position(), kRiseSeconds, {});
}

void GameplayController::LoadBubbleBullet() {
    // The slot is emptied first: if CreateBubbleBullet then has nothing to give, the same bubble
    // is not held in both slots.
    _loadedBubble = std::exchange(_waitingBubble, {});
    _loadedBubble->moveTo(LoadedPosition->Position(), kHopSeconds, kHopArc);
    CreateBubbleBullet(0);
    _shootArrow->UpdateDotColor(_loadedBubble->ID);
}

void GameplayController::RecheckLauncherColors() {
    needUpdateBullet = false;
    for (const Ref<Bubble>& bubble : {_waitingBubble, _loadedBubble}) {
        if (!bubble || bubble->ID == kRainbow || bubble->ID == kBomb) continue;
        const auto isAlike = [&](const Ref<Bubble>& other) { return other->ID == bubble->ID; };
        // A colour still on the board is kept. If the launcher holds a 3 and the list has none, a
        // drawn colour replaces it, unless the board has none to give.
        if (std::ranges::any_of(_bubbleBoard->getBubbleList(), isAlike)) continue;
        if (const int color = _bubbleBoard->GetRandomColor(); color != kNoColor)
            bubble->SetBubbleColor(color, true);
    }
    if (_loadedBubble) _shootArrow->UpdateDotColor(_loadedBubble->ID);
}

// Shots in flight count as well: one flying and both slots full return 3. The members are emptied
// before the bubbles are destroyed, so none keeps a destroyed one.
int GameplayController::EmptyLauncher() {
    engine::Refs<Bubble> bubbles = std::exchange(_flyingBubbles, {});
    if (_loadedBubble) bubbles.push_back(std::exchange(_loadedBubble, {}));
    if (_waitingBubble) bubbles.push_back(std::exchange(_waitingBubble, {}));
    for (const Ref<Bubble>& bubble : bubbles) bubble->GetObject().Destroy();

    _usingArrow = false;
    _displayingArrow = false;
    UpdateGuide();
    return static_cast<int>(bubbles.size());
}

bool GameplayController::IsAimingAreaPressed() const {
    return std::ranges::any_of(engine::Input::Touches(), [this](const engine::Touch& touch) {
        return touch.phase == TouchPhase::Began && Holds(*touchableArea, InWorld(touch.position));
    });
}

void GameplayController::HandleInput() {
    // A mouse is the first of the touches.
    for (const engine::Touch& touch : engine::Input::Touches()) {
        if (touch.phase == TouchPhase::Stationary) continue;
        const Vec3 point = InWorld(touch.position);
        if (touch.phase == TouchPhase::Began && !engine::Ui::HitTest(touch.position)) OnPress(point);
        if (touch.phase == TouchPhase::Moved) OnMove(point);
        if (touch.phase == TouchPhase::Ended) OnRelease(point);
        // One touch is handled per update, the first that is not stationary, so a finger held
        // still does not block a second one.
        return;
    }
}

void GameplayController::OnPress(Vec3 point) {
    if (Holds(*touchableArea, point)) {
        _usingArrow = true;
        OnMove(point);
    } else if (Holds(*swapBubbleArea, point) && IsAtRest(_loadedBubble) && IsAtRest(_waitingBubble)) {
        SwapBubbles();
    }
}

void GameplayController::OnMove(Vec3 point) {
    if (!_usingArrow) return;
    // Leaving the area hides the guide but keeps _usingArrow, so the finger can come back and go
    // on aiming.
    _displayingArrow = Holds(*touchableArea, point);
    if (_displayingArrow) AimAt(point);
}

void GameplayController::OnRelease(Vec3 point) {
    // Letting go outside the area calls the shot off, as does a loaded bubble that is missing or
    // still moving.
    if (_usingArrow && IsAtRest(_loadedBubble) && Holds(*touchableArea, point)) ShootBubble(point);
    _usingArrow = false;
    _displayingArrow = false;
}

// Turns the arrow towards the point and returns that direction with length 1. A point one unit
// right of LoadedPosition and one above it gives 45 degrees and about (0.71, 0.71).
Vec2 GameplayController::AimAt(Vec3 point) {
    const Vec3 offset = point - LoadedPosition->Position();
    const float radians = std::atan2(offset.y, offset.x);
    _shootArrow->Aim(glm::degrees(radians));
    needUpdateArrowPosition = true;
    return {std::cos(radians), std::sin(radians)};
}

void GameplayController::SwapBubbles() {
    std::swap(_loadedBubble, _waitingBubble);
    _loadedBubble->moveTo(LoadedPosition->Position(), kHopSeconds, kHopArc);
    _waitingBubble->moveTo(WaitingPosition->Position(), kHopSeconds, kHopArc);
    AudioHelper::CreatePlayAudioObject(BaseManager::instance->sfxSwap);
    _shootArrow->UpdateDotColor(_loadedBubble->ID);
}

void GameplayController::UpdateGuide() {
    _shootArrow->GetObject().SetActive(_displayingArrow);
    // _displayingArrow is tested first, so the flag survives while the guide is hidden.
    if (_displayingArrow && std::exchange(needUpdateArrowPosition, false)) _shootArrow->UpdateArrow();
}

void GameplayController::ShootBubble(Vec3 target) {
    const Ref<Bubble> shot = std::exchange(_loadedBubble, {});
    // The direction has length 1, so the distance of the finger does not matter: a divisor of 10
    // gives a velocity of length 0.2.
    shot->velocity = 2.0f * AimAt(target) / static_cast<float>(_FlyingSpeedDiv);
    shot->isMoving = true;
    _flyingBubbles.push_back(shot);
    AudioHelper::CreatePlayAudioObject(BaseManager::instance->sfxThrow);
    effects::AddWake(shot->GetObject(), shot->Tint());
    effects::Recoil(*_shootArrow->arrowObject);
}

Edge GameplayController::onBubbleMove(Vec3 position, Bubble& bubble) {
    // Half a bubble is 0.2125, so the bottom edge is crossed below -3.7875 and the top one above
    // 3.7875. Taking the shot off the list here stops UpdateLauncher from moving it.
    if (position.y < BotWall + BUBBLE_RADIUS / 2) {
        std::erase(_flyingBubbles, &bubble);
        return Edge::Bottom;
    }
    // The sides come before the top: a long board reaches above it, and a shot must still bounce up there.
    if (position.x < kLeftBounceX) return Edge::Left;
    if (position.x > kRightBounceX) return Edge::Right;
    return position.y > TopWall - BUBBLE_RADIUS / 2 ? Edge::Top : Edge::None;
}

}  // namespace BubbleShooter
