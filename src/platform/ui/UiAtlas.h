#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"

namespace Zarno {

class UiTextureStore;

// A place in an atlas page: the texture, the pixel rectangle (row 0 at the top) and its texture
// coordinates (v grows downwards, matching the rows).
struct AtlasRegion {
    std::uint32_t texture = 0;
    int x = 0, y = 0, width = 0, height = 0;
    Vec2 uvMin{0.0f}, uvMax{0.0f};
};

// Packs glyphs and icons into shared texture pages (stb_rect_pack's skyline packer, one rectangle at a
// time as they arrive), so that a screen draws from one texture. Pages are added up to `maxPages`; when all
// are full, Allocate fails and the owner resets the atlas (every cached region becomes invalid: `generation`
// changes).
class UiAtlas {
public:
    UiAtlas(UiTextureStore& store, int pageSize = 2048, int maxPages = 4);

    // Space for width x height pixels with a one-pixel transparent border around it.
    bool Allocate(int width, int height, AtlasRegion& out);
    // Copies premultiplied RGBA pixels into a region from Allocate.
    void Write(const AtlasRegion& region, const std::uint8_t* rgba);
    // Forgets every region and clears the pages.
    void Reset();
    std::uint32_t generation() const { return generation_; }
    int pageSize() const { return pageSize_; }
    const std::vector<std::uint32_t>& pages() const { return pages_; }

    ~UiAtlas();

private:
    struct Packer;  // one page's packing state
    bool AllocateIn(std::size_t page, int w, int h, AtlasRegion& out);

    UiTextureStore& store_;
    int pageSize_;
    int maxPages_;
    std::vector<std::uint32_t> pages_;
    std::vector<std::unique_ptr<Packer>> state_;  // stable addresses: the packer points into itself
    std::uint32_t generation_ = 1;
};

}  // namespace Zarno
