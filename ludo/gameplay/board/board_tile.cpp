/*
 * Groups a tile's pawns by colour, in places that do not shift while colours come and go. When a
 * colour's last pawn leaves, its entry stays and its index is noted for the next new colour, so
 * readers must pass over empty entries. Adding and removing schedule a new layout, but the counts
 * shown on the pawns change only when a caller asks for `SetPawnCount`.
 */
#include "ludo/gameplay/board/board_tile.h"

#include "ludo/gameplay/board/pawn.h"

namespace qo::ludo::gameplay {
namespace {

constexpr double kLayoutDelaySeconds = 0.01;
/// From the leftmost colour to the rightmost.
constexpr int kSpreadUnits = 12;
constexpr float kShrinkPerColor = 0.05f;

}  // namespace

BoardTile::Stack* BoardTile::Find(PlayerColors colour) {
    for (Stack& stack : pawnsDict) {
        // A vacated entry keeps its old colour. If it matched here, `AddPawn` would refill it
        // while its index was still listed as free, and the next new colour would overwrite those
        // pawns.
        if (stack.color == colour && !stack.pawns.empty()) return &stack;
    }
    return nullptr;
}

void BoardTile::AddPawn(Pawn& pawn) {
    if (Stack* stack = Find(pawn.ColorId())) {
        if (std::ranges::count(stack->pawns, engine::Ref<Pawn>(pawn)) == 0) stack->pawns.push_back(pawn);
    } else if (vacatedPlaces.empty()) {
        pawnsDict.push_back({pawn.ColorId(), {pawn}});
    } else {
        // With colours A, B and C at 0, 1 and 2, B's leaving frees 1; a new colour D then stands
        // between A and C.
        pawnsDict[vacatedPlaces.back()] = {pawn.ColorId(), {pawn}};
        vacatedPlaces.pop_back();
    }
    OnPawnsChanged();
}

void BoardTile::RemovePawn(Pawn& pawn) {
    Stack* stack = Find(pawn.ColorId());
    if (!stack) return engine::Log::Info("Key Not found : {}", NameOf(pawn.ColorId()));

    std::erase(stack->pawns, engine::Ref<Pawn>(pawn));
    if (stack->pawns.empty()) vacatedPlaces.push_back(static_cast<size_t>(stack - pawnsDict.data()));
    OnPawnsChanged();
}

void BoardTile::OnPawnsChanged() {
    After(kLayoutDelaySeconds, [this] { RepositionPawnsMethod(); });
    engine::Log::Info("Tag::GamePlay::Tile::- Tile details : Colors-{}",
                      pawnsDict.size() - vacatedPlaces.size());
}

std::vector<BoardTile::Stack> BoardTile::GetPawns() const {
    std::vector<Stack> stacks = pawnsDict;
    std::erase_if(stacks, [](const Stack& stack) { return stack.pawns.empty(); });
    return stacks;
}

engine::Refs<Pawn> BoardTile::GetPawnOf(PlayerColors colour) const {
    for (const Stack& stack : pawnsDict) {
        if (stack.color == colour && !stack.pawns.empty()) return stack.pawns;
    }
    return {};
}

int BoardTile::GetPawnCount() const {
    size_t count = 0;
    for (const Stack& stack : pawnsDict) count += stack.pawns.size();
    return static_cast<int>(count);
}

void BoardTile::SetPawnCount() {
    for (const Stack& stack : pawnsDict) {
        for (const engine::Ref<Pawn>& pawn : stack.pawns) {
            pawn->SetPawnCount(static_cast<int>(stack.pawns.size()));
        }
    }
}

void BoardTile::RepositionPawnsMethod() {
    const std::vector<Stack> stacks = GetPawns();
    // Three colours make this 2: scale 0.9, offsets -6, 0 and 6. A lone colour stays centred at
    // full size, and an empty tile gives -1, but then the loop places nothing.
    const int others = static_cast<int>(stacks.size()) - 1;
    const float scale = 1 - kShrinkPerColor * static_cast<float>(others);
    int offset = others > 0 ? -kSpreadUnits / 2 : 0;
    for (const Stack& stack : stacks) {
        for (const engine::Ref<Pawn>& pawn : stack.pawns) {
            pawn->StandAt(Position() + engine::Vec3(offset, 0, 0), scale);
        }
        if (others > 0) offset += kSpreadUnits / others;
    }
}

void BoardTile::ConsumePower() {
    if (power) power->ConsumePower();
}

void BoardTile::RemovePower() {
    if (!power) return;
    power->DestroyPower();
    if (power->PowerUp() != PowerUps::Sling) power = nullptr;
}

void BoardTile::ResetTile() {
    pawnsDict.clear();
    // These are indices into `pawnsDict`, so they must go whenever it is cleared.
    vacatedPlaces.clear();
    RemovePower();
}

}  // namespace qo::ludo::gameplay
