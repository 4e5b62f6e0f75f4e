#include "framework/look/choices.h"

#include <algorithm>

#include "framework/look/internal/parts.h"
#include "framework/look/internal/plate.h"
#include "framework/look/pictures.h"

namespace look {
namespace {

using engine::Lerp;
using engine::Toggle;

/// Makes `root` a toggle whose look `show` gives, from off at 0 to on at 1.
Ref<Toggle> AddToggle(Ref<Object> root, bool on, std::function<void(float)> show) {
    const Ref<Toggle> toggle = root->Add<Toggle>();
    toggle->SetOnQuietly(on);
    AddFeedback(toggle);
    FollowState(
        root, [toggle] { return toggle->IsOn(); }, std::move(show));
    return toggle;
}

Ref<Toggle> AddSegment(Ref<Object> segment, const std::string& text, bool on) {
    const Ref<PlateImage> plate = AddPlate(Layer(segment, "Plate", Margins::All(10)), kQuiet,
                                           {.radius = kTileRadius - 6, .sheen = 0.8f, .shadow = 10});
    const Ref<engine::Label> caption =
        AddLabel(Layer(segment, kCaptionName, {.left = 20, .right = 20}), text, LineStyle(kBodyTextSize));
    return AddToggle(segment, on, [plate, caption](float share) {
        plate->SetAlpha(share);
        caption->color = Lerp(kMutedText, kText, share);
    });
}

}  // namespace

Widget<Toggle> Switch(Ref<Object> parent, std::string name, bool on) {
    static constexpr float kKnobTravel = 36;
    const Ref<Object> root = Area(parent, std::move(name), {170, kTouchSize});
    const Ref<PlateImage> track = AddPlate(Area(root, "Track", {160, 88}), kWell, {.radius = kCapsule});
    const Widget<PlateImage> knob =
        AddPlate(Area(root, "Knob", Vec2{70}), kText, {.radius = kCapsule, .shadow = 10});
    return AddToggle(root, on, [track, knob](float share) {
        track->color = Lerp(kWell, kGreen, share);
        track->finish.sheen = Lerp(0.25f, 0.7f, share);
        knob.At(Lerp(-kKnobTravel, kKnobTravel, share), 0).Tinted(Lerp(kMutedText, kText, share));
    });
}

Widget<Toggle> CheckBox(Ref<Object> parent, std::string name, bool on) {
    const Ref<Object> root = Area(parent, std::move(name), Vec2{kTouchSize});
    const Ref<PlateImage> box = AddPlate(Area(root, "Box", Vec2{80}), kWell, {.radius = 24});
    const Ref<Object> tick = Picture(root, "look/tick", Vec2{72});
    return AddToggle(root, on, [box, tick](float share) {
        box->color = Lerp(kWell, kGreen, share);
        box->finish.sheen = share;
        box->finish.rim = kQuiet.WithAlpha(1 - share);
        tick->SetLocalScale(share);
    });
}

Widget<Toggle> ChoiceTile(Ref<Object> parent, std::string name, std::string text, Vec2 size,
                          Ref<engine::ToggleGroup> group) {
    const Ref<Object> root = Area(parent, std::move(name), size);
    const Ref<PlateImage> tile = AddPlate(root, kTile, {.sheen = 0.6f, .shadow = 14});
    AddLabel(Layer(root, kCaptionName, Margins::All(16)), std::move(text), PlainStyle(kBodyTextSize));
    const Ref<Object> mark =
        AddPlate(Area(root, "Mark", Vec2{56}), kGreen, {.radius = kCapsule, .sheen = 0.8f, .shadow = 8})
            .At(anchor::kTopRight, Vec2{-14});
    Picture(mark, "look/tick", Vec2{46});

    const Ref<Toggle> toggle = AddToggle(root, false, [tile, mark](float share) {
        tile->color = Lerp(kTile, kQuiet, share);
        tile->finish.rim = kGold.WithAlpha(share);
        mark->SetLocalScale(share);
    });
    toggle->SetGroup(group);
    return toggle;
}

int SegmentBar::Selected() const {
    return static_cast<int>(std::ranges::find_if(toggles, &Toggle::IsOn) - toggles.begin());
}

void SegmentBar::Select(int index) {
    toggles.at(index)->SetOn(true);
}

Widget<SegmentBar> Segments(Ref<Object> parent, std::string name, const std::vector<std::string>& options,
                            Vec2 size) {
    const Ref<Object> root =
        AddPlate(Area(parent, std::move(name), size), kWell, {.radius = kTileRadius + 4});
    const Ref<SegmentBar> bar = root->Add<SegmentBar>();
    const auto count = static_cast<float>(options.size());
    for (int index = 0; index < std::ssize(options); ++index) {
        const Ref<Object> segment = Object::Create(options[index], root);
        engine::BoxOf(segment).Stretch({index / count, 0}, {(index + 1) / count, 1});
        const Ref<Toggle> toggle = AddSegment(segment, options[index], index == 0);
        toggle->SetGroup(bar);
        toggle->Changed.Listen(*bar, [bar, index](bool on) {
            if (on) bar->Changed.Raise(index);
        });
        bar->toggles.push_back(toggle);
    }
    return bar;
}

}  // namespace look
