/*
 * Draws a UiDrawList with OpenGL, either flat on the screen or on planes in the world. Both entry
 * points first bring the GL textures in line with the texture store, then Begin uploads the
 * vertices and indices and sets the shared state, and DrawBatches issues one call for each batch.
 * They differ in the transform, the depth state and the u_world switch that tells the fragment
 * shader how large a pixel is. All of it, the destructor included, needs the GL context to be
 * current.
 */
#include "platform/ui/UiRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "platform/core/Log.h"
#include "platform/render/GlProgram.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiTextureStore.h"

namespace Zarno {
namespace {

// The position and most attributes pass straight through to the fragment stage. Shape, parameters
// and region are flat because UiDrawList gives all four corners of a quad the same values; v_local
// has to be interpolated, since the distance to the shape's edge is computed from it at each
// pixel.
const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 a_pos;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 a_outline;
layout(location = 4) in vec2 a_local;
layout(location = 5) in vec4 a_shape;
layout(location = 6) in vec4 a_params;
layout(location = 7) in vec4 a_region;
// Canvas points (screen pixels, or a world canvas's plane units) to clip space.
uniform mat4 u_transform;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_outline;
out vec2 v_local;
flat out vec4 v_shape;
flat out vec4 v_params;
flat out vec4 v_region;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_outline = a_outline;
    v_local = a_local;
    v_shape = a_shape;
    v_params = a_params;
    v_region = a_region;
    gl_Position = u_transform * vec4(a_pos, 0.0, 1.0);
}
)";

// Modes: 0 rounded shape, 1 soft shadow, 2 image, 3 glyph, 4 tiled image. Output is premultiplied.
// Edges are smoothed over one pixel: on the screen a unit is a pixel; on a world canvas, whose units
// shrink and grow with distance, the pixel's size in units comes from the distance's derivatives.
const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D u_texture;
uniform bool u_world;
in vec2 v_uv;
in vec4 v_color;
in vec4 v_outline;
in vec2 v_local;
flat in vec4 v_shape;
flat in vec4 v_params;
flat in vec4 v_region;
out vec4 o_color;

// Signed distance to a rectangle of half size b with corners rounded by r (negative inside).
float roundBox(vec2 p, vec2 b, float r) {
    vec2 q = abs(p) - b + vec2(r);
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

vec4 premultiply(vec4 c) { return vec4(c.rgb * c.a, c.a); }

void main() {
    int mode = int(v_params.x + 0.5);
    float d = roundBox(v_local, v_shape.xy, v_shape.z);  // canvas units
    // Canvas units per pixel: 1 on the screen, the distance's change across a pixel on a world canvas.
    float unitsPerPixel = u_world ? max(fwidth(d), 1e-4) : 1.0;
    float dp = d / unitsPerPixel;  // pixels
    vec4 color;
    if (mode == 0) {
        vec4 fill = v_color;
        if (v_shape.w > 0.0)
            fill = mix(v_outline, v_color, clamp(0.5 - (dp + v_shape.w / unitsPerPixel), 0.0, 1.0));
        color = premultiply(fill) * clamp(0.5 - dp, 0.0, 1.0);
    } else if (mode == 1) {
        float s = max(v_params.y, unitsPerPixel);
        color = premultiply(v_color) * (1.0 - smoothstep(-s, s, d));
    } else {
        vec2 uv = clamp(v_uv, 0.0, 1.0);
        if (mode == 4) {
            // Repeating: wrap, and keep the sample half a texel inside the region, so that the
            // filter never reaches the atlas border around it (a seam where the picture wraps).
            vec2 inset = 0.5 / (vec2(textureSize(u_texture, 0)) * v_region.zw);
            uv = clamp(fract(v_uv), inset, 1.0 - inset);
        }
        vec4 texel = texture(u_texture, v_region.xy + uv * v_region.zw);
        if (mode == 3) {
            color = premultiply(v_color) * texel.a;
        } else {
            color = texel * premultiply(v_color);
            if (v_shape.z > 0.0) color *= clamp(0.5 - dp, 0.0, 1.0);
        }
    }
    if (v_params.z >= 0.0) {
        // Radial fill: clockwise from the origin edge (degrees from the top).
        float angle = mod(degrees(atan(v_local.x, v_local.y)) - v_params.w + 720.0, 360.0);
        if (angle > v_params.z * 360.0) discard;
    }
    o_color = color;
}
)";

}  // namespace

// Returns null when Init fails; the partly built renderer is then destroyed, and its destructor
// deletes the objects whose names are not zero.
std::unique_ptr<UiRenderer> UiRenderer::Create() {
    std::unique_ptr<UiRenderer> r(new UiRenderer());
    if (!r->Init()) return nullptr;
    return r;
}

bool UiRenderer::Init() {
    std::string error;
    if (!program_.Build("UI renderer", kVertexShader, kFragmentShader, error)) {
        Log::Error("UI renderer: the shader did not build: ", error);
        return false;
    }
    // These names are looked up once here and reused for each draw.
    transformUniform_ = program_.Uniform("u_transform");
    worldUniform_ = program_.Uniform("u_world");
    textureUniform_ = program_.Uniform("u_texture");

    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    // The vertex array records the index buffer binding and, for each attribute, the array buffer
    // bound when its pointer is set. Both buffers must therefore be bound before the calls below.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    const GLsizei stride = sizeof(UiVertex);
    // With a buffer bound, GL reads the pointer argument as a byte offset into that buffer.
    const auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, u)));
    glEnableVertexAttribArray(2);
    // Normalised bytes: the 0..255 stored by the draw list reach the shader as 0..1.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(UiVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(UiVertex, outline)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, localX)));
    glEnableVertexAttribArray(5);
    // One attribute reads four floats in a row, so UiVertex must keep half width, half height,
    // radius and outline width next to each other in this order; the shader takes them as
    // v_shape.xy, z and w.
    glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, halfWidth)));
    glEnableVertexAttribArray(6);
    // Likewise mode, softness, radial fill and radial origin, read as v_params.x to w.
    glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, mode)));
    glEnableVertexAttribArray(7);
    // The atlas region: its origin in xy and its size in zw, by which the shader scales uv before
    // sampling.
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, regionU)));
    glBindVertexArray(0);

    // One opaque white texel, bound for batches that have no texture of their own. Multiplying by
    // it changes nothing, and shapes and shadows do not sample at all.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps; with a single level the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return glGetError() == GL_NO_ERROR;
}

// Zero names are skipped, which lets this run after an Init that stopped early.
UiRenderer::~UiRenderer() {
    for (const GpuTexture& t : textures_) {
        if (t.id != 0) glDeleteTextures(1, &t.id);
    }
    if (white_ != 0) glDeleteTextures(1, &white_);
    if (ibo_ != 0) glDeleteBuffers(1, &ibo_);
    if (vbo_ != 0) glDeleteBuffers(1, &vbo_);
    if (vao_ != 0) glDeleteVertexArrays(1, &vao_);
}

// Creates the GL textures that do not exist yet, then replays the store's recorded changes. Store
// ids start at 1, because 0 means no texture, so id n lives in textures_[n - 1].
void UiRenderer::SyncTextures(UiTextureStore& store) {
    store.MirrorOnGpu();
    // Only grows, so textures already created keep their slot and their GL name.
    if (textures_.size() < store.count()) textures_.resize(store.count());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    for (std::uint32_t id = 1; id <= store.count(); ++id) {
        GpuTexture& g = textures_[id - 1];
        if (g.id != 0) continue;
        const UiTextureStore::Texture* t = store.Get(id);
        glGenTextures(1, &g.id);
        glBindTexture(GL_TEXTURE_2D, g.id);
        // Pixels still held by the store are uploaded at once; otherwise only the storage is
        // allocated here and cleared below.
        const bool held = !t->pixels.empty();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t->width, t->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     held ? t->pixels.data() : nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        g.width = t->width;
        g.height = t->height;
        // GL leaves a texture made without pixels undefined; the atlas needs its borders transparent.
        if (!held) ClearTexture(g);
        // Comes after the upload, which reads the store's pixels.
        store.HandedOver(id);
    }
    // Runs after the creation loop because a change may name a texture that was created just
    // above. Changes are applied in recorded order, so a clear followed by a write leaves the
    // written pixels.
    for (const UiTextureStore::Change& change : store.changes()) {
        const GpuTexture& g = textures_[change.texture - 1];
        glBindTexture(GL_TEXTURE_2D, g.id);
        if (change.clear) {
            ClearTexture(g);
        } else {
            glTexSubImage2D(GL_TEXTURE_2D, 0, change.x, change.y, change.width, change.height, GL_RGBA,
                            GL_UNSIGNED_BYTE, store.ChangeBytes(change));
        }
    }
    // Without this the next sync would apply the same changes again.
    store.ClearChanges();
}

// Works on the currently bound texture, so the caller must bind g.id first.
void UiRenderer::ClearTexture(const GpuTexture& g) {
    // In bands of rows from one zeroed buffer: a page's worth of zeros would be the 16 MB that the
    // store no longer keeps.
    constexpr int kBandBytes = 512 * 1024;
    // At least one row, at most the whole texture. A width of 2048 takes 8192 bytes a row, which
    // gives 64 rows a band and 32 bands for a height of 2048.
    const int rows = std::clamp(kBandBytes / std::max(1, g.width * 4), 1, g.height);
    const std::vector<std::uint8_t> zeros(std::size_t(g.width) * std::size_t(rows) * 4u, 0);
    for (int y = 0; y < g.height; y += rows) {
        // The last band is cut to the rows that remain, since writing past the texture's edge is a
        // GL error.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, g.width, std::min(rows, g.height - y), GL_RGBA,
                        GL_UNSIGNED_BYTE, zeros.data());
    }
}

// Sets the state both drawing paths share and uploads the whole list, replacing the previous
// contents of the buffers. The caller still has to set the depth state, u_transform and u_world,
// and must do so afterwards, because uniforms go to the program in use.
void UiRenderer::Begin(const UiDrawList& list, Vec2 screen) {
    glViewport(0, 0, GLsizei(screen.x), GLsizei(screen.y));
    // A world canvas can be seen from behind, where its triangles wind the other way.
    glDisable(GL_CULL_FACE);
    // Clipping was already done on the quads.
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // The shader's colours are already multiplied by alpha: half-transparent red (0.5, 0, 0, 0.5)
    // over white gives (1, 0.5, 0.5).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_.id());
    glUniform1i(textureUniform_, 0);
    // DrawBatches binds its textures to this unit, the one the sampler was just pointed at.
    glActiveTexture(GL_TEXTURE0);

    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.vertices().size() * sizeof(UiVertex)),
                 list.vertices().data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(list.indices().size() * sizeof(std::uint32_t)),
                 list.indices().data(), GL_STREAM_DRAW);
}

// Expects Begin to have run for the same list, and returns the number of draw calls made.
int UiRenderer::DrawBatches(const UiDrawList& list, std::size_t first, std::size_t count) {
    int calls = 0;
    // A range reaching past the list is cut short, and one that starts past it draws nothing.
    const std::size_t end = std::min(first + count, list.batches().size());
    for (std::size_t i = first; i < end; ++i) {
        const UiDrawList::Batch& b = list.batches()[i];
        // An id that has no GL texture falls back to the white texel instead of indexing outside
        // textures_.
        const unsigned texture =
            b.texture != 0 && b.texture <= textures_.size() ? textures_[b.texture - 1].id : white_;
        glBindTexture(GL_TEXTURE_2D, texture);
        // The offset is in bytes: a batch starting at index 12 begins at byte 48.
        glDrawElements(GL_TRIANGLES, GLsizei(b.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(std::size_t(b.firstIndex) * sizeof(std::uint32_t)));
        ++calls;
    }
    return calls;
}

void UiRenderer::Draw(const UiDrawList& list, UiTextureStore& store, Vec2 screen) {
    // Reset before the early return, so a frame with nothing to draw reports zero calls.
    lastDrawCalls_ = 0;
    // Also runs when the list is empty, so that pending texture changes are still uploaded and
    // cleared.
    SyncTextures(store);
    if (list.indices().empty() || screen.x <= 0.0f || screen.y <= 0.0f) return;

    Begin(list, screen);
    glDisable(GL_DEPTH_TEST);
    // Pixels (origin bottom-left) to clip space.
    Mat4 toClip(1.0f);
    // Scale and offset map 0..screen to -1..1: on a width of 1080, x = 540 gives 540 * 2 / 1080 -
    // 1 = 0. The offset sits in toClip[3], the fourth column.
    toClip[0][0] = 2.0f / screen.x;
    toClip[1][1] = 2.0f / screen.y;
    toClip[3] = Vec4(-1.0f, -1.0f, 0.0f, 1.0f);
    glUniformMatrix4fv(transformUniform_, 1, GL_FALSE, &toClip[0][0]);
    // Zero makes the shader count one unit as one pixel.
    glUniform1i(worldUniform_, 0);
    lastDrawCalls_ = DrawBatches(list, 0, list.batches().size());
    glBindVertexArray(0);
}

// The canvases share one uploaded list; each draws its own range of batches with its own plane
// transform, in the order of the vector.
void UiRenderer::DrawWorld(const UiDrawList& list, const std::vector<UiWorldBatches>& canvases,
                           UiTextureStore& store, Vec2 screen) {
    lastWorldDrawCalls_ = 0;
    SyncTextures(store);
    if (list.indices().empty() || canvases.empty() || screen.x <= 0.0f || screen.y <= 0.0f) return;

    Begin(list, screen);
    // Depth is tested, so nearer scene geometry hides a canvas, but not written, so the
    // transparent parts of a quad do not block what is drawn later.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glUniform1i(worldUniform_, 1);
    for (const UiWorldBatches& canvas : canvases) {
        glUniformMatrix4fv(transformUniform_, 1, GL_FALSE, &canvas.planeToClip[0][0]);
        // Summed over all canvases and kept apart from the count that Draw reports.
        lastWorldDrawCalls_ += DrawBatches(list, canvas.firstBatch, canvas.batchCount);
    }
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
}

}  // namespace Zarno
