#pragma once

#include "engine/core/object.h"

namespace Match3D {

/// Keeps a soft spot flat on the table under its parent, further off the higher that is.
/// It costs a fraction of what a table that receives real shadows would.
class ItemShadow : public engine::Component {
public:
    float tableHeight = 0;
    /// How far off it lies along the table at a height of one unit.
    engine::Vec2 slant;

private:
    void OnLateFrame() override {
        const engine::Vec3 caster = GetObject().Parent()->Position();
        const engine::Vec2 shift = slant * std::sqrt(std::abs(caster.y - tableHeight));
        GetObject().SetPosition({caster.x + shift.x, tableHeight, caster.z + shift.y});
        GetObject().SetWorldEuler({90, 0, 0});
    }
};

}  // namespace Match3D
