#include "platform/ui/UiAtlas.h"

#include "platform/ui/UiTextureStore.h"

namespace Zarno {

UiAtlas::UiAtlas(UiTextureStore& store, int pageSize, int maxPages)
    : store_(store), pageSize_(pageSize), maxPages_(maxPages) {}

bool UiAtlas::AllocateIn(std::size_t index, int w, int h, AtlasRegion& out) {
    Page& page = state_[index];
    Shelf* best = nullptr;
    for (Shelf& s : page.shelves) {
        // A shelf fits when it is tall enough but not wastefully so.
        if (s.height >= h && s.height <= h + h / 3 + 2 && s.x + w <= pageSize_) {
            if (best == nullptr || s.height < best->height) best = &s;
        }
    }
    if (best == nullptr) {
        if (page.nextY + h > pageSize_ || w > pageSize_) return false;
        page.shelves.push_back(Shelf{page.nextY, h, 0});
        page.nextY += h;
        best = &page.shelves.back();
    }
    out.texture = pages_[index];
    out.x = best->x + 1;
    out.y = best->y + 1;
    best->x += w;
    return true;
}

bool UiAtlas::Allocate(int width, int height, AtlasRegion& out) {
    const int w = width + 2, h = height + 2;
    if (width <= 0 || height <= 0 || w > pageSize_ || h > pageSize_) return false;
    bool placed = false;
    for (std::size_t i = 0; i < pages_.size() && !placed; ++i) placed = AllocateIn(i, w, h, out);
    if (!placed) {
        if (static_cast<int>(pages_.size()) >= maxPages_) return false;
        pages_.push_back(store_.Create(pageSize_, pageSize_));
        state_.emplace_back();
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

void UiAtlas::Reset() {
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        state_[i] = Page{};
        store_.Clear(pages_[i]);
    }
    ++generation_;
}

}  // namespace Zarno
