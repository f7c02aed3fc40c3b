/*
 * Keeps textures under ids in one of two states: pixels held here, or handed to the GPU, where
 * writes and clears become queued changes with their bytes in one shared buffer. Whoever uploads
 * must apply the queue in order, then call ClearChanges.
 */
#include "platform/ui/UiTextureStore.h"

#include <algorithm>
#include <cstring>

namespace Zarno {

// An id is the index plus one, so 0 means no texture, and textures are not removed, so an id stays
// good. Sides are raised to at least 1.
std::uint32_t UiTextureStore::Create(int width, int height) {
    Texture t;
    t.width = std::max(1, width);
    t.height = std::max(1, height);
    // A mirrored store's new texture is made transparent on the GPU.
    t.onGpu = mirrored_;
    if (!t.onGpu) t.pixels.assign(std::size_t(t.width) * std::size_t(t.height) * 4u, 0);
    textures_.push_back(std::move(t));
    return static_cast<std::uint32_t>(textures_.size());
}

UiTextureStore::Texture* UiTextureStore::Get(std::uint32_t id) {
    return id == 0 || id > textures_.size() ? nullptr : &textures_[id - 1];
}

const UiTextureStore::Texture* UiTextureStore::Get(std::uint32_t id) const {
    return id == 0 || id > textures_.size() ? nullptr : &textures_[id - 1];
}

// Clips the rectangle to the texture, then copies what is left row by row. At x -2 with width 10,
// in a wide enough texture, columns 0 to 7 are written: each row copies 32 bytes, starting 2
// pixels into the source row.
void UiTextureStore::Write(std::uint32_t id, int x, int y, int width, int height, const std::uint8_t* rgba) {
    Texture* t = Get(id);
    if (t == nullptr || width <= 0 || height <= 0) return;
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(t->width, x + width), y1 = std::min(t->height, y + height);
    if (x1 <= x0 || y1 <= y0) return;
    const std::size_t rowBytes = std::size_t(x1 - x0) * 4u;
    std::uint8_t* out = nullptr;
    std::size_t outStride = 0;
    if (t->onGpu) {
        Change change;
        change.texture = id;
        change.x = x0;
        change.y = y0;
        change.width = x1 - x0;
        change.height = y1 - y0;
        // An offset rather than a pointer, since the buffer may move as later writes make it grow.
        change.offset = changeBytes_.size();
        changes_.push_back(change);
        changeBytes_.resize(change.offset + rowBytes * std::size_t(y1 - y0));
        out = changeBytes_.data() + change.offset;
        outStride = rowBytes;
    } else {
        out = t->pixels.data() + (std::size_t(y0) * std::size_t(t->width) + std::size_t(x0)) * 4u;
        outStride = std::size_t(t->width) * 4u;
    }
    for (int row = y0; row < y1; ++row) {
        const std::uint8_t* src =
            rgba + (std::size_t(row - y) * std::size_t(width) + std::size_t(x0 - x)) * 4u;
        std::memcpy(out + std::size_t(row - y0) * outStride, src, rowBytes);
    }
}

void UiTextureStore::Clear(std::uint32_t id) {
    Texture* t = Get(id);
    if (t == nullptr) return;
    if (t->onGpu) {
        // Earlier writes to it that are still queued are cleared away with it.
        std::erase_if(changes_, [id](const Change& c) { return c.texture == id; });
        // The bytes of the dropped writes stay in changeBytes_, because other changes' offsets
        // count on their place.
        Change change;
        change.texture = id;
        change.clear = true;
        change.width = t->width;
        change.height = t->height;
        changes_.push_back(change);
    } else {
        std::fill(t->pixels.begin(), t->pixels.end(), std::uint8_t(0));
    }
}

void UiTextureStore::HandedOver(std::uint32_t id) {
    Texture* t = Get(id);
    if (t == nullptr) return;
    t->onGpu = true;
    // Swapping with an empty vector gives the memory back, which clear() would not.
    std::vector<std::uint8_t>().swap(t->pixels);
}

void UiTextureStore::ClearChanges() {
    // A burst (the first screen's glyphs) is not kept as capacity.
    constexpr std::size_t kKeptBytes = 256 * 1024;
    changes_.clear();
    changeBytes_.clear();
    if (changeBytes_.capacity() > kKeptBytes) std::vector<std::uint8_t>().swap(changeBytes_);
}

}  // namespace Zarno
