/*
 * Walks a write-ahead log from front to back and returns a sentence about the damage, or nothing.
 * The Inspect overloads and InspectFile differ only in where the bytes come from: they all end in
 * one LogReader, which fetches them through a Reader callback. The header is judged first, because
 * it supplies the byte order, page size, salts and starting checksum that the frame checks need.
 * Frames then pass one at a time through a single buffer, so Commits and Passes speak of whichever
 * frame ReadFrame loaded last. A read that fails ends the walk with no damage reported.
 */
#include "platform/storage/WalCheck.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/core/Log.h"

namespace Zarno {
namespace {

struct Checksum {
    std::uint32_t s0 = 0;
    std::uint32_t s1 = 0;
    bool operator==(const Checksum&) const = default;
};

std::uint32_t BigEndian32(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

std::uint32_t LittleEndian32(const unsigned char* bytes) {
    return (std::uint32_t{bytes[3]} << 24) | (std::uint32_t{bytes[2]} << 16) |
           (std::uint32_t{bytes[1]} << 8) | std::uint32_t{bytes[0]};
}

// SQLite's checksum over `size` bytes (a multiple of 8), continuing from `sum`: words read in the order
// the log's magic number names.
Checksum Sum(const unsigned char* bytes, std::size_t size, bool bigEndian, Checksum sum) {
    // The order matters: s1 adds the s0 just updated. From zero, the words 1, 2 give s0 = 1 and s1
    // = 3; then 3, 4 give s0 = 1 + 3 + 3 = 7 and s1 = 3 + 4 + 7 = 14. Overflow wraps modulo 2^32,
    // as the checksum intends.
    for (std::size_t i = 0; i + 8 <= size; i += 8) {
        const std::uint32_t a = bigEndian ? BigEndian32(bytes + i) : LittleEndian32(bytes + i);
        const std::uint32_t b = bigEndian ? BigEndian32(bytes + i + 4) : LittleEndian32(bytes + i + 4);
        sum.s0 += a + sum.s1;
        sum.s1 += b + sum.s0;
    }
    return sum;
}

// Stored sums are big-endian whichever magic the log has; only the words being summed follow
// bigEndian_.
Checksum Stored(const unsigned char* at) {
    return {BigEndian32(at), BigEndian32(at + 4)};
}

class LogReader {
public:
    LogReader(std::uint64_t size, const WalCheck::Reader& read) : size_(size), read_(read) {}

    std::optional<std::string> Inspect() {
        if (size_ == 0) {
            return std::nullopt;
        }
        if (size_ < WalCheck::kHeaderBytes) {
            return Log::Join("the header is cut short (", size_, " of ", WalCheck::kHeaderBytes, " bytes)");
        }
        std::array<unsigned char, WalCheck::kHeaderBytes> header{};
        if (!read_(0, header.size(), header.data())) {
            return std::nullopt;  // unreadable: SQLite reports that when it opens the database
        }
        if (std::optional<std::string> problem = ReadHeader(header)) {
            return problem;
        }
        return InspectFrames();
    }

private:
    std::optional<std::string> ReadHeader(const std::array<unsigned char, WalCheck::kHeaderBytes>& header) {
        const std::uint32_t magic = BigEndian32(header.data());
        if (magic != WalCheck::kMagicLittleEndian && magic != WalCheck::kMagicBigEndian) {
            return Log::Join("bad magic number 0x", std::hex, magic);
        }
        bigEndian_ = magic == WalCheck::kMagicBigEndian;
        pageSize_ = BigEndian32(header.data() + 8);
        // The lower bound also rejects 0, which would pass the power-of-two test. 4096 & 4095 is 0
        // and passes; 1000 & 999 is 992 and fails. An accepted size is a multiple of 8, so Sum
        // covers the whole page.
        if (pageSize_ < 512 || pageSize_ > 65536 || (pageSize_ & (pageSize_ - 1)) != 0) {
            return Log::Join("bad page size ", pageSize_);
        }
        headerSum_ = Sum(header.data(), 24, bigEndian_, {});
        if (headerSum_ != Stored(header.data() + 24)) {
            return std::string("the header fails its checksum");
        }
        // Tested after the checksum, so this message is only given for a header that is otherwise
        // intact.
        if (const std::uint32_t version = BigEndian32(header.data() + 4);
            version != WalCheck::kFormatVersion) {
            return Log::Join("unknown format version ", version);
        }
        // Kept as raw bytes, since they are only compared with the same bytes of each frame.
        std::memcpy(salts_.data(), header.data() + 16, salts_.size());
        return std::nullopt;
    }

    std::optional<std::string> InspectFrames() {
        const std::uint64_t frameBytes = WalCheck::kFrameHeaderBytes + pageSize_;
        // A partial last frame is a write cut short, never read by SQLite.
        const std::uint64_t frames = (size_ - WalCheck::kHeaderBytes) / frameBytes;
        // Must precede ReadFrame, which takes both its stride and its read length from the
        // buffer's size. With 4096-byte pages a frame is 4120 bytes, so a 10000-byte log holds
        // 9968 / 4120 = 2 whole frames.
        buffer_.resize(frameBytes);
        Checksum chain = headerSum_;
        std::uint64_t valid = 0;
        while (valid < frames && ReadFrame(valid) && Passes(chain)) {
            chain = Stored(buffer_.data() + 16);
            ++valid;
        }
        // The loop also stops when a read fails. Reading the frame again tells that case, which is
        // not reported, from a failed check, and leaves the failing frame in the buffer for the
        // scan below.
        if (valid == frames || !ReadFrame(valid)) {
            return std::nullopt;
        }
        // SQLite stops at frame `valid`. A later frame of this generation that closes a transaction and
        // passes its check from the frame before it is a committed transaction that would be dropped.
        Checksum previous = Stored(buffer_.data() + 16);
        // Each frame is checked from the sum stored in the frame before it, not from a recomputed
        // one, so a single bad frame does not make all later ones fail. If index 2 of 5 fails and
        // index 4 commits and passes, the message names frame 3 of 5 and frame 5.
        for (std::uint64_t index = valid + 1; index < frames && ReadFrame(index); ++index) {
            if (Commits() && Passes(previous)) {
                return Log::Join("frame ", valid + 1, " of ", frames, " fails its checks, and a transaction ",
                                 "committed after it (in frame ", index + 1, ") would be lost");
            }
            previous = Stored(buffer_.data() + 16);
        }
        return std::nullopt;
    }

    bool ReadFrame(std::uint64_t index) {
        const std::uint64_t offset = WalCheck::kHeaderBytes + index * buffer_.size();
        return read_(offset, buffer_.size(), buffer_.data());
    }

    bool Commits() const { return BigEndian32(buffer_.data() + 4) != 0; }

    // The frame in the buffer: this generation's salts, a page number, and the checksum of its first 8
    // header bytes and its page chained from `previous`.
    bool Passes(Checksum previous) const {
        // The salts lie outside the sum, so only this comparison ties a frame to the header's
        // generation; it also spares summing the page of a stale frame.
        const unsigned char* frame = buffer_.data();
        if (std::memcmp(frame + 8, salts_.data(), salts_.size()) != 0 || BigEndian32(frame) == 0) {
            return false;
        }
        Checksum sum = Sum(frame, 8, bigEndian_, previous);
        sum = Sum(frame + WalCheck::kFrameHeaderBytes, pageSize_, bigEndian_, sum);
        return sum == Stored(frame + 16);
    }

    std::uint64_t size_;
    // A reference: the caller's Reader must outlive this object, which Inspect ensures by using it
    // within one expression.
    const WalCheck::Reader& read_;
    bool bigEndian_ = false;
    std::uint32_t pageSize_ = 0;
    Checksum headerSum_;
    std::array<unsigned char, 8> salts_{};
    std::vector<unsigned char> buffer_;
};

}  // namespace

std::optional<std::string> WalCheck::Inspect(std::uint64_t size, const Reader& read) {
    return LogReader(size, read).Inspect();
}

std::optional<std::string> WalCheck::Inspect(std::string_view bytes) {
    return Inspect(bytes.size(), [bytes](std::uint64_t offset, std::size_t size, unsigned char* out) {
        // Subtracting only after the first test avoids the wrap that offset + size could suffer.
        // With 100 bytes, 20 at offset 90 is refused because only 10 remain.
        if (offset > bytes.size() || size > bytes.size() - offset) {
            return false;
        }
        std::memcpy(out, bytes.data() + offset, size);
        return true;
    });
}

std::optional<std::string> WalCheck::InspectFile(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat info {};
    std::optional<std::string> problem;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        // The size is fixed here, so frames appended during the walk are not looked at.
        problem = Inspect(static_cast<std::uint64_t>(info.st_size),
                          [fd](std::uint64_t offset, std::size_t size, unsigned char* out) {
                              std::size_t done = 0;
                              while (done < size) {
                                  const ssize_t got =
                                      ::pread(fd, out + done, size - done, static_cast<off_t>(offset + done));
                                  if (got < 0 && errno == EINTR) {
                                      continue;
                                  }
                                  // Zero means the file ended before the expected size; without
                                  // this exit the loop would never finish. A short read above zero
                                  // just continues from where it stopped.
                                  if (got <= 0) {
                                      return false;
                                  }
                                  done += static_cast<std::size_t>(got);
                              }
                              return true;
                          });
    }
    ::close(fd);
    return problem;
}

}  // namespace Zarno
