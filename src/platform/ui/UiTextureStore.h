#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Zarno {

// The UI's textures (RGBA, 8 bits a channel, premultiplied alpha, row 0 at the top), by id from 1.
//
// Without a renderer the store holds each texture's pixels. Once a renderer mirrors the store
// (MirrorOnGpu), a texture's pixels live on the GPU only: a texture held here is uploaded whole at the
// renderer's next sync and its pixels dropped (HandedOver), one made afterwards never has pixels here,
// and what changes a texture on the GPU is queued (the written rectangle with its own pixels, or a
// clear) for the renderer to apply in order at its next sync. So the atlas pages (16 MB each) take no
// memory of the process beside the driver's copy, and a glyph added during a frame costs one upload
// of its own rectangle.
class UiTextureStore {
public:
    struct Texture {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> pixels;  // width * height * 4 while held here; empty once on the GPU
        bool onGpu = false;                // changes are queued, not written to pixels
    };
    // A change to a texture on the GPU: a written rectangle (its pixels, tightly packed, at `offset` in
    // ChangeBytes) or a clear of the whole texture to transparent.
    struct Change {
        std::uint32_t texture = 0;
        bool clear = false;
        int x = 0, y = 0, width = 0, height = 0;
        std::size_t offset = 0;
    };

    std::uint32_t Create(int width, int height);
    Texture* Get(std::uint32_t id);
    const Texture* Get(std::uint32_t id) const;
    // Copies a premultiplied RGBA block into the texture at (x, y) (clipped to the texture).
    void Write(std::uint32_t id, int x, int y, int width, int height, const std::uint8_t* rgba);
    // Clears to transparent.
    void Clear(std::uint32_t id);
    std::uint32_t count() const { return static_cast<std::uint32_t>(textures_.size()); }

    // For the renderer that mirrors the store; it applies what is queued in order, after making the
    // textures it does not have yet (from their pixels when held here, else transparent).
    void MirrorOnGpu() { mirrored_ = true; }
    void HandedOver(std::uint32_t id);
    const std::vector<Change>& changes() const { return changes_; }
    const std::uint8_t* ChangeBytes(const Change& change) const {
        return changeBytes_.data() + change.offset;
    }
    void ClearChanges();

private:
    std::vector<Texture> textures_;
    bool mirrored_ = false;
    std::vector<Change> changes_;
    std::vector<std::uint8_t> changeBytes_;
};

}  // namespace Zarno
