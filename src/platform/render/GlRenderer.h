#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/GlProgram.h"
#include "platform/render/RenderBackend.h"

namespace Zarno {

class Window;

struct GlRendererSettings {
    int shadowMapSize = 2048;  // texels on a side
};

// The OpenGL ES 3.0 side of the render system: a shadow pass from the directional light, then the
// gradient sky, the opaque batches, the trails and the transparent batches, every batch one instanced
// draw. Meshes and textures go to the GPU the first time a batch names them.
class GlRenderer : public RenderBackend {
public:
    // Needs the window's context current. Nothing (with `error` set) when a shader does not build.
    static std::unique_ptr<GlRenderer> Create(Window& window, const GlRendererSettings& settings,
                                              std::string& error);
    ~GlRenderer() override;

    void ViewportSize(int& width, int& height) const override;
    void Draw(const DrawList& list, RenderAssets& assets, RenderStats& stats) override;
    bool ReadPixels(PixelImage& out) override;
    void Present() override;

    // "OpenGL ES 3.2 Mesa … (llvmpipe …)"
    std::string Description() const;

private:
    explicit GlRenderer(Window& window) : window_(window) {}
    bool Init(const GlRendererSettings& settings, std::string& error);
    struct GpuMesh {
        unsigned vao = 0;
        unsigned vbo = 0;
        unsigned ebo = 0;
        int indexCount = 0;
    };
    GpuMesh& MeshFor(int id, RenderAssets& assets);
    unsigned TextureFor(int id, RenderAssets& assets);
    void BindInstances(std::uint32_t first);
    void DrawBatch(const DrawBatch& batch, RenderAssets& assets, RenderStats& stats);

    Window& window_;
    GlProgram lit_;
    GlProgram shadow_;
    GlProgram sky_;
    GlProgram trail_;
    struct LitUniforms {
        int viewProjection, lightViewProjection, lightDirection, lightColor, ambient, lit, receiveShadows,
            shadows, shadowStrength, shadowSpread, shadowTexel, shadowMap, texture, cameraPosition, fogMode,
            fogColor, fog;
    } u_{};
    int shadowViewProjection_ = -1;
    int skyTop_ = -1, skyBottom_ = -1, skyInverseViewProjection_ = -1, skyCameraPosition_ = -1;
    int trailViewProjection_ = -1;

    std::vector<GpuMesh> meshes_;
    std::vector<unsigned> textures_;
    unsigned whiteTexture_ = 0;
    unsigned instanceVbo_ = 0;
    std::size_t instanceCapacity_ = 0;
    unsigned trailVao_ = 0;
    unsigned trailVbo_ = 0;
    std::size_t trailCapacity_ = 0;
    unsigned emptyVao_ = 0;
    unsigned shadowFbo_ = 0;
    unsigned shadowTexture_ = 0;
    int shadowSize_ = 2048;
    std::vector<std::uint8_t> readBuffer_;
};

}  // namespace Zarno
