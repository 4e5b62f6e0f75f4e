#include "framework/tween/tween_position_advanced.h"

#include "framework/tween/value_tween.h"

namespace VTools::Tween {

using engine::Object;
using engine::Ref;
using engine::Vec3;

Ref<TweenPositionAdvanced> TweenPositionAdvanced::Begin(Ref<Object> go, float duration, Ref<Object> from,
                                                        Ref<Object> to) {
    const auto tween = Tweener::Begin<TweenPositionAdvanced>(go, duration);
    tween->from = from;
    tween->to = to;
    tween->isInit = false;
    tween->InitPositions();
    tween->SkipIfInstant();
    return tween;
}

Ref<TweenPositionAdvanced> TweenPositionAdvanced::Begin(Ref<Object> go, float duration, Vec3 from, Vec3 to) {
    const auto tween = Tweener::Begin<TweenPositionAdvanced>(go, duration);
    tween->fromPosition = from;
    tween->toPosition = to;
    tween->SkipIfInstant();
    return tween;
}

void TweenPositionAdvanced::InitPositions() {
    if (std::exchange(isInit, true)) return;
    if (from == &GetObject()) fromPosition = value();
    if (to == &GetObject()) toPosition = value();
}

void TweenPositionAdvanced::OnUpdate(float factor, bool /*isFinished*/) {
    SetValue(Blend(From(), To(), factor));
}

bool TweenPositionAdvanced::Follows(bool absolute, Ref<Object> end) const {
    return !absolute && end && end != &GetObject();
}

void TweenPositionAdvanced::MoveEndHere(bool absolute, Vec3& point, Ref<Object> end) {
    InitPositions();
    if (absolute) {
        point = value();
    } else if (end) {
        end->SetPosition(value());
    }
}

void TweenPositionAdvanced::GoToEnd(bool absolute, Vec3 point, Ref<Object> end) {
    if (absolute) {
        SetValue(point);
    } else if (end) {
        SetValue(end->Position());
    }
}

}  // namespace VTools::Tween
