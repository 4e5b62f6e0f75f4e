#pragma once

#include "engine/core/object.h"
#include "engine/device/screen.h"
#include "minigames/match3d/screen_bounds.h"

namespace Match3D {

/// Keeps the table's side walls at the edges of the screen, whatever its shape.
class boundrycubeposition : public engine::Component {
public:
    engine::Ref<engine::Object> leftcube;
    engine::Ref<engine::Object> rightcube;
    ScreenBounds bounds;

private:
    void OnStart() override {
        PlaceWalls();
        engine::Screen::Resized.Listen(*this, &boundrycubeposition::PlaceWalls);
    }

    void PlaceWalls() {
        const engine::Rect table = bounds.OnTable();
        leftcube->Move({table.min.x - leftcube->Position().x, 0, 0});
        rightcube->Move({table.max.x - rightcube->Position().x, 0, 0});
    }
};

}  // namespace Match3D
