#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/MeshData.h"
#include "platform/render/PixelImage.h"

namespace Zarno {

// Meshes and textures by small integer ids, for the draw list and the GPU side. A mesh is a named
// primitive or a glTF file under the asset root; a texture is a PNG under the asset root. Each is read
// once; what cannot be read is logged once, with its name and why, and stands in as the box mesh or
// a white texture, so a broken asset never stops a frame.
class RenderAssets {
public:
    explicit RenderAssets(std::filesystem::path assetRoot);

    // The id of a primitive by name ("box", "ball", ...).
    int PrimitiveId(const std::string& name);
    // The id of a glTF mesh by its path under the asset root ("meshes/tree.glb").
    int MeshFileId(const std::string& path);
    // The id of a texture by its path under the asset root; -1 for an empty path.
    int TextureId(const std::string& path);

    const MeshData& Mesh(int id) const { return *meshes_[static_cast<std::size_t>(id)]; }
    std::size_t MeshCount() const { return meshes_.size(); }
    // The texture's pixels, reading the file the first time; white when it cannot be read.
    const PixelImage& Texture(int id);
    std::size_t TextureCount() const { return textures_.size(); }
    const std::filesystem::path& assetRoot() const { return root_; }

private:
    int AddMesh(const std::string& key, MeshData mesh);

    std::filesystem::path root_;
    std::vector<std::unique_ptr<MeshData>> meshes_;
    std::map<std::string, int, std::less<>> meshIds_;
    struct TextureSlot {
        std::string path;
        bool loaded = false;
        PixelImage image;
    };
    std::vector<TextureSlot> textures_;
    std::map<std::string, int, std::less<>> textureIds_;
};

}  // namespace Zarno
