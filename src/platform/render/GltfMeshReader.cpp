/*
 * Reads a .gltf or .glb file into one flat-shaded triangle mesh in the engine's left-handed space.
 * Read checks the nesting of the JSON text before tinygltf parses the file, then walks the nodes
 * of one scene, multiplying matrices on the way down. AddPrimitive applies the resulting matrix,
 * mirrors x and appends the triangles, fetching indices and positions through Element, which
 * checks their bounds. The first failure ends the walk with a message in `error`, and the mesh is
 * only meant for use when Read returns true.
 */
#include "platform/render/GltfMeshReader.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include <glm/gtc/type_ptr.hpp>

#include "platform/core/JsonReader.h"

namespace Zarno {
namespace {

// The bytes of element i of an accessor, or nullptr when the accessor does not fit its buffer.
const unsigned char* Element(const tinygltf::Model& model, const tinygltf::Accessor& acc, std::size_t i,
                             std::size_t elementSize) {
    // An accessor without a buffer view has -1 here and is treated as unreadable.
    if (acc.bufferView < 0 || acc.bufferView >= static_cast<int>(model.bufferViews.size())) return nullptr;
    const tinygltf::BufferView& view = model.bufferViews[static_cast<std::size_t>(acc.bufferView)];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(model.buffers.size())) return nullptr;
    const tinygltf::Buffer& buffer = model.buffers[static_cast<std::size_t>(view.buffer)];
    // A stride of 0 means tightly packed elements. With a view at 100, an accessor offset of 12
    // and 12-byte elements, element 2 starts at 100 + 12 + 24 = 136 and needs the bytes up to 148.
    const std::size_t stride = view.byteStride != 0 ? view.byteStride : elementSize;
    const std::size_t offset = view.byteOffset + acc.byteOffset + i * stride;
    // Two limits apply: the bytes really loaded and the end of the view, which may come earlier.
    if (offset + elementSize > buffer.data.size() || offset + elementSize > view.byteOffset + view.byteLength)
        return nullptr;
    return buffer.data.data() + offset;
}

// Widens an index of 1, 2 or 4 bytes to 32 bits; other component types count as unreadable. The
// position i is not compared with the accessor's count here, so the caller keeps it in range.
bool ReadIndex(const tinygltf::Model& model, const tinygltf::Accessor& acc, std::size_t i,
               std::uint32_t& out) {
    switch (acc.componentType) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            if (auto* p = Element(model, acc, i, 1)) return out = *p, true;
            return false;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            if (auto* p = Element(model, acc, i, 2)) {
                std::uint16_t v;
                // Copied rather than cast, because the bytes need not be aligned for a 16-bit
                // read.
                std::memcpy(&v, p, 2);
                return out = v, true;
            }
            return false;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            if (auto* p = Element(model, acc, i, 4)) return std::memcpy(&out, p, 4), true;
            return false;
        default:
            return false;
    }
}

// Gives the node's transform relative to its parent. A full 16-value matrix wins and is copied
// straight over, as glTF and glm both store columns first. Otherwise scale applies first, then
// rotation, then translation, and an absent part changes nothing: scale 2 with translation (1, 0,
// 0) takes the point (1, 0, 0) to (3, 0, 0).
Mat4 NodeMatrix(const tinygltf::Node& node) {
    if (node.matrix.size() == 16) {
        Mat4 m;
        for (int i = 0; i < 16; ++i)
            glm::value_ptr(m)[i] = static_cast<float>(node.matrix[static_cast<std::size_t>(i)]);
        return m;
    }
    Mat4 m(1.0f);
    if (node.translation.size() == 3)
        m = glm::translate(m, Vec3(node.translation[0], node.translation[1], node.translation[2]));
    if (node.rotation.size() == 4) {
        // glTF stores a quaternion as x, y, z, w, while this constructor takes w first.
        m *= glm::mat4_cast(Quat(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
                                 static_cast<float>(node.rotation[1]), static_cast<float>(node.rotation[2])));
    }
    if (node.scale.size() == 3) m = glm::scale(m, Vec3(node.scale[0], node.scale[1], node.scale[2]));
    return m;
}

// Appends the primitive's triangles to `out` with three new vertices each, since every face
// carries its own normal and corners cannot be shared. On failure the triangles added so far
// remain in `out`.
bool AddPrimitive(const tinygltf::Model& model, const tinygltf::Primitive& prim, const Mat4& transform,
                  MeshData& out, std::string& error) {
    // A mode of -1 means the file gave none, which glTF defines as triangles.
    if (prim.mode != -1 && prim.mode != TINYGLTF_MODE_TRIANGLES) return true;  // lines and points: not drawn
    auto pos = prim.attributes.find("POSITION");
    if (pos == prim.attributes.end() || pos->second < 0 ||
        pos->second >= static_cast<int>(model.accessors.size())) {
        error = "a triangle primitive without positions";
        return false;
    }
    const tinygltf::Accessor& pa = model.accessors[static_cast<std::size_t>(pos->second)];
    if (pa.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT || pa.type != TINYGLTF_TYPE_VEC3) {
        error = "positions that are not float vec3";
        return false;
    }
    // Fetches one position by index, failing when it lies beyond the accessor's count or its data.
    // The node transform comes before the mirror because node matrices are expressed in glTF's own
    // space.
    auto position = [&](std::uint32_t i, Vec3& p) {
        const unsigned char* bytes = i < pa.count ? Element(model, pa, i, 12) : nullptr;
        if (bytes == nullptr) return false;
        float v[3];
        std::memcpy(v, bytes, 12);
        const Vec4 w = transform * Vec4(v[0], v[1], v[2], 1.0f);
        p = Vec3(-w.x, w.y, w.z);  // glTF is right-handed; mirroring x makes it ours
        return true;
    };
    const tinygltf::Accessor* ia = nullptr;
    if (prim.indices >= 0) {
        if (prim.indices >= static_cast<int>(model.accessors.size())) {
            error = "an index accessor out of range";
            return false;
        }
        ia = &model.accessors[static_cast<std::size_t>(prim.indices)];
    }
    // Without an index accessor the positions are taken in order, three to a triangle.
    const std::size_t count = ia != nullptr ? ia->count : pa.count;
    // A trailing incomplete triangle is dropped: 8 indices give two triangles and the last two are
    // ignored.
    for (std::size_t t = 0; t + 2 < count; t += 3) {
        Vec3 corner[3];
        for (std::size_t k = 0; k < 3; ++k) {
            std::uint32_t index = static_cast<std::uint32_t>(t + k);
            if (ia != nullptr && !ReadIndex(model, *ia, t + k, index)) {
                error = "an index that cannot be read";
                return false;
            }
            if (!position(index, corner[k])) {
                error = "index " + std::to_string(index) + " outside the positions";
                return false;
            }
        }
        // The mirror turned the winding round: swap two corners to keep fronts clockwise.
        Vec3 n = glm::cross(corner[2] - corner[0], corner[1] - corner[0]);
        // The corners (0, 0, 0), (1, 0, 0), (0, 1, 0) face +z in glTF. Mirrored, the second is
        // (-1, 0, 0), and the cross product in this order still gives (0, 0, 1). A triangle with
        // no area has length 0 and gets the up axis instead of a division by zero.
        const float len = glm::length(n);
        n = len > 0.0f ? n / len : Axis::Up;
        const auto base = static_cast<std::uint32_t>(out.positions.size());
        // All four arrays grow together, so one index addresses the same vertex in each.
        for (int k : {0, 2, 1}) {
            out.positions.push_back(corner[k]);
            out.normals.push_back(n);
            out.uvs.push_back(Vec2(0.0f));
            out.parts.push_back(0.0f);
        }
        out.indices.insert(out.indices.end(), {base, base + 1, base + 2});
    }
    return true;
}

// The JSON text of a glTF file: all of a .gltf, the first chunk of a .glb when it is the JSON chunk
// (empty when the file cannot be read; the loader then says why).
std::string GltfJson(const std::string& file, bool binary) {
    std::ifstream in(file, std::ios::binary);
    if (!binary) return std::string(std::istreambuf_iterator<char>(in), {});
    // Header: magic, version, length; then chunk length and chunk type, all little-endian 32-bit.
    unsigned char head[20] = {};
    // The 12-byte file header and the 8-byte chunk header make 20 bytes; a shorter file yields an
    // empty text.
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return {};
    // Assembles the value byte by byte, so the result does not depend on the byte order of the
    // machine. The chunk's length is at 12 and its type at 16.
    const auto word = [&](int at) {
        return std::uint32_t(head[at]) | std::uint32_t(head[at + 1]) << 8 |
               std::uint32_t(head[at + 2]) << 16 | std::uint32_t(head[at + 3]) << 24;
    };
    constexpr std::uint32_t kJsonChunk = 0x4E4F534A;  // "JSON"
    if (word(16) != kJsonChunk) return {};
    std::error_code ec;
    const std::uintmax_t rest = std::filesystem::file_size(file, ec) - sizeof head;
    if (ec) return {};
    // The declared length is capped by what the file holds: a 1020-byte file claiming a chunk of
    // 4000000000 bytes allocates only 1000.
    std::string text(static_cast<std::size_t>(std::min<std::uintmax_t>(word(12), rest)), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

}  // namespace

bool GltfMeshReader::Read(const std::string& file, MeshData& out, std::string& error) {
    // The comparison is case-sensitive, so only a lower-case ending selects the binary loader.
    const bool binary = file.size() >= 4 && file.compare(file.size() - 4, 4, ".glb") == 0;
    // tinygltf copies "extras" and "extensions" values recursively, one call per level of nesting.
    error = JsonReader::CheckDepth(GltfJson(file, binary));
    if (!error.empty()) return false;
    tinygltf::Model model;
    tinygltf::TinyGLTF loader;
    std::string err, warn;
    const bool ok = binary ? loader.LoadBinaryFromFile(&model, &err, &warn, file)
                           : loader.LoadASCIIFromFile(&model, &err, &warn, file);
    if (!ok) {
        error = err.empty() ? "not a glTF file" : err;
        return false;
    }
    // Cleared only once the file has loaded, so a load error leaves the caller's mesh alone.
    out = MeshData();
    // A std::function, because the lambda has to call itself. Bad node indices and nodes deeper
    // than 64 levels are skipped without an error; the limit also ends the walk when nodes list
    // each other as children in a loop.
    std::function<bool(int, const Mat4&, int)> visit = [&](int nodeIndex, const Mat4& parent, int depth) {
        if (nodeIndex < 0 || nodeIndex >= static_cast<int>(model.nodes.size()) || depth > 64) return true;
        const tinygltf::Node& node = model.nodes[static_cast<std::size_t>(nodeIndex)];
        const Mat4 world = parent * NodeMatrix(node);
        if (node.mesh >= 0 && node.mesh < static_cast<int>(model.meshes.size())) {
            for (const auto& prim : model.meshes[static_cast<std::size_t>(node.mesh)].primitives) {
                if (!AddPrimitive(model, prim, world, out, error)) return false;
            }
        }
        for (int child : node.children) {
            if (!visit(child, world, depth + 1)) return false;
        }
        return true;
    };
    if (!model.scenes.empty()) {
        // A missing or out-of-range default scene falls back to the first one. Only this one scene
        // is read.
        const int sceneIndex =
            model.defaultScene >= 0 && model.defaultScene < static_cast<int>(model.scenes.size())
                ? model.defaultScene
                : 0;
        for (int root : model.scenes[static_cast<std::size_t>(sceneIndex)].nodes) {
            if (!visit(root, Mat4(1.0f), 0)) return false;
        }
    } else {
        // No scene: every mesh as it is.
        for (const auto& mesh : model.meshes) {
            for (const auto& prim : mesh.primitives) {
                if (!AddPrimitive(model, prim, Mat4(1.0f), out, error)) return false;
            }
        }
    }
    // Reached when every primitive was skipped or had fewer than three corners.
    if (out.Empty()) {
        error = "no triangles";
        return false;
    }
    return true;
}

}  // namespace Zarno
