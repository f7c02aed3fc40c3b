#pragma once

#include <filesystem>
#include <string>

namespace Zarno {

// assets/data/startup.json: what the game does when it starts.
struct StartupSettings {
    std::string startScene;

    static constexpr const char* kFile = "data/startup.json";
    // Reads the file under the asset root; false with `error` set when missing or malformed.
    static bool Read(const std::filesystem::path& assetRoot, StartupSettings& out, std::string& error);
};

}  // namespace Zarno
