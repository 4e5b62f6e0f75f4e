#include "framework/look/effects.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/ui/canvas.h"
#include "framework/look/labels.h"
#include "framework/look/motion.h"

namespace look {
namespace {

constexpr int kEffectsSortOrder = 10000;
constexpr float kFloatSeconds = 0.95f;
constexpr float kFloatDistance = 150;

/// Over everything: a celebration may cover the page that announces the win.
Ref<Object> EffectsCanvas() {
    static Ref<Object> canvas;
    if (!canvas || canvas->IsDoomed()) canvas = engine::AddCanvas("Effects", kEffectsSortOrder);
    return canvas;
}

Ref<Object> FloatingTextCanvas() {
    static Ref<Object> canvas;
    if (!canvas || canvas->IsDoomed()) canvas = engine::AddCanvas("FloatingTexts", kFloatingTextSortOrder);
    return canvas;
}

/// Slips of paper shot from both sides of the screen. It is no particle effect because those follow game
/// time, and a win is usually celebrated with the game frozen.
class ConfettiShower : public engine::Visual {
public:
    /// Ends the shower once it is off or gone.
    void EndWith(Ref<Object> occasion) {
        occasion_ = occasion;
        isTied_ = true;
    }

    void Paint(engine::Painter& painter) const override {
        const float alpha = engine::InverseLerp(kSeconds, kSeconds - kFadeSeconds, seconds_);
        std::vector<engine::PaintVertex> vertices;
        for (const Slip& slip : slips_) {
            const float angle = slip.phase + slip.radiansPerSecond * seconds_;
            const float flip = std::cos(2.3f * angle);
            const Vec2 along = slip.halfLength * Vec2{std::cos(angle), std::sin(angle)};
            const Vec2 across = 0.6f * flip * Vec2{-along.y, along.x};
            const Color shade = slip.color.Darker(0.25f * (1 - std::abs(flip))).WithAlpha(alpha);
            for (const Vec2& corner : {along + across, along - across, -along - across, along + across,
                                       -along - across, -along + across}) {
                vertices.push_back({{slip.position + corner, 0}, {}, shade});
            }
        }
        painter.Triangles({}, vertices);
    }

private:
    static constexpr int kCount = 150;
    static constexpr float kSeconds = 3.6f;
    static constexpr float kFadeSeconds = 0.7f;
    static constexpr float kGravity = 1150;
    static constexpr float kDragPerSecond = 2.4f;
    static constexpr float kSwayPixelsPerSecond = 110;
    static constexpr std::array kColors{kGold, kGreen, kAlert, kSky, kText, Color::Hex(0xC58BFF)};

    struct Slip {
        Vec2 position;
        Vec2 velocity;
        Color color;
        float halfLength;
        float phase;
        float radiansPerSecond;
    };

    void OnAttach() override {
        // Chance of its own, so that celebrating never changes a game.
        engine::RandomSource random(engine::Time::FrameCount());
        const Vec2 screen = engine::Screen::Size();
        for (int index = 0; index < kCount; ++index) {
            const float side = index % 2 ? 1 : -1;
            const Vec2 reach = screen * Vec2{-side * random.Range(0.05f, 0.85f), random.Range(0.25f, 0.95f)};
            slips_.push_back({screen * Vec2{side / 2, -0.15f}, reach * kDragPerSecond, random.Pick(kColors),
                              random.Range(11.0f, 19.0f), random.Range(0.0f, 2 * engine::kPi),
                              side * random.Range(2.0f, 6.0f)});
        }
    }

    void OnFrame() override {
        const float step = engine::Time::UnscaledDelta();
        seconds_ += step;
        for (Slip& slip : slips_) {
            slip.velocity -= (slip.velocity * kDragPerSecond + Vec2{0, kGravity}) * step;
            const float sway = kSwayPixelsPerSecond * std::sin(slip.phase + slip.radiansPerSecond * seconds_);
            slip.position += (slip.velocity + Vec2{sway, 0}) * step;
        }
        const bool isOccasionOver = isTied_ && !(occasion_ && occasion_->IsActiveInHierarchy());
        if (seconds_ >= kSeconds || isOccasionOver) {
            // Out of this very frame's picture: removal only comes after drawing.
            GetObject().SetActive(false);
            GetObject().Destroy();
        }
    }

    std::vector<Slip> slips_;
    float seconds_ = 0;
    Ref<Object> occasion_;
    bool isTied_ = false;
};

}  // namespace

Ref<engine::Label> FloatingText(std::string text, Vec2 screenPoint, Color color, float textSize,
                                float ceiling) {
    const Widget<engine::Label> label =
        Number(FloatingTextCanvas(), std::move(text), textSize).Named("FloatingText");
    const Vec2 screen = engine::Screen::Size();
    const Vec2 size = glm::min(label->PreferredSize() + 0.5f * textSize, screen);
    const Vec2 top{screen.x, std::min(screen.y, ceiling)};
    const Vec2 highest = top - size / 2.0f - Vec2{0, kFloatDistance};
    const Vec2 start = glm::max(size / 2.0f, glm::min(screenPoint, highest));
    label.Sized(size.x, size.y).At(anchor::kBottomLeft, start).Tinted(color);

    const Ref<Object> object = label;
    const auto rise = [label, start](float height) {
        label.At(anchor::kBottomLeft, start + Vec2{0, height});
    };
    PopIn(object);
    engine::tween::Value(*object, 0, kFloatDistance, kFloatSeconds, rise)
        .With(engine::Ease::OutQuad)
        .Unscaled();
    FadeTo(object, 0, 0.35f * kFloatSeconds).Delay(0.65f * kFloatSeconds).Then([object] {
        object->Destroy();
    });
    return label;
}

Ref<engine::Label> FloatingTextInWorld(std::string text, engine::Vec3 worldPoint, Color color, float textSize,
                                       float ceiling) {
    const Ref<engine::Camera> camera = engine::Camera::Main();
    const Vec2 screenPoint = camera ? Vec2(camera->WorldToScreen(worldPoint)) : engine::Screen::Size() / 2.0f;
    return FloatingText(std::move(text), screenPoint, color, textSize, ceiling);
}

void Confetti() {
    ConfettiBehind(EffectsCanvas());
}

void ConfettiWhile(Ref<Object> occasion) {
    Layer(EffectsCanvas(), "Confetti")->Add<ConfettiShower>()->EndWith(occasion);
}

void ConfettiBehind(Ref<Object> layer) {
    Layer(layer, "Confetti")->Add<ConfettiShower>();
}

}  // namespace look
