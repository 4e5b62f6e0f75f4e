#include "framework/look/buttons.h"

#include <algorithm>

#include "engine/core/time.h"
#include "framework/look/internal/displacement.h"
#include "framework/look/internal/parts.h"
#include "framework/look/internal/plate.h"
#include "framework/look/labels.h"
#include "framework/look/sounds.h"

namespace look {
namespace {

using engine::Button;

constexpr float kSinkSeconds = 0.03f;
constexpr float kRiseSeconds = 0.09f;
constexpr float kSqueeze = 0.96f;
constexpr float kGreyedCaptionAlpha = 0.55f;

/// Darker and more saturated at once, which keeps greens and yellows from turning muddy.
Color Shade(Color color, float depth) {
    return engine::Lerp(color, (color * color * color).Darker(0.4f), depth);
}

/// A button with its lip and face, but nothing on it.
Ref<ButtonLook> BlankButton(Ref<Object> parent, std::string name, Color color, Vec2 size) {
    const Ref<Object> root = Area(parent, std::move(name), size);
    const float radius = std::min(44.0f, 0.3f * std::min(size.x, size.y));
    const Ref<ButtonLook> look = root->Add<ButtonLook>();
    look->color = color;
    look->lip = AddPlate(Layer(root, "Lip"), color, {.radius = radius, .shadow = 16});
    look->face = AddPlate(Layer(root, "Face"), color, {.radius = radius, .sheen = 1, .glint = true});
    return look;
}

}  // namespace

void ButtonLook::OnAttach() {
    control_ = GetObject().Get<engine::Control>();
    if (!control_) control_ = GetObject().Add<Button>();
    control_->Tapped.Listen(*this, [this] { PlaySound(sound); });
}

void ButtonLook::OnEnable() {
    sunkShare_ = 0;
    Refresh();
}

void ButtonLook::OnLateFrame() {
    const bool pressed = control_->IsPressed();
    const float step = engine::Time::UnscaledDelta() / (pressed ? kSinkSeconds : kRiseSeconds);
    sunkShare_ = engine::MoveTowards(sunkShare_, pressed ? 1.0f : 0.0f, step);
    Refresh();
}

void ButtonLook::Refresh() {
    if (!face || !lip) return;
    const bool greyed = !control_->IsInteractableItself();
    const Color shown = greyed ? kDisabled : color;
    face->color = shown.Darker(0.08f * sunkShare_);
    lip->color = Shade(shown, 0.62f);
    if (caption) {
        caption->style.outlineColor = caption->style.shadowColor = Shade(shown, 0.95f);
        if (std::exchange(greyed_, greyed) != greyed) caption->SetAlpha(greyed ? kGreyedCaptionAlpha : 1);
    }

    const float lipHeight = std::clamp(0.1f * engine::BoxOf(GetObject()).Size().y, 8.0f, 14.0f);
    const float sunk = 0.75f * lipHeight * sunkShare_;
    lip->GetBox().Fill({.top = lipHeight});
    face->GetBox().Fill({.bottom = lipHeight - sunk, .top = sunk});
}

Widget<Button> ColorButton(Ref<Object> parent, std::string name, std::string text, Color color, Vec2 size,
                           std::string icon) {
    const Ref<ButtonLook> look = BlankButton(parent, std::move(name), color, size);
    const Widget<PillLabel> caption =
        Pill(look->face->GetObject(), std::move(text), size, engine::kClear, std::move(icon));
    caption->style = OutlinedStyle(std::clamp(0.39f * size.y, kCaptionTextSize, 64.0f));
    look->caption = caption.Named(kCaptionName).Fill({.left = 24, .right = 24});
    look->Refresh();
    return look->GetObject().Get<Button>();
}

Widget<Button> PrimaryButton(Ref<Object> parent, std::string name, std::string text, Vec2 size) {
    return ColorButton(parent, std::move(name), std::move(text), kGreen, size);
}

Widget<Button> QuietButton(Ref<Object> parent, std::string name, std::string text, Vec2 size) {
    return ColorButton(parent, std::move(name), std::move(text), kQuiet, size);
}

Widget<Button> GoldButton(Ref<Object> parent, std::string name, std::string text, Vec2 size) {
    return ColorButton(parent, std::move(name), std::move(text), kGold, size);
}

Widget<Button> AlertButton(Ref<Object> parent, std::string name, std::string text, Vec2 size) {
    return ColorButton(parent, std::move(name), std::move(text), kAlert, size);
}

Widget<Button> IconButton(Ref<Object> parent, std::string name, std::string icon, Color color, float side) {
    const Ref<ButtonLook> look = BlankButton(parent, std::move(name), color, Vec2{side});
    engine::TextStyle style = IconStyle(0.56f * side);
    style.outlineWidth = 0.025f * side;
    style.shadowOffset = {0, -0.03f * side};
    look->caption = AddLabel(Layer(look->face->GetObject(), kCaptionName), std::move(icon), style);
    look->Refresh();
    return look->GetObject().Get<Button>();
}

Widget<Button> CloseButton(Ref<Object> card) {
    return IconButton(card, "Button-Close", "close", kAlert).At(anchor::kTopRight, Vec2{-32});
}

Widget<Button> TextButton(Ref<Object> parent, std::string name, std::string text, Vec2 size) {
    const Ref<Object> root = Area(parent, std::move(name), size);
    AddLabel(Layer(root, kCaptionName), std::move(text), LineStyle(kBodyTextSize), kSky);
    return Tappable(root);
}

Widget<Button> Tappable(Ref<Object> object) {
    const Ref<Button> button = object->GetOrAdd<Button>();
    const Ref<Displacement> displacement = object->GetOrAdd<Displacement>();
    AddFeedback(button);
    FollowState(
        object, [button] { return button->IsPressed(); },
        [displacement](float share) { displacement->SetSqueeze(engine::Lerp(1.0f, kSqueeze, share)); });
    return button;
}

Widget<Button> PrimaryButton(std::string name, std::string text, Vec2 size) {
    return PrimaryButton(nullptr, std::move(name), std::move(text), size);
}

Widget<Button> QuietButton(std::string name, std::string text, Vec2 size) {
    return QuietButton(nullptr, std::move(name), std::move(text), size);
}

Widget<Button> GoldButton(std::string name, std::string text, Vec2 size) {
    return GoldButton(nullptr, std::move(name), std::move(text), size);
}

Widget<Button> AlertButton(std::string name, std::string text, Vec2 size) {
    return AlertButton(nullptr, std::move(name), std::move(text), size);
}

Ref<engine::Label> CaptionOf(Ref<Object> control) {
    const Ref<Object> caption = control->Find(kCaptionName);
    return caption ? caption->Get<engine::Label>() : nullptr;
}

}  // namespace look
