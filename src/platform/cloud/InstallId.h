#pragma once

#include <filesystem>
#include <string>

namespace Zarno {

// The anonymous id of this installation: a random UUID made at first start and kept in the data
// directory. It is the remote configuration's targeting key and the analytics' anonymous id; it says
// nothing about the player.
class InstallId {
public:
    static constexpr const char* kFileName = "install-id";

    // The id kept in `dataDir`, made and stored there when missing or unreadable. Without a data
    // directory (empty path) or when storing fails, a fresh id for this run only, with the reason logged.
    static std::string LoadOrCreate(const std::filesystem::path& dataDir);
};

}  // namespace Zarno
