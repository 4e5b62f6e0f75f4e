/*
 * Renders real frames and reads single pixels back from them. Each probe lies where just one rule
 * decides the colour: how far an image is filled, what a mask cuts off, how a group fades, or
 * which canvas is painted later.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "tests/engine/render/stage.h"

namespace engine {
namespace {

using UiPainting = Stage;

Ref<Image> AddImage(Ref<Object> parent, Vec2 size, Color color) {
    return AddBox(parent, "Image", size)->Add<Image>(Sprite(), color);
}

TEST_F(UiPainting, FillsShowTheRightQuarters) {
    struct Case {
        Image::Fill fill;
        float amount;
        /// Clockwise from the top right.
        std::string quarters;
    };
    // The round fills start at the top. Clockwise 0.7 sweeps 252 degrees and passes the corners at
    // 45, 135 and 225, but not the one at 315.
    const Case cases[] = {
        {Image::Fill::LeftToRight, 0.5f, "..##"}, {Image::Fill::RightToLeft, 0.5f, "##.."},
        {Image::Fill::BottomToTop, 0.5f, ".##."}, {Image::Fill::TopToBottom, 0.5f, "#..#"},
        {Image::Fill::Clockwise, 0.7f, "###."},   {Image::Fill::Anticlockwise, 0.2f, "...#"},
        {Image::Fill::Clockwise, 0, "...."},
    };
    const Ref<Image> image = AddImage(AddCanvas("Canvas"), {400, 400}, kRed);
    for (const Case& test : cases) {
        image->fill = test.fill;
        image->fillAmount = test.amount;
        Shoot();
        std::string quarters;
        for (const Vec2& corner : {Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, -1}, Vec2{-1, 1}}) {
            // The probes lie 10 units inside each corner of the image, which reaches 200 from the
            // middle.
            quarters += At(kMiddle + 190.0f * corner).r > 0.5f ? '#' : '.';
        }
        EXPECT_EQ(quarters, test.quarters);
    }
}

TEST_F(UiPainting, MasksGroupsAndInnerCanvasesShapeThePicture) {
    const Ref<Object> canvas = AddCanvas("Canvas");
    const Ref<Object> faded = AddBox(canvas, "Faded", {400, 400});
    faded->Add<Group>()->alpha = 0.5f;
    faded->Add<Mask>();
    AddImage(faded, {800, 800}, kRed);
    const Ref<Image> lifted = AddImage(faded, {100, 100}, kGreen);
    // The inner canvas lifts the green image above the blue strip, which is added later, yet the
    // group still fades it. Half green over blue gives the last colour below.
    lifted->GetObject().Add<Canvas>(1);
    AddImage(canvas, {800, 50}, kBlue);

    Shoot();
    EXPECT_THAT(At(kMiddle + Vec2{150, 150}), Shows(Color{0.5f, 0, 0}));
    EXPECT_THAT(At(kMiddle + Vec2{250, 150}), Shows(kBlack));
    EXPECT_THAT(At(kMiddle + Vec2{350, 0}), Shows(kBlue));
    EXPECT_THAT(At(kMiddle), Shows(Color{0, 0.5f, 0.5f}));
}

}  // namespace
}  // namespace engine
