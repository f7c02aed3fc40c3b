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

// The source tree and the build tree of this build (defined in one file only, so that the rest of
// the tests compile the same in every checkout).
std::filesystem::path SourceDir();
std::filesystem::path BinaryDir();

}  // namespace Zarno::Test
