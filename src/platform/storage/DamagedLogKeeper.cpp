/*
 * Checks a database's write-ahead log before the store opens it, and lets a damaged one through
 * only once a copy has been kept; remembering what was copied spares repeated opens a second copy.
 */
#include "platform/storage/DamagedLogKeeper.h"

#include <sys/stat.h>

#include <optional>

#include "platform/core/Log.h"
#include "platform/storage/AsideFile.h"
#include "platform/storage/WalCheck.h"

namespace Zarno {
namespace {

// Tells one version of a file from another without reading it.
std::string Identity(const std::filesystem::path& file) {
    struct stat info {};
    // A failed stat gives an empty identity, which Guard never takes as a match, so that log is
    // copied again.
    if (::stat(file.c_str(), &info) != 0) {
        return {};
    }
    return Log::Join(info.st_dev, ':', info.st_ino, ':', info.st_size, ':', info.st_mtim.tv_sec, '.',
                     info.st_mtim.tv_nsec);
}

}  // namespace

bool DamagedLogKeeper::Guard(const std::filesystem::path& database, std::string& reason) {
    const std::filesystem::path log = database.string() + "-wal";
    const std::optional<std::string> problem = WalCheck::InspectFile(log);
    if (!problem) {
        return true;
    }
    // Taken before the copy: a log that changes meanwhile no longer matches, and the next call
    // copies it anew.
    const std::string identity = Identity(log);
    if (!identity.empty() && identity == copied_) {
        return true;  // a store that failed to open retries; one copy of the same log is enough
    }
    std::string error;
    const std::optional<std::filesystem::path> copy = AsideFile::Copy(log, "damaged", error);
    if (!copy) {
        Log::Error(logTag_, "the write-ahead log ", log, " is damaged (", *problem,
                   ") and cannot be copied aside: ", error);
        reason = "its damaged write-ahead log could not be copied aside (" + error + ")";
        return false;
    }
    // Set only after a successful copy, so a failed one is tried again.
    copied_ = identity;
    Log::Error(logTag_, "the write-ahead log ", log, " is damaged: ", *problem, "; kept a copy as ",
               copy->string(), " and opening with the transactions before the damage");
    return true;
}

}  // namespace Zarno
