#pragma once

#include <string>

#include "platform/render/MeshData.h"

namespace Zarno {

// Reads every triangle primitive of every mesh of a glTF 2.0 file (.gltf or .glb) into one flat-shaded
// mesh, node transforms applied, converted from glTF's right-handed axes to ours by mirroring x. The
// first material's base colour is not used: colours come from the MeshRenderer.
class GltfMeshReader {
public:
    static bool Read(const std::string& file, MeshData& out, std::string& error);
};

}  // namespace Zarno
