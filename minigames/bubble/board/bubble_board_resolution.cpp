/*
 * Works out what a landed shot breaks, in two stages. Specials beside the shot and then the shot
 * itself only queue bubbles in _nextProcessList, so the board and its links stay whole while they
 * are searched. BreakQueued then removes the queue in one go, and whatever is no longer linked to
 * a bubble that holds the board falls. A pass that had anything queued asks for another one, and
 * each pass ends by checking for victory or defeat.
 */
#include <algorithm>
#include <unordered_set>

#include "minigames/bubble/board/bubble.h"
#include "minigames/bubble/board/bubble_board.h"
#include "minigames/bubble/board/group_search.h"
#include "minigames/bubble/play/effects.h"
#include "minigames/bubble/play/gameplay_controller.h"
#include "minigames/bubble/rules/cell_code.h"

// What a landed shot brings about: pops, special bubbles and falls.
namespace BubbleShooter {
namespace {

using engine::Ref;
using engine::Refs;

constexpr size_t kSmallestPop = 3;
constexpr int kBombLinks = 2;

bool Contains(const Refs<Bubble>& bubbles, const Ref<Bubble>& bubble) {
    return std::ranges::find(bubbles, bubble) != bubbles.end();
}

// Tells whether the bubble has a partner of its colour beside it. With a rainbow that takes that
// colour they make three, enough for a pop; frozen bubbles do not count on either side.
bool HasTwin(const Bubble& bubble) {
    const auto isTwin = [&](const Ref<Bubble>& other) { return other->ID == bubble.ID && !other->isFreezed; };
    return !bubble.isFreezed && std::ranges::any_of(bubble.linkedBubbles, isTwin);
}

bool HoldsBoard(const Ref<Bubble>& bubble) {
    // An anchor holds in any row, while a stone does not hold even in the top one.
    return (bubble->_positionY == 0 || bubble->ID == kAnchor) && bubble->ID != kStone;
}

}  // namespace

void BubbleBoard::SetOffSpecialsBeside(const Bubble& shot) {
    for (const Ref<Bubble>& neighbour : shot.linkedBubbles) {
        if (neighbour->ID == kThunder) Thunder(*neighbour);
        if (neighbour->ID == kPlasma) {
            // Runs on landing, before PaintRainbow can change the shot, so it matches the ID the
            // shot arrived with.
            Plasma(shot.ID);
            QueueToBreak(neighbour);
            effects::Plasma(neighbour->Position(), shot.Tint());
        }
    }
}

void BubbleBoard::Thunder(const Bubble& source) {
    for (const Ref<Bubble>& bubble : _bubbleList) {
        if (bubble->_positionY != source._positionY) continue;
        // The break spreads sideways from the source: three columns away gives 3, which kill turns
        // into 0.15 seconds.
        bubble->dieDelayCount = std::abs(bubble->_positionX - source._positionX);
        QueueToBreak(bubble);
    }
    effects::Thunder(source.GetObject());
}

void BubbleBoard::Plasma(int color) {
    int turn = 0;
    for (const Ref<Bubble>& bubble : _bubbleList) {
        if (bubble->ID != color) continue;
        // Counts up in list order, so the bubbles go one after another wherever they are.
        bubble->dieDelayCount = ++turn;
        QueueToBreak(bubble);
    }
}

void BubbleBoard::QueueToBreak(Ref<Bubble> bubble) {
    // A bubble can be hit twice, by thunder and by its colour group for instance, but must be
    // broken and counted once.
    if (!Contains(_nextProcessList, bubble)) _nextProcessList.push_back(bubble);
}

void BubbleBoard::Resolve() {
    GameplayController& game = *_gameplayController;
    // Cleared first, because a break further down sets it again for the next pass.
    needUpdateBoard = false;
    // Taken out as it is read, so that a later pass does not resolve the same shot again.
    if (const Ref<Bubble> shot = std::exchange(_lastFlyingBubble, {})) ResolveShot(*shot);
    // Before the break, while the queue still shows which bubbles must keep their colour.
    RecolorChangingBubbles();
    if (BreakQueued()) {
        needUpdateBoard = true;
        needUpdateMoving = true;
        DropLooseBubbles();
        game.needUpdateBullet = true;
    }

    if (_bubbleList.empty()) {
        game.AnnounceVictory();
    } else if (!game.HasAnyChance()) {
        game.AnnounceDefeated();
    }
}

void BubbleBoard::ResolveShot(Bubble& shot) {
    // A rainbow without a pair stays on the board in its new colour and leaves the combo as it
    // was. With a pair it goes on below as an ordinary colour.
    if (shot.ID == kRainbow && !PaintRainbow(shot)) return;
    shot.rootDelay = shot;
    shot.dieDelayCount = 0;
    if (shot.ID == kBomb) {
        Pop(shot, GetConnectedBubble({shot}, kBombLinks, Follow::AnyBubble));
    } else if (IsColor(shot.ID)) {
        const Refs<Bubble> group = GetConnectedBubble({shot}, kAnyDistance, Follow::SameColor);
        // The shot counts too, so two matching bubbles are enough.
        if (group.size() >= kSmallestPop) {
            Pop(shot, group);
        } else {
            _gameplayController->SetComboCount(0);
        }
    }
}

/// True if it took the colour of a pair, and so pops with it.
bool BubbleBoard::PaintRainbow(Bubble& rainbow) const {
    int color = kNoColor;
    bool touchesPair = false;
    // Stops at the first neighbour that has a twin. Beside a lone red and a paired blue it turns
    // blue; with no pair it takes the last coloured neighbour, and with no coloured neighbour a
    // random colour from the board.
    for (const Ref<Bubble>& neighbour : rainbow.linkedBubbles) {
        if (!IsColor(neighbour->ID)) continue;
        color = neighbour->ID;
        touchesPair = HasTwin(*neighbour);
        if (touchesPair) break;
    }
    if (color == kNoColor) color = GetRandomColor();
    if (color != kNoColor) rainbow.SetBubbleColor(color, true);
    return touchesPair;
}

void BubbleBoard::Pop(const Bubble& shot, const Refs<Bubble>& group) {
    GameplayController& game = *_gameplayController;
    // One step for each pop, however many bubbles are in the group.
    game.SetComboCount(game.ComboCount + 1);
    effects::Combo(shot.Position(), game.ComboCount, game.GiveComboReward(false, 1));
    for (const Ref<Bubble>& bubble : group) QueueToBreak(bubble);
}

void BubbleBoard::RecolorChangingBubbles() {
    for (const Ref<Bubble>& bubble : _bubbleList) {
        if (!bubble->isChanging || Contains(_nextProcessList, bubble)) continue;
        if (const int color = GetRandomColor(); color != kNoColor)
            bubble->SetBubbleColor(kChanging + color, true);
    }
}

/// False if nothing was queued.
bool BubbleBoard::BreakQueued() {
    const Refs<Bubble> queued = std::exchange(_nextProcessList, {});
    for (const Ref<Bubble>& bubble : queued) {
        // A bubble with another KillID stays on the board, though the pass still counts as having
        // had something queued.
        if (!bubble || bubble->KillID != 0) continue;
        std::erase(_bubbleList, bubble);
        bubble->DisconnectBubble(true);
        _gameplayController->AddBubbleToKillList(*bubble);
    }
    return !queued.empty();
}

void BubbleBoard::DropLooseBubbles() {
    Refs<Bubble> anchors;
    // The search starts from every holder at once, and what it does not reach is loose. Without a
    // holder the whole board falls.
    std::ranges::copy_if(_bubbleList, std::back_inserter(anchors), HoldsBoard);
    std::unordered_set<const Bubble*> held;
    for (const Ref<Bubble>& bubble : GetConnectedBubble(anchors, kAnyDistance, Follow::AnyBubble)) {
        held.insert(bubble.Get());
    }

    Refs<Bubble> loose;
    engine::Vec3 positionSum{0};
    for (const Ref<Bubble>& bubble : _bubbleList) {
        if (held.contains(bubble.Get())) continue;
        loose.push_back(bubble);
        positionSum += bubble->Position();
    }
    // Also keeps the mean position below from dividing by zero.
    if (loose.empty()) return;

    const int count = static_cast<int>(loose.size());
    effects::Fall(positionSum / static_cast<float>(count), _gameplayController->GiveComboReward(true, count));
    Drop(std::move(loose));
}

// Takes its own copy of the list, because DropEveryThing passes _bubbleList itself, which the loop
// erases from. Unlike a break, a fall does not thaw the neighbours.
void BubbleBoard::Drop(Refs<Bubble> bubbles) {
    for (const Ref<Bubble>& bubble : bubbles) {
        std::erase(_bubbleList, bubble);
        bubble->DisconnectBubble(false);
        _gameplayController->AddBubbleToDropList(*bubble);
    }
}

}  // namespace BubbleShooter
