/*
 * Hands out small integer ids for meshes and textures and keeps the data behind them. A mesh is
 * built or read as soon as its id is asked for, while a texture only gets a slot then and is read
 * on the first Texture call.
 */
#include "platform/render/RenderAssets.h"

#include "platform/core/Log.h"
#include "platform/render/GltfMeshReader.h"
#include "platform/render/Primitives.h"

namespace Zarno {

RenderAssets::RenderAssets(std::filesystem::path assetRoot) : root_(std::move(assetRoot)) {
    // Has to come before any other mesh is added, because the failure paths below hard-code 0.
    PrimitiveId("box");  // id 0: the stand-in for anything that cannot be read
}

// The id is the index the mesh is about to take, hence read before the push. Each mesh sits behind
// its own pointer, so references from Mesh() survive growth of the vector.
int RenderAssets::AddMesh(const std::string& key, MeshData mesh) {
    const int id = static_cast<int>(meshes_.size());
    meshes_.push_back(std::make_unique<MeshData>(std::move(mesh)));
    meshIds_.emplace(key, id);
    return id;
}

int RenderAssets::PrimitiveId(const std::string& name) {
    // The prefix keeps a primitive and a file of the same name apart in the shared map.
    const std::string key = "primitive:" + name;
    if (auto it = meshIds_.find(key); it != meshIds_.end()) return it->second;
    if (std::optional<MeshData> mesh = Primitives::ByName(name)) return AddMesh(key, std::move(*mesh));
    Log::Error("MeshRenderer: unknown mesh \"", name,
               "\" (box, sphere, capsule, cylinder, cone, plane, ball, icosahedron, star, coin); drawing a box");
    // Storing the failed name makes the next lookup succeed with the box, so the error is logged
    // once.
    meshIds_.emplace(key, 0);
    return 0;
}

int RenderAssets::MeshFileId(const std::string& path) {
    const std::string key = "file:" + path;
    if (auto it = meshIds_.find(key); it != meshIds_.end()) return it->second;
    MeshData mesh;
    std::string error;
    if (GltfMeshReader::Read((root_ / path).string(), mesh, error)) return AddMesh(key, std::move(mesh));
    Log::Error("MeshRenderer: cannot read mesh assets/", path, ": ", error, "; drawing a box");
    meshIds_.emplace(key, 0);
    return 0;
}

int RenderAssets::TextureId(const std::string& path) {
    if (path.empty()) return -1;
    if (auto it = textureIds_.find(path); it != textureIds_.end()) return it->second;
    const int id = static_cast<int>(textures_.size());
    textures_.push_back(TextureSlot{path, false, {}});
    textureIds_.emplace(path, id);
    return id;
}

// The id must come from TextureId and must not be its -1 for an empty path, which the cast would
// turn into a huge index.
const PixelImage& RenderAssets::Texture(int id) {
    TextureSlot& slot = textures_[static_cast<std::size_t>(id)];
    if (!slot.loaded) {
        slot.loaded = true;
        std::string error;
        if (!PixelImage::ReadFile((root_ / slot.path).string(), slot.image, error)) {
            Log::Error("MeshRenderer: ", error, "; using white");
            slot.image.width = slot.image.height = 1;
            slot.image.rgba = {255, 255, 255, 255};
        }
    }
    return slot.image;
}

}  // namespace Zarno
