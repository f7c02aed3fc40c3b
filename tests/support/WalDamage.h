#pragma once

// Write-ahead logs with committed transactions not yet copied into their database, and the ways such a
// log gets damaged, for the tests of the stores that keep their data in SQLite.

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace Zarno::Test {

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Runs each statement as a transaction of its own on an existing database in WAL mode, and closes it
// without a checkpoint: the -wal file then holds one commit per statement, as a kill would leave it.
// Empty on success, else SQLite's complaint.
inline std::string CommitToLogOnly(const std::filesystem::path& database,
                                   const std::vector<std::string>& statements) {
    sqlite3* db = nullptr;
    std::string problem;
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        problem = sqlite3_errmsg(db);
    }
    if (problem.empty()) {
        sqlite3_exec(db, "PRAGMA wal_autocheckpoint=0", nullptr, nullptr, nullptr);
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        for (const std::string& sql : statements) {
            if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
                problem = sql + ": " + sqlite3_errmsg(db);
                break;
            }
        }
    }
    sqlite3_close(db);
    return problem;
}

inline std::uint32_t WalPageSize(const std::string& wal) {
    const auto byte = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(wal[i]));
    };
    return byte(8) << 24 | byte(9) << 16 | byte(10) << 8 | byte(11);
}

// The offset of frame `index` (from 0) of a log.
inline std::size_t WalFrameOffset(const std::string& wal, std::size_t index) {
    return 32 + index * (24 + WalPageSize(wal));
}

inline std::size_t WalFrameCount(const std::string& wal) {
    return wal.size() < 32 ? 0 : (wal.size() - 32) / (24 + WalPageSize(wal));
}

// The index of the first frame of commit `n` (from 1) of a log, counting the frames that close one.
inline std::size_t WalFirstFrameOfCommit(const std::string& wal, int n) {
    std::size_t frame = 0;
    for (int commit = 1; commit < n && frame < WalFrameCount(wal); ++frame) {
        const std::size_t at = WalFrameOffset(wal, frame) + 4;
        commit += (wal[at] | wal[at + 1] | wal[at + 2] | wal[at + 3]) != 0;
    }
    return frame;
}

// A change to a log of three commits, and what it leaves of them: whether it is damage the store must
// report, and how many of the three commits SQLite still reads.
struct WalDamageCase {
    const char* name;
    std::function<void(std::string& wal)> change;
    bool damaged;
    int commitsKept;
};

inline std::vector<WalDamageCase> WalDamageCases() {
    const auto lastPage = [](const std::string& wal) {
        return WalFrameOffset(wal, WalFrameCount(wal) - 1) + 24;
    };
    return {
        {"truncated header", [](std::string& wal) { wal.resize(20); }, true, 0},
        {"bad magic", [](std::string& wal) { wal[3] = '\x99'; }, true, 0},
        {"bad checksum in a frame",
         [](std::string& wal) { wal[WalFrameOffset(wal, WalFirstFrameOfCommit(wal, 2)) + 24 + 100] ^= 0x5a; },
         true, 1},
        {"garbage",
         [](std::string& wal) {
             std::uint32_t x = 12345;
             for (char& c : wal) {
                 x = x * 1103515245 + 12345;
                 c = static_cast<char>(x >> 24);
             }
         },
         true, 0},
        // What a kill during the last commit leaves: not damage.
        {"last frame cut short", [=](std::string& wal) { wal.resize(lastPage(wal) + 1000); }, false, 2},
        {"last frame's page never written",
         [=](std::string& wal) {
             std::fill(wal.begin() + static_cast<std::ptrdiff_t>(lastPage(wal)), wal.end(), '\0');
         },
         false, 2},
    };
}

}  // namespace Zarno::Test
