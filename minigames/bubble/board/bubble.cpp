/*
 * Gives a bubble its look, flies it as a shot and plays out its endings as routines that last
 * several frames. SetBubbleColor builds ShowingPart, which touching, fading and bursting all work
 * on, so it has to run before them. A killed bubble waits for its turn in the wave and bursts
 * without a toss, while drop and shootUp share TossAndBreak, which first hands the bubble to
 * physics. All three pass through Burst and report their points to the gameplay controller.
 */
#include "minigames/bubble/board/bubble.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/body_2d.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/bubble/board/arc_move.h"
#include "minigames/bubble/play/effects.h"
#include "minigames/bubble/play/gameplay_controller.h"
#include "minigames/bubble/rules/cell_code.h"
#include "minigames/bubble/rules/rewards.h"

namespace BubbleShooter {
namespace {

using engine::Random;
using engine::Routine;
using engine::Seconds;
using engine::Vec3;

constexpr float kWaveSecondsPerCell = 0.05f;
constexpr float kTossSeconds = 1;
constexpr float kBurstSeconds = 1;
constexpr float kRemainsSeconds = 1;
/// Shots pass through a bubble that waits for its turn to break, so it must not look solid.
constexpr float kDoomedAlpha = 0.6f;

void Animate(engine::Object& object, std::string_view state) {
    const auto animator = object.Get<engine::Animator>();
    animator->SetEnabled(true);
    animator->Play(state);
}

}  // namespace

void Bubble::OnCreate() {
    // Read once, so the controller's instance has to be set before a bubble is created.
    gameplayController = GameplayController::instance;
    collider_ = GetObject().Get<engine::Collider>();
}

void Bubble::SetColliding(bool colliding) {
    collider_->SetEnabled(colliding);
}

void Bubble::SetBubbleColor(int code, bool animateTouch) {
    const CellCode meaning = CellCode::Read(code);
    ID = meaning.id;
    special = meaning.special;
    isChanging = meaning.changing;

    // A recolour replaces the whole picture. Decoration and shot cost hang from it and go with it,
    // whereas the ice hangs from the bubble itself and stays.
    if (ShowingPart) ShowingPart->Destroy();
    ShowingPart = engine::Instantiate(isChanging ? look->TheChangingBubble : look->TheBubble, GetObject());
    ShowingPart->Get<engine::SpriteRenderer>()->sprite = look->Picture(ID, isChanging);
    if (special == kDecorated) engine::Instantiate(look->decoration, ShowingPart);
    if (special == kCostsAShot) engine::Instantiate(look->shotCost, ShowingPart);
    if (special == kFrozen) {
        Frosty = engine::Instantiate(look->ice, GetObject());
        isFreezed = true;
    }
    if (animateTouch) Touch();
}

void Bubble::Touch() {
    Animate(*ShowingPart, isChanging ? "Touched" : "Touch");
}

// The sideways step is tested on its own first, so a bounce puts the shot on the bounce line and
// reverses it before it climbs. The bottom is tested after the vertical step. Velocity is added
// without the frame time, as it is in units a frame.
void Bubble::UpdateMove() {
    Vec3 position = Position();
    position.x += velocity.x;
    if (const Edge edge = motionDelegate(position, *this); edge == Edge::Left || edge == Edge::Right) {
        velocity.x = -velocity.x;
        position.x = edge == Edge::Left ? kLeftBounceX : kRightBounceX;
        effects::Bounce(position);
    }
    position.y += velocity.y;
    GetObject().SetPosition(position);
    if (motionDelegate(position, *this) == Edge::Bottom) Run(kill());
}

void Bubble::moveTo(Vec3 destination, float duration, Vec3 manipulate) {
    // Otherwise an earlier Travel would go on setting the position against the new one.
    StopRoutines();
    Run(Travel(destination, duration, manipulate));
}

Routine Bubble::Travel(Vec3 destination, float duration, Vec3 manipulate) {
    isMoving = true;
    co_await ArcMove(GetObject(), destination, duration, manipulate);
    isMoving = false;
}

void Bubble::DisconnectBubble(bool isKilled) {
    // Only the neighbours' lists are changed, never the one being walked. With a link fewer, a
    // neighbour that was enclosed can be hit by shots again; see MeetAnyBubble.
    for (const engine::Ref<Bubble>& neighbour : linkedBubbles) {
        if (!neighbour) continue;
        std::erase(neighbour->linkedBubbles, this);
        if (isKilled) neighbour->UnFreeze();
    }
}

void Bubble::UnFreeze() {
    // Lets Burst call this for any bubble: Frosty is touched only where there is ice, and only
    // once.
    if (!std::exchange(isFreezed, false)) return;
    Animate(*Frosty, "Die");
    effects::Thaw(Position());
}

Routine Bubble::kill() {
    isMoving = false;
    markedToKill = true;
    ShowingPart->Get<engine::SpriteRenderer>()->SetAlpha(kDoomedAlpha);
    // At a count of 4 the wait is 0.2 seconds. The burst then takes 1 second, so the points come
    // after 1.2 seconds, and the emptied object goes a second later.
    co_await Seconds(static_cast<float>(dieDelayCount) * kWaveSecondsPerCell);
    if (special == kCostsAShot) {
        gameplayController->ReduceShootTrigger();
        effects::ShotLost(Position());
    }
    Burst();

    co_await Seconds(kBurstSeconds);
    GetObject().DestroyChildren();
    SetColliding(false);
    GetObject().DestroyAfter(kRemainsSeconds);
    gameplayController->GiveBubblePoint(kBubblePoints);
}

Routine Bubble::drop() {
    isMoving = false;
    markedToKill = true;
    // A falling bubble touches nothing on its way, unlike one that is shot up, which has its
    // collider on until it bursts.
    SetColliding(false);
    if (special == kDecorated) ShowingPart->DestroyChildren();
    co_await TossAndBreak({Random().Range(-50.0f, 50.0f), 180}, fallGravity, kBubblePoints);
}

Routine Bubble::shootUp(int point) {
    SetColliding(true);
    const engine::Vec2 force{Random().Range(50.0f, 100.0f), Random().Range(330.0f, 400.0f)};
    co_await TossAndBreak(force, shootUpGravity, point);
}

Routine Bubble::TossAndBreak(engine::Vec2 force, float gravityScale, int points) {
    // Off the board, so that the board's own movement no longer carries it along.
    GetObject().SetParent({});
    // Until now it needed no body of its own: the board moves hundreds of bubbles as one.
    const auto body = GetObject().Add<engine::Body2D>();
    body->gravityScale = gravityScale;
    body->AddForce(force);

    co_await Seconds(kTossSeconds);
    // Stops the toss, so that the burst plays where the bubble has got to instead of falling on.
    body->isKinematic = true;
    body->SetVelocity({});
    SetColliding(false);
    Burst();

    co_await Seconds(kBurstSeconds);
    GetObject().Destroy();
    gameplayController->GiveBubblePoint(points);
}

void Bubble::Burst() {
    UnFreeze();
    ShowingPart->DestroyChildren();
    engine::SpriteRenderer& picture = *ShowingPart->Get<engine::SpriteRenderer>();
    if (ID == kBomb) {
        picture.sprite = look->blast;
        Animate(*ShowingPart, "BombBroken");
        effects::Blast(Position());
    } else {
        picture.sprite = look->burst;
        // The burst picture is shared by the colours and tinted to match; the bomb's blast keeps
        // its own.
        picture.color = Tint();
        Animate(*ShowingPart, "Broken");
        effects::Pop(Position(), Tint(), dieDelayCount);
    }
}

}  // namespace BubbleShooter
