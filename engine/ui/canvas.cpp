/*
 * Paints a tree of UI objects, parents before children, and keeps root canvases and safe areas
 * fitted to the screen. PaintSubtree carries the opacity and the visible rectangle down by value,
 * so a group or mask affects its own subtree and not its siblings. Canvases enlist while enabled,
 * and refit when the screen is resized.
 */
#include "engine/ui/canvas.h"

#include "engine/device/screen.h"
#include "engine/render/painter.h"
#include "engine/ui/box.h"
#include "engine/ui/graphic.h"
#include "engine/ui/internal/tree.h"

namespace engine {
namespace {

/// Shadows and outlines reach this far beyond a graphic's box at most.
constexpr float kOverhang = 120;

bool IsOutOfSight(const Visual& visual, Rect shown) {
    const auto* graphic = dynamic_cast<const Graphic*>(&visual);
    // Without a box there is nothing to judge by, so such a visual is painted regardless.
    if (!graphic) return false;
    const Rect bounds = graphic->GetBox().ScreenRect();
    return !ui_tree::HasArea(ui_tree::Intersection({bounds.min - kOverhang, bounds.max + kOverhang}, shown));
}

void PaintSubtree(Painter& painter, Object& object, float alpha, Rect shown) {
    if (const auto* group = ui_tree::Running<Group>(object)) alpha *= group->alpha;
    // Groups multiply, so 0.5 inside 0.5 gives 0.25, and zero skips the whole subtree. Leaving
    // before PushClip keeps pushes and pops paired.
    if (alpha <= 0) return;

    const auto* mask = ui_tree::Running<Mask>(object);
    if (mask) {
        const Box& box = BoxOf(object);
        painter.SetTransform(object.WorldMatrix());
        painter.PushClip(box.LocalRect(), mask->cornerRadius);
        shown = ui_tree::Intersection(shown, box.ScreenRect());
    }
    for (const auto& component : object.Components()) {
        const auto* visual = dynamic_cast<const Visual*>(component.get());
        if (!visual || !visual->IsRunning() || IsOutOfSight(*visual, shown)) continue;
        // Set anew for each visual, since a Paint may replace the transform, as Trail's does.
        painter.SetTransform(object.WorldMatrix());
        painter.SetTint(kWhite.WithAlpha(alpha));
        visual->Paint(painter);
    }
    for (const auto& child : object.ChildNodes()) {
        if (ui_tree::GoesWithParent(*child)) PaintSubtree(painter, *child, alpha, shown);
    }
    if (mask) painter.PopClip();
}

// The search starts at the parent, so an object does not count as inside itself.
template <class T>
bool LiesInside(const Object& object) {
    return object.Parent() && object.Parent()->GetInParents<T>();
}

}  // namespace

void Canvas::Paint(Painter& painter) const {
    // Groups above a nested canvas still fade it. The canvas object's own group is left to
    // PaintSubtree, or it would count twice.
    const float alpha = ui_tree::GroupEffectOn(GetObject().Parent()).alpha;
    PaintSubtree(painter, GetObject(), alpha, {{}, Screen::Size()});
}

void Canvas::OnAttach() {
    if (!GetObject().Get<Box>() && LiesInside<Canvas>(GetObject())) BoxOf(GetObject()).Fill();
    CoverScreen();
    Screen::Resized.Listen(*this, &Canvas::CoverScreen);
}

void Canvas::OnEnable() {
    CoverScreen();
    ui_tree::Enlist(*this);
}

void Canvas::OnDisable() {
    ui_tree::Delist(*this);
}

void Canvas::CoverScreen() {
    if (LiesInside<Canvas>(GetObject())) return;
    Box& box = BoxOf(GetObject()).SetSize(Screen::Size());
    // Puts the box's bottom left at the world's origin: on an 800 x 600 screen with a central
    // pivot, the object goes to (400, 300).
    GetObject().SetPosition({Screen::Size() * box.Pivot(), 0});
}

Ref<Object> AddCanvas(std::string name, int sortOrder) {
    const Ref<Object> object = Object::Create(std::move(name));
    object->Add<Canvas>(sortOrder);
    return object;
}

void SafeArea::OnAttach() {
    Fit();
    Screen::Resized.Listen(*this, &SafeArea::Fit);
}

void SafeArea::Fit() {
    const Rect safe = Screen::SafeArea();
    // On a screen 1000 high whose safe part ends at 960, the top inset is 40.
    const Vec2 beyond = Screen::Size() - safe.max;
    const Margins insets{safe.min.x, safe.min.y, beyond.x, beyond.y};
    BoxOf(GetObject()).Fill(LiesInside<SafeArea>(GetObject()) ? Margins{} : insets);
}

void Mask::OnAttach() {
    BoxOf(GetObject());
}

}  // namespace engine
