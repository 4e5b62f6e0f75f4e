/*
 * Builds the slider, text field and dropdown from the look's plates, labels and pictures, and
 * hands those parts to the engine controls that run them. Slider and Dropdown set their value or
 * options only once the parts are assigned. AddFeedback gives all three their click and their fade
 * while disabled. The dropdown's list is no part of the closed field: BuildOptionList is stored as
 * a callback, and reads the options, the selection and the field's place on the screen when it is
 * called.
 */
#include "framework/look/fields.h"

#include <algorithm>

#include "engine/device/screen.h"
#include "framework/look/buttons.h"
#include "framework/look/internal/parts.h"
#include "framework/look/internal/plate.h"
#include "framework/look/layout.h"
#include "framework/look/meters.h"
#include "framework/look/motion.h"
#include "framework/look/pictures.h"
#include "framework/look/surfaces.h"

namespace look {
namespace {

using engine::Label;

constexpr float kTextInset = 36;
constexpr float kListPadding = 12;
/// A longer list shows five and a half rows: the half row tells that it goes on.
constexpr float kMostRowsShown = 6;
constexpr float kRowsShownOfALongerList = 5.5f;

Widget<Label> FieldText(Ref<Object> field, std::string name, std::string text,
                        float rightInset = kTextInset) {
    return AddLabel(Layer(field, std::move(name), {.left = kTextInset, .right = rightInset}), std::move(text),
                    LineStyle(kBodyTextSize, engine::Align::Left));
}

/// Below the field if there is room, else above it, and always on the screen.
Vec2 ListCenter(engine::Rect field, float height) {
    // `height` is the whole card's. With a field from y 200 to 320, a safe area from 0 and a card
    // 300 high, 200 - 12 - 300 is below 0, so the card goes above: its centre is at 320 + 162 =
    // 482 and it spans 332 to 632.
    const engine::Rect safe = engine::Screen::SafeArea();
    const float reach = kListPadding + height / 2;
    const bool fitsBelow = field.min.y - kListPadding - height >= safe.min.y;
    return {field.Center().x,
            fitsBelow ? field.min.y - reach : std::min(field.max.y + reach, safe.max.y - reach)};
}

void BuildOptionList(Ref<Object> screen, engine::Dropdown& dropdown) {
    const engine::Rect field = engine::BoxOf(dropdown.GetObject()).ScreenRect();
    const std::vector<std::string>& options = dropdown.Options();
    const auto count = static_cast<float>(options.size());
    // Six options show six whole rows; seven show 5.5.
    const float rowsShown = count > kMostRowsShown ? kRowsShownOfALongerList : count;
    // The padding taken off here is what the card adds back, so the card is exactly as wide as the
    // field.
    const Vec2 listSize{field.Size().x - 2 * kListPadding, rowsShown * kTouchSize};
    const Vec2 cardSize = listSize + 2 * kListPadding;

    const Ref<Object> card =
        Card(screen, "Options", cardSize, kTile).At(anchor::kBottomLeft, ListCenter(field, cardSize.y));
    const Widget<engine::ScrollView> list = ScrollList(card, "List", listSize, 0);
    for (int index = 0; index < std::ssize(options); ++index) {
        const Color color = index == dropdown.Selected() ? kQuiet : engine::kClear;
        const Ref<Object> row = Plate(RowsOf(list), options[index], {listSize.x, kTouchSize}, color, 44);
        FieldText(row, kCaptionName, options[index]);
        // `index` is captured by value, as the loop goes on changing it.
        Tappable(row).OnClick(dropdown, [&dropdown, index] { dropdown.Select(index); });
    }
    // Opens the list scrolled to the current choice: the fourth of ten gives 3 / 9, a third of the
    // way.
    list->SetPosition(engine::InverseLerp(0, count - 1, static_cast<float>(dropdown.Selected())));
    Punch(card, 0.03f);
}

}  // namespace

Widget<engine::Slider> Slider(Ref<Object> parent, std::string name, float width, float value) {
    constexpr float kKnobSide = 72;
    constexpr float kTrackHeight = 36;
    // The knob is 72 high and the track 36, so the track starts 18 in from each end and the knob
    // reaches past it by as much.
    constexpr float kOverhang = (kKnobSide - kTrackHeight) / 2;

    const Ref<Object> root = Area(parent, std::move(name), {width, kTouchSize});
    const Ref<engine::Slider> slider = root->Add<engine::Slider>();
    slider->fill = ProgressBar(root, {width, kTrackHeight}, kSky);
    slider->fill->GetBox().Stretch(anchor::kLeft, anchor::kRight, {.left = kOverhang, .right = kOverhang});

    // Inset by half a knob, so that a knob centred on either end stays within the root: at width
    // 600 its centre runs from 36 to 564.
    const Ref<Object> travel = Layer(root, "Travel", {.left = kKnobSide / 2, .right = kKnobSide / 2});
    const Ref<Object> knob =
        AddPlate(Area(travel, "Knob", Vec2{kKnobSide}), kText, {.radius = kCapsule, .shadow = 12});
    Picture(knob, "look/disc", Vec2{0.4f * kKnobSide}).Tinted(kSky);
    slider->knob = engine::BoxOf(knob);
    slider->SetValue(value);
    AddFeedback(slider);
    return slider;
}

Widget<engine::InputField> TextField(Ref<Object> parent, std::string name, std::string placeholder,
                                     Vec2 size) {
    const Widget<PlateImage> well = AddPlate(Area(parent, std::move(name), size), kWell, {});
    const Ref<engine::InputField> field = well.Root()->Add<engine::InputField>();
    field->placeholder =
        FieldText(well, "Placeholder", std::move(placeholder)).Tinted(kMutedText.WithAlpha(0.6f));
    field->label = FieldText(well, "Text", "");
    AddFeedback(field);
    // FollowState calls back as soon as it is added, so the rim, clear in the finish given above,
    // has its unfocused colour from the start.
    FollowState(
        well, [field] { return field->HasFocus(); },
        [well](float share) { well->finish.rim = engine::Lerp(kTile, kSky, share); });
    return field;
}

Widget<engine::Dropdown> Dropdown(Ref<Object> parent, std::string name, std::vector<std::string> options,
                                  Vec2 size) {
    const Ref<Object> root =
        AddPlate(Area(parent, std::move(name), size), kTile, {.sheen = 0.4f, .shadow = 12});
    const Ref<engine::Dropdown> dropdown = root->Add<engine::Dropdown>();
    // The wider right inset keeps long captions clear of the arrow, which takes 24 + 72 from that
    // edge.
    dropdown->caption = FieldText(root, kCaptionName, "", kTouchSize);
    Icon(root, "expand_more", 72, kMutedText).Dock(anchor::kRight, {24, 0});
    dropdown->buildList = BuildOptionList;
    dropdown->SetOptions(std::move(options));
    AddFeedback(dropdown);
    return dropdown;
}

}  // namespace look
