#pragma once

#include <filesystem>
#include <string>

namespace Zarno::Test {

// A fresh, empty directory under the system temporary directory, removed when the object dies.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::filesystem::path SourceDir() {
    return ZARNO_SOURCE_DIR;
}
inline std::filesystem::path BinaryDir() {
    return ZARNO_BINARY_DIR;
}

}  // namespace Zarno::Test
