/*
 * Chooses the sprite and tint for a bubble ID, falling back to the stone or to white when a list
 * has no entry for it.
 */
#include "minigames/bubble/board/bubble_look.h"

#include "minigames/bubble/rules/cell_code.h"

namespace BubbleShooter {
namespace {

// Special bubbles have fixed places in the list; other IDs sit one lower, so ID 3 takes index 2.
int PictureIndex(int id) {
    switch (id) {
        case kStone: return 10;
        case kRainbow: return 11;
        case kBomb: return 12;
        case kPlasma: return 14;
        case kAnchor: return 15;
        default: return id - 1;
    }
}

template <class T>
T ElementOr(const std::vector<T>& list, int index, const T& fallback) {
    return index >= 0 && index < std::ssize(list) ? list[index] : fallback;
}

}  // namespace

engine::Sprite BubbleLook::Picture(int id, bool changing) const {
    // Fetched with at(), so BubbleSprites needs at least 11 entries even when another picture is
    // chosen.
    const engine::Sprite& stone = BubbleSprites.at(PictureIndex(kStone));
    return changing ? ElementOr(ChangingBubbleSprites, id - 1, stone)
                    : ElementOr(BubbleSprites, PictureIndex(id), stone);
}

engine::Color BubbleLook::Tint(int id) const {
    return ElementOr(bubbleColors, id - 1, engine::kWhite);
}

}  // namespace BubbleShooter
