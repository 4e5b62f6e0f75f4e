/*
 * Answers questions about the picture from the visible UI elements and, where a name is asked for,
 * from the world objects before the main camera. Points are worked out in logical units, with y
 * growing upwards, and leave through PlaceOf as fractions from the top left. Locate and
 * IsReadyForTap both go through TargetOf, so that they judge the same target. Nothing is kept
 * between calls, so an answer holds only until the screen changes.
 */
#include "host/screen_reader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/scene.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/visual.h"
#include "engine/ui/ui_system.h"

namespace host::screen_reader {
namespace {

using namespace engine;
using Json = nlohmann::ordered_json;

constexpr double kDumpedSteps = 10000;

bool HoldsText(const Ui::Element& element, std::string_view text) {
    return element.text.find(text) != std::string::npos;
}

/// The middle of as much of it as is on the screen.
Vec2 MiddleOf(const Ui::Element& element) {
    // On a screen 540 wide, an element from x = -100 to 200 is cut to 0 to 200 and tapped at 100,
    // not at its own middle, 50.
    return Rect{glm::max(element.screenRect.min, Vec2{0}), glm::min(element.screenRect.max, Screen::Size())}
        .Center();
}

/// A button's label counts too, though it is the button that takes the tap.
bool LeadsToControl(const Ui::Element& element, const std::vector<Ui::Element>& all) {
    return std::ranges::any_of(all, [&element](const Ui::Element& other) {
        return other.takesTaps && (other.object == element.object || element.object->IsInside(*other.object));
    });
}

/// Where a tap would go.
struct Target {
    Vec2 point;
    bool leadsToControl = false;
};

/// The topmost match that leads to a control, or else the topmost match.
std::optional<Target> LocateAmong(const std::vector<Ui::Element>& elements,
                                  FunctionRef<bool(const Ui::Element&)> matches) {
    // Elements come in the order they are painted, so the walk goes from the back. A plain title
    // painted over a button of the same text is remembered, but the button is still returned if it
    // matches further down.
    std::optional<Target> topmost;
    for (auto element = elements.rbegin(); element != elements.rend(); ++element) {
        if (!matches(*element)) continue;
        const Target target{MiddleOf(*element), LeadsToControl(*element, elements)};
        if (target.leadsToControl) return target;
        if (!topmost) topmost = target;
    }
    return topmost;
}

// One running component is enough, on the object or anywhere below it, so an empty parent of a
// visible model counts as visible.
template <class Drawn>
bool HasRunning(Object& object) {
    return std::ranges::any_of(object.GetAllInChildren<Drawn>(),
                               [](const Ref<Drawn>& drawn) { return drawn->IsRunning(); });
}

// Goes by the object's own position, not its extent: a large model whose origin lies outside the
// picture is not found. Without a main camera nothing is.
std::optional<Vec2> LocateInWorld(std::string_view name) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    std::optional<Vec2> found;
    Scene::Walk(Among::Active, [&](Object& object) {
        // The walk goes on after a find, so later objects are turned away here and the first match
        // stands. Objects under an Overlay are left to the UI search.
        if (found || object.Name() != name || object.GetInParents<Overlay>()) return;
        if (!HasRunning<Visual>(object) && !HasRunning<MeshRenderer>(object)) return;
        const Vec3 point = camera->WorldToScreen(object.Position());
        // A point behind the camera can also project into the picture, so its depth has to be
        // checked too.
        if (point.z > 0 && Rect{{}, Screen::Size()}.Contains(Vec2(point))) found = Vec2(point);
    });
    return found;
}

// Goes from the strictest match to the loosest: a UI element with exactly this name or text, then
// a world object of this name, then a UI text that merely contains it. So "Play" finds the Play
// button even when "Play again" is painted above it.
std::optional<Target> TargetOf(std::string_view nameOrText) {
    const std::vector<Ui::Element> elements = Ui::VisibleElements();
    const auto exactly = [nameOrText](const Ui::Element& element) {
        return element.object->Name() == nameOrText || element.text == nameOrText;
    };
    if (const auto target = LocateAmong(elements, exactly)) return target;
    // A world target keeps leadsToControl false, so IsReadyForTap is false for it although Locate
    // gives a place.
    if (const auto point = LocateInWorld(nameOrText)) return Target{*point};
    return LocateAmong(elements,
                       [nameOrText](const Ui::Element& element) { return HoldsText(element, nameOrText); });
}

// Works in double and keeps four decimals: 0.123456 becomes 1234.56, then 1235, then 0.1235.
// Rounding in float would bring stray digits into the JSON.
double Rounded(float fraction) {
    // Adding zero turns -0 into 0.
    return std::round(fraction * kDumpedSteps) / kDumpedSteps + 0.0;
}

}  // namespace

// With a 540x960 screen, (135, 720) gives the shares 0.25 and 0.75, and so the place (0.25, 0.25).
Vec2 PlaceOf(Vec2 logicalPoint) {
    const Vec2 share = logicalPoint / Screen::Size();
    return {share.x, 1 - share.y};
}

// Accepts just what TargetOf can find, so a script that has waited for a text can tap it in the
// same frame.
bool Shows(std::string_view text) {
    const auto shows = [text](const Ui::Element& element) {
        return element.object->Name() == text || HoldsText(element, text);
    };
    return std::ranges::any_of(Ui::VisibleElements(), shows) || LocateInWorld(text);
}

std::optional<Vec2> Locate(std::string_view nameOrText) {
    const std::optional<Target> target = TargetOf(nameOrText);
    return target ? std::optional(PlaceOf(target->point)) : std::nullopt;
}

bool IsReadyForTap(std::string_view nameOrText) {
    const std::optional<Target> target = TargetOf(nameOrText);
    return target && target->leadsToControl;
}

std::vector<Vec2> ControlPlaces(const std::vector<std::string>& namePrefixes) {
    std::vector<Vec2> places;
    for (const Ui::Element& element : Ui::VisibleElements()) {
        const auto begins = [&element](const std::string& prefix) {
            return element.object->Name().starts_with(prefix);
        };
        if (element.takesTaps && std::ranges::any_of(namePrefixes, begins))
            places.push_back(PlaceOf(MiddleOf(element)));
    }
    return places;
}

// Works in two passes: the first collects the controls that own an avoided word, the second parts
// all controls by that list. A control may be listed twice, for its name and its label, which does
// no harm as the list is only searched.
ControlMap MapControls(std::span<const std::string_view> avoided) {
    const std::vector<Ui::Element> elements = Ui::VisibleElements();
    const auto holdsAvoidedWord = [avoided](const Ui::Element& element) {
        return std::ranges::any_of(
            std::array{element.object->Name(), element.text}, [avoided](std::string text) {
                // Lowers a copy, as `text` is taken by value. The unsigned char matters because
                // tolower is undefined for negative values, which bytes of UTF-8 text can be.
                // Words also match inside longer ones: "back" is found in "Backpack".
                std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
                return std::ranges::any_of(
                    avoided, [&text](std::string_view word) { return text.find(word) != text.npos; });
            });
    };
    // A label belongs to the innermost control around it, so that a panel is not avoided for its close
    // button.
    std::vector<const Object*> avoidedControls;
    for (const Ui::Element& part : elements) {
        if (!holdsAvoidedWord(part)) continue;
        const Object* owner = nullptr;
        for (const Ui::Element& control : elements) {
            const Object& candidate = *control.object;
            const bool holdsPart = &candidate == part.object.Get() || part.object->IsInside(candidate);
            // A candidate replaces the owner only if it lies inside it, so the order of the
            // elements doesn't matter. For a label in a close button on a tappable panel, the
            // button wins either way.
            if (control.takesTaps && holdsPart && (!owner || candidate.IsInside(*owner))) owner = &candidate;
        }
        // A word outside any control, such as a heading, rules nothing out.
        if (owner) avoidedControls.push_back(owner);
    }
    ControlMap map;
    for (const Ui::Element& control : elements) {
        if (!control.takesTaps) continue;
        if (std::ranges::find(avoidedControls, control.object.Get()) == avoidedControls.end()) {
            map.places.push_back(PlaceOf(MiddleOf(control)));
            continue;
        }
        // PlaceOf turns y over, so the two corners swap heights: logical shares 0.1 and 0.2 become
        // 0.9 and 0.8. Taking the minimum and maximum again restores a proper rectangle, without
        // which Contains could not work.
        const Vec2 corner = PlaceOf(control.screenRect.min);
        const Vec2 opposite = PlaceOf(control.screenRect.max);
        map.avoided.push_back({glm::min(corner, opposite), glm::max(corner, opposite)});
    }
    return map;
}

std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (Ui::Element& element : Ui::VisibleElements()) {
        if (!element.text.empty()) texts.push_back(std::move(element.text));
    }
    return texts;
}

std::string Summary() {
    std::string shown;
    for (const std::string& text : Texts()) shown += fmt::format(" \"{}\"", text);
    return shown.empty() ? "no text is shown" : "shown are" + shown;
}

std::string Dump() {
    Json objects = Json::array();
    for (const Ui::Element& element : Ui::VisibleElements()) {
        // With y growing upwards, the top left corner has the smallest x and the largest y.
        const Vec2 topLeft = PlaceOf({element.screenRect.min.x, element.screenRect.max.y});
        const Vec2 size = element.screenRect.Size() / Screen::Size();
        objects.push_back({
            {"name", element.object->Name()},
            {"text", element.text},
            {"rect", {Rounded(topLeft.x), Rounded(topLeft.y), Rounded(size.x), Rounded(size.y)}},
            {"takes_taps", element.takesTaps},
            {"text_is_cut", element.textIsCut},
        });
    }
    const Json dump = {{"scene", Scene::Name()}, {"objects", std::move(objects)}};
    // The indent of -1 keeps the dump on one line. With the replace handler, text that isn't valid
    // UTF-8 gets replacement characters, where the default would throw.
    return dump.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

}  // namespace host::screen_reader
