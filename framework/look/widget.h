#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/object.h"
#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/look/theme.h"

namespace look {

using engine::Margins;
using engine::Object;
using engine::Ref;
using engine::Refs;
namespace anchor = engine::anchor;

namespace placing {
void Dock(Ref<Object> object, Vec2 anchor, Vec2 gap);
void Resize(Ref<Object> object, Vec2 size);
}  // namespace placing

/// What a builder returns: a Ref to the component worth keeping, which also serves as a Ref to its object,
/// with calls that chain to place it. A new widget lies at the centre of its parent unless it says otherwise.
///
///     hud->score = look::Number(safe, "0").Named("Score").Dock(anchor::kTop, {0, 40}).Tinted(look::kGold);
template <class T>
class Widget : public Ref<T> {
public:
    Widget(Ref<T> made) : Ref<T>(made) {}

    Ref<Object> Root() const {
        if constexpr (std::is_same_v<T, Object>) {
            return *this;
        } else {
            return (*this)->GetObject();
        }
    }
    operator Ref<Object>() const requires(!std::is_same_v<T, Object>) { return Root(); }

    /// Puts its centre `offset` from a point of the parent; y is up.
    Widget At(Vec2 anchor, Vec2 offset) const {
        engine::BoxOf(Root()).Place(anchor, offset);
        return *this;
    }
    /// Puts its centre that far from the parent's.
    Widget At(float x, float y) const { return At(anchor::kCenter, {x, y}); }
    /// Puts it inside an edge or corner of the parent, `gap` away from it. Along an axis on which `anchor` is
    /// in the middle, `gap` is an offset. Size it first.
    Widget Dock(Vec2 anchor, Vec2 gap = {}) const {
        placing::Dock(Root(), anchor, gap);
        return *this;
    }
    /// Makes it follow the parent's edges; margins are left, bottom, right, top.
    Widget Fill(Margins margins = {}) const {
        engine::BoxOf(Root()).Fill(margins);
        return *this;
    }
    Widget Sized(float width, float height) const {
        placing::Resize(Root(), {width, height});
        return *this;
    }
    Widget Named(std::string name) const {
        Root()->SetName(std::move(name));
        return *this;
    }
    /// Deactivates its object.
    Widget Hidden() const {
        Root()->SetActive(false);
        return *this;
    }

    // For labels and pictures.
    Widget Tinted(Color color) const {
        (*this)->color = color;
        return *this;
    }

    // For labels.
    Widget Aligned(engine::Align align) const {
        (*this)->style.align = align;
        return *this;
    }
    Widget TextSize(float size) const {
        (*this)->style.size = size;
        return *this;
    }

    /// Makes any widget a button, if it is not one.
    Widget OnClick(const engine::Tracked& owner, std::function<void()> action) const {
        engine::OnClick(Root(), owner, std::move(action));
        return *this;
    }
};

/// An empty box, to group or to space widgets.
Widget<Object> Area(Ref<Object> parent, std::string name, Vec2 size);
/// An empty box that fills its parent.
Widget<Object> Layer(Ref<Object> parent, std::string name, Margins margins = {});

}  // namespace look
