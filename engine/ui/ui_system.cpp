#include "engine/ui/ui_system.h"

#include "engine/core/loop.h"
#include "engine/core/scene.h"
#include "engine/ui/internal/pointer_router.h"
#include "engine/ui/internal/tree.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/stack.h"

namespace engine {
namespace {

void LayOut(Object& object, Rect parentRect) {
    Rect rect = Rect::Around({}, parentRect.Size());
    if (const Ref<Box> box = object.Get<Box>()) {
        // A box hears of its own new parent, but not of one that an object above it was given.
        box->Follow(parentRect);
        rect = box->LocalRect();
    }
    if (object.ChildCount() == 0 && !ui_tree::Running<Stack>(object)) return;

    for (const auto& child : object.ChildNodes()) {
        if (ui_tree::GoesWithParent(*child)) LayOut(*child, rect);
    }
    // After the children, whose own stacks may have changed their sizes.
    if (auto* stack = ui_tree::Running<Stack>(object)) stack->ArrangeChanges();
    if (auto* view = ui_tree::Running<ScrollView>(object)) view->PlaceContent();
}

void LayOutCanvases() {
    for (const Ref<Canvas>& canvas : ui_tree::Canvases()) {
        LayOut(canvas->GetObject(), ui_tree::RectFor(canvas->GetObject().Parent()));
    }
}

}  // namespace

struct UiSystem::State {
    PointerRouter router;
};

UiSystem::UiSystem(std::function<Ref<Object>(Vec2)> pickWorld)
    : state_(new State{PointerRouter(std::move(pickWorld))}) {
    Loop::Input.Listen(*this, [this] { state_->router.Route(); });
    Loop::Presentation.Listen(*this, LayOutCanvases);
    Scene::Loaded.Listen(*this, LayOutCanvases);
}

UiSystem::~UiSystem() = default;

bool Ui::IsPointerOverUi() {
    return static_cast<bool>(HitTest(Input::PointerPosition()));
}

Ref<Object> Ui::Selected() {
    return PointerRouter::LastPressedControl();
}

}  // namespace engine
