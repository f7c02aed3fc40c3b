#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorController.h"

namespace Zarno {

// Clips and animator controllers by asset path, read once from under the asset root and shared. A file
// that cannot be read or parsed is logged once (with its path and the place of the problem) and then
// answers nullptr every time, so a broken clip costs one message, not one per frame.
class AnimationLibrary {
public:
    explicit AnimationLibrary(std::filesystem::path assetRoot) : root_(std::move(assetRoot)) {}

    std::shared_ptr<const AnimationClip> Clip(const std::string& assetPath);
    std::shared_ptr<const AnimatorController> Controller(const std::string& assetPath);

    const std::filesystem::path& assetRoot() const { return root_; }
    std::size_t clipCount() const { return clips_.size(); }

    // Files above this size are refused as content mistakes.
    static constexpr std::uintmax_t kMaxFileBytes = 4u << 20;

private:
    bool ReadText(const std::string& assetPath, std::string& text, std::string& error) const;

    std::filesystem::path root_;
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips_;
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers_;
};

}  // namespace Zarno
