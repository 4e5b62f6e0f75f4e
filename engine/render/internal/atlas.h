#pragma once

#include <deque>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/internal/bitmap.h"
#include "engine/render/internal/fonts.h"
#include "engine/render/internal/gl.h"
#include "engine/render/sprite.h"

namespace engine::render {

/// Where a picture lies within a texture array.
struct AtlasRegion {
    const gl::Texture* texture = nullptr;
    float layer = 0;
    Rect uv;
};

/// A glyph's distance field, and what that covers in ems from the pen.
struct AtlasGlyph {
    AtlasRegion region;
    Rect bounds;
};

/// Packs sprites and glyphs into the pages of one texture array as they are first drawn.
///
/// A sprite is packed as a chain of halvings, each a picture of its own with its own gutter. So one
/// bilinear sample is enough at any scale, no neighbour bleeds in, and detail that the display cannot
/// show takes no memory.
class Atlas {
public:
    /// Forgets everything if too much has gathered, or the resources have changed. Regions and glyphs
    /// that were found before are no longer good.
    void BeginFrame(float logicalPerPixel);
    /// Has the next frame start empty, unless there is little to gain, and gather what it needs.
    void ReleaseSoon();

    /// The halving that suits a drawing with that many of its pixels to one of the display's.
    /// Null for a missing or corrupt picture.
    const AtlasRegion* Find(const Sprite& sprite, float texelsPerPixel);
    /// Null for a glyph without ink.
    const AtlasGlyph* Find(GlyphId glyph);

    /// True from the start and from each clearing, until a gathering has been prepared.
    bool IsFresh() const { return isFresh_; }
    /// From now on Find finds nothing and notes what it would have had to load: a dry painting then
    /// tells what a frame needs. Generated pictures are packed at once, unless there is no context yet.
    void BeginGathering(bool hasContext = true);
    /// Ends gathering, reads the files of the pictures that were noted and starts decoding them, and
    /// making the glyphs' distance fields, several at a time on helper threads. Needs no context.
    void StartPreparing();
    /// Packs, in the order painted, what the last start is preparing. Nothing if none is.
    void FinishPreparing();

    Atlas();
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

private:
    /// A row of a page, filled from the left.
    struct Shelf {
        int page = 0;
        int bottom = 0;
        int height = 0;
        int usedWidth = 0;
    };

    struct PackedSprite {
        /// Keeps the key's address from being used again.
        Sprite sprite;
        /// By number of halvings; those that are finer than was ever needed have no texture.
        std::vector<AtlasRegion> levels;
    };

    void Clear();
    size_t TexelsInUse() const;
    void PackLevels(PackedSprite& packed, int finestLevel, std::optional<Bitmap> bitmap);
    /// `extent` is the part of `bitmap` that counts, which a halving can leave fractional.
    AtlasRegion Pack(const Bitmap& bitmap, Vec2 extent);
    AtlasRegion PackAlone(const Bitmap& bitmap, Vec2 extent);
    Shelf& ShelfFor(glm::ivec2 size);
    /// Makes room at once for pages that would otherwise be added one by one, each time moving all.
    /// Only while no page is in use.
    void ReservePages(int count);
    void AddPage();

    struct Preparation;

    /// Made when the first picture or glyph is packed.
    std::optional<gl::Texture> pages_;
    int pageCapacity_ = 0;
    std::vector<int> usedPageHeights_;
    std::vector<Shelf> shelves_;
    std::deque<gl::Texture> largePictures_;
    size_t largePictureTexels_ = 0;

    std::unordered_map<const Sprite::Data*, PackedSprite> sprites_;
    std::unordered_map<std::uint32_t, AtlasGlyph> glyphs_;

    bool isFresh_ = true;
    bool isGathering_ = false;
    bool hasContextWhileGathering_ = true;
    /// What a gathering without a context would have packed at once, in the order painted.
    struct GeneratedFind {
        Sprite::Data* data;
        int level;
        int finestLevel;
    };
    std::vector<GeneratedFind> generatedFinds_;
    /// Pictures being decoded and fields being made, from StartPreparing to FinishPreparing.
    std::unique_ptr<Preparation> preparation_;
    /// What a gathering found missing, in the order painted: for each sprite, the finest halving that
    /// is to be packed.
    std::vector<std::pair<Sprite::Data*, int>> wantedSprites_;
    std::map<std::uint32_t, GlyphId> wantedGlyphs_;

    int displayLevel_ = 0;
    int resourceRevision_ = 0;
    bool releaseWanted_ = false;
    /// What the first frame after a clearing took; 0 until that frame has been drawn.
    size_t texelsOfOneFrame_ = 0;
};

}  // namespace engine::render
