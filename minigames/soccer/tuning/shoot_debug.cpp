/*
 * Ties four sliders to the shooter's speed, ball position and control limit, in both directions.
 * Handlers bound in BindSliders turn a slider's 0..1 into the shooter's units and write it to the
 * field, while the Show methods do the reverse when the shooter raises an event. The panel also
 * subscribes the impact sounds to the ball's contacts.
 */
#include "minigames/soccer/tuning/shoot_debug.h"

#include "minigames/soccer/shot/shoot.h"
#include "minigames/soccer/sound/impact_sound.h"

namespace SoccerStrike {
namespace {

using engine::InverseLerp;
using engine::Lerp;

constexpr float kLongestControlLimit = 10;

// Pads with zeros to five characters, so 7.5 becomes "07.50m" and -3 becomes "-3.00m".
std::string Metres(float value) {
    return fmt::format("{:05.2f}m", value);
}

}  // namespace

void ShootDebug::OnStart() {
    Shoot::EventChangeSpeedZ.Listen(*this, &ShootDebug::ShowSpeed);
    Shoot::EventChangeBallZ.Listen(*this, &ShootDebug::ShowBallZ);
    Shoot::EventChangeBallX.Listen(*this, &ShootDebug::ShowBallX);
    Shoot::EventChangeBallLimit.Listen(*this, &ShootDebug::ShowLimit);
    Shoot::EventBallContact.Listen(*this, PlayImpactSound);
    // Binding comes before the position sliders are set to the middle, so their handlers are in
    // place by then.
    BindSliders();

    ShowSpeed(Shoot::share->_zVelocity);
    ShowLimit(Shoot::share->_ballControlLimit);
    _sliderBallZ->SetValue(0.5f);
    _sliderBallX->SetValue(0.5f);
}

void ShootDebug::BindSliders() {
    const Ref<Shoot> shooter = Shoot::share;
    Bind(_sliderVelocityZ, [this, shooter](float value) {
        // Unlike the other three values, speed keeps its fraction.
        shooter->_zVelocity = Lerp(shooter->_speedMin, shooter->_speedMax, value);
        _labelSpeedZ->SetText(Metres(shooter->_zVelocity));
    });
    Bind(_sliderBallZ, [this, shooter](float value) {
        // The shooter stores depth as a negative z, while slider and label use a positive
        // distance. A mapped distance of 22.5 is cut to 22, stored as -22 and shown as "22.00m".
        shooter->BallPositionZ = -std::trunc(Lerp(shooter->_distanceMinZ, shooter->_distanceMaxZ, value));
        _labelBallZ->SetText(Metres(-shooter->BallPositionZ));
    });
    Bind(_sliderBallX, [this, shooter](float value) {
        // Cuts towards zero on both sides: 3.7 becomes 3 and -3.7 becomes -3.
        shooter->BallPositionX = std::trunc(Lerp(shooter->_distanceMinX, shooter->_distanceMaxX, value));
        _labelBallX->SetText(Metres(shooter->BallPositionX));
    });
    Bind(_sliderBallControlLimit, [this, shooter](float value) {
        // A slider at 0.57 gives 5.7, cut to 5; ShowLimit places that same limit at 0.5.
        shooter->_ballControlLimit = std::trunc(value * kLongestControlLimit);
        _labelBallControlLimit->SetText(Metres(shooter->_ballControlLimit));
    });
}

void ShootDebug::ShowSpeed(float speed) {
    Follow(_sliderVelocityZ, InverseLerp(Shoot::share->_speedMin, Shoot::share->_speedMax, speed));
    _labelSpeedZ->SetText(Metres(speed));
}

void ShootDebug::ShowBallZ(float z) {
    // The sign is turned back here, because the distance limits are positive and z is not.
    Follow(_sliderBallZ, InverseLerp(Shoot::share->_distanceMinZ, Shoot::share->_distanceMaxZ, -z));
    _labelBallZ->SetText(Metres(-z));
}

void ShootDebug::ShowBallX(float x) {
    Follow(_sliderBallX, InverseLerp(Shoot::share->_distanceMinX, Shoot::share->_distanceMaxX, x));
    _labelBallX->SetText(Metres(x));
}

void ShootDebug::ShowLimit(float limit) {
    Follow(_sliderBallControlLimit, limit / kLongestControlLimit);
    _labelBallControlLimit->SetText(Metres(limit));
}

}  // namespace SoccerStrike
