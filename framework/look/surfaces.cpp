/*
 * Builds what screens stand on, from plates, cards and scrims up to whole pages and dialogs. Page
 * and Modal put the smaller builders together and add an Entrance, which on each activation fades
 * its object in and runs Rise or Grow through a Displacement. ImageCurtain tells whether a
 * backdrop hides the whole screen.
 */
#include "framework/look/surfaces.h"

#include "engine/device/screen.h"
#include "engine/render/curtain.h"
#include "engine/ui/canvas.h"
#include "framework/look/buttons.h"
#include "framework/look/internal/displacement.h"
#include "framework/look/internal/plate.h"
#include "framework/look/labels.h"
#include "framework/look/motion.h"

namespace look {
namespace {

using engine::Ease;
using engine::Image;

constexpr float kFadeSeconds = 0.16f;
constexpr float kEnterSeconds = 0.28f;

/// For an image whose picture is opaque.
class ImageCurtain : public engine::Curtain {
    bool IsClosed() const override {
        const Image& image = *GetObject().Get<Image>();
        // A Group or a Mask on the object or anywhere above it can let the scene show through, so
        // the walk goes up to the root. During a fade of a parent the curtain therefore counts as
        // open.
        for (Ref<Object> object = GetObject(); object; object = object->Parent()) {
            const Ref<engine::Group> group = object->Get<engine::Group>();
            if ((group && group->alpha < 1) || object->Get<engine::Mask>()) return false;
        }
        const engine::Rect covered = image.GetBox().ScreenRect();
        // Half a pixel of slack keeps rounding at the edges from counting as a gap. On a screen of
        // 1080 by 1920 the points tested are (0.5, 0.5) and (1079.5, 1919.5); a rectangle that
        // holds both opposite corners holds everything between them.
        const Vec2 corner{0.5f};
        return image.IsVisible() && image.color.a >= 1 && covered.Contains(corner) &&
               covered.Contains(engine::Screen::Size() - corner);
    }
};

/// Plays an entrance each time its object becomes active.
class Entrance : public engine::Component {
public:
    explicit Entrance(std::function<void()> move) : move_(std::move(move)) {}

private:
    void OnEnable() override {
        // FadeTo starts from the alpha it finds, so without this reset a second activation would
        // start at 1 and show no fade.
        GetObject().GetOrAdd<engine::Group>()->alpha = 0;
        FadeTo(GetObject(), 1, kFadeSeconds);
        move_();
    }

    std::function<void()> move_;
};

void Rise(Ref<Object> content) {
    constexpr float kDistance = 48;
    content->GetOrAdd<Displacement>()->Shift(kEnterSeconds, [](float share) {
        // Goes from 48 below the resting place up to 0, as y is up.
        return Vec2{0, kDistance * (engine::Eased(Ease::OutCubic, share) - 1)};
    });
}

void Grow(Ref<Object> card) {
    constexpr float kFirstScale = 0.84f;
    card->GetOrAdd<Displacement>()->Swell(kEnterSeconds, [](float share) {
        // Goes from 0.84 to 1, and a little past 1 on the way because of OutBack.
        return kFirstScale + (1 - kFirstScale) * engine::Eased(Ease::OutBack, share);
    });
}

Widget<Image> StoppingTaps(Ref<Image> image) {
    image->takesTaps = true;
    return image;
}

}  // namespace

Widget<Image> Backdrop(Ref<Object> parent) {
    const Ref<Image> image = Layer(parent, "Backdrop")->Add<Image>(engine::Sprite("look/backdrop"));
    image->fit = Image::Fit::Cover;
    image->GetObject().Add<ImageCurtain>();
    return StoppingTaps(image);
}

Widget<Image> Scrim(Ref<Object> parent, std::string name) {
    return StoppingTaps(Layer(parent, std::move(name))->Add<Image>(engine::Sprite(), kScrim));
}

Widget<Object> SafeArea(Ref<Object> parent) {
    const Widget<Object> area = Layer(parent, "SafeArea");
    area->Add<engine::SafeArea>();
    return area;
}

Widget<Image> Plate(Ref<Object> parent, std::string name, Vec2 size, Color color, float radius) {
    return Ref<Image>(AddPlate(Area(parent, std::move(name), size), color, {.radius = radius}));
}

Widget<Image> Card(Ref<Object> parent, std::string name, Vec2 size, Color color) {
    // The corners follow the height of low cards: 100 high gives a radius of 28, and from 200 up
    // it stays at 56.
    const Finish finish{.radius = std::min(kCardRadius, 0.28f * size.y), .sheen = 0.55f, .shadow = 40};
    return StoppingTaps(AddPlate(Area(parent, std::move(name), size), color, finish));
}

Widget<Image> Divider(Ref<Object> parent, float width) {
    return Plate(parent, "Divider", {width, 4}, kMutedText.WithAlpha(0.2f));
}

PageParts Page(Ref<Object> parent, std::string name, std::string title) {
    constexpr float kBackGap = 36;
    // Room for a button of kTouchSize with a gap on either side, 192 in all. The title gives up as
    // much on the right, which keeps it centred.
    constexpr float kTitleInset = 2 * kBackGap + kTouchSize;

    const Widget<Object> root = Layer(parent, std::move(name));
    // A child of the root, not of the safe area, so it also fills the part outside the safe area.
    Backdrop(root);
    const Widget<Object> safe = SafeArea(root);
    const Widget<Object> content = Layer(safe, "Content", {.top = kHeaderHeight});
    // Only the content fades and rises; the header and the backdrop stay still.
    content->Add<Entrance>([content] { Rise(content); });

    const Widget<Object> header = Area(safe, "Header", {0, kHeaderHeight});
    // The box was made with no width; its width comes from being stretched between the two top
    // corners.
    engine::BoxOf(header).Stretch(anchor::kTopLeft, anchor::kTopRight);
    return {root, header, Title(header, std::move(title)).Fill({.left = kTitleInset, .right = kTitleInset}),
            IconButton(header, "Button-Back", "arrow_back").Dock(anchor::kLeft, {kBackGap, 0}), content};
}

ModalParts Modal(Ref<Object> parent, std::string name, Vec2 cardSize) {
    const Widget<Object> root = Scrim(parent, std::move(name)).Root();
    const Widget<Image> card = Card(root, "Card", cardSize);
    // The Entrance is on the root, so scrim and card fade in together, but only the card grows.
    root->Add<Entrance>([card] { Grow(card); });
    return {root, card};
}

}  // namespace look
