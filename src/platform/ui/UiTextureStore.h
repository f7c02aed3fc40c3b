#pragma once

#include <cstdint>
#include <vector>

namespace Zarno {

// The UI's textures as CPU images (RGBA, 8 bits a channel, premultiplied alpha, row 0 at the top),
// by id from 1. The renderer mirrors them on the GPU and re-uploads the rows that changed since it
// last looked (the dirty band), so glyphs and icons added during a frame cost one partial upload.
class UiTextureStore {
public:
    struct Texture {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> pixels;  // width * height * 4
        std::uint32_t version = 1;         // bumped on every change
        int dirtyTop = 0;                  // rows [dirtyTop, dirtyBottom) changed since MarkClean
        int dirtyBottom = 0;
    };

    std::uint32_t Create(int width, int height);
    Texture* Get(std::uint32_t id);
    const Texture* Get(std::uint32_t id) const;
    // Copies a premultiplied RGBA block into the texture at (x, y).
    void Write(std::uint32_t id, int x, int y, int width, int height, const std::uint8_t* rgba);
    // Clears to transparent.
    void Clear(std::uint32_t id);
    void MarkClean(std::uint32_t id);
    std::uint32_t count() const { return static_cast<std::uint32_t>(textures_.size()); }

private:
    void MarkDirty(Texture& t, int top, int bottom);
    std::vector<Texture> textures_;
};

}  // namespace Zarno
