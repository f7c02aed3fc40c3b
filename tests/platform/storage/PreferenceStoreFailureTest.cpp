// The store on a bad disk: damaged files and logs, files that cannot be opened, a read-only directory,
// a full disk, a missing directory.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/AsideFile.h"
#include "platform/storage/PreferenceStore.h"
#include "support/TestPaths.h"
#include "support/WalDamage.h"

namespace Zarno {
namespace {

namespace fs = std::filesystem;

// Puts PreferenceStore on damaged files, damaged logs and refused writes, and checks that flushed
// values survive, that damaged bytes are kept under another name, and that unsaved writes stay
// pending. A test prepares the disk with plain file calls or an earlier store, opens the store
// under test, then usually opens another on the same file to see what reached the disk. Where log
// messages matter, a LogCapture is set up before the store, because opening already logs. Tests
// that change the user or a resource limit do so in a forked child, which reports text lines for
// the parent to compare.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncates first, so when a long file is replaced by a short one no old tail is left behind the
// new bytes.
void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The files kept aside in `dir`: damaged stores by default, damaged logs with the prefix of their copies.
std::vector<fs::path> DamagedFiles(const fs::path& dir,
                                   const std::string& prefix = std::string(PreferenceStore::kFileName) +
                                                               ".damaged-") {
    // A damaged store's log is kept under the same name plus "-wal", so the companions are skipped
    // and one damaged store counts as one entry. The default prefix does not match copies of a
    // log, whose names have "-wal" ahead of ".damaged-".
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && !name.ends_with("-wal") && !name.ends_with("-shm")) {
            found.push_back(entry.path());
        }
    }
    // Directory iteration has no defined order; sorting makes the indices the tests use
    // repeatable.
    std::sort(found.begin(), found.end());
    return found;
}

// With flushOnDestroy off, a store that goes out of scope saves nothing by itself, so whatever a
// second store reads must come from an explicit Flush.
PreferenceStoreSettings SettingsFor(const fs::path& file) {
    return {.file = file, .flushOnDestroy = false};
}

// A forked child that talks to the test in lines: it reports what it saw, and waits for the test's
// go-ahead between steps. It leaves with _exit, so the test's own objects are not torn down twice.
class ForkedChild {
public:
    // The body runs inside this constructor, in the child, and the child never returns from it.
    // The pipe `up` carries lines from child to parent and `down` from parent to child. Both sides
    // close the two ends they don't use: a reader that kept its own copy of the write end open
    // would never see the end of input when the other side goes away.
    explicit ForkedChild(const std::function<void(ForkedChild&)>& body) {
        int up[2];
        int down[2];
        if (::pipe(up) != 0 || ::pipe(down) != 0) {
            ADD_FAILURE() << "pipe: " << std::strerror(errno);
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(up[0]);
            ::close(down[1]);
            // Both ends must be set before the body runs, since the body calls Send and Receive on
            // this object.
            out_ = up[1];
            in_ = down[0];
            body(*this);
            ::_exit(0);
        }
        ::close(up[1]);
        ::close(down[0]);
        in_ = up[0];
        out_ = down[1];
    }
    // The pipes are closed before the wait. A child still blocked in Receive then gets an empty
    // line, runs on and exits; waiting first would leave both processes waiting for each other.
    ~ForkedChild() {
        ::close(in_);
        ::close(out_);
        if (pid_ > 0) {
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
    }
    ForkedChild(const ForkedChild&) = delete;
    ForkedChild& operator=(const ForkedChild&) = delete;

    // The newline is what ends a Receive on the other side, so the line itself must not contain
    // one.
    void Send(const std::string& line) {
        const std::string text = line + "\n";
        [[maybe_unused]] const ssize_t written = ::write(out_, text.data(), text.size());
    }
    // The next line from the other side; empty when it is gone.
    std::string Receive() {
        std::string line;
        char c;
        // Reading byte by byte stops exactly at the newline and leaves a following line in the
        // pipe for the next call. End of input and a read error end the line too.
        while (::read(in_, &c, 1) == 1 && c != '\n') {
            line += c;
        }
        return line;
    }

private:
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
};

struct DamageCase {
    const char* name;
    // Leaves a damaged store (and maybe companions) at the file.
    std::function<void(const fs::path& file)> damage;
};

// Makes a store big enough to damage in the middle: 400 values of 300 bytes are 120000 bytes of
// text, far past the byte range the "scribbled page" case overwrites. The store is closed on
// return, so the callers change a file that nobody has open.
void WriteManyRows(const fs::path& file) {
    PreferenceStore store(SettingsFor(file));
    for (int i = 0; i < 400; ++i) {
        store.SetString("level_data_Meadow" + std::to_string(i),
                        std::string(300, static_cast<char>('a' + i % 26)));
    }
    ASSERT_TRUE(store.Flush());
}

TEST(PreferenceStoreDamage, DamagedFilesAreMovedAsideUntouchedAndAFreshStoreStarts) {
    const std::vector<DamageCase> cases = {
        {"garbage with a log beside it",
         [](const fs::path& file) {
             WriteFile(file, std::string(5000, 'Z'));
             WriteFile(file.string() + "-wal", "not a log either");
         }},
        {"truncated",
         [](const fs::path& file) {
             WriteManyRows(file);
             fs::resize_file(file, fs::file_size(file) / 2);
         }},
        {"scribbled page",
         [](const fs::path& file) {
             WriteManyRows(file);
             std::string bytes = ReadFile(file);
             // Overwrites bytes 20000 to 23999 and leaves the file's start intact, so the damage
             // can't be recognised from the header alone.
             std::fill(bytes.begin() + 20000, bytes.begin() + 24000, '\xAB');
             WriteFile(file, bytes);
         }},
        {"some other program's database",
         [](const fs::path& file) {
             // A sound SQLite file that has a prefs table with the wrong columns: the store must
             // reject it for its schema, not for broken bytes.
             sqlite3* db = nullptr;
             sqlite3_open(file.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE prefs(a, b, c); INSERT INTO prefs VALUES(1, 2, 3);", nullptr,
                          nullptr, nullptr);
             sqlite3_close(db);
         }},
        {"garbage while an earlier damaged copy holds this second's name",
         [](const fs::path& file) {
             WriteFile(file, std::string(3000, 'Y'));
             WriteFile(AsideFile::StampedName(file, "damaged"), "an earlier damaged store");
         }},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        Zarno::Test::TempDir dir;
        const fs::path file = dir.path() / PreferenceStore::kFileName;
        c.damage(file);
        // Taken after the damage and before the store opens, so copies planted by the case itself
        // are known and can be told from the one the store makes.
        const std::vector<fs::path> earlier = DamagedFiles(dir.path());
        std::vector<std::string> earlierContents;
        for (const fs::path& path : earlier) {
            earlierContents.push_back(ReadFile(path));
        }
        // The bytes must be read now: opening the store moves this file away and puts a fresh one
        // in its place.
        const std::string original = ReadFile(file);
        const bool hadLog = fs::exists(file.string() + "-wal");
        const std::string originalLog = hadLog ? ReadFile(file.string() + "-wal") : "";
        {
            LogCapture capture;
            PreferenceStore store(SettingsFor(file));
            EXPECT_TRUE(capture.Contains(LogLevel::Error, "damaged"));
            // Nothing is salvaged from a damaged store, not even from the truncated one whose
            // first half is still there.
            EXPECT_TRUE(store.Keys().empty());
            EXPECT_TRUE(store.IsWritable());
            store.SetInt("coins", 3);
            EXPECT_TRUE(store.Flush());
        }
        std::vector<fs::path> damaged = DamagedFiles(dir.path());
        for (std::size_t i = 0; i < earlier.size(); ++i) {
            EXPECT_EQ(ReadFile(earlier[i]), earlierContents[i]) << "an earlier copy was replaced";
            // With the earlier copies taken out, exactly one file may remain: the one set aside by
            // this opening. In the last case two files match, and the planted one is removed here.
            std::erase(damaged, earlier[i]);
        }
        ASSERT_EQ(damaged.size(), 1u);
        // Compared as a truth value: a failure must not print kilobytes of binary.
        EXPECT_TRUE(ReadFile(damaged[0]) == original) << "the damaged file was changed";
        if (hadLog) {
            EXPECT_TRUE(ReadFile(damaged[0].string() + "-wal") == originalLog) << "its log was changed";
        }
        LogCapture quiet;
        PreferenceStore reopened(SettingsFor(file));
        // The second opening must find a sound store holding the one new key and log no error,
        // which shows that the damage was dealt with once and doesn't come back.
        EXPECT_EQ(reopened.Keys(), std::vector<std::string>{"coins"});
        EXPECT_EQ(quiet.Count(LogLevel::Error), 0u);
    }
}

TEST(PreferenceStoreDamage, ASecondDamageNeverOverwritesTheFirst) {
    Zarno::Test::TempDir dir;
    const fs::path file = dir.path() / PreferenceStore::kFileName;
    LogCapture capture;
    for (const char* bytes : {"first damage", "second damage"}) {
        // On the second turn this overwrites the fresh store that the first turn left at the same
        // path, so the store meets new damage while the first copy already exists.
        WriteFile(file, std::string(2000, bytes[0]) + bytes);
        PreferenceStore store(SettingsFor(file));
    }
    const std::vector<fs::path> damaged = DamagedFiles(dir.path());
    ASSERT_EQ(damaged.size(), 2u);
    std::vector<std::string> contents = {ReadFile(damaged[0]), ReadFile(damaged[1])};
    // Sorted by content, so the checks don't depend on how the two copies were named: the run of
    // 'f' comes before the run of 's'.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents[0], std::string(2000, 'f') + "first damage");
    EXPECT_EQ(contents[1], std::string(2000, 's') + "second damage");
}

TEST(PreferenceStoreDamage, AnEmptyFileIsNotedAndBecomesAFreshStore) {
    Zarno::Test::TempDir dir;
    const fs::path file = dir.path() / PreferenceStore::kFileName;
    WriteFile(file, "");
    {
        LogCapture capture;
        PreferenceStore store(SettingsFor(file));
        // SQLite takes a file of zero bytes for a new database, so this is a note at Info level
        // and not an error, and no copy is put aside.
        EXPECT_TRUE(capture.Contains(LogLevel::Info, "empty (0 bytes)"));
        EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
        store.SetInt("coins", 1);
        EXPECT_TRUE(store.Flush());
    }
    EXPECT_TRUE(DamagedFiles(dir.path()).empty());
    LogCapture capture;
    EXPECT_EQ(PreferenceStore(SettingsFor(file)).GetInt("coins", 0), 1);
    EXPECT_FALSE(capture.Contains("empty"));
}

TEST(PreferenceStoreDamage, ADamagedLogIsCopiedAsideAndTheStoreOpensWithWhatPrecedesTheDamage) {
    for (const Zarno::Test::WalDamageCase& c : Zarno::Test::WalDamageCases()) {
        SCOPED_TRACE(c.name);
        Zarno::Test::TempDir dir;
        const fs::path file = dir.path() / PreferenceStore::kFileName;
        const fs::path log = file.string() + "-wal";
        {
            PreferenceStore store(SettingsFor(file));
            store.SetInt("base", 1);
            ASSERT_TRUE(store.Flush());
        }
        // Commits three rows that stay in the log, after "base" was flushed by a store that is now
        // closed. Damage to the log can therefore cost k1 to k3 but not "base".
        ASSERT_EQ(Zarno::Test::CommitToLogOnly(file, {"INSERT INTO prefs(key, value) VALUES('k1', 1)",
                                                      "INSERT INTO prefs(key, value) VALUES('k2', 2)",
                                                      "INSERT INTO prefs(key, value) VALUES('k3', 3)"}),
                  "");
        std::string wal = ReadFile(log);
        // Three commits need at least three frames; with fewer, the damage cases would have
        // nothing to cut between.
        ASSERT_GE(Zarno::Test::WalFrameCount(wal), 3u);
        c.change(wal);
        WriteFile(log, wal);

        std::vector<std::string> expected = {"base", "k1", "k2", "k3"};
        // Keeps "base" plus the commits ahead of the damage: with commitsKept 2 the list becomes
        // base, k1, k2. The value must lie between 0 and 3, as a larger one would pad the list
        // with empty names.
        expected.resize(1 + static_cast<std::size_t>(c.commitsKept));
        {
            LogCapture capture;
            PreferenceStore store(SettingsFor(file));
            EXPECT_EQ(capture.Contains(LogLevel::Error, "write-ahead log"), c.damaged);
            // Some cases may change the log without counting as damage; for those there must be no
            // error and no copy, while a damaged log gives exactly one of both.
            EXPECT_EQ(capture.Count(LogLevel::Error), c.damaged ? 1u : 0u);
            EXPECT_EQ(store.Keys(), expected);
            EXPECT_TRUE(store.IsWritable());
            store.SetInt("after", 1);
            EXPECT_TRUE(store.Flush());
        }
        const std::vector<fs::path> copies =
            DamagedFiles(dir.path(), std::string(PreferenceStore::kFileName) + "-wal.damaged-");
        EXPECT_EQ(copies.size(), c.damaged ? 1u : 0u);
        // The EXPECT above doesn't stop the test, so the size is checked again before copies[0] is
        // read.
        if (c.damaged && copies.size() == 1) {
            EXPECT_TRUE(ReadFile(copies[0]) == wal) << "the copy differs from the damaged log";
        }
        EXPECT_TRUE(DamagedFiles(dir.path()).empty()) << "the database itself was sound";
        LogCapture quiet;
        PreferenceStore reopened(SettingsFor(file));
        EXPECT_TRUE(reopened.HasKey("after"));
        EXPECT_EQ(quiet.Count(LogLevel::Error), 0u);
    }
}

TEST(PreferenceStoreDamage, EachFlushReachesTheDatabaseFileSoonSoADamagedLogCostsLittle) {
    Zarno::Test::TempDir dir;
    const fs::path file = dir.path() / PreferenceStore::kFileName;
    PreferenceStoreSettings settings = SettingsFor(file);
    settings.checkpointDelayMs = 20;
    // Stays open through the whole test, so the values have to reach the database file by the
    // delayed checkpoint and not by the closing of the store.
    PreferenceStore store(settings);
    // Two flushes: the checkpoint after the first must not be the only one.
    for (const int coins : {7, 8}) {
        store.SetInt("coins", coins);
        ASSERT_TRUE(store.Flush());
        // The database file alone, as a lost log would leave it.
        const fs::path alone = dir.path() / "alone.sqlite";
        // Starts at 0 on both turns. On the second the file may still hold 7 from the first
        // checkpoint, and the loop goes on until it reads 8 or 500 waits of 10 ms, about five
        // seconds, have passed.
        int stored = 0;
        for (int wait = 0; wait < 500 && stored != coins; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            fs::copy_file(file, alone, fs::copy_options::overwrite_existing);
            sqlite3* db = nullptr;
            // With immutable=1 SQLite reads the copy without locks and without looking for a log,
            // so the value can only come from the database file.
            const std::string uri = "file:" + alone.string() + "?immutable=1";
            sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
            sqlite3_stmt* query = nullptr;
            // A copy taken before the table is there, or in the middle of a checkpoint, may fail
            // to prepare or to give a row. `stored` then keeps its value and the next round tries
            // a new copy.
            if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'coins'", -1, &query, nullptr) ==
                    SQLITE_OK &&
                sqlite3_step(query) == SQLITE_ROW) {
                stored = sqlite3_column_int(query, 0);
            }
            sqlite3_finalize(query);
            sqlite3_close(db);
        }
        EXPECT_EQ(stored, coins) << "the flush stayed in the log only";
    }
}

// After a checkpoint the log is started over by the checkpoint's thread, not by the next flush: the
// sync of a new log header never lands on the thread that flushes (the game's main thread).
TEST(PreferenceStoreDamage, TheCheckpointThreadStartsTheLogOverSoTheNextFlushSyncsNothingExtra) {
    Zarno::Test::TempDir dir;
    const fs::path file = dir.path() / PreferenceStore::kFileName;
    PreferenceStoreSettings settings = SettingsFor(file);
    settings.checkpointDelayMs = 20;
    PreferenceStore store(settings);
    // The log header's two salts change whenever the log starts over.
    const auto salts = [&] {
        std::ifstream wal(file.string() + "-wal", std::ios::binary);
        std::string header(24, '\0');
        wal.read(header.data(), 24);
        // In SQLite's log header the two salts are 4 bytes each and start at byte 16, which is why
        // reading the first 24 bytes is enough.
        return header.substr(16, 8);
    };
    store.SetInt("coins", 7);
    ASSERT_TRUE(store.Flush());
    const std::string before = salts();
    std::string after = before;
    // Nothing is flushed during this wait, so a change of the salts must be the work of the
    // store's own thread.
    for (int wait = 0; wait < 500 && after == before; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        after = salts();
    }
    EXPECT_NE(after, before) << "the log waits for the next flush to start over";
    store.SetInt("coins", 8);
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(salts(), after) << "the next flush appended to the log the checkpoint thread started";
    PreferenceStore reopened(SettingsFor(file));
    EXPECT_EQ(reopened.GetInt("coins", 0), 8);
}

struct OpenFailureCase {
    const char* name;
    // Leaves something at or around the file that keeps SQLite from opening it for writing, for root too.
    std::function<void(const fs::path& file)> block;
    // Undoes `block`, so that the same store object can open the file on its next Flush.
    std::function<void(const fs::path& file)> unblock;
    // The flushed value still read while the file is blocked (0: none).
    std::int32_t readCoins;
};

TEST(PreferenceStoreFailure, AFileThatCannotBeOpenedIsLeftAloneAndRetriedUntilItOpens) {
    // Used by the case whose value must stay readable. The store is closed when this returns, so
    // the log's name is free for the directory that takes its place.
    const auto storeCoins = [](const fs::path& file) {
        PreferenceStore store(SettingsFor(file));
        store.SetInt("coins", 5);
        ASSERT_TRUE(store.Flush());
    };
    const std::vector<OpenFailureCase> cases = {
        {"a directory in the file's place", [](const fs::path& file) { fs::create_directory(file); },
         [](const fs::path& file) { fs::remove(file); }, 0},
        {"a regular file in the directory's place",
         [](const fs::path& file) {
             // fs::remove deletes a directory only when it is empty, so the blocks run before the
             // store under test is created.
             fs::remove(file.parent_path());
             WriteFile(file.parent_path(), "not a directory");
         },
         [](const fs::path& file) {
             fs::remove(file.parent_path());
             fs::create_directory(file.parent_path());
         },
         0},
        {"a directory in the log's place",
         [&](const fs::path& file) {
             storeCoins(file);
             fs::create_directory(file.string() + "-wal");
         },
         [](const fs::path& file) { fs::remove(file.string() + "-wal"); }, 5},
    };
    for (const OpenFailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        Zarno::Test::TempDir dir;
        const fs::path file = dir.path() / "data" / PreferenceStore::kFileName;
        fs::create_directory(file.parent_path());
        c.block(file);
        LogCapture capture;
        PreferenceStore store(SettingsFor(file));
        EXPECT_FALSE(store.IsWritable());
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "cannot open"));
        // Failing to open is not proof of damage: a store that moved the file aside here would
        // lose good data over a passing obstacle.
        EXPECT_FALSE(capture.Contains("damaged"));
        EXPECT_EQ(store.GetInt("coins", 0), c.readCoins);
        store.SetInt("gems", 2);
        EXPECT_FALSE(store.Flush());
        // The refused write is still held in memory, so the Flush after `unblock` can save it
        // without a second SetInt.
        EXPECT_EQ(store.PendingCount(), 1u);

        c.unblock(file);
        // The store isn't rebuilt: Flush itself tries to open the file again and then writes what
        // is pending.
        EXPECT_TRUE(store.Flush());
        EXPECT_TRUE(DamagedFiles(file.parent_path()).empty());
        const PreferenceStore reopened(SettingsFor(file));
        EXPECT_EQ(reopened.GetInt("coins", 0), c.readCoins);
        EXPECT_EQ(reopened.GetInt("gems", 0), 2);
    }
}

TEST(PreferenceStoreFailure, AMissingDirectoryKeepsWritesPendingUntilItExists) {
    Zarno::Test::TempDir dir;
    const fs::path file = dir.path() / "not yet" / PreferenceStore::kFileName;
    LogCapture capture;
    PreferenceStore store(SettingsFor(file));
    // The store does not create the missing directory; it starts without a file and serves reads
    // from its pending writes.
    EXPECT_FALSE(store.IsWritable());
    store.SetInt("coins", 10);
    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "unable to open database file"));
    EXPECT_EQ(store.GetInt("coins", 0), 10);
    EXPECT_EQ(store.PendingCount(), 1u);

    fs::create_directory(file.parent_path());
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(store.PendingCount(), 0u);
    EXPECT_EQ(PreferenceStore(SettingsFor(file)).GetInt("coins", 0), 10);
}

TEST(PreferenceStoreFailure, AReadOnlyDirectoryIsReadAndRefusesFlushesUntilItIsWritable) {
    Zarno::Test::TempDir dir;
    const fs::path sub = dir.path() / "data";
    const fs::path file = sub / PreferenceStore::kFileName;
    fs::create_directory(sub);
    {
        PreferenceStore store(SettingsFor(file));
        store.SetInt("coins", 5);
        ASSERT_TRUE(store.Flush());
    }
    // Root writes through permission bits, so the child gives up root first: the directory is then
    // readable to it and not writable.
    ::chmod(dir.path().c_str(), 0755);
    ::chmod(sub.c_str(), 0555);
    ::chmod(file.c_str(), 0444);

    ForkedChild child([&](ForkedChild& self) {
        // The group is given up before the user, because a process that is no longer root may not
        // change its group.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            self.Send(std::string("skip: cannot give up root: ") + std::strerror(errno));
            return;
        }
        const fs::path probe = sub / "probe";
        // Some privileges outlive the change of user. Creating a probe file shows whether the
        // directory really refuses writes; if it doesn't, the test has nothing to check and is
        // skipped.
        const int fd = ::open(probe.c_str(), O_CREAT | O_WRONLY, 0600);
        if (fd >= 0) {
            ::close(fd);
            ::unlink(probe.c_str());
            self.Send("skip: the process still writes into a read-only directory (privileged)");
            return;
        }
        LogCapture capture;
        PreferenceStore store(SettingsFor(file));
        const int read = store.GetInt("coins", 0);
        store.SetInt("coins", 6);
        const bool flushed = store.Flush();
        // Checks made in the child would not reach the parent's test result, so the child sends
        // plain facts. "read" is the flushed 5 taken before the new write, "kept" the unsaved 6
        // after the failed flush.
        self.Send(Log::Join("read=", read, " writable=", store.IsWritable(), " flushed=", flushed,
                            " logged=", capture.Contains(LogLevel::Error, "not saved"),
                            " kept=", store.GetInt("coins", 0), " pending=", store.PendingCount()));
        self.Receive();  // the test makes the directory writable
        const bool retried = store.Flush();
        self.Send(Log::Join("flushed=", retried, " pending=", store.PendingCount()));
    });
    const std::string first = child.Receive();
    if (first.starts_with("skip:")) {
        ::chmod(sub.c_str(), 0755);
        // The skip has to be declared in the parent, whose result counts. The directory is made
        // writable first so that its contents can be removed.
        GTEST_SKIP() << first;
    }
    EXPECT_EQ(first, "read=5 writable=0 flushed=0 logged=1 kept=6 pending=1");
    ::chmod(sub.c_str(), 0777);
    ::chmod(file.c_str(), 0666);
    // Sent after the modes are changed, since the child retries as soon as it reads the line.
    // Access is opened to everyone because the child may run as another user than the owner.
    child.Send("go");
    EXPECT_EQ(child.Receive(), "flushed=1 pending=0");
    EXPECT_EQ(PreferenceStore(SettingsFor(file)).GetInt("coins", 0), 6);
}

TEST(PreferenceStoreFailure, AFullDiskFailsTheFlushAndKeepsWhatWasFlushed) {
    Zarno::Test::TempDir dir;
    const fs::path file = dir.path() / PreferenceStore::kFileName;
    const std::string big(2 << 20, 'x');
    ForkedChild child([&](ForkedChild& self) {
        // The file size limit stands in for a full disk; past it a write fails instead of killing us.
        ::signal(SIGXFSZ, SIG_IGN);
        LogCapture capture;
        PreferenceStore store(SettingsFor(file));
        store.SetInt("coins", 100);
        // Puts coins=100 on the disk before the limit applies; this is the state the failed flush
        // must leave in place.
        if (!store.Flush()) {
            self.Send("the first flush failed");
            return;
        }
        const auto size = [&](const std::string& path) { return fs::exists(path) ? fs::file_size(path) : 0; };
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // The hard limit is kept and only the soft one lowered, so the child may raise it again
        // later without privilege.
        const rlim_t hard = limit.rlim_max;
        // Leaves 16384 bytes of growth beyond the larger of the two files, while "big" alone needs
        // 2 << 20 = 2097152 bytes, so the flush must fail partway.
        limit.rlim_cur = std::max(size(file.string()), size(file.string() + "-wal")) + 16384;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        store.SetString("big", big);
        // Small enough to fit by itself. It shares the flush with "big", so it shows that a flush
        // is saved as a whole or not at all.
        store.SetInt("coins", 50);
        const bool flushed = store.Flush();
        self.Send(Log::Join("flushed=", flushed, " logged=", capture.Contains(LogLevel::Error, "not saved"),
                            " coins=", store.GetInt("coins", 0), " pending=", store.PendingCount()));
        self.Receive();  // the test has looked at the file
        limit.rlim_cur = hard;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const bool retried = store.Flush();
        self.Send(Log::Join("flushed=", retried, " pending=", store.PendingCount()));
    });
    EXPECT_EQ(child.Receive(), "flushed=0 logged=1 coins=50 pending=2");
    {
        LogCapture capture;
        // Opened in the parent, where the limit doesn't apply, while the child waits with its
        // store still open. It must see 100 and no "big", and must not take the remains of the
        // failed flush for damage.
        PreferenceStore meanwhile(SettingsFor(file));
        EXPECT_EQ(meanwhile.GetInt("coins", 0), 100);
        EXPECT_FALSE(meanwhile.HasKey("big"));
        EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
    }
    child.Send("go");
    EXPECT_EQ(child.Receive(), "flushed=1 pending=0");
    PreferenceStore after(SettingsFor(file));
    EXPECT_EQ(after.GetInt("coins", 0), 50);
    EXPECT_EQ(after.GetString("big", "").size(), big.size());
}

}  // namespace
}  // namespace Zarno
