#pragma once

#include <cstdint>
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

// Packs glyphs and icons into shared texture pages with shelf packing, so that a screen draws from one
// texture. Pages are added up to `maxPages`; when all are full, Allocate fails and the owner resets the
// atlas (every cached region becomes invalid: `generation` changes).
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

private:
    struct Shelf {
        int y, height, x;
    };
    struct Page {
        std::vector<Shelf> shelves;
        int nextY = 0;
    };
    bool AllocateIn(std::size_t page, int w, int h, AtlasRegion& out);

    UiTextureStore& store_;
    int pageSize_;
    int maxPages_;
    std::vector<std::uint32_t> pages_;
    std::vector<Page> state_;
    std::uint32_t generation_ = 1;
};

}  // namespace Zarno
