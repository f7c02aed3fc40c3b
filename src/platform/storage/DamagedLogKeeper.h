#pragma once

#include <filesystem>
#include <string>

namespace Zarno {

// Guards a SQLite database's write-ahead log before the database opens. SQLite drops whatever follows
// damage in the log without a word and then writes over it; a log that fails its own checks (WalCheck)
// is therefore copied aside first (<database>-wal.damaged-<time>, never replacing a file) and reported
// as an error. The original stays for SQLite, which keeps the transactions before the damage.
class DamagedLogKeeper {
public:
    // `logTag` starts each line logged.
    explicit DamagedLogKeeper(std::string logTag) : logTag_(std::move(logTag)) {}

    // True when the database may be opened for writing: its log is absent or sound, or was damaged and
    // has been copied aside (now, or by an earlier call for the very same file). False, with the reason,
    // when a damaged log could not be copied.
    bool Guard(const std::filesystem::path& database, std::string& reason);

private:
    std::string logTag_;
    std::string copied_;  // device, inode, size and time of the log last copied
};

}  // namespace Zarno
