// Preference store speed: a flush of one changed key (the game flushes after every progress write)
// against bare SQLite doing the same upsert in one transaction, and an integer read from memory.
//
// The files live under $ZARNO_BENCH_DIR, else the system temporary directory; a flush waits for the
// disk, so run it on the kind of disk the game uses (not tmpfs).

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "platform/storage/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;

// A fresh directory for one benchmark, removed afterwards.
class ScratchDir {
public:
    ScratchDir() {
        const char* base = std::getenv("ZARNO_BENCH_DIR");
        std::string pattern =
            ((base != nullptr ? fs::path(base) : fs::temp_directory_path()) / "zarno-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
    }
    ~ScratchDir() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// A store as the game's would be: a few hundred keys of progress.
void Fill(Zarno::PreferenceStore& store) {
    for (int i = 0; i < 300; ++i) {
        store.SetString("level_data_Meadow" + std::to_string(i),
                        R"({"theme":"Meadow","levelNo":)" + std::to_string(i) +
                            R"(,"eatStars":3,"eatCoins":2,"eatCoinsSet":[0,1],"status":2})");
    }
    store.SetInt("coins", 0);
    store.Flush();
}

// Compares: one changed integer committed (an upsert in one WAL transaction with the same pragmas: safe
// from a kill at once, synced by the next checkpoint), through the preference store and through
// SQLite directly.
void FlushOneKey_ours(benchmark::State& state) {
    ScratchDir dir;
    Zarno::PreferenceStore store(
        {.file = dir.path() / Zarno::PreferenceStore::kFileName, .flushOnDestroy = false});
    Fill(store);
    std::int32_t coins = 0;
    for (auto _ : state) {
        store.SetInt("coins", ++coins);
        if (!store.Flush()) {
            state.SkipWithError("flush failed");
            break;
        }
    }
}

void FlushOneKey_bare(benchmark::State& state) {
    ScratchDir dir;
    const fs::path file = dir.path() / Zarno::PreferenceStore::kFileName;
    {
        Zarno::PreferenceStore store({.file = file, .flushOnDestroy = false});
        Fill(store);
    }
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // The store's own settings, so that both sides sync and trim the log alike.
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=100; "
                 "PRAGMA journal_size_limit=1048576;",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_prepare_v2(db, "BEGIN IMMEDIATE", -1, &begin, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = "
                       "excluded.value",
                       -1, &upsert, nullptr);
    sqlite3_prepare_v2(db, "COMMIT", -1, &commit, nullptr);
    std::int32_t coins = 0;
    for (auto _ : state) {
        bool ok = sqlite3_step(begin) == SQLITE_DONE;
        sqlite3_reset(begin);
        sqlite3_bind_text(upsert, 1, "coins", -1, SQLITE_STATIC);
        sqlite3_bind_int(upsert, 2, ++coins);
        ok = ok && sqlite3_step(upsert) == SQLITE_DONE;
        sqlite3_reset(upsert);
        ok = ok && sqlite3_step(commit) == SQLITE_DONE;
        sqlite3_reset(commit);
        if (!ok) {
            state.SkipWithError(sqlite3_errmsg(db));
            break;
        }
    }
    sqlite3_finalize(begin);
    sqlite3_finalize(upsert);
    sqlite3_finalize(commit);
    sqlite3_close(db);
}

void ReadInt_ours(benchmark::State& state) {
    ScratchDir dir;
    Zarno::PreferenceStore store(
        {.file = dir.path() / Zarno::PreferenceStore::kFileName, .flushOnDestroy = false});
    Fill(store);
    const std::string key = "coins";
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.GetInt(key, -1));
    }
}

constexpr int kRepetitions = 10;

}  // namespace

BENCHMARK(FlushOneKey_ours)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(FlushOneKey_bare)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ReadInt_ours)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
