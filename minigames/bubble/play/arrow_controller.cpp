/*
 * Draws the aiming guide as a row of dots, plus a second row that starts at a side wall when the
 * first one runs past it. CreateDots builds both rows, Aim turns the first, and UpdateArrow then
 * decides which dots show. The second row depends on the angle kept by Aim and on the wall and
 * height found by CheckPos, so Aim comes before UpdateArrow.
 */
#include "minigames/bubble/play/arrow_controller.h"

#include "engine/render/sprite_renderer.h"
#include "minigames/bubble/board/i_bubble_board.h"
#include "minigames/bubble/rules/cell_code.h"
#include "minigames/bubble/rules/global_data.h"
#include "minigames/bubble/rules/playfield.h"

namespace BubbleShooter {
namespace {

using engine::Object;
using engine::Ref;
using engine::Vec3;

constexpr float kDotSpacing = 0.2f;
constexpr int kShortBounceDots = 2;
constexpr int kLongBounceDots = 20;

// Replaces the row with `count` dots along the parent's x axis. Place 3 lies at 0.6.
void LayDots(engine::Refs<Object>& dots, const engine::Template& recipe, Ref<Object> parent, int first,
             int count) {
    for (const Ref<Object>& dot : std::exchange(dots, {})) dot->Destroy();
    for (int place = first; place < first + count; ++place) {
        dots.push_back(engine::Instantiate(recipe, parent));
        dots.back()->SetLocalPosition({kDotSpacing * static_cast<float>(place), 0, 0});
    }
}

}  // namespace

void ArrowController::CreateDots() {
    lengthExtend = GlobalData::Level < LimitLevel ? kShortBounceDots : kLongBounceDots;
    // The straight row starts one spacing away from the launcher, the bounced row right on the
    // wall.
    LayDots(ArrowParts, DotObject, GetObject(), 1, lengthNormal);
    LayDots(extenderParts, DotObject, extender, 0, lengthExtend);
    // Forgets the colour shown, so that the next UpdateDotColor paints the new dots even if the
    // colour is the same.
    currentID = kNoColor;
}

void ArrowController::Aim(float degrees) {
    degrees_ = degrees;
    GetObject().SetPosition(startPoint->Position());
    GetObject().SetWorldEuler({0, 0, degrees});
    arrowObject->SetWorldEuler({0, 0, degrees - 90});
}

void ArrowController::UpdateArrow() {
    stopped = false;
    needExtend = 0;
    bounceY = 0;
    // Goes from the nearest dot outwards. Once CheckPos has stopped the line, the dots beyond are
    // hidden without being tested, so a bubble in front of the wall also prevents the bounce.
    for (const Ref<Object>& dot : ArrowParts) dot->SetActive(!stopped && CheckPos(dot->Position()));
    extender->SetActive(needExtend != 0);
    if (needExtend != 0) UpdateExtender();
}

bool ArrowController::CheckPos(Vec3 position) {
    if (board->MeetAnyBubble(position)) {
        stopped = true;
        return false;
    }
    if (position.x >= kLeftBounceX && position.x <= kRightBounceX) return true;
    stopped = true;
    needExtend = position.x < kLeftBounceX ? -1 : 1;
    // The bounce takes the height of the first dot beyond the wall.
    bounceY = position.y;
    return false;
}

void ArrowController::UpdateExtender() {
    // The first dot lies exactly on the wall, and rounding must not make it flicker.
    constexpr float kSlack = 0.001f;
    extender->SetPosition({needExtend > 0 ? kRightBounceX : kLeftBounceX, bounceY, extender->Position().z});
    // Mirrors the direction left to right: a shot at 60 degrees goes on at 120. The dots are
    // children of the extender, so it must be placed and turned before their positions are read.
    extender->SetWorldEuler({0, 0, 180 - degrees_});

    bool metBubble = false;
    for (const Ref<Object>& dot : extenderParts) {
        const Vec3 position = dot->Position();
        // Stays true after the first hit, which hides the rest of the row.
        metBubble = metBubble || board->MeetAnyBubble(position);
        dot->SetActive(!metBubble && position.x >= kLeftBounceX - kSlack &&
                       position.x <= kRightBounceX + kSlack);
    }
}

void ArrowController::UpdateDotColor(int id) {
    if (!IsColor(id) || id == currentID) return;
    currentID = id;
    for (const auto* dots : {&ArrowParts, &extenderParts}) {
        for (const Ref<Object>& dot : *dots)
            dot->Get<engine::SpriteRenderer>()->sprite = colorPack.at(id - 1);
    }
}

}  // namespace BubbleShooter
