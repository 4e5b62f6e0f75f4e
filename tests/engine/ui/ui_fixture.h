#pragma once

#include <gmock/gmock.h>

#include "engine/ui/box.h"
#include "engine/ui/canvas.h"
#include "tests/support/engine_test.h"

namespace engine {

inline const Vec2 kMiddle{540, 960};

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("({}, {}) to ({}, {})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

/// An empty canvas, and fingers that a test puts down and lifts one by one.
class UiTest : public support::EngineTest {
protected:
    /// A `T` on a box with its centre at a point of the screen.
    template <class T>
    Ref<T> AddAt(Vec2 center, Vec2 size = {200, 100}, Ref<Object> parent = {}) {
        const Ref<Object> object = AddBox(parent ? parent : canvas, "Widget", size);
        object->SetPosition({center, 0});
        return object->Add<T>();
    }

    void Finger(TouchPhase phase, Vec2 point, int id = 0) {
        runtime.GetInput().ReportTouch(id, phase, point);
        Step();
    }

    static Rect RectOf(Ref<Object> object) { return BoxOf(object).ScreenRect(); }

    Ref<Object> canvas = AddCanvas("Canvas");
};

}  // namespace engine
