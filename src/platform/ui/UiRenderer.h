#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/GlProgram.h"
#include "platform/ui/UiWorldBatches.h"

namespace Zarno {

class UiDrawList;
class UiTextureStore;

// Draws UI draw lists with OpenGL ES 3.0 into the current context, over whatever is in the frame
// buffer: one shader, one vertex buffer, one draw call per batch. Screen canvases draw over everything;
// world canvases draw into the 3D world, depth-tested against what it left in the depth buffer but not
// writing it (their layers compose in drawing order, like the screen's), both sides shown. Leaves
// blending on (premultiplied alpha), depth testing, depth writes and face culling off, and its
// program, buffers and texture bound; whoever draws next sets the state it needs. The only UI code
// that touches GL, so headless runs never load it.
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
    // Uploads the textures that changed, then draws each world canvas's batches of `list` under its
    // plane-to-clip transform, in the order given. Screen size in pixels.
    void DrawWorld(const UiDrawList& list, const std::vector<UiWorldBatches>& canvases,
                   UiTextureStore& textures, Vec2 screen);
    // GPU draw calls of the last Draw and of the last DrawWorld.
    int lastDrawCalls() const { return lastDrawCalls_; }
    int lastWorldDrawCalls() const { return lastWorldDrawCalls_; }

private:
    UiRenderer() = default;
    bool Init();
    struct GpuTexture {
        unsigned id = 0;
        int width = 0, height = 0;
    };
    // Makes the textures the store has and the GPU has not, and applies the store's queued changes.
    void SyncTextures(UiTextureStore& textures);
    // Uploads the list's vertices and indices and sets the state shared by both kinds of canvas.
    void Begin(const UiDrawList& list, Vec2 screen);
    // Draws `count` batches from `first`; returns the draw calls made.
    int DrawBatches(const UiDrawList& list, std::size_t first, std::size_t count);
    // To transparent; `texture` is bound.
    static void ClearTexture(const GpuTexture& texture);

    GlProgram program_;
    unsigned vao_ = 0;
    unsigned vbo_ = 0;
    unsigned ibo_ = 0;
    unsigned white_ = 0;
    int transformUniform_ = -1;
    int worldUniform_ = -1;
    int textureUniform_ = -1;
    std::vector<GpuTexture> textures_;  // by store id - 1
    int lastDrawCalls_ = 0;
    int lastWorldDrawCalls_ = 0;
};

}  // namespace Zarno
