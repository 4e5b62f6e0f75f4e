/*
 * Decides when a pin counts as down and keeps that as a flag in the settings, one for each pin
 * number. OnFrame raises the flag at most once a roll, RemainingPins counts the flags for the
 * score, and ResetPin later clears or keeps them. Whether a flag still holds depends on the last
 * result in BowlingScore, so the roll must be scored before the pins are reset.
 */
#include "minigames/bowling/pin_behaviour.h"

#include <algorithm>

#include "engine/device/settings.h"
#include "minigames/bowling/ball.h"
#include "minigames/bowling/bowling_score.h"
#include "minigames/bowling/score.h"
#include "minigames/bowling/score_board.h"
#include "minigames/common/match.h"

namespace bowling {
namespace {

// A standing pin measures 90, so it counts as down once it leans 40 degrees or more.
constexpr float kDownDegrees = 50;
/// More than a wobble lowers a pin, and less than a gutter does.
constexpr float kOffDeckDrop = 0.5f;
constexpr float kSparkDegrees = 80;
constexpr float kSparkHeight = 0.5f;
constexpr float kSparkScale = 3;
// The speeds of the softest knock that is heard and of the loudest.
constexpr float kFaintKnockSpeed = 3;
constexpr float kLoudKnockSpeed = 30;
/// Each pin rings a little differently.
constexpr float kLowestPitch = 0.85f;
constexpr float kPitchPerPin = 0.035f;

std::string DownFlagKey(int pinNumber) {
    return "pin_" + std::to_string(pinNumber) + "_hidden";
}

bool IsDown(int pinNumber) {
    return engine::Settings::GetInt(DownFlagKey(pinNumber)) == 1;
}

}  // namespace

// Reads the flags and not the pins, so those taken off the deck still count as down.
int PinBehaviour::RemainingPins() {
    int remaining = kPinCount;
    for (int number = 0; number < kPinCount; ++number) {
        if (IsDown(number)) --remaining;
    }
    return remaining;
}

bool PinBehaviour::IsAnyHit(const engine::Refs<PinBehaviour>& pins) {
    return std::ranges::any_of(pins, [](const auto& pin) { return pin->isPinHitted; });
}

void PinBehaviour::OnStart() {
    // Only one digit is read: "Pin7" gives 7, and the numbers must stay within 0 to 9.
    pinNumber = GetObject().Name().back() - '0';
    startPos = GetObject().LocalPosition();
    startRot = GetObject().LocalRotation();
    if (!IsHidden()) SetDown(false);
}

// After a strike or a spare the flag no longer matters, and the whole rack comes back.
bool PinBehaviour::IsHidden() const {
    return BowlingScore::instance().lastResult == RollResult::NextRoll && IsDown(pinNumber);
}

void PinBehaviour::SetDown(bool down) const {
    engine::Settings::SetInt(DownFlagKey(pinNumber), down ? 1 : 0);
}

float PinBehaviour::DegreesFromLying() const {
    return std::abs(engine::DeltaAngle(0, GetObject().LocalEuler().x));
}

bool PinBehaviour::HasFallen() const {
    // A pin may slide into a gutter or the pit without ever tipping over.
    const bool isOffDeck = GetObject().LocalPosition().y < startPos.y - kOffDeckDrop;
    return isOffDeck || DegreesFromLying() <= kDownDegrees;
}

void PinBehaviour::OnFrame() {
    if (Q || *ScoreBoard::isScoreBoardActive || !HasFallen()) return;
    Q = true;
    SetDown(true);
    // A fall after the scoring asks score for a recount.
    if (*score::scoreCalculated) *score::shouldRecalculate = true;
}

void PinBehaviour::OnCollisionEnter(const engine::Contact& contact) {
    // Only the speed along the contact's normal is heard, so a graze is quiet: 16.5 lies halfway
    // from 3 to 30 and gives 0.5.
    const float impactSpeed = std::abs(glm::dot(contact.relativeVelocity, contact.normal));
    const float loudness = engine::InverseLerp(kFaintKnockSpeed, kLoudKnockSpeed, impactSpeed);
    if (loudness > 0) {
        minigames::PlaySound("bowling/knock", loudness,
                             kLowestPitch + kPitchPerPin * static_cast<float>(pinNumber));
    }

    if (!contact.otherObject->Get<ball>()) return;
    isPinHitted = true;
    // No sparks while the pin is still within 10 degrees of upright.
    if (DegreesFromLying() > kSparkDegrees) return;
    engine::Instantiate(hitEffect, GetObject().Position() + engine::kUp * kSparkHeight)
        ->SetLocalScale(kSparkScale);
}

void PinBehaviour::ResetPin() {
    // Without this a pin would carry the motion of its fall into the next roll.
    body->SetVelocity({});
    body->SetAngularVelocity({});
    GetObject().SetLocalPosition(startPos);
    GetObject().SetLocalRotation(startRot);
    isPinHitted = false;
    Q = false;

    const bool isHidden = IsHidden();
    // A pin that stays hidden keeps its flag, or it would be counted as standing.
    if (!isHidden) SetDown(false);
    GetObject().SetActive(!isHidden);
}

}  // namespace bowling
