/*
 * Replaces and reads small files with plain POSIX calls and keeps no state between calls. Write
 * fills a neighbouring temporary file and moves it over the target only once the data is on disk,
 * so each failure before that just deletes the temporary. Read collects the file in chunks under a
 * size limit. Both hand failures back as text, mostly from Reason, which reads errno and so must
 * run before close or unlink can change it.
 */
#include "platform/cloud/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Zarno {
namespace {

std::string Reason(const char* what, const std::filesystem::path& path) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

}  // namespace

bool AtomicFile::Write(const std::filesystem::path& file, std::string_view contents, std::string& error) {
    // The temporary sits in the target's own directory because rename cannot cross file systems. A
    // leftover from a killed run is truncated and reused.
    const std::filesystem::path temp = file.string() + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = Reason("cannot create", temp);
        return false;
    }
    std::size_t done = 0;
    while (done < contents.size()) {
        // A write may take only part of the data, so done moves on by what was accepted and the
        // loop sends the rest.
        const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = Reason("cannot write", temp);
            ::close(fd);
            ::unlink(temp.c_str());
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    // Syncing has to come before the rename, or a power loss could leave the final name pointing
    // at data that never reached the disk.
    if (::fsync(fd) != 0) {
        error = Reason("cannot sync", temp);
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    }
    ::close(fd);
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        error = Reason("cannot replace", file);
        ::unlink(temp.c_str());
        return false;
    }
    // The rename is durable only once the directory entry is.
    const std::filesystem::path dir = file.has_parent_path() ? file.parent_path() : ".";
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& file, std::size_t maxBytes,
                                            std::string& error) {
    error.clear();
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) error = Reason("cannot open", file);
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "not a regular file: " + file.string();
        ::close(fd);
        return std::nullopt;
    }
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes) {
        error = file.string() + " is larger than " + std::to_string(maxBytes) + " bytes";
        ::close(fd);
        return std::nullopt;
    }
    std::string out;
    char buf[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = Reason("cannot read", file);
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(buf, static_cast<std::size_t>(n));
        // Checked again while reading, since the file may have grown after fstat reported its
        // size.
        if (out.size() > maxBytes) {
            error = file.string() + " is larger than " + std::to_string(maxBytes) + " bytes";
            ::close(fd);
            return std::nullopt;
        }
    }
    ::close(fd);
    return out;
}

}  // namespace Zarno
