/*
 * Makes bars, rings, a spinner and rows of hearts out of images. The bar and the ring paint their
 * own track before the fill, so a caller only changes fillAmount and color. HeartRow stores no
 * number: the sprite on each heart is the state, written by SetLives and read back by Lives.
 */
#include "framework/look/meters.h"

#include <algorithm>

#include "framework/look/internal/parts.h"
#include "framework/look/internal/plate.h"
#include "framework/look/layout.h"
#include "framework/look/motion.h"
#include "framework/look/pictures.h"

namespace look {
namespace {

using engine::Image;
using engine::Rect;
using engine::Sprite;

constexpr std::string_view kHeart = "look/heart";
constexpr std::string_view kLostHeart = "look/heart_lost";

class BarImage : public Image {
    void Paint(engine::Painter& painter) const override {
        const Rect track = GetBox().LocalRect();
        PaintPlate(painter, track, kWell, {.radius = kCapsule});
        // At zero the track stays empty; without this return the dot below would still be drawn.
        if (fillAmount <= 0) return;

        // The least that shows is a dot, so that both ends are always round.
        Rect bar = Grown(track, -0.12f * track.Size().y);
        // Only the length beyond the round dot shrinks. A bar of 590 by 30 at half fill loses 560
        // * 0.5 = 280 and is drawn 310 long.
        const float missing = (bar.Size().x - bar.Size().y) * (1 - engine::Clamp01(fillAmount));
        // Right to left moves the left end; with any other fill the left end stays put.
        if (fill == Fill::RightToLeft) {
            bar.min.x += missing;
        } else {
            bar.max.x -= missing;
        }
        PaintPlate(painter, bar, color, {.radius = kCapsule, .sheen = 1});
    }
};

class RingImage : public Image {
    void Paint(engine::Painter& painter) const override {
        painter.Quad(sprite, GetBox().LocalRect(), kWell);
        Image::Paint(painter);
    }
};

}  // namespace

Widget<Image> ProgressBar(Ref<Object> parent, Vec2 size, Color color) {
    return Widget<Image>(Area(parent, "ProgressBar", size)->Add<BarImage>()).Tinted(color);
}

Widget<Image> ProgressRing(Ref<Object> parent, float diameter, Color color) {
    const Widget<Image> ring(Area(parent, "ProgressRing", Vec2{diameter})->Add<RingImage>());
    ring->sprite = Sprite("look/ring");
    ring->fill = Image::Fill::Clockwise;
    return ring.Tinted(color);
}

Widget<Image> Spinner(Ref<Object> parent, float diameter, Color color) {
    const Widget<Image> spinner =
        Picture(parent, "look/spinner", Vec2{diameter}).Named("Spinner").Tinted(color);
    KeepTurning(spinner, 400);
    return spinner;
}

int HeartRow::Lives() const {
    return static_cast<int>(std::ranges::count_if(
        hearts, [](const Ref<Image>& heart) { return heart->sprite.Name() == kHeart; }));
}

void HeartRow::SetLives(int lives) {
    for (int index = 0; index < std::ssize(hearts); ++index) {
        // With five hearts and lives at 3, indices 0 to 2 are full and 3 and 4 lost. A number
        // above the count fills all, a negative one empties all.
        const std::string_view wanted = index < lives ? kHeart : kLostHeart;
        // Hearts that already look right are skipped, so only those that change jump.
        if (hearts[index]->sprite.Name() == wanted) continue;
        hearts[index]->sprite = Sprite(wanted);
        if (IsRunning()) Punch(hearts[index]->GetObject(), 0.5f);
    }
}

Widget<HeartRow> Hearts(Ref<Object> parent, int count, float side) {
    const Widget<engine::Stack> row = Row(parent, {}, 0.1f * side).Named("Hearts");
    const Ref<HeartRow> hearts = row.Root()->Add<HeartRow>();
    for (int index = 0; index < count; ++index) hearts->hearts.push_back(Picture(row, kHeart, Vec2{side}));
    // Row arranged itself while it was still empty, so it is arranged again now that the hearts
    // are in.
    row->Arrange();
    return hearts;
}

}  // namespace look
