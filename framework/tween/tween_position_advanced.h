#pragma once

#include "framework/tween/tweener.h"

namespace VTools::Tween {

/// Moves its object between two ends in the world. Each is a point, or another object, which it follows.
class TweenPositionAdvanced : public Tweener {
public:
    /// An end is its point when it is absolute, or when its object is missing or this one.
    bool absoluteFrom = false;
    engine::Vec3 fromPosition;
    engine::Ref<engine::Object> from;
    bool absoluteTo = false;
    engine::Vec3 toPosition;
    engine::Ref<engine::Object> to;

    static engine::Ref<TweenPositionAdvanced> Begin(engine::Ref<engine::Object> go, float duration,
                                                    engine::Ref<engine::Object> from,
                                                    engine::Ref<engine::Object> to);
    static engine::Ref<TweenPositionAdvanced> Begin(engine::Ref<engine::Object> go, float duration,
                                                    engine::Vec3 from, engine::Vec3 to);

    engine::Vec3 value() const { return GetObject().Position(); }
    void SetValue(engine::Vec3 position) { GetObject().SetPosition(position); }
    engine::Vec3 From() const { return Follows(absoluteFrom, from) ? from->Position() : fromPosition; }
    engine::Vec3 To() const { return Follows(absoluteTo, to) ? to->Position() : toPosition; }

    /// Once: fixes an end that is this object itself at where it is now.
    void InitPositions();
    void SetStartToCurrentValue() override { MoveEndHere(absoluteFrom, fromPosition, from); }
    void SetEndToCurrentValue() override { MoveEndHere(absoluteTo, toPosition, to); }
    void SetCurrentValueToStart() override { GoToEnd(absoluteFrom, fromPosition, from); }
    void SetCurrentValueToEnd() override { GoToEnd(absoluteTo, toPosition, to); }

private:
    void OnCreate() override { InitPositions(); }
    void OnUpdate(float factor, bool isFinished) override;

    bool Follows(bool absolute, engine::Ref<engine::Object> end) const;
    void MoveEndHere(bool absolute, engine::Vec3& point, engine::Ref<engine::Object> end);
    void GoToEnd(bool absolute, engine::Vec3 point, engine::Ref<engine::Object> end);

    bool isInit = false;
};

}  // namespace VTools::Tween
