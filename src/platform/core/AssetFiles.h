#pragma once

#include <filesystem>
#include <string>

namespace Zarno {

// Files under the asset root, by their paths relative to it ("data/achievements.json"). Paths that
// could leave the root are refused. Shared by the run as an engine service.
class AssetFiles {
public:
    explicit AssetFiles(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& root() const { return root_; }
    // The full path of a safe relative path; empty for a path that could leave the root.
    std::filesystem::path Resolve(const std::string& relative) const;
    // False, with the reason (naming the file), when the path is unsafe, missing, unreadable or larger
    // than maxBytes.
    bool ReadText(const std::string& relative, std::string& out, std::string& error,
                  std::uintmax_t maxBytes = 16u << 20) const;

private:
    std::filesystem::path root_;
};

}  // namespace Zarno
