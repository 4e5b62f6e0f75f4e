/*
 * Turns a table of shapes drawn as text into templates for the pieces that are dealt, and makes
 * the effects of cleared squares. ShapesWeightedBy picks the shapes that have a weight in one of
 * the two weight columns, and BuildShape later draws a picked one from its id alone. That id is
 * the index into kShapes, shared by both lists. The gem numbers tie the rest together, since they
 * name the pictures and give the order of the colours.
 */
#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/core/split.h"
#include "engine/render/particles.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "minigames/block/board/auto_destroy.h"
#include "minigames/block/board/shape_info.h"
#include "minigames/block/scene/templates.h"

namespace BlockBuilder {

namespace {

using engine::Color;
using engine::Object;
using engine::Ref;
using engine::Vec2;

/// Numbered as their pictures are.
enum Gem { kRuby = 1, kAmber, kTopaz, kEmerald, kAqua, kSapphire, kAmethyst, kRose };

// In the order of Gem, whose numbers start at 1, so a gem's colour is at its number minus one:
// kRuby at 0, kRose at 7.
constexpr std::array kGemColors{Color::Hex(0xFF4D5E), Color::Hex(0xFF9430), Color::Hex(0xFFD83D),
                                Color::Hex(0x3DDC6E), Color::Hex(0x35E0E0), Color::Hex(0x4A8DFF),
                                Color::Hex(0xB266FF), Color::Hex(0xFF70C2)};

// A '#' is a square and a '.' a gap. Pad each row to the width of the first, since BuildShape
// centres the shape by that row.
struct ShapeDesign {
    /// Rows from the top, separated by slashes.
    const char* squares;
    Gem gem;
    // A weight of 0 leaves the shape out of that list.
    int basicWeight;
    int advancedWeight;
};

// A shape's id is its place in this list, and saved games hold ids: add new ones at the end.
// clang-format off
constexpr ShapeDesign kShapes[] = {
    {"#", kRose, 3, 3},
    {"##", kTopaz, 3, 2},            {"#/#", kTopaz, 3, 2},
    {"###", kAmber, 3, 2},           {"#/#/#", kAmber, 3, 2},
    {"####", kAqua, 3, 2},           {"#/#/#/#", kAqua, 3, 2},
    {"#####", kRuby, 2, 1},          {"#/#/#/#/#", kRuby, 2, 1},
    {"##/##", kEmerald, 6, 3},       {"###/###/###", kSapphire, 2, 1},
    {"##/#.", kRose, 2, 1},          {"##/.#", kRose, 2, 1},
    {"#./##", kRose, 2, 1},          {".#/##", kRose, 2, 1},
    {"###/#../#..", kAmethyst, 1, 1}, {"###/..#/..#", kAmethyst, 1, 1},
    {"#../#../###", kAmethyst, 1, 1}, {"..#/..#/###", kAmethyst, 1, 1},
    {"###/###", kSapphire, 2, 1},    {"##/##/##", kSapphire, 2, 1},
    {"#../###", kEmerald, 1, 1},     {"###/..#", kEmerald, 1, 1},
    {"##/#./#.", kRuby, 1, 1},       {".#/.#/##", kRuby, 1, 1},
    {"###/.#.", kAmethyst, 0, 2},    {".#./###", kAmethyst, 0, 2},
    {"#./##/#.", kAmethyst, 0, 1},   {".#/##/.#", kAmethyst, 0, 1},
    {".##/##.", kAqua, 0, 1},        {"##./.##", kAmber, 0, 1},
    {"#./##/.#", kAqua, 0, 1},       {".#/##/#.", kAmber, 0, 1},
    {".#./###/.#.", kTopaz, 0, 1},
    {"#.#/###", kSapphire, 0, 1},    {"###/#.#", kSapphire, 0, 1},
    {".#/#.", kRuby, 0, 1},          {"#./.#", kRuby, 0, 1},
};
// clang-format on

/// At the scale of a slot this covers the slot, so that a small shape is as easy to pick up as a large one.
const Vec2 kGripSize{545, 620};

// The gem's number is the picture's name, so kRuby gives "block/1"; renumbering Gem would swap the
// pictures.
engine::Sprite PictureOf(Gem gem) {
    return engine::Sprite(fmt::format("block/{}", static_cast<int>(gem)));
}

// The id must be a valid index into kShapes; it is not checked here.
void BuildShape(Ref<Object> root, int id) {
    const ShapeDesign& design = kShapes[id];
    engine::BoxOf(root).SetSize(kGripSize);
    // Invisible, but it takes taps over the whole grip area, including gaps and the margin around
    // the squares.
    root->Add<engine::Image>(engine::Sprite(), engine::kClear)->takesTaps = true;
    root->Add<ShapeInfo>()->ShapeID = id;

    const std::vector<std::string_view> rows = engine::Split(design.squares, "/");
    // The centre counted in steps between squares. For "##/#." it is (0.5, 0.5), so the top left
    // square is at (-0.5, 0.5) steps, or (-48.5, 48.5) pixels with a step of 92 + 5.
    const Vec2 middle = Vec2{rows.front().size() - 1, rows.size() - 1} / 2.0f;
    for (size_t row = 0; row < rows.size(); ++row) {
        for (size_t column = 0; column < rows[row].size(); ++column) {
            if (rows[row][column] != '#') continue;
            const Ref<Object> square =
                engine::AddBox(root, fmt::format("Square-{}-{}", row, column), Vec2{kCellPixels});
            // Rows count downwards while offsets grow upwards, hence the -1.
            const Vec2 steps = (Vec2{column, row} - middle) * Vec2{1, -1};
            engine::BoxOf(square).SetOffset(steps * float{kCellPixels + kCellGapPixels});
            square->Add<engine::Image>(PictureOf(design.gem));
        }
    }
}

// The pointer to a member selects the weight column, so one loop serves both lists and a shape
// keeps its id in each. "###/.#.", id 25, weighs 0 and 2, so it is in the advanced list alone.
ShapeBlockList ShapesWeightedBy(int ShapeDesign::*weight) {
    ShapeBlockList list;
    for (int id = 0; id < std::ssize(kShapes); ++id) {
        const ShapeDesign& design = kShapes[id];
        if (design.*weight == 0) continue;
        // The builder captures the id by value, as it runs after the loop has ended.
        const engine::Template shape{fmt::format("Shape{}", id),
                                     [id](Ref<Object> root) { BuildShape(root, id); }};
        list.ShapeBlocks.push_back({id, shape, design.*weight, PictureOf(design.gem)});
    }
    return list;
}

/// A cell scales its effects by 40, so a square is about 2.3 of these units wide.
void BuildClearingEffect(Ref<Object> root, Color color) {
    engine::BoxOf(root).SetSize({1, 1});
    root->Add<engine::Canvas>(kEffectsSortOrder);
    root->Add<AutoDestroy>();

    const Ref<Object> flash = engine::AddBox(root, "Flash", Vec2{3.4f});
    flash->Add<engine::Image>(engine::Sprite("block/flash"), color.Lighter(0.3f));
    engine::Clip fade;
    // The flash starts at 3.4 * 1.15 = 3.91 units, about 156 pixels against a square's 92, and has
    // shrunk to nothing by 0.26.
    fade.ScaleEvenly("", {{0, 1.15f}, {0.26f, 0}});
    flash->Add<engine::Animator>()->AddState("Flash", fade);

    // Shards may live until 0.1 + 0.8 = 0.9 seconds after the start, so the effect has to last at
    // least that long for them to finish.
    root->AddChild("Shards")->Add<engine::ParticleEmitter>(engine::ParticleEffect{
        .sprites = {engine::Sprite("block/shard"), engine::Sprite("block/chip"),
                    engine::Sprite("look/sparkle")},
        .colors = {color, color.Lighter(0.4f), engine::kWhite},
        .burst = 6,
        .runSeconds = 0.1f,
        .area = {1.4f, 1.4f, 0},
        .spreadDegrees = 100,
        .lifeSeconds = {0.45f, 0.8f},
        .speed = {7, 18},
        .size = {0.7f, 1.3f},
        .degreesPerSecond = {-420, 420},
        .gravity = {0, -42, 0},
        .endScale = 0.4f,
    });
}

}  // namespace

ShapeBlockList BasicShapes() {
    return ShapesWeightedBy(&ShapeDesign::basicWeight);
}

// Holds the basic shapes as well, because no advanced weight in the table is 0.
ShapeBlockList AdvancedShapes() {
    return ShapesWeightedBy(&ShapeDesign::advancedWeight);
}

// The templates share one name, so only their order, that of kGemColors, tells the colours apart.
std::vector<engine::Template> ClearingEffects() {
    std::vector<engine::Template> effects;
    for (const Color color : kGemColors) {
        effects.push_back({"Explosion", [color](Ref<Object> root) { BuildClearingEffect(root, color); }});
    }
    return effects;
}

}  // namespace BlockBuilder
