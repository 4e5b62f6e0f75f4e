/*
 * Runs the board frame by frame: it creates the level's bubbles, takes in shots, has landings
 * resolved and sets the height. Until loading is done nothing else happens. After that, landing
 * comes before Resolve, so a shot can be resolved in the frame it lands, and height comes last.
 * needUpdateBoard and needUpdateMoving carry requests between these steps and from frame to frame.
 * There is no table of cells: _bubbleList is searched by cell, and linkedBubbles holds the
 * neighbours, so a bubble that comes or goes has to be changed in both.
 */
#include "minigames/bubble/board/bubble_board.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "minigames/bubble/board/bubble.h"
#include "minigames/bubble/board/group_search.h"
#include "minigames/bubble/play/effects.h"
#include "minigames/bubble/play/gameplay_controller.h"
#include "minigames/bubble/rules/cell_code.h"
#include "minigames/bubble/rules/global_data.h"
#include "minigames/bubble/session/audio_helper.h"
#include "minigames/bubble/session/base_manager.h"
#include "minigames/bubble/session/detect_trigger.h"

namespace BubbleShooter {
namespace {

using engine::Ref;
using engine::Vec2;
using engine::Vec3;

constexpr float kBubbleDepth = -0.5f;
constexpr size_t kLinksWhenEnclosed = 6;
constexpr int kWobbleLinks = 2;
constexpr float kBackOffStepsPerFrame = 10;
/// About the height of the field.
constexpr int kMaxBackOffSteps = 300;

void SetHeight(engine::Object& object, float y) {
    const Vec3 position = object.Position();
    object.SetPosition({position.x, y, position.z});
}

}  // namespace

void BubbleBoard::OnStart() {
    _gameplayController = GameplayController::instance;
}

void BubbleBoard::InitBubbleBoard() {
    MapData level;
    level.LoadData(GlobalData::Level);
    // Comes first, because Displacement reads the new map and the camera is placed by the height
    // set here. A board 4 units above TopLimit puts the camera at 4.
    Load(std::move(level));

    const float height = GetObject().Position().y;
    GetObject().Move({mapData.Displacement(), 0, 0});
    SetHeight(engine::Camera::Main()->GetObject(), std::max(height - TopLimit, 0.0f));
    lowestY = height - 2;
}

void BubbleBoard::Load(MapData map) {
    for (const Ref<Bubble>& bubble : std::exchange(_bubbleList, {})) {
        // It must not ride along to the new height, where it could touch the bottom.
        bubble->SetColliding(false);
        bubble->GetObject().Destroy();
    }
    mapData = std::move(map);
    didFinishLoading = false;
    currentLoadState = 0;
    // Counts one BUBBLE_RADIUS for each row below the first. With 11 rows the top goes ten of them
    // above BotLimit, unless TopLimit is higher still.
    const float depth = BUBBLE_RADIUS * static_cast<float>(mapData.MapSizeY - 1);
    SetHeight(GetObject(), std::max(depth + BotLimit, TopLimit));
}

void BubbleBoard::OnFrame() {
    if (!didFinishLoading) return LoadSomeBubbles();
    const GameplayController& game = *_gameplayController;
    if (game.sessionEnded) return;

    if (!game._flyingBubbles.empty()) {
        // CheckLanding compares shots with lowestBubblePos, which has to be current first.
        UpdateBoardedBubbles();
        CheckLanding();
    }
    if (game.IsInPlay() && needUpdateBoard) Resolve();
    if (needUpdateMoving) {
        // Measured again, since Resolve may just have taken away the lowest bubbles.
        UpdateBoardedBubbles();
        UpdateMoving();
    }
    Creep();
}

void BubbleBoard::LoadSomeBubbles() {
    const int entries = static_cast<int>(mapData.BubbleData.size());
    // Spreads a large level over frames: 120 entries at 50 a frame take three, the last creating
    // 20. A level without entries is done in its first frame.
    const int end = std::min(currentLoadState + bubbleCreatePerFrame, entries);
    for (; currentLoadState < end; ++currentLoadState) {
        const auto [cell, code] = mapData.BubbleData[currentLoadState];
        CreateBubbleAt(cell, code == kRandomColor ? mapData.DrawColor() : code)->counterID = currentLoadState;
    }
    didFinishLoading = currentLoadState == entries;
}

Ref<Bubble> BubbleBoard::CreateBubbleAt(Cell cell, int code) {
    const Ref<Bubble> bubble = engine::Instantiate(bubbleTemplate, GetObject())->Get<Bubble>();
    bubble->SetBubbleColor(code, false);
    Seat(*bubble, cell);
    _bubbleList.push_back(bubble);
    return bubble;
}

void BubbleBoard::Seat(Bubble& bubble, Cell cell) {
    bubble.GetObject().SetLocalPosition({Grid().Center(cell), kBubbleDepth});
    bubble._positionX = cell.x;
    bubble._positionY = cell.y;
    SetBubbleLinks(bubble);
}

void BubbleBoard::SetBubbleLinks(Bubble& bubble) {
    // Links go both ways and only to bubbles already seated, so each pair is linked once, when the
    // later of the two arrives. Seating the same bubble twice would double its links.
    for (const Cell cell : Grid().Neighbours(bubble.GetCell())) {
        const Ref<Bubble> neighbour = GetBubbleAtGrid(cell);
        if (!neighbour) continue;
        bubble.linkedBubbles.push_back(neighbour);
        neighbour->linkedBubbles.push_back(bubble);
    }
}

Ref<Bubble> BubbleBoard::GetBubbleAtGrid(Cell cell) const {
    const auto isThere = [cell](const Ref<Bubble>& bubble) { return bubble->GetCell() == cell; };
    const auto found = std::ranges::find_if(_bubbleList, isThere);
    return found == _bubbleList.end() ? Ref<Bubble>{} : *found;
}

bool BubbleBoard::MeetAnyBubble(Vec3 position) const {
    const Vec3 local = position - GetObject().Position();
    return std::ranges::any_of(_bubbleList, [&](const Ref<Bubble>& bubble) {
        // A bubble with all six neighbours cannot be reached without meeting one of them first.
        if (bubble->linkedBubbles.size() >= kLinksWhenEnclosed) return false;
        const Vec3 gap = glm::abs(bubble->GetObject().LocalPosition() - local);
        // A box rather than a circle, so corners count as contact too.
        return gap.y < BUBBLE_COLLIDE_RADIUS + reduceY && gap.x < BUBBLE_COLLIDE_RADIUS;
    });
}

void BubbleBoard::CheckLanding() {
    const engine::Refs<Bubble>& flying = _gameplayController->_flyingBubbles;
    const auto landing = std::ranges::find_if(flying, [this](const Ref<Bubble>& shot) {
        const Vec3 position = shot->Position();
        // Spares the search through the board for shots still well below it. On an empty board
        // lowestBubblePos is the top, and a shot lands by passing that.
        if (position.y < lowestBubblePos - BUBBLE_RADIUS) return false;
        return position.y > GetObject().Position().y || MeetAnyBubble(position);
    });
    // One shot a frame, because landing erases it from the list just searched. Another that
    // touches is found in the next frame.
    if (landing != flying.end()) AddFlyingBubble(**landing);
}

void BubbleBoard::AddFlyingBubble(Bubble& bubble) {
    std::erase(_gameplayController->_flyingBubbles, &bubble);
    AudioHelper::CreatePlayAudioObject(BaseManager::instance->sfxTouched);
    effects::RemoveWake(bubble.GetObject());
    bubble.isMoving = false;
    bubble.GetObject().SetParent(GetObject());
    // The parent is set before this, as Seat places the bubble in the board's own space. The
    // wobble and the specials come after it, as they follow the links it makes.
    Seat(bubble, FindFreeCell(bubble));
    bubble.SetColliding(true);
    _bubbleList.insert(_bubbleList.begin(), bubble);

    for (const Ref<Bubble>& near : GetConnectedBubble({bubble}, kWobbleLinks, Follow::AnyBubble))
        near->Touch();
    SetOffSpecialsBeside(bubble);

    _lastFlyingBubble = bubble;
    needUpdateBoard = true;
    // In an asynchronous battle only a pop wins the ground back that the board has crept.
    if (!_gameplayController->match->IsAsync()) needUpdateMoving = true;
}

Cell BubbleBoard::FindFreeCell(const Bubble& shot) const {
    const Vec2 origin{GetObject().Position()};
    const HexGrid grid = Grid();
    Vec2 position{shot.Position()};
    // Goes back along the shot's path in tenths of a frame until the nearest cell is free,
    // bouncing off the sides as the shot did. The limit of 300 steps equals thirty frames of
    // flight.
    Vec2 step = shot.velocity / kBackOffStepsPerFrame;
    for (int steps = 0; GetBubbleAtGrid(grid.Nearest(position - origin)); ++steps) {
        // Straight down there is always room in the end, however the shot came.
        if (steps == kMaxBackOffSteps) step = {0, BUBBLE_RADIUS / 2};
        position -= step;
        if (position.x <= kLeftBounceX || position.x >= kRightBounceX) {
            position.x = std::clamp(position.x, kLeftBounceX, kRightBounceX);
            step.x = -step.x;
        }
    }
    return grid.Nearest(position - origin);
}

int BubbleBoard::GetRandomColor() const {
    std::vector<int> colors;
    for (const Ref<Bubble>& bubble : _bubbleList) {
        // The last bubble is drawn only when no other has a colour.
        const bool takesPart = &bubble != &_bubbleList.back() || colors.empty();
        // A colour is listed once for each bubble that has it, so the draw follows the board:
        // three red and one blue give red three times in four.
        if (takesPart && IsColor(bubble->ID)) colors.push_back(bubble->ID);
    }
    return colors.empty() ? kNoColor : engine::Random().Pick(colors);
}

void BubbleBoard::OnHitBottomArea() {
    needUpdateBoard = true;
    needUpdateMoving = true;
}

void BubbleBoard::UpdateBoardedBubbles() {
    const float top = GetObject().Position().y;
    // These starting values are also the result for an empty board: lowest at the top, row 0.
    lowestBubblePos = top;
    lowestBubbleY = 0;
    highestBubblePos = BotWall;
    for (const Ref<Bubble>& bubble : _bubbleList) {
        const float y = top + bubble->GetObject().LocalPosition().y;
        highestBubblePos = std::max(highestBubblePos, y);
        if (y >= lowestBubblePos) continue;
        lowestBubblePos = y;
        lowestBubbleY = static_cast<float>(bubble->_positionY);
    }
    _gameplayController->LowestBubblePos = lowestBubblePos;
}

void BubbleBoard::UpdateMoving() {
    const float target = std::max(TopLimit, BotLimit - lowestBubbleY * BUBBLE_RADIUS);
    const float height = GetObject().Position().y;
    // Decided before the step. With a gap of 0.05 and a speed of 0.03, the first frame leaves 0.02
    // and keeps the flag; the second covers the rest and clears it.
    needUpdateMoving = std::abs(target - height) > movingspeed;
    SetHeight(GetObject(), engine::MoveTowards(height, target, movingspeed));
    _gameplayController->needUpdateArrowPosition = true;
}

void BubbleBoard::Creep() {
    if (!_gameplayController->gameStarted || _gameplayController->detectTrigger->isHitted) return;
    // In units a second, unlike movingspeed, and added on top of the step UpdateMoving may have
    // made in this frame.
    GetObject().Move({0, -boardMovingSpeed * engine::Time::Delta(), 0});
    // A guide that is held still would otherwise end inside the bubbles that come down on it.
    _gameplayController->needUpdateArrowPosition = true;
}

}  // namespace BubbleShooter
