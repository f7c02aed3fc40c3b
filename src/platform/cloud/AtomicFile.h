#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Zarno {

// Small files that are replaced whole: a reader sees the old contents or the new, never a torn mix,
// even after a kill or a power loss in the middle of a write.
class AtomicFile {
public:
    // Writes `<file>.tmp`, syncs it, renames it over `file` and syncs the directory. False, with the
    // reason in `error` and the old file untouched, when any step fails.
    static bool Write(const std::filesystem::path& file, std::string_view contents, std::string& error);
    // The whole file, or empty when it is missing, unreadable or larger than maxBytes (error says which;
    // a missing file leaves error empty).
    static std::optional<std::string> Read(const std::filesystem::path& file, std::size_t maxBytes,
                                           std::string& error);
};

}  // namespace Zarno
