/*
 * Picks the data directory from an override or the environment, then makes sure it exists. Choose
 * decides from its arguments alone; Resolve feeds it the real environment, creates what is missing
 * and logs failures.
 */
#include "platform/storage/DataDirectory.h"

#include <sys/stat.h>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "platform/core/Log.h"

namespace Zarno {

std::optional<std::filesystem::path> DataDirectory::Choose(const std::filesystem::path& overrideDir,
                                                           const char* xdgDataHome, const char* home) {
    if (!overrideDir.empty()) {
        return overrideDir;
    }
    // Only an absolute path passes: "/data" gives /data/zarno, while "data" falls through to HOME.
    if (xdgDataHome != nullptr && xdgDataHome[0] == '/') {
        return std::filesystem::path(xdgDataHome) / "zarno";
    }
    if (home != nullptr && home[0] != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "zarno";
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> DataDirectory::Resolve(const std::filesystem::path& overrideDir) {
    std::optional<std::filesystem::path> dir =
        Choose(overrideDir, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (!dir) {
        Log::Error("Data directory: neither --data-dir, XDG_DATA_HOME nor HOME is set");
        return std::nullopt;
    }
    std::error_code error;
    if (!std::filesystem::is_directory(*dir, error)) {
        // The test may leave an error for a path that is merely missing, which would skip the
        // mkdir below.
        error.clear();
        // Parents are ordinary shared directories; the game's own one keeps other users out.
        std::filesystem::path own = dir->lexically_normal();
        // For "/x/zarno/" this gives "/x/zarno"; otherwise the parent would be the directory
        // itself, created with ordinary permissions.
        if (!own.has_filename()) {
            own = own.parent_path();  // a trailing separator
        }
        const std::filesystem::path parent = own.parent_path();
        if (!parent.empty()) {
            std::filesystem::create_directories(parent, error);
        }
        // EEXIST passes here because the check below tells a directory from another kind of file.
        if (!error && ::mkdir(own.c_str(), 0700) != 0 && errno != EEXIST) {
            error = std::error_code(errno, std::generic_category());
        }
    }
    if (error || !std::filesystem::is_directory(*dir, error)) {
        Log::Error("Data directory: cannot create ", *dir, ": ",
                   error ? error.message() : std::string("exists and is not a directory"));
        return std::nullopt;
    }
    return dir;
}

}  // namespace Zarno
