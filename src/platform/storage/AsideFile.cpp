/*
 * Sets a file aside under a new timestamped name, either by moving a database with its companion
 * files or by copying. Both ways go through FirstFreeName, which offers candidate names to a
 * callback until one is free. The callback claims the name and acts in one step, by an exclusive
 * rename, link or create, so an existing file is not overwritten even if another process picks the
 * same name.
 */
#include "platform/storage/AsideFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <system_error>

namespace Zarno {
namespace {

// A bad file is rare; past this many names for one second something else is wrong.
constexpr int kMaxAttempts = 100;

// Must be called straight after the failing call, before anything else can change errno.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

// Renames without ever replacing an existing file; file_exists when the target is taken.
std::error_code RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return {};
    }
    // ENOSYS and EINVAL mean the kernel or file system lacks this kind of rename, so the link
    // below is tried. Any other error is final, including EEXIST, which callers see as
    // file_exists.
    if (errno != ENOSYS && errno != EINVAL) {
        return LastError();
    }
#endif
    // File systems without RENAME_NOREPLACE: a hard link fails on an existing target by itself.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return {};
    }
    return LastError();
}

// Copies what `in` holds from its current offset to `out`, then syncs `out`.
std::error_code CopyBytes(int in, int out) {
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        // A signal can interrupt a read before any data arrives; that is no failure, so the read
        // is repeated.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return LastError();
        }
        if (got == 0) {
            break;
        }
        // write may take only part of the buffer: if 40,000 of 65,536 bytes go out, the next round
        // sends the remaining 25,536 from offset 40,000.
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(out, buffer + done, static_cast<std::size_t>(got - done));
            if (put < 0 && errno == EINTR) {
                continue;
            }
            if (put <= 0) {
                // A write that accepts nothing sets no errno, so it is reported as a full device
                // instead of being retried forever.
                return put < 0 ? LastError() : std::make_error_code(std::errc::no_space_on_device);
            }
            done += put;
        }
    }
    // Success is reported only once the data has been flushed to the device, since write alone may
    // leave it in the page cache.
    return ::fsync(out) == 0 ? std::error_code() : LastError();
}

// Tries stamped names in turn until `place` takes one; the name taken, or empty with the reason.
template <class Place>
std::optional<std::filesystem::path> FirstFreeName(const std::filesystem::path& file, std::string_view label,
                                                   std::string& error, Place place) {
    // The stamp is taken once, so all attempts share one base name even if the clock moves on to
    // the next second.
    const std::string stamped = AsideFile::StampedName(file, label);
    for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
        // The first try uses the plain stamped name and later ones add -2, -3 and so on up to
        // -100.
        const std::filesystem::path target = attempt == 1 ? stamped : stamped + "-" + std::to_string(attempt);
        const std::error_code placed = place(target);
        if (!placed) {
            return target;
        }
        // Only a taken name is worth another try; a full disk or missing permission would fail for
        // the next name as well.
        if (placed != std::errc::file_exists) {
            error = placed.message();
            return std::nullopt;
        }
    }
    error = "every name up to " + stamped + "-" + std::to_string(kMaxAttempts) + " is taken";
    return std::nullopt;
}

}  // namespace

// Appends to the full name, so the result stays in the same directory, and a rename stays on one
// file system. File save.db with label bad becomes save.db.bad-YYYYMMDD-HHMMSS in local time.
std::string AsideFile::StampedName(const std::filesystem::path& file, std::string_view label) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return file.string() + "." + std::string(label) + "-" + stamp;
}

// Moves the main file first, because its new name decides those of the companions. An empty result
// from the companion loop therefore means that the database itself has already moved.
std::optional<std::filesystem::path> AsideFile::MoveDatabase(const std::filesystem::path& file,
                                                             std::string_view label, std::string& error) {
    const std::optional<std::filesystem::path> target = FirstFreeName(
        file, label, error, [&](const std::filesystem::path& to) { return RenameNoReplace(file, to); });
    if (!target) {
        return std::nullopt;
    }
    // SQLite finds its write-ahead log and shared memory files by the database name plus these
    // suffixes, so they get the same suffix on the new name and still belong to the moved
    // database.
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::filesystem::path companion = file.string() + suffix;
        std::error_code missing;
        // symlink_status does not follow links, so a dangling link counts as present and is moved
        // too.
        if (!std::filesystem::exists(std::filesystem::symlink_status(companion, missing))) {
            continue;
        }
        if (const std::error_code moved = RenameNoReplace(companion, target->string() + suffix)) {
            std::error_code removed;
            // A companion that cannot be moved is deleted, since SQLite could otherwise take it
            // for part of a new database created under the old name.
            if (!std::filesystem::remove(companion, removed)) {
                error = "cannot move " + companion.string() + " aside: " + moved.message();
                return std::nullopt;
            }
        }
    }
    return target;
}

// Leaves the original in place and opens it only once; that descriptor serves every name tried.
std::optional<std::filesystem::path> AsideFile::Copy(const std::filesystem::path& file,
                                                     std::string_view label, std::string& error) {
    const int in = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        error = "cannot read " + file.string() + ": " + LastError().message();
        return std::nullopt;
    }
    const std::optional<std::filesystem::path> target =
        FirstFreeName(file, label, error, [&](const std::filesystem::path& to) {
            // O_EXCL makes the open fail with file_exists when the name is taken, which sends the
            // search on to the next one. Mode 0600 lets only the owner read the copy.
            const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (out < 0) {
                return LastError();
            }
            ::lseek(in, 0, SEEK_SET);
            const std::error_code copied = CopyBytes(in, out);
            ::close(out);
            // A partial copy is removed, so a file under the stamped name does not pass for a
            // complete one.
            if (copied) {
                ::unlink(to.c_str());
                // Not file_exists, so the search stops with this reason.
                return copied == std::errc::file_exists ? std::make_error_code(std::errc::io_error) : copied;
            }
            return std::error_code();
        });
    ::close(in);
    return target;
}

}  // namespace Zarno
