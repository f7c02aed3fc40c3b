#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Zarno {

// Judges a SQLite write-ahead log (the <database>-wal file) by its own header and frame checks, before
// SQLite reads it. SQLite ignores a log whose header fails and stops at the first frame that fails,
// silently dropping every transaction after it; this says so first, so that the log can be kept.
//
// Format (https://www.sqlite.org/fileformat.html, section 4): a 32-byte header (magic 0x377f0682 or
// 0x377f0683, format version 3007000, page size, checkpoint sequence, two salts, a checksum of the first
// 24 bytes), then frames of a 24-byte header (page number, database size after a commit or 0, the two
// salts, a checksum chained from the previous frame) and one page.
//
// What a kill leaves is not damage: an empty log, a last frame cut short or written without its page,
// frames of an unfinished transaction, and frames of an earlier generation (other salts) after the
// current ones. Damage is a header that fails its check, or a frame that fails while a later frame of
// the same generation closes a transaction that passes its own check: that transaction was committed
// and would be lost. (SQLite rewrites frames in place only within a transaction that spills its page
// cache, which our stores' small transactions never do; a kill in that instant would read as damage.)
class WalCheck {
public:
    // Reads `size` bytes at `offset` into `out`; false when they cannot be read.
    using Reader = std::function<bool(std::uint64_t offset, std::size_t size, unsigned char* out)>;

    // What is wrong with a log of `size` bytes, for the game's log; empty when it is sound.
    static std::optional<std::string> Inspect(std::uint64_t size, const Reader& read);
    static std::optional<std::string> Inspect(std::string_view bytes);
    // The same for a file; empty also when it is absent or cannot be read (SQLite then reports that
    // itself when it opens the database).
    static std::optional<std::string> InspectFile(const std::filesystem::path& file);

    static constexpr std::uint32_t kMagicLittleEndian = 0x377f0682;
    static constexpr std::uint32_t kMagicBigEndian = 0x377f0683;
    static constexpr std::uint32_t kFormatVersion = 3007000;
    static constexpr std::size_t kHeaderBytes = 32;
    static constexpr std::size_t kFrameHeaderBytes = 24;
};

}  // namespace Zarno
