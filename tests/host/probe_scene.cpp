/*
 * Builds a small scene that lets host tests send input and read back what arrived.
 * RegisterProbeScene hands the builder to Scene, and the builder fills a canvas with labels,
 * buttons and a Probe, which writes the input of each frame into its list. The click count lives
 * in Settings, so it outlasts the scene.
 */
#include "tests/host/probe_scene.h"

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/device/settings.h"
#include "engine/input/input.h"
#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

namespace support {
namespace {

using namespace engine;

Ref<Label> AddLabel(Ref<Object> parent, std::string name, std::string text, float y) {
    const Ref<Object> object = AddBox(parent, std::move(name), {600, 120});
    BoxOf(object).SetOffset({0, y});
    return object->Add<Label>(std::move(text));
}

// The object is named after its text and the text itself sits in a child label, so a script can
// find the button as "Button-Count" or as "Count".
void AddButton(Ref<Object> canvas, const std::string& text, float y, std::function<void()> action) {
    const Ref<Object> button = AddBox(canvas, "Button-" + text, {600, 120});
    BoxOf(button).SetOffset({0, y});
    AddLabel(button, "Caption", text, 0);
    OnClick(button, *canvas, std::move(action));
}

void BuildProbeScene() {
    const Ref<Object> canvas = AddCanvas("Canvas");
    canvas->Add<Probe>();

    const Ref<Label> chance = AddLabel(canvas, "Chance", "", 500);
    // The text mixes random bits with the clock, and the label drifts by up to 5 units a step. Two
    // dumps are therefore equal just when seed, clock and number of steps agree.
    chance->Every(0, 0.25, [chance] {
        chance->SetText(fmt::format("{} at {}", Random().Bits(), Time::UtcNow().time_since_epoch().count()));
        chance->GetObject().Move({Random().Range(-5.0f, 5.0f), 0, 0});
    });

    const Ref<Label> clicks =
        AddLabel(canvas, "Clicks", fmt::format("Clicks: {}", Settings::GetInt("clicks")), 350);
    // The count is read from the settings at each click and not kept in the lambda, so the two
    // buttons that share it add to one number.
    const auto count = [clicks] {
        Settings::SetInt("clicks", Settings::GetInt("clicks") + 1);
        clicks->SetText(fmt::format("Clicks: {}", Settings::GetInt("clicks")));
    };
    AddButton(canvas, "Count", 0, count);
    AddButton(canvas, "Covered", -150, count);
    // Cover has the same place and size as Covered and is added after it, so it lies on top and
    // takes the taps. Swapping the two lines would turn that round.
    AddButton(canvas, "Cover", -150, [] {});
    AddButton(canvas, "Quit", -300, Device::QuitToHost);
    AddButton(canvas, "Throw", -450, [] { throw std::runtime_error("thrown on purpose"); });
}

}  // namespace

void Probe::OnFrame() {
    const Vec2 point = Input::PointerPosition();
    // The press is noted before the release, so a frame that brings both still gives "down" and
    // then "up".
    if (Input::PointerPressed()) heard.push_back(fmt::format("down {:.0f} {:.0f}", point.x, point.y));
    if (Input::PointerReleased()) heard.push_back(fmt::format("up {:.0f} {:.0f}", point.x, point.y));
    if (Input::KeyPressed(Key::Escape)) heard.push_back("back");
    if (!Input::TypedText().empty()) heard.push_back("typed " + Input::TypedText());
}

void RegisterProbeScene() {
    Scene::Register("probe", "Probe", BuildProbeScene);
}

}  // namespace support
