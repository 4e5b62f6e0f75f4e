/*
 * Shows passing notices and looping gesture hints. Toast builds a canvas of its own, sizes a plate
 * around the measured text, and leaves a delayed fade to destroy the canvas. The hints are a ring
 * and a hand moved by a HandGesture component, which runs on unscaled time; a tap is simply a
 * swipe with no travel.
 */
#include "framework/look/hints.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "framework/look/internal/parts.h"
#include "framework/look/internal/plate.h"
#include "framework/look/motion.h"
#include "framework/look/pictures.h"

namespace look {
namespace {

using engine::Ease;
using engine::Eased;
using engine::InverseLerp;
using engine::Lerp;

constexpr int kToastSortOrder = 20000;
constexpr float kToastTextWidth = 840;
const Vec2 kToastPadding{56, 32};
constexpr float kToastFadeSeconds = 0.25f;

const Vec2 kHandSize{176, 220};
const Vec2 kFingertip{0.38f, 0.95f};

// The latest toast. Nothing here resets it when a toast removes itself, so the test in Toast
// relies on a Ref to a destroyed object reading as empty.
Ref<Object> toastCanvas;

/// Over and over, a hand comes down, perhaps travels, and lifts.
class HandGesture : public engine::Component {
public:
    Ref<engine::Image> hand;
    Ref<engine::Image> ripple;
    Vec2 travel;

private:
    // Shares of one round.
    static constexpr float kDownAt = 0.2f;
    static constexpr float kLiftAt = 0.75f;

    void OnEnable() override { seconds_ = 0; }

    void OnLateFrame() override {
        const bool swipes = travel != Vec2{};
        const float roundSeconds = swipes ? 1.5f : 1.0f;
        seconds_ = engine::Repeat(seconds_ + engine::Time::UnscaledDelta(), roundSeconds);
        const float share = seconds_ / roundSeconds;

        // Rises over the first fifth of the round, holds at 1, and falls over the last quarter:
        // 0.5 at share 0.1, 1 at 0.5, 0.5 again at 0.875.
        const float down = InverseLerp(0, kDownAt, share) - InverseLerp(kLiftAt, 1, share);
        const float contact = InverseLerp(kDownAt, kLiftAt, share);
        // The hand stays at the far end while it lifts and jumps back as the round restarts. A
        // swiping hand has faded out by then, so the jump is not seen; a tapping one never moves
        // and can stay opaque.
        hand->GetBox().SetOffset(travel * Eased(Ease::InOutCubic, contact));
        hand->GetObject().SetLocalScale(Lerp(1.1f, 0.92f, Eased(Ease::InOutQuad, down)));
        hand->SetAlpha(swipes ? down : 1);
        // Before contact the ring is opaque but scaled to nothing. It then grows and fades where
        // the finger landed, as only the hand is offset.
        ripple->GetObject().SetLocalScale(Eased(Ease::OutCubic, contact));
        ripple->SetAlpha(1 - contact);
    }

    float seconds_ = 0;
};

}  // namespace

void Toast(std::string text, float seconds) {
    if (toastCanvas) toastCanvas->Destroy();
    const Ref<Object> canvas = toastCanvas = engine::AddCanvas("Toast", kToastSortOrder);
    // A notice often explains why the scene is being left.
    canvas->KeepAcrossScenes();

    const Widget<PlateImage> plate =
        AddPlate(Object::Create("Plate", canvas), kText, {.radius = 56, .shadow = 28});
    const Widget<engine::Label> label =
        AddLabel(Object::Create("Text", plate), std::move(text), PlainStyle(kBodyTextSize), kIndigo);
    // Rounding up and adding 2 leaves slack around the measured text: 400.3 x 50.2 becomes 403 x
    // 53, and the plate 515 x 117.
    const Vec2 textSize =
        glm::min(glm::ceil(label->PreferredSize(kToastTextWidth)) + 2.0f, Vec2{kToastTextWidth + 2});
    const Vec2 size = textSize + 2.0f * kToastPadding;
    label.Sized(textSize.x, textSize.y);
    plate.Sized(size.x, size.y).Dock(anchor::kBottom, {0, 240});

    PopIn(plate);
    // Captures this toast's own canvas, not `toastCanvas`, which may hold a later one.
    FadeTo(canvas, 0, kToastFadeSeconds).Delay(seconds).Then([canvas] { canvas->Destroy(); });
}

Widget<Object> TapHint(Ref<Object> parent) {
    return SwipeHint(parent, {}).Named("TapHint");
}

Widget<Object> SwipeHint(Ref<Object> parent, Vec2 travel) {
    const Widget<Object> root = Area(parent, "SwipeHint", Vec2{kTouchSize});
    const Ref<HandGesture> gesture = root->Add<HandGesture>();
    gesture->travel = travel;
    gesture->ripple = Picture(root, "look/ring", Vec2{170}).Tinted(engine::kWhite.WithAlpha(0));
    gesture->hand = Picture(root, "look/hand", kHandSize);
    // Offset, scale and tilt all work about the pivot, so the fingertip, not the picture's middle,
    // stays on the point being tapped.
    gesture->hand->GetBox().SetPivot(kFingertip);
    gesture->hand->GetObject().SetLocalEuler({0, 0, 18});
    return root;
}

}  // namespace look
