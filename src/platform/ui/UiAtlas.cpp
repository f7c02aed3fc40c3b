/*
 * Hands out bordered rectangles in square texture pages. Allocate tries the existing pages in
 * order and creates a new one only when none has room; Write then sends pixels to the store for
 * the region it returned. pages_ and state_ run in parallel, one texture id and one packer for
 * each page, so both must grow together.
 */
#include "platform/ui/UiAtlas.h"

#include <stb_rect_pack.h>

#include "platform/ui/UiTextureStore.h"

namespace Zarno {

struct UiAtlas::Packer {
    explicit Packer(int size) : nodes(static_cast<std::size_t>(size)) { Clear(size); }
    void Clear(int size) {
        stbrp_init_target(&context, size, size, nodes.data(), static_cast<int>(nodes.size()));
    }
    stbrp_context context{};
    std::vector<stbrp_node> nodes;  // one per pixel of width: what the packer needs to place anything
};

UiAtlas::UiAtlas(UiTextureStore& store, int pageSize, int maxPages)
    : store_(store), pageSize_(pageSize), maxPages_(maxPages) {}

// Defined here because Packer is incomplete in the header, and unique_ptr needs the full type to
// delete it.
UiAtlas::~UiAtlas() = default;

// Writes to out only on success, so a failed Allocate leaves the caller's region untouched.
bool UiAtlas::AllocateIn(std::size_t index, int w, int h, AtlasRegion& out) {
    stbrp_rect rect{};
    rect.w = w;
    rect.h = h;
    if (stbrp_pack_rects(&state_[index]->context, &rect, 1) == 0 || rect.was_packed == 0) return false;
    out.texture = pages_[index];
    out.x = rect.x + 1;
    out.y = rect.y + 1;
    return true;
}

bool UiAtlas::Allocate(int width, int height, AtlasRegion& out) {
    // The border is packed but not reported: a 30 x 20 request takes 32 x 22, and if packed at (0,
    // 0) its region starts at (1, 1), with u running from 1/2048 to 31/2048 on a 2048 page.
    const int w = width + 2, h = height + 2;
    if (width <= 0 || height <= 0 || w > pageSize_ || h > pageSize_) return false;
    bool placed = false;
    for (std::size_t i = 0; i < pages_.size() && !placed; ++i) placed = AllocateIn(i, w, h, out);
    if (!placed) {
        if (static_cast<int>(pages_.size()) >= maxPages_) return false;
        pages_.push_back(store_.Create(pageSize_, pageSize_));
        state_.push_back(std::make_unique<Packer>(pageSize_));
        placed = AllocateIn(pages_.size() - 1, w, h, out);
        if (!placed) return false;
    }
    out.width = width;
    out.height = height;
    const float inv = 1.0f / static_cast<float>(pageSize_);
    out.uvMin = Vec2(float(out.x) * inv, float(out.y) * inv);
    out.uvMax = Vec2(float(out.x + width) * inv, float(out.y + height) * inv);
    return true;
}

void UiAtlas::Write(const AtlasRegion& region, const std::uint8_t* rgba) {
    store_.Write(region.texture, region.x, region.y, region.width, region.height, rgba);
}

// Pages keep their texture ids and are reused; holders of old regions can tell only by the changed
// generation.
void UiAtlas::Reset() {
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        state_[i]->Clear(pageSize_);
        store_.Clear(pages_[i]);
    }
    ++generation_;
}

}  // namespace Zarno
