/*
 * Loads clips and controllers from below the asset root and caches the outcome by asset path. Both
 * getters look in their map first, then read the text, parse it, log a failure and store the
 * result. Null results are stored too, so a file corrected on disk is not read again by the same
 * library object.
 */
#include "platform/animation/AnimationLibrary.h"

#include <fstream>
#include <sstream>

#include "platform/animation/ClipParser.h"
#include "platform/core/Log.h"

namespace Zarno {

bool AnimationLibrary::ReadText(const std::string& assetPath, std::string& text, std::string& error) const {
    const std::string shown = "assets/" + assetPath;
    if (assetPath.empty()) {
        error = "empty asset path";
        return false;
    }
    const std::filesystem::path file = root_ / assetPath;
    std::error_code ec;
    // The error_code overload reports a missing file without throwing, and the size is known
    // before any content is read into memory.
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        error = shown + ": cannot read (" + ec.message() + ")";
        return false;
    }
    if (size > kMaxFileBytes) {
        error = shown + ": too large (" + std::to_string(size) + " bytes)";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // An empty file passes: inserting no characters sets the fail flag of buffer, not of in, so
    // the parser receives an empty text.
    if (!in) {
        error = shown + ": cannot read";
        return false;
    }
    text = buffer.str();
    return true;
}

std::shared_ptr<const AnimationClip> AnimationLibrary::Clip(const std::string& assetPath) {
    if (auto it = clips_.find(assetPath); it != clips_.end()) return it->second;
    std::string text;
    std::string error;
    std::shared_ptr<const AnimationClip> clip;
    // The parser runs only after a successful read, so a read error reaches the log unchanged.
    if (ReadText(assetPath, text, error)) clip = ClipParser::Parse(text, assetPath, error);
    if (!clip) Log::Error("animation clip: ", error);
    clips_.emplace(assetPath, clip);
    return clip;
}

std::shared_ptr<const AnimatorController> AnimationLibrary::Controller(const std::string& assetPath) {
    if (auto it = controllers_.find(assetPath); it != controllers_.end()) return it->second;
    std::string text;
    std::string error;
    std::shared_ptr<const AnimatorController> controller;
    if (ReadText(assetPath, text, error)) controller = AnimatorController::Parse(text, assetPath, error);
    if (!controller) Log::Error("animator controller: ", error);
    controllers_.emplace(assetPath, controller);
    return controller;
}

}  // namespace Zarno
