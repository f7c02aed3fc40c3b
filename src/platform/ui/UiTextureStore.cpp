#include "platform/ui/UiTextureStore.h"

#include <algorithm>
#include <cstring>

namespace Zarno {

std::uint32_t UiTextureStore::Create(int width, int height) {
    Texture t;
    t.width = std::max(1, width);
    t.height = std::max(1, height);
    t.pixels.assign(std::size_t(t.width) * std::size_t(t.height) * 4u, 0);
    t.dirtyTop = 0;
    t.dirtyBottom = t.height;
    textures_.push_back(std::move(t));
    return static_cast<std::uint32_t>(textures_.size());
}

UiTextureStore::Texture* UiTextureStore::Get(std::uint32_t id) {
    return id == 0 || id > textures_.size() ? nullptr : &textures_[id - 1];
}

const UiTextureStore::Texture* UiTextureStore::Get(std::uint32_t id) const {
    return id == 0 || id > textures_.size() ? nullptr : &textures_[id - 1];
}

void UiTextureStore::MarkDirty(Texture& t, int top, int bottom) {
    if (t.dirtyBottom <= t.dirtyTop) {
        t.dirtyTop = top;
        t.dirtyBottom = bottom;
    } else {
        t.dirtyTop = std::min(t.dirtyTop, top);
        t.dirtyBottom = std::max(t.dirtyBottom, bottom);
    }
    ++t.version;
}

void UiTextureStore::Write(std::uint32_t id, int x, int y, int width, int height, const std::uint8_t* rgba) {
    Texture* t = Get(id);
    if (t == nullptr || width <= 0 || height <= 0) return;
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(t->width, x + width), y1 = std::min(t->height, y + height);
    if (x1 <= x0 || y1 <= y0) return;
    for (int row = y0; row < y1; ++row) {
        const std::uint8_t* src =
            rgba + (std::size_t(row - y) * std::size_t(width) + std::size_t(x0 - x)) * 4u;
        std::uint8_t* dst =
            t->pixels.data() + (std::size_t(row) * std::size_t(t->width) + std::size_t(x0)) * 4u;
        std::memcpy(dst, src, std::size_t(x1 - x0) * 4u);
    }
    MarkDirty(*t, y0, y1);
}

void UiTextureStore::Clear(std::uint32_t id) {
    Texture* t = Get(id);
    if (t == nullptr) return;
    std::fill(t->pixels.begin(), t->pixels.end(), std::uint8_t(0));
    MarkDirty(*t, 0, t->height);
}

void UiTextureStore::MarkClean(std::uint32_t id) {
    if (Texture* t = Get(id)) t->dirtyTop = t->dirtyBottom = 0;
}

}  // namespace Zarno
