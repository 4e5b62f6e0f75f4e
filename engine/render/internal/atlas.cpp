#include "engine/render/internal/atlas.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <condition_variable>
#include <mutex>
#include <new>
#include <thread>

#include "engine/device/resources.h"
#include "engine/render/internal/sprite_data.h"

namespace engine::render {
namespace {

constexpr int kPageSide = 1024;
constexpr size_t kPageTexels = kPageSide * kPageSide;
/// What may gather on top of one frame's needs before the atlas starts afresh.
constexpr size_t kSpareTexels = 8 * kPageTexels;
constexpr size_t kLargestPackedTexels = kPageTexels / 4;
constexpr int kShelfStep = 8;
/// A halving is kept until this many of its texels fall on a pixel; beyond that it would shimmer.
constexpr float kMostTexelsPerPixel = 1.5f;

/// Helper threads that decode a screen's first pictures side by side.
constexpr unsigned kMostPreparingThreads = 6;
/// The pixels of the pictures that are being decoded, or wait to be packed, at any one time.
constexpr size_t kMostPixelsAhead = size_t{4} << 20;

/// Runs `work`, and forgets an exception of that type.
template <typename Exception, typename Work>
void Unless(const Work& work) {
    try {
        work();
    } catch (const Exception&) {
    }
}

std::uint32_t KeyOf(GlyphId glyph) {
    return static_cast<std::uint32_t>(glyph.face) << 24 | glyph.index;
}

/// The texels that a picture of that size takes on a page, with its gutter and its shelf's rounding; none
/// for one that gets a texture of its own.
size_t PackedTexels(glm::ivec2 size) {
    const bool isAlone = std::max(size.x, size.y) + 2 > kPageSide ||
                         static_cast<size_t>(size.x) * size.y > kLargestPackedTexels;
    if (isAlone) return 0;
    const int height = (size.y + 2 + kShelfStep - 1) / kShelfStep * kShelfStep;
    return static_cast<size_t>(size.x + 2) * height;
}

/// How many pages the pictures' halvings and the glyphs' fields fill, at the least.
template <typename Pictures, typename Glyphs>
int PagesFor(const Pictures& pictures, const Glyphs& glyphs) {
    size_t texels = 0;
    for (const auto& picture : pictures) {
        glm::ivec2 size = picture.data->header.size;
        for (int level = 0; level < picture.levelCount; ++level, size = (size + 1) / 2) {
            if (level >= picture.finestLevel) texels += PackedTexels(size);
        }
    }
    for (const auto& glyph : glyphs) {
        if (glyph.ink) texels += PackedTexels(glyph.ink->size / kFieldOversampling);
    }
    // Shelves leave gaps, so the pages that this many texels fill are never more than will be used.
    return static_cast<int>((texels + kPageTexels - 1) / kPageTexels);
}

int LevelFor(float texelsPerPixel) {
    const float excess = texelsPerPixel / kMostTexelsPerPixel;
    if (!(excess >= 1)) return 0;
    return static_cast<int>(
        std::bit_width(static_cast<unsigned>(std::min<float>(excess, kLargestPictureSide))));
}

gl::Texture MakeArray(glm::ivec2 size, int layers) {
    gl::Texture texture;
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_RGBA8, size.x, size.y, layers);
    gl::SetSampling(GL_TEXTURE_2D_ARRAY, GL_LINEAR, GL_CLAMP_TO_EDGE);
    return texture;
}

void Upload(GLuint array, const Bitmap& bitmap, glm::ivec2 corner, int layer) {
    glBindTexture(GL_TEXTURE_2D_ARRAY, array);
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, corner.x, corner.y, layer, bitmap.size.x, bitmap.size.y, 1,
                    GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
}

}  // namespace

void Atlas::BeginFrame(float logicalPerPixel) {
    displayLevel_ = LevelFor(logicalPerPixel);
    if (texelsOfOneFrame_ == 0) texelsOfOneFrame_ = TexelsInUse();
    const bool resourcesChanged =
        std::exchange(resourceRevision_, Resources::Revision()) != Resources::Revision();
    const bool overfull = TexelsInUse() > texelsOfOneFrame_ + kSpareTexels;
    if (std::exchange(releaseWanted_, false) || resourcesChanged || overfull) Clear();
}

void Atlas::ReleaseSoon() {
    isFresh_ = true;
    releaseWanted_ = TexelsInUse() > 2 * kPageTexels;
}

void Atlas::Clear() {
    preparation_.reset();
    generatedFinds_.clear();
    isFresh_ = true;
    sprites_.clear();
    glyphs_.clear();
    shelves_.clear();
    usedPageHeights_.clear();
    largePictures_.clear();
    largePictureTexels_ = 0;
    texelsOfOneFrame_ = 0;
}

size_t Atlas::TexelsInUse() const {
    return usedPageHeights_.size() * kPageTexels + largePictureTexels_;
}

/// One gathering's pictures and glyphs, which helper threads decode and make distance fields of while
/// the atlas's own thread reads the files, asks the font library for the glyphs' ink and packs them.
struct Atlas::Preparation {
    struct Picture {
        Sprite::Data* data;
        int finestLevel;
        std::optional<std::string> bytes;
        std::optional<Bitmap> bitmap;
        int levelCount = 0;
        size_t pixels = 0;
        bool isDone = false;
    };
    struct Glyph {
        std::uint32_t key;
        GlyphId id;
        std::optional<GlyphInk> ink;
        std::optional<GlyphField> field;
    };

    Preparation() = default;
    Preparation(const Preparation&) = delete;
    Preparation& operator=(const Preparation&) = delete;
    ~Preparation() {
        {
            const std::lock_guard lock(mutex);
            isAbandoned = true;
            changed.notify_all();
        }
        threads.clear();
    }

    void Start();
    /// What each helper thread runs.
    void Work();

    std::vector<GeneratedFind> generatedFinds;
    std::vector<Picture> pictures;
    std::vector<Glyph> glyphs;
    size_t helpers = 0;
    std::mutex mutex;
    std::condition_variable changed;
    size_t packedCount = 0;
    size_t pixelsAhead = 0;
    bool areInksReady = false;
    /// The atlas forgot this before packing it all.
    bool isAbandoned = false;
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> threads;
};

void Atlas::Preparation::Start() {
    helpers = std::min<size_t>({pictures.size() + glyphs.size(),
                                std::max(1u, std::thread::hardware_concurrency()), kMostPreparingThreads});
    for (size_t helper = 0; helper < helpers; ++helper) threads.emplace_back([this] { Work(); });
    for (Glyph& glyph : glyphs) glyph.ink = RenderInk(glyph.id);
    const std::lock_guard lock(mutex);
    areInksReady = true;
    changed.notify_all();
}

void Atlas::Preparation::Work() {
    for (size_t index; (index = next++) < pictures.size() + glyphs.size();) {
        if (index >= pictures.size()) {
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return areInksReady || isAbandoned; });
                if (isAbandoned) return;
            }
            Glyph& glyph = glyphs[index - pictures.size()];
            // Out of memory, a glyph is left out and a picture counts as corrupt, as on the atlas's thread.
            if (glyph.ink) Unless<std::bad_alloc>([&] { glyph.field = FieldOf(*glyph.ink); });
            continue;
        }
        Picture& picture = pictures[index];
        {
            // Decoded pictures wait to be packed in the order painted, which keeps the pages as full as
            // before. Only a few large ones are decoded or wait at a time, so that the memory that this
            // takes stays close to what one at a time takes; the next to be packed may always start.
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] {
                const bool fits = pixelsAhead + picture.pixels <= kMostPixelsAhead;
                return index == packedCount || (index < packedCount + helpers && fits) || isAbandoned;
            });
            if (isAbandoned) return;
            pixelsAhead += picture.pixels;
        }
        std::optional<Bitmap> bitmap;
        if (picture.bytes) Unless<std::bad_alloc>([&] { bitmap = DecodePicture(*picture.bytes); });
        const std::lock_guard lock(mutex);
        picture.bitmap = std::move(bitmap);
        picture.isDone = true;
        changed.notify_all();
    }
}

Atlas::Atlas() = default;

Atlas::~Atlas() = default;

void Atlas::BeginGathering(bool hasContext) {
    isGathering_ = true;
    hasContextWhileGathering_ = hasContext;
}

void Atlas::StartPreparing() {
    isGathering_ = false;
    isFresh_ = false;
    auto preparation = std::make_unique<Preparation>();
    preparation->generatedFinds = std::exchange(generatedFinds_, {});
    for (const auto& [data, finestLevel] : std::exchange(wantedSprites_, {})) {
        auto& picture = preparation->pictures.emplace_back(
            Preparation::Picture{.data = data, .finestLevel = finestLevel, .bytes = data->EncodedPixels()});
        picture.pixels = static_cast<size_t>(data->header.size.x) * data->header.size.y;
        picture.levelCount = static_cast<int>(sprites_[data].levels.size());
    }
    for (const auto& [key, glyph] : std::exchange(wantedGlyphs_, {}))
        preparation->glyphs.push_back({key, glyph});
    preparation->Start();
    preparation_ = std::move(preparation);
}

void Atlas::FinishPreparing() {
    if (!preparation_) return;
    Preparation& preparation = *preparation_;
    // First what a gathering with a context would have packed while it went on, as it would have.
    for (const auto& [data, level, finestLevel] : preparation.generatedFinds) {
        PackedSprite& packed = sprites_[data];
        if (!packed.levels.empty() && !packed.levels[level].texture)
            PackLevels(packed, finestLevel, data->LoadPixels());
    }
    ReservePages(PagesFor(preparation.pictures, preparation.glyphs));
    for (Preparation::Picture& picture : preparation.pictures) {
        {
            std::unique_lock lock(preparation.mutex);
            preparation.changed.wait(lock, [&] { return picture.isDone; });
        }
        PackLevels(sprites_[picture.data], picture.finestLevel,
                   picture.data->Decoded(std::move(picture.bitmap)));
        const std::lock_guard lock(preparation.mutex);
        ++preparation.packedCount;
        preparation.pixelsAhead -= picture.pixels;
        preparation.changed.notify_all();
    }
    preparation.threads.clear();
    for (Preparation::Glyph& glyph : preparation.glyphs) {
        AtlasGlyph& entry = glyphs_[glyph.key];
        if (glyph.field) entry = {Pack(glyph.field->bitmap, glyph.field->bitmap.size), glyph.field->bounds};
    }
    preparation_.reset();
}

const AtlasRegion* Atlas::Find(const Sprite& sprite, float texelsPerPixel) {
    PackedSprite& packed = sprites_[sprite.GetData()];
    if (!packed.sprite) {
        const Vec2 size = sprite.Size();
        packed.sprite = sprite;
        packed.levels.resize(std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))));
    }
    if (packed.levels.empty()) return nullptr;

    const int level = std::min(LevelFor(texelsPerPixel), static_cast<int>(packed.levels.size()) - 1);
    // Most sprites that start small grow to their natural size, and one decoding then serves all the way.
    const int finestLevel = std::min(level, displayLevel_);
    Sprite::Data* const data = packed.sprite.GetData();
    if (!packed.levels[level].texture && isGathering_ && data->generated && !hasContextWhileGathering_) {
        // A generated picture is packed at once, which takes the context: it waits for the packing.
        generatedFinds_.push_back({data, level, finestLevel});
        return nullptr;
    }
    if (!packed.levels[level].texture && isGathering_ && !data->generated) {
        const auto wanted = std::ranges::find(wantedSprites_, data, &std::pair<Sprite::Data*, int>::first);
        if (wanted == wantedSprites_.end()) {
            wantedSprites_.emplace_back(data, finestLevel);
        } else {
            wanted->second = std::min(wanted->second, finestLevel);
        }
        return nullptr;
    }
    if (!packed.levels[level].texture) PackLevels(packed, finestLevel, packed.sprite.GetData()->LoadPixels());
    return packed.levels.empty() ? nullptr : &packed.levels[level];
}

void Atlas::PackLevels(PackedSprite& packed, int finestLevel, std::optional<Bitmap> bitmap) {
    if (!bitmap) {
        packed.levels.clear();
        return;
    }
    Vec2 extent = bitmap->size;
    for (int level = 0; level < std::ssize(packed.levels) && !packed.levels[level].texture; ++level) {
        if (level >= finestLevel) packed.levels[level] = Pack(*bitmap, extent);
        bitmap = bitmap->Halved();
        extent /= 2;
    }
}

const AtlasGlyph* Atlas::Find(GlyphId glyph) {
    if (isGathering_) {
        if (!glyphs_.contains(KeyOf(glyph))) wantedGlyphs_.try_emplace(KeyOf(glyph), glyph);
        return nullptr;
    }
    const auto [entry, isNew] = glyphs_.try_emplace(KeyOf(glyph));
    if (isNew) {
        if (const auto field = RenderGlyph(glyph))
            entry->second = {Pack(field->bitmap, field->bitmap.size), field->bounds};
    }
    return entry->second.region.texture ? &entry->second : nullptr;
}

AtlasRegion Atlas::Pack(const Bitmap& bitmap, Vec2 extent) {
    const bool tooLong = std::max(bitmap.size.x, bitmap.size.y) + 2 > kPageSide;
    if (tooLong || bitmap.pixels.size() > kLargestPackedTexels) return PackAlone(bitmap, extent);

    const Bitmap padded = bitmap.WithGutter();
    Shelf& shelf = ShelfFor(padded.size);
    const glm::ivec2 corner{shelf.usedWidth, shelf.bottom};
    shelf.usedWidth += padded.size.x;
    Upload(*pages_, padded, corner, shelf.page);
    const Vec2 inside = corner + 1;
    return {&*pages_,
            static_cast<float>(shelf.page),
            {inside / Vec2(kPageSide), (inside + extent) / Vec2(kPageSide)}};
}

AtlasRegion Atlas::PackAlone(const Bitmap& bitmap, Vec2 extent) {
    const gl::Texture& texture = largePictures_.emplace_back(MakeArray(bitmap.size, 1));
    Upload(texture, bitmap, {0, 0}, 0);
    largePictureTexels_ += bitmap.pixels.size();
    return {&texture, 0, {{0, 0}, extent / Vec2(bitmap.size)}};
}

Atlas::Shelf& Atlas::ShelfFor(glm::ivec2 size) {
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves_) {
        const bool suits = shelf.height >= height && shelf.height <= height * 3 / 2;
        const bool hasRoom = shelf.usedWidth + size.x <= kPageSide;
        if (suits && hasRoom && (!best || shelf.height < best->height)) best = &shelf;
    }
    if (best) return *best;

    const auto hasRoom = [height](int usedHeight) { return usedHeight + height <= kPageSide; };
    const int page =
        static_cast<int>(std::ranges::find_if(usedPageHeights_, hasRoom) - usedPageHeights_.begin());
    if (page == std::ssize(usedPageHeights_)) AddPage();
    shelves_.push_back({.page = page, .bottom = usedPageHeights_[page], .height = height});
    usedPageHeights_[page] += height;
    return shelves_.back();
}

void Atlas::ReservePages(int count) {
    if (count <= pageCapacity_ || !usedPageHeights_.empty()) return;
    pages_ = MakeArray(glm::ivec2{kPageSide}, count);
    pageCapacity_ = count;
}

void Atlas::AddPage() {
    usedPageHeights_.push_back(0);
    if (std::ssize(usedPageHeights_) <= pageCapacity_) return;

    // An array cannot grow, so its pages move to a larger one.
    const int capacity = pageCapacity_ + 1 + pageCapacity_ / 4;
    gl::Texture larger = MakeArray(glm::ivec2{kPageSide}, capacity);
    const gl::Framebuffer reader;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reader);
    for (int page = 0; page < pageCapacity_; ++page) {
        glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, *pages_, 0, page);
        glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, page, 0, 0, kPageSide, kPageSide);
    }
    pages_ = std::move(larger);
    pageCapacity_ = capacity;
}

}  // namespace engine::render
