/*
 * Reads whole files from under the asset root. Every read goes through Resolve, whose empty path
 * means refused, and `out` is written only once the read has succeeded.
 */
#include "platform/core/AssetFiles.h"

#include <fstream>
#include <sstream>

#include "platform/core/SceneParser.h"

namespace Zarno {

std::filesystem::path AssetFiles::Resolve(const std::string& relative) const {
    if (!SceneParser::IsSafeAssetPath(relative)) return {};
    return root_ / relative;
}

bool AssetFiles::ReadText(const std::string& relative, std::string& out, std::string& error,
                          std::uintmax_t maxBytes) const {
    const std::filesystem::path path = Resolve(relative);
    if (path.empty()) {
        error = "\"" + relative + "\" is not a path under the asset root";
        return false;
    }
    std::error_code ec;
    // The error_code form reports a missing file through `ec` and does not throw.
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = "assets/" + relative + ": cannot read: " + ec.message();
        return false;
    }
    if (size > maxBytes) {
        error = "assets/" + relative + ": file too large (" + std::to_string(size) + " bytes)";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Catches a failed open, which sets the fail bit without end of file. An empty file marks only
    // `text` as failed, so it still reads as an empty string.
    if (!in && !in.eof()) {
        error = "assets/" + relative + ": cannot read";
        return false;
    }
    out = text.str();
    return true;
}

}  // namespace Zarno
