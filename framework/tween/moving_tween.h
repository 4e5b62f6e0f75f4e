#pragma once

#include "framework/tween/value_tween.h"

namespace VTools::Tween {

/// Base of a tween of the class `Kind` that drives its object's local or world position.
template <class Kind>
class MovingTween : public ValueTween<Kind, engine::Vec3> {
public:
    bool worldSpace = false;

    engine::Vec3 value() const override {
        return worldSpace ? this->GetObject().Position() : this->GetObject().LocalPosition();
    }
    void SetValue(engine::Vec3 position) override {
        worldSpace ? this->GetObject().SetPosition(position) : this->GetObject().SetLocalPosition(position);
    }

protected:
    MovingTween() : ValueTween<Kind, engine::Vec3>({}, {}) {}
};

}  // namespace VTools::Tween
