/*
 * Passes the panel's controls on to the shared computer shooter and shows its settings as text.
 * OnStart fills the labels from the shooter's present values, and later changes go through Set,
 * which keeps field and label alike. The bend slider works the other way round: it follows what
 * each shot reports.
 */
#include "minigames/soccer/tuning/shoot_ai_debug.h"

#include "minigames/soccer/shot/shoot_ai.h"

namespace SoccerStrike {
namespace {

constexpr float kHighestEnd = 3.5f;

void Set(float& field, float value, engine::Label& label) {
    field = value;
    label.SetText(fmt::format("{:.2f}", value));
}

}  // namespace

void ShootAIDebug::OnStart() {
    ShootAI& shooter = *ShootAI::shareAI;
    OnChange_CurveLevel(shooter._curveLevel);
    OnChange_Difficulty(shooter._difficulty);
    // Set is called directly because OnChange_YMiddle expects a slider's 0..1 and would map the
    // stored height a second time.
    Set(shooter.yMiddle, shooter.yMiddle, *_labelYMiddle);
    Set(shooter.yEnd, shooter.yEnd, *_labelYEnd);
    // The range is read when the event arrives, so the shooter must have updated it by then. With
    // a range of -2 to 4, a bend of 1 puts the slider at 0.5.
    ShootAI::EventChangeCurveRange.Listen(*this, [this](float bend) {
        Follow(_sliderCurveRange,
               engine::InverseLerp(ShootAI::shareAI->_maxLeft, ShootAI::shareAI->_maxRight, bend));
        _labelCurve->SetText(fmt::format("{:.4f}", bend));
    });
}

void ShootAIDebug::OnChange_Direction(int index) {
    // The index must follow the order of Direction: 0 is Left, 1 is Right and 2 is Both.
    ShootAI::shareAI->_shootDirection = static_cast<Direction>(index);
}

void ShootAIDebug::OnChange_CurveLevel(float value) {
    Set(ShootAI::shareAI->_curveLevel, value, *labelCurveLevel);
}

void ShootAIDebug::OnChange_Difficulty(float value) {
    Set(ShootAI::shareAI->_difficulty, value, *labelDifficulty);
}

void ShootAIDebug::OnChange_YMiddle(float value) {
    // A slider at 0.5 gives 0.145 + 0.5 * 4.155, shown as "2.22".
    Set(ShootAI::shareAI->yMiddle, engine::Lerp(ShootAI::kLowestHeight, ShootAI::kHighestMiddle, value),
        *_labelYMiddle);
}

void ShootAIDebug::OnChange_YEnd(float value) {
    Set(ShootAI::shareAI->yEnd, engine::Lerp(ShootAI::kLowestHeight, kHighestEnd, value), *_labelYEnd);
}

void ShootAIDebug::OnToggle_ShootByUser(bool on) {
    ShootAI::shareAI->willBeShootByUser = on;
}

void ShootAIDebug::OnClick_Shoot() {
    // Uses the direction, curve level and difficulty that the handlers above have stored.
    ShootAI::shareAI->shoot();
}

}  // namespace SoccerStrike
