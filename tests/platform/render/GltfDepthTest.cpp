#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "platform/render/GltfMeshReader.h"
#include "support/TestPaths.h"

namespace Zarno {
namespace {

// glTF is JSON from outside too: a document nested past the JSON bound is refused before the glTF
// library copies it (recursively, one call per level).
TEST(GltfDepth, DeeplyNestedDocumentsAreRefusedInBothForms) {
    const std::string deep = R"({"asset": {"version": "2.0", "extras": )" + std::string(100000, '[') +
                             std::string(100000, ']') + "}}";
    auto word = [](std::uint32_t v) {
        return std::string{char(v & 0xff), char(v >> 8 & 0xff), char(v >> 16 & 0xff), char(v >> 24 & 0xff)};
    };
    const auto size = static_cast<std::uint32_t>(deep.size());
    const std::string glb = "glTF" + word(2) + word(20 + size) + word(size) + "JSON" + deep;
    Zarno::Test::TempDir dir;
    for (const auto& [name, bytes] : {std::pair{"deep.gltf", deep}, std::pair{"deep.glb", glb}}) {
        const std::string file = (dir.path() / name).string();
        std::ofstream(file, std::ios::binary) << bytes;
        MeshData mesh;
        std::string error;
        EXPECT_FALSE(GltfMeshReader::Read(file, mesh, error)) << name;
        EXPECT_EQ(error, "nested deeper than 256 levels at line 1, column 294") << name;
    }
}

}  // namespace
}  // namespace Zarno
