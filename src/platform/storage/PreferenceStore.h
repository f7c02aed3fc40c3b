#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "platform/storage/DamagedLogKeeper.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Zarno {

class WalCheckpointer;

struct PreferenceStoreSettings {
    // The database file. Its -wal and -shm companions live beside it.
    std::filesystem::path file;
    // How long a flush waits for another process that holds the file (a second copy of the game), in
    // milliseconds, before it fails and leaves its writes pending.
    int busyTimeoutMs = 200;
    // An orderly shutdown keeps what was written, as players expect; a kill still loses unflushed writes.
    bool flushOnDestroy = true;
    // How long after a flush its write-ahead log is copied into the database file, in milliseconds: the
    // flushes of that moment share one checkpoint, and only they are at stake if the log is damaged.
    int checkpointDelayMs = 1000;
};

// The player's preferences: 32-bit integers and texts by key, kept in memory and written to one SQLite
// file by an explicit Flush().
//
// Reads and writes work on memory and never touch the disk, so reads see unflushed writes. A key holds
// one value of one type: writing an integer over a text (or the reverse) replaces it, and a read of the
// other type then gives its default. Flush() commits every pending set and delete in one transaction
// (write-ahead log, synchronous=NORMAL): a flush that returned true survives a kill of the process at
// once, and a power loss or an operating-system crash once the checkpoint that follows it (about
// checkpointDelayMs later, on the store's own thread) has synced the log; writes made after it may be
// lost. The main thread never waits for the disk in a flush.
//
// The store never fails to construct. A file that is not a database, or fails its integrity check, is
// renamed aside with a time stamp (prefs.sqlite.damaged-20261223-061500, its -wal and -shm alike; a
// counter follows when that name is taken), an error is logged and an empty store starts; the damaged
// file is never written. A write-ahead log that fails its own checks is copied aside the same way
// (prefs.sqlite-wal.damaged-...) and logged as an error before SQLite reads it; the store then opens with
// the transactions before the damage. A file that cannot be opened for writing (read-only disk,
// permissions, a directory in its place) is read if possible and every Flush() then fails and retries; a
// full disk fails the flush the same way. A failed flush logs SQLite's reason, keeps the values in
// memory and the writes pending for the next Flush(). An empty (0-byte) file is noted in the log and
// becomes a fresh store.
//
// Shortly after each flush a thread of the store's own syncs the log and copies it into the database
// file (a PASSIVE checkpoint, WalCheckpointer), so that a log damaged later holds at most the last
// moment's flushes and the flushes before it are safe from a power loss.
//
// Keys are any text, including the player's own (ball ids, theme names): they are bound as parameters,
// never spliced into SQL. Not thread-safe: the game uses it from the main thread.
class PreferenceStore {
public:
    using Value = std::variant<std::int32_t, std::string>;

    // The file name inside the data directory.
    static constexpr const char* kFileName = "prefs.sqlite";

    explicit PreferenceStore(PreferenceStoreSettings settings);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // The value's integer, or the default when the key is absent or holds a text.
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const;
    // The value's text, or the default when the key is absent or holds an integer.
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    // The value of either type; empty when the key is absent (the console's `prefs get`).
    std::optional<Value> Get(std::string_view key) const;
    bool HasKey(std::string_view key) const;
    // Every key, sorted.
    std::vector<std::string> Keys() const;

    void SetInt(std::string_view key, std::int32_t value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);

    // Commits every pending write in one transaction. True when they are durable (or there were none);
    // false when the disk refused them, with the reason logged and the writes still pending.
    bool Flush();

    // Keys written or deleted since the last successful flush.
    std::size_t PendingCount() const { return pending_.size(); }
    // Whether the file is open for writing, so that a flush can succeed.
    bool IsWritable() const { return writable_; }
    const std::filesystem::path& File() const { return settings_.file; }

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept {
            return std::hash<std::string_view>{}(key);
        }
    };
    struct DatabaseCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;
    enum class OpenResult { Ok, Damaged, Unavailable };

    void Set(std::string_view key, Value value);
    // Opens the file (moving a damaged one aside first) and reloads every key that has no pending write.
    void Attach();
    // Keeps the values read so far and, when it can, reads the file without opening it for writing.
    void AttachReadOnly(const std::string& reason);
    void NoteEmptyFile() const;
    OpenResult OpenForWriting(std::string& reason);
    OpenResult OpenForReading(std::string& reason);
    OpenResult Check(sqlite3* db, std::string& reason);
    OpenResult CheckSchema(sqlite3* db, std::string& reason);
    bool LoadRows(std::string& reason);
    bool MoveAside();
    void Detach();
    bool CommitPending(std::string& reason);

    PreferenceStoreSettings settings_;
    std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> values_;
    std::unordered_set<std::string, KeyHash, std::equal_to<>> pending_;

    DamagedLogKeeper logKeeper_{"Preferences: "};
    Database db_;
    std::unique_ptr<WalCheckpointer> checkpointer_;  // while db_ is open for writing
    bool writable_ = false;
    std::string unavailableReason_;  // why the file is not open for writing
    Statement begin_;
    Statement commit_;
    Statement upsert_;
    Statement delete_;
};

}  // namespace Zarno
