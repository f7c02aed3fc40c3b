#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Zarno {

// Keeps a bad file for a later look instead of losing it: moved or copied to
// <file>.<label>-<local time> (prefs.sqlite.damaged-20261223-061500), or with a counter after it
// (...-061500-2) when that name is taken. An existing file is never replaced, so two bad starts in one
// second keep both.
class AsideFile {
public:
    // Moves a database file and its -wal and -shm companions aside under one name; the companions keep
    // SQLite's naming (<name>-wal), so the set still opens as one database. A companion that cannot be
    // moved is removed, since a log left behind would be replayed into the next file of that name.
    // Returns the new name of the database file; empty, with the reason, when the file cannot be moved
    // or a companion can neither be moved nor removed.
    static std::optional<std::filesystem::path> MoveDatabase(const std::filesystem::path& file,
                                                             std::string_view label, std::string& error);

    // Copies one file aside, synced to the disk before it returns; the original stays as it is. Returns
    // the copy's name; empty, with the reason, when it cannot be read or the copy cannot be written.
    static std::optional<std::filesystem::path> Copy(const std::filesystem::path& file,
                                                     std::string_view label, std::string& error);

    // The first name tried for `file` at this moment (the counter comes after it).
    static std::string StampedName(const std::filesystem::path& file, std::string_view label);
};

}  // namespace Zarno
