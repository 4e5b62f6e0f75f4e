/*
 * Supplies the text styles, labels, tap feedback and small per-frame behaviours that other widgets
 * share. FollowState and KeepTurning each attach a private component to the object, which then
 * runs by itself on unscaled time. AddFeedback is built on FollowState, so one object may carry
 * several followers, each driving a different property.
 */
#include "framework/look/internal/parts.h"

#include "engine/animation/ease.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "framework/look/sounds.h"

namespace look {
namespace {

constexpr float kGlideSeconds = 0.12f;
constexpr float kDisabledAlpha = 0.45f;

class StateFollower : public engine::Component {
public:
    StateFollower(std::function<bool()> isOn, std::function<void(float)> show)
        : isOn_(std::move(isOn)), show_(std::move(show)) {}

private:
    void OnAttach() override { Show(Goal()); }
    // Jumps to the present state, so a change made while the object was off does not glide when it
    // returns.
    void OnEnable() override { Show(Goal()); }

    void OnLateFrame() override {
        // `share_` itself moves linearly and is eased only for showing, so a change of state
        // halfway turns back from there: from 0.5 it takes 0.06 of the 0.12 seconds. At rest
        // `show_` is not called.
        const float share =
            engine::MoveTowards(share_, Goal(), engine::Time::UnscaledDelta() / kGlideSeconds);
        if (share != share_) Show(share);
    }

    float Goal() const { return isOn_() ? 1.0f : 0.0f; }

    void Show(float share) {
        share_ = share;
        show_(engine::Eased(engine::Ease::InOutQuad, share));
    }

    std::function<bool()> isOn_;
    std::function<void(float)> show_;
    float share_ = 0;
};

class Turner : public engine::Component {
public:
    explicit Turner(float degreesPerSecond) : degreesPerSecond_(degreesPerSecond) {}

private:
    void OnFrame() override {
        GetObject().Rotate({0, 0, -degreesPerSecond_ * engine::Time::UnscaledDelta()});
    }

    float degreesPerSecond_;
};

}  // namespace

engine::TextStyle IconStyle(float side) {
    return {.size = side, .font = engine::Font::Icons, .wrap = false};
}

engine::TextStyle LineStyle(float size, engine::Align align) {
    engine::TextStyle style = PlainStyle(size);
    style.wrap = false;
    style.align = align;
    return style;
}

Widget<engine::Label> AddLabel(Ref<Object> object, std::string text, const engine::TextStyle& style,
                               Color color) {
    return Widget(object->Add<engine::Label>(std::move(text), style)).Tinted(color);
}

void AddFeedback(Ref<engine::Control> control) {
    control->Tapped.Listen([] { PlaySound(engine::Sound("look/click")); });
    // An existing group is reused, and its alpha is then the follower's: it is set at once and
    // again through each glide, overwriting other values.
    const Ref<engine::Group> group = control->GetObject().GetOrAdd<engine::Group>();
    FollowState(
        control->GetObject(), [control] { return control->IsInteractableItself(); },
        [group](float share) { group->alpha = engine::Lerp(kDisabledAlpha, 1.0f, share); });
}

void FollowState(Ref<Object> object, std::function<bool()> isOn, std::function<void(float)> show) {
    object->Add<StateFollower>(std::move(isOn), std::move(show));
}

void KeepTurning(Ref<Object> object, float degreesPerSecond) {
    object->Add<Turner>(degreesPerSecond);
}

}  // namespace look
