#pragma once

#include <filesystem>
#include <optional>

namespace Zarno {

// Where the game keeps its files on the desktop: the directory given with --data-dir, else
// $XDG_DATA_HOME/zarno, else ~/.local/share/zarno.
class DataDirectory {
public:
    // Chooses the directory without touching the file system. An empty override means none; an
    // XDG_DATA_HOME that is empty or relative is ignored, as the XDG rules require. Null pointers stand for
    // unset variables. Empty when there is neither an override, a usable XDG_DATA_HOME nor a HOME.
    static std::optional<std::filesystem::path> Choose(const std::filesystem::path& overrideDir,
                                                       const char* xdgDataHome, const char* home);

    // Chooses from the environment and creates the directory (and its parents; the directory
    // itself owner-only when new). Logs an error and returns empty when no directory can be chosen or
    // created.
    static std::optional<std::filesystem::path> Resolve(const std::filesystem::path& overrideDir = {});
};

}  // namespace Zarno
