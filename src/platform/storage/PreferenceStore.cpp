#include "platform/storage/PreferenceStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/storage/AsideFile.h"
#include "platform/storage/WalCheckpointer.h"

namespace Zarno {
namespace {

constexpr const char* kTag = "Preferences: ";

std::string ErrorText(sqlite3* db) {
    if (db == nullptr) {
        return "out of memory";
    }
    return Log::Join(sqlite3_errmsg(db), " (code ", sqlite3_extended_errcode(db), ")");
}

// Codes by which SQLite says the bytes on disk are not a sound database, as opposed to a disk or a
// permission that refuses access to sound bytes.
bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// A file: URI for sqlite3_open_v2 with every byte outside the unreserved set escaped, so that '?', '#'
// or '%' in the data directory cannot turn into URI parameters.
std::string FileUri(const std::filesystem::path& file, const char* parameters) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const unsigned char c : file.string()) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 0xf];
        }
    }
    uri += '?';
    uri += parameters;
    return uri;
}

// Runs one statement to its end; the first column of the first row goes to firstColumn when given.
int Execute(sqlite3* db, const char* sql, std::string* firstColumn = nullptr) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    if (rc != SQLITE_OK) {
        return rc;
    }
    bool first = true;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        if (first && firstColumn != nullptr) {
            const unsigned char* text = sqlite3_column_text(raw, 0);
            firstColumn->assign(text != nullptr ? reinterpret_cast<const char*>(text) : "");
        }
        first = false;
    }
    sqlite3_finalize(raw);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace

void PreferenceStore::DatabaseCloser::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}
void PreferenceStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

PreferenceStore::PreferenceStore(PreferenceStoreSettings settings) : settings_(std::move(settings)) {
    Attach();
}

PreferenceStore::~PreferenceStore() {
    if (settings_.flushOnDestroy && !pending_.empty()) {
        Flush();
    }
    Detach();
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        return defaultValue;
    }
    const std::int32_t* value = std::get_if<std::int32_t>(&it->second);
    return value != nullptr ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto it = values_.find(key);
    if (it != values_.end()) {
        if (const std::string* value = std::get_if<std::string>(&it->second)) {
            return *value;
        }
    }
    return std::string(defaultValue);
}

std::optional<PreferenceStore::Value> PreferenceStore::Get(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        return std::nullopt;
    }
    return it->second;
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

std::vector<std::string> PreferenceStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& [key, value] : values_) {
        keys.push_back(key);
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    Set(key, Value(value));
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, Value(std::in_place_type<std::string>, value));
}

void PreferenceStore::Set(std::string_view key, Value value) {
    const auto it = values_.find(key);
    if (it != values_.end()) {
        if (it->second == value) {
            return;  // an unchanged value costs no disk write
        }
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
    if (pending_.find(key) == pending_.end()) {
        pending_.emplace(key);
    }
}

void PreferenceStore::DeleteKey(std::string_view key) {
    // Memory mirrors the file plus the pending writes, so a key absent here is absent there too, or
    // already pending as a delete.
    const auto it = values_.find(key);
    if (it == values_.end()) {
        return;
    }
    values_.erase(it);
    if (pending_.find(key) == pending_.end()) {
        pending_.emplace(key);
    }
}

bool PreferenceStore::Flush() {
    if (pending_.empty()) {
        return true;
    }
    if (!writable_) {
        Attach();  // the disk may have come back since the last try
        if (!writable_) {
            Log::Error(kTag, pending_.size(), " pending changes not saved: ", settings_.file,
                       " cannot be written: ", unavailableReason_);
            return false;
        }
    }
    std::string reason;
    if (!CommitPending(reason)) {
        Log::Error(kTag, pending_.size(), " pending changes not saved to ", settings_.file, ": ", reason);
        return false;
    }
    pending_.clear();
    if (checkpointer_) {
        checkpointer_->Request();
    }
    return true;
}

bool PreferenceStore::CommitPending(std::string& reason) {
    sqlite3* db = db_.get();
    const auto run = [](sqlite3_stmt* statement) {
        const int rc = sqlite3_step(statement);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return rc == SQLITE_DONE;
    };
    bool ok = run(begin_.get());
    for (auto key = pending_.begin(); ok && key != pending_.end(); ++key) {
        const auto value = values_.find(*key);
        sqlite3_stmt* statement = value != values_.end() ? upsert_.get() : delete_.get();
        ok = sqlite3_bind_text64(statement, 1, key->data(), key->size(), SQLITE_STATIC, SQLITE_UTF8) ==
             SQLITE_OK;
        if (ok && value != values_.end()) {
            if (const std::int32_t* number = std::get_if<std::int32_t>(&value->second)) {
                ok = sqlite3_bind_int(statement, 2, *number) == SQLITE_OK;
            } else {
                const std::string& text = std::get<std::string>(value->second);
                ok = sqlite3_bind_text64(statement, 2, text.data(), text.size(), SQLITE_STATIC,
                                         SQLITE_UTF8) == SQLITE_OK;
            }
        }
        ok = ok && run(statement);
    }
    ok = ok && run(commit_.get());
    if (ok) {
        return true;
    }
    reason = ErrorText(db);
    if (sqlite3_get_autocommit(db) == 0) {
        Execute(db, "ROLLBACK");
        if (sqlite3_get_autocommit(db) == 0) {
            Detach();  // a connection stuck in its transaction is reopened by the next flush
        }
    }
    return false;
}

void PreferenceStore::Attach() {
    Detach();
    std::string reason;
    if (!logKeeper_.Guard(settings_.file, reason)) {
        AttachReadOnly(reason);
        return;
    }
    NoteEmptyFile();
    OpenResult result = OpenForWriting(reason);
    if (result == OpenResult::Damaged) {
        Log::Error(kTag, settings_.file, " is damaged: ", reason);
        if (!MoveAside()) {
            unavailableReason_ = "the damaged file could not be moved aside";
            return;  // memory only: a fresh file must not be created over the damaged one
        }
        result = OpenForWriting(reason);
    }
    if (result == OpenResult::Ok) {
        writable_ = true;
        checkpointer_ = std::make_unique<WalCheckpointer>(
            settings_.file, std::chrono::milliseconds(settings_.checkpointDelayMs), kTag);
        if (!LoadRows(reason)) {
            Log::Error(kTag, "cannot read ", settings_.file, ": ", reason);
        }
        return;
    }
    AttachReadOnly(reason);
}

void PreferenceStore::AttachReadOnly(const std::string& reason) {
    Detach();
    unavailableReason_ = reason;
    Log::Error(kTag, "cannot open ", settings_.file, " for writing: ", reason,
               "; changes stay in memory and each flush tries again");
    std::string readReason;
    if (OpenForReading(readReason) == OpenResult::Ok && LoadRows(readReason)) {
        Log::Warning(kTag, "read ", settings_.file, " read-only");
    } else {
        Log::Warning(kTag, "cannot read ", settings_.file, " either: ", readReason);
    }
    Detach();
}

void PreferenceStore::NoteEmptyFile() const {
    std::error_code error;
    const std::filesystem::path log = settings_.file.string() + "-wal";
    const bool empty = std::filesystem::is_regular_file(settings_.file, error) &&
                       std::filesystem::file_size(settings_.file, error) == 0 && !error;
    const bool logged = std::filesystem::exists(log, error) && std::filesystem::file_size(log, error) > 0;
    if (empty && !logged) {
        // Info, not a warning: a kill during the very first start leaves the same 0-byte file.
        Log::Info(kTag, settings_.file, " is empty (0 bytes); starting a fresh store in its place");
    }
}

PreferenceStore::OpenResult PreferenceStore::OpenForWriting(std::string& reason) {
    Detach();
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(settings_.file.c_str(), &raw,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXRESCODE, nullptr);
    db_.reset(raw);
    if (rc != SQLITE_OK) {
        reason = ErrorText(raw);
        return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Unavailable;
    }
    sqlite3* db = db_.get();
    sqlite3_busy_timeout(db, settings_.busyTimeoutMs);
    if (sqlite3_db_readonly(db, "main") == 1) {
        reason = "attempt to write a readonly database: SQLite could open it only for reading";
        return OpenResult::Unavailable;
    }
    // The whole check before any write: switching the journal mode or creating the table would already
    // change a damaged file.
    if (const OpenResult checked = Check(db, reason); checked != OpenResult::Ok) {
        return checked;
    }
    if (const OpenResult checked = CheckSchema(db, reason); checked != OpenResult::Ok) {
        return checked;
    }
    const auto fail = [&](int code) {
        reason = ErrorText(db);
        return IsDamage(code) ? OpenResult::Damaged : OpenResult::Unavailable;
    };
    std::string mode;
    if (const int code = Execute(db, "PRAGMA journal_mode=WAL", &mode); code != SQLITE_OK) {
        return fail(code);
    }
    if (mode != "wal") {
        Log::Warning(kTag, settings_.file, " runs in journal mode ", mode, " instead of the write-ahead log");
    }
    // NORMAL: a commit writes the log without waiting for the disk, so a flush costs the main thread
    // no fsync and a flush that returned survives a kill of the process at once. The checkpointer
    // thread, a second after a run of flushes, syncs the log and copies it back: from then on the
    // flush survives a power loss too. Should the checkpointer be held up, the automatic checkpoint
    // every 100 pages still keeps the log near 400 KiB. Either way the log stays under the size limit
    // it is trimmed back to after a rare large write, so that in steady state a commit overwrites log
    // space already allocated.
    for (const char* sql :
         {"PRAGMA synchronous=NORMAL", "PRAGMA wal_autocheckpoint=100", "PRAGMA journal_size_limit=1048576",
          "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID"}) {
        if (const int code = Execute(db, sql); code != SQLITE_OK) {
            return fail(code);
        }
    }
    const auto prepare = [db](const char* sql, Statement& statement) {
        sqlite3_stmt* raw = nullptr;
        const int code = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        statement.reset(raw);
        return code;
    };
    for (auto [sql, statement] : {std::pair{"BEGIN IMMEDIATE", &begin_}, std::pair{"COMMIT", &commit_},
                                  std::pair{"INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                                            "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                                            &upsert_},
                                  std::pair{"DELETE FROM prefs WHERE key = ?1", &delete_}}) {
        if (const int code = prepare(sql, *statement); code != SQLITE_OK) {
            return fail(code);
        }
    }
    return OpenResult::Ok;
}

PreferenceStore::OpenResult PreferenceStore::OpenForReading(std::string& reason) {
    // A plain read-only connection still needs the -shm file of the write-ahead log; on a read-only
    // directory without one, an immutable connection reads the database file alone.
    for (const char* parameters : {"mode=ro", "mode=ro&immutable=1"}) {
        Detach();
        sqlite3* raw = nullptr;
        const std::string uri = FileUri(settings_.file, parameters);
        const int rc = sqlite3_open_v2(
            uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_EXRESCODE, nullptr);
        db_.reset(raw);
        if (rc != SQLITE_OK) {
            reason = ErrorText(raw);
            continue;
        }
        if (Check(db_.get(), reason) == OpenResult::Ok) {
            return OpenResult::Ok;
        }
    }
    return OpenResult::Unavailable;
}

PreferenceStore::OpenResult PreferenceStore::Check(sqlite3* db, std::string& reason) {
    // The full integrity check rather than quick_check: the store holds a few hundred short rows, so the
    // extra index checks cost well under a millisecond at start.
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check(5)", -1, &raw, nullptr);
    const Statement statement(raw);
    std::string problems;
    while (rc == SQLITE_OK && (rc = sqlite3_step(raw)) == SQLITE_ROW) {
        rc = SQLITE_OK;
        const unsigned char* text = sqlite3_column_text(raw, 0);
        const std::string line = text != nullptr ? reinterpret_cast<const char*>(text) : "";
        if (line != "ok") {
            problems += problems.empty() ? line : "; " + line;
        }
    }
    if (rc != SQLITE_DONE) {
        reason = ErrorText(db);
        return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Unavailable;
    }
    if (!problems.empty()) {
        reason = "integrity check: " + problems;
        return OpenResult::Damaged;
    }
    return OpenResult::Ok;
}

PreferenceStore::OpenResult PreferenceStore::CheckSchema(sqlite3* db, std::string& reason) {
    // A sound database that holds anything but our one table belongs to someone else: it is kept aside
    // like a damaged one rather than changed.
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db,
                                "SELECT name, type FROM sqlite_schema UNION ALL "
                                "SELECT '.' || name, type FROM pragma_table_info('prefs')",
                                -1, &raw, nullptr);
    const Statement statement(raw);
    std::string found;
    while (rc == SQLITE_OK && (rc = sqlite3_step(raw)) == SQLITE_ROW) {
        rc = SQLITE_OK;
        for (int column = 0; column < 2; ++column) {
            const unsigned char* text = sqlite3_column_text(raw, column);
            found += text != nullptr ? reinterpret_cast<const char*>(text) : "";
            found += ' ';
        }
    }
    if (rc != SQLITE_DONE) {
        reason = ErrorText(db);
        return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Unavailable;
    }
    if (!found.empty() && found != "prefs table .key TEXT .value  ") {
        reason = "not a preference store: it holds " + found;
        return OpenResult::Damaged;
    }
    return OpenResult::Ok;
}

bool PreferenceStore::LoadRows(std::string& reason) {
    // The file is the truth for every key without a pending write; pending writes are newer.
    std::erase_if(values_, [this](const auto& entry) { return !pending_.contains(entry.first); });
    sqlite3* db = db_.get();
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &raw, nullptr) != SQLITE_OK) {
        // A read-only database that never got its table holds no preferences.
        const bool empty = sqlite3_errcode(db) == SQLITE_ERROR;
        reason = ErrorText(db);
        return empty;
    }
    const Statement statement(raw);
    int rc;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        const void* keyBytes = sqlite3_column_blob(raw, 0);
        std::string key = keyBytes != nullptr
                              ? std::string(static_cast<const char*>(keyBytes),
                                            static_cast<std::size_t>(sqlite3_column_bytes(raw, 0)))
                              : std::string();
        if (pending_.contains(key)) {
            continue;
        }
        switch (sqlite3_column_type(raw, 1)) {
            case SQLITE_INTEGER: {
                const sqlite3_int64 number = sqlite3_column_int64(raw, 1);
                if (number < std::numeric_limits<std::int32_t>::min() ||
                    number > std::numeric_limits<std::int32_t>::max()) {
                    Log::Warning(kTag, "ignored key \"", key, "\": ", number, " is out of the 32-bit range");
                    break;
                }
                values_.emplace(std::move(key), Value(static_cast<std::int32_t>(number)));
                break;
            }
            case SQLITE_TEXT: {
                const char* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 1));
                values_.emplace(std::move(key),
                                Value(std::in_place_type<std::string>, text,
                                      static_cast<std::size_t>(sqlite3_column_bytes(raw, 1))));
                break;
            }
            default:
                Log::Warning(kTag, "ignored key \"", key, "\": neither an integer nor a text");
                break;
        }
    }
    if (rc != SQLITE_DONE) {
        reason = ErrorText(db);
        return false;
    }
    return true;
}

bool PreferenceStore::MoveAside() {
    // Closing the last connection would otherwise checkpoint the log into the damaged file.
    if (db_) {
        sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
    Detach();
    std::string error;
    const std::optional<std::filesystem::path> target =
        AsideFile::MoveDatabase(settings_.file, "damaged", error);
    if (!target) {
        Log::Error(kTag, "cannot move the damaged ", settings_.file, " aside: ", error,
                   "; changes stay in memory");
        return false;
    }
    Log::Error(kTag, "moved the damaged store to ", target->string(), "; starting with an empty one");
    return true;
}

void PreferenceStore::Detach() {
    checkpointer_.reset();  // its connection closes first, so that ours stays the last one
    begin_.reset();
    commit_.reset();
    upsert_.reset();
    delete_.reset();
    db_.reset();
    writable_ = false;
}

}  // namespace Zarno
