#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/GlProgram.h"

namespace Zarno {

class UiDrawList;
class UiTextureStore;

// Draws a UI draw list with OpenGL ES 3.0 into the current context, over whatever is in the frame
// buffer: one shader, one vertex buffer, one draw call per batch. Leaves blending on (premultiplied
// alpha), depth testing and face culling off, and its program, buffers and texture bound; whoever draws
// next sets the state it needs. The only UI code that touches GL, so headless runs never load it.
class UiRenderer {
public:
    // Needs a current GL ES 3 context; nullptr (with the reason logged) when the shader will not build.
    static std::unique_ptr<UiRenderer> Create();
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Brings the GPU's copies of the textures up to date (the store then keeps no pixels of its own,
    // see UiTextureStore), then draws. Screen size in pixels.
    void Draw(const UiDrawList& list, UiTextureStore& textures, Vec2 screen);
    int lastDrawCalls() const { return lastDrawCalls_; }

private:
    UiRenderer() = default;
    bool Init();
    struct GpuTexture {
        unsigned id = 0;
        int width = 0, height = 0;
    };
    // Makes the textures the store has and the GPU has not, and applies the store's queued changes.
    void SyncTextures(UiTextureStore& textures);
    // To transparent; `texture` is bound.
    static void ClearTexture(const GpuTexture& texture);

    GlProgram program_;
    unsigned vao_ = 0;
    unsigned vbo_ = 0;
    unsigned ibo_ = 0;
    unsigned white_ = 0;
    int screenUniform_ = -1;
    int textureUniform_ = -1;
    std::vector<GpuTexture> textures_;  // by store id - 1
    int lastDrawCalls_ = 0;
};

}  // namespace Zarno
