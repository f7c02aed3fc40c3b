#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <thread>

#include "platform/cloud/AnalyticsQueue.h"
#include "platform/core/Log.h"
#include "platform/storage/AsideFile.h"
#include "support/TestPaths.h"
#include "support/WalDamage.h"

namespace Zarno {
namespace {

namespace fs = std::filesystem;

AnalyticsQueueSettings On(const std::filesystem::path& dir, std::size_t maxEvents = 1000,
                          std::size_t maxBytes = 1 << 20) {
    return {dir / AnalyticsQueue::kFileName, maxEvents, maxBytes};
}

std::vector<std::string> Records(AnalyticsQueue& q) {
    std::vector<std::string> out;
    for (const auto& row : q.Oldest(10000, 1 << 30)) out.push_back(row.record);
    return out;
}

TEST(AnalyticsQueue, CapsDropTheOldestAndCountThem) {
    Zarno::Test::TempDir dir;
    {
        AnalyticsQueue q(On(dir.path(), 3));
        std::size_t dropped = 0;
        for (int i = 0; i < 5; ++i) {
            ASSERT_TRUE(q.Append(std::string("e").append(std::to_string(i)), dropped));
            EXPECT_EQ(dropped, i < 3 ? 0u : 1u);
        }
        EXPECT_EQ(Records(q), (std::vector<std::string>{"e2", "e3", "e4"}));
        EXPECT_EQ(q.DroppedCount(), 2);
    }
    // By bytes: two 10-byte records after three of 2 bytes under a 21-byte cap leave the two.
    AnalyticsQueue q(On(dir.path(), 1000, 21));
    EXPECT_EQ(q.Count(), 3u) << "the queue and its counters survive a restart";
    EXPECT_EQ(q.DroppedCount(), 2);
    std::size_t dropped = 0;
    ASSERT_TRUE(q.Append(std::string(10, 'a'), dropped));
    ASSERT_TRUE(q.Append(std::string(10, 'b'), dropped));
    EXPECT_EQ(Records(q), (std::vector<std::string>{std::string(10, 'a'), std::string(10, 'b')}));
    EXPECT_EQ(q.Bytes(), 20u);
    EXPECT_EQ(q.DroppedCount(), 5);
    // A single record over the byte cap is kept rather than dropping itself.
    ASSERT_TRUE(q.Append(std::string(30, 'c'), dropped));
    EXPECT_EQ(Records(q), (std::vector<std::string>{std::string(30, 'c')}));
}

TEST(AnalyticsQueue, BatchesAreOldestFirstWithinTheByteBudget) {
    Zarno::Test::TempDir dir;
    AnalyticsQueue q(On(dir.path()));
    std::size_t dropped = 0;
    for (int i = 0; i < 6; ++i) q.Append(std::string(10, static_cast<char>('a' + i)), dropped);
    EXPECT_EQ(q.Oldest(4, 1000).size(), 4u);
    EXPECT_EQ(q.Oldest(10, 35).size(), 3u);
    EXPECT_EQ(q.Oldest(10, 5).size(), 1u) << "the first row always goes, even when larger than the budget";
    const auto rows = q.Oldest(2, 1000);
    q.Remove({rows[0].seq, rows[1].seq, 999999});
    EXPECT_EQ(q.Count(), 4u);
    EXPECT_EQ(q.Bytes(), 40u);
    EXPECT_EQ(q.Oldest(1, 1000)[0].record, std::string(10, 'c'));
}

TEST(AnalyticsQueue, ADamagedFileIsMovedAsideAndANewQueueStarts) {
    Zarno::Test::TempDir dir;
    std::ofstream(dir.path() / AnalyticsQueue::kFileName)
        << "this is not a database, but it is long enough to look like one";
    LogCapture quiet;
    AnalyticsQueue q(On(dir.path()));
    EXPECT_TRUE(q.IsPersistent());
    EXPECT_EQ(q.Count(), 0u);
    EXPECT_TRUE(quiet.Contains(LogLevel::Error, "moved it aside"));
    int damaged = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        damaged += entry.path().filename().string().rfind("analytics.sqlite.damaged-", 0) == 0;
    }
    EXPECT_EQ(damaged, 1);
    std::size_t dropped = 0;
    EXPECT_TRUE(q.Append("x", dropped));
}

// Names in `dir` that start with `prefix`, sorted; none when `dir` is not a directory.
std::vector<fs::path> Named(const fs::path& dir, const std::string& prefix) {
    std::vector<fs::path> found;
    if (!fs::is_directory(dir)) return found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

void StoreEarlierEvents(const fs::path& file) {
    AnalyticsQueue q(On(file.parent_path()));
    std::size_t dropped = 0;
    ASSERT_TRUE(q.Append("earlier 1", dropped));
    ASSERT_TRUE(q.Append("earlier 2", dropped));
}

struct OpenCase {
    const char* name;
    // Leaves the queue's file, or what is around it, in a state SQLite cannot use (for root too).
    std::function<void(const fs::path& file)> spoil;
    // Makes the file usable again; empty for a damaged file, which is moved aside instead.
    std::function<void(const fs::path& file)> mend;
    std::vector<std::string> earlier;  // events of an earlier run that the file still holds
};

TEST(AnalyticsQueue, OnlyADamagedFileIsMovedAsideAndOneThatCannotBeOpenedIsRetried) {
    const std::vector<OpenCase> cases = {
        {"not a database",
         [](const fs::path& file) { Zarno::Test::WriteBytes(file, std::string(3000, 'Z')); },
         {},
         {}},
        {"not a database while an earlier damaged copy holds this second's name",
         [](const fs::path& file) {
             Zarno::Test::WriteBytes(file, std::string(3000, 'Y'));
             Zarno::Test::WriteBytes(AsideFile::StampedName(file, "damaged"), "an earlier damaged queue");
         },
         {},
         {}},
        {"a directory in the file's place",
         [](const fs::path& file) { fs::create_directory(file); },
         [](const fs::path& file) { fs::remove(file); },
         {}},
        {"a regular file in the directory's place",
         [](const fs::path& file) {
             fs::remove(file.parent_path());
             Zarno::Test::WriteBytes(file.parent_path(), "not a directory");
         },
         [](const fs::path& file) {
             fs::remove(file.parent_path());
             fs::create_directory(file.parent_path());
         },
         {}},
        {"a directory in the log's place",
         [](const fs::path& file) {
             StoreEarlierEvents(file);
             fs::create_directory(file.string() + "-wal");
         },
         [](const fs::path& file) { fs::remove(file.string() + "-wal"); },
         {"earlier 1", "earlier 2"}},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        Zarno::Test::TempDir dir;
        const fs::path file = dir.path() / "data" / AnalyticsQueue::kFileName;
        fs::create_directory(file.parent_path());
        c.spoil(file);
        const std::string damagedPrefix = std::string(AnalyticsQueue::kFileName) + ".damaged-";
        const std::vector<fs::path> before = Named(dir.path() / "data", damagedPrefix);
        std::vector<std::string> beforeContents;
        for (const fs::path& path : before) beforeContents.push_back(Zarno::Test::ReadBytes(path));
        const std::string original = c.mend ? std::string() : Zarno::Test::ReadBytes(file);

        LogCapture capture;
        AnalyticsQueueSettings settings = On(dir.path() / "data");
        settings.reopenInterval = std::chrono::milliseconds(0);
        AnalyticsQueue q(settings);
        std::size_t dropped = 0;
        ASSERT_TRUE(q.Append("while spoiled", dropped));
        std::vector<fs::path> aside = Named(file.parent_path(), damagedPrefix);
        for (std::size_t i = 0; i < before.size(); ++i) {
            EXPECT_EQ(Zarno::Test::ReadBytes(before[i]), beforeContents[i]) << "an earlier copy was replaced";
            std::erase(aside, before[i]);
        }
        if (!c.mend) {
            EXPECT_TRUE(q.IsPersistent());
            EXPECT_TRUE(capture.Contains(LogLevel::Error, "moved it aside"));
            EXPECT_EQ(aside.size(), 1u);
            if (aside.size() == 1) {
                EXPECT_TRUE(Zarno::Test::ReadBytes(aside[0]) == original) << "the damaged file was changed";
            }
            EXPECT_EQ(Records(q), std::vector<std::string>{"while spoiled"});
            continue;
        }
        EXPECT_FALSE(q.IsPersistent());
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "keeping events in memory"));
        EXPECT_FALSE(capture.Contains("damaged"));
        EXPECT_TRUE(aside.empty());

        c.mend(file);
        EXPECT_TRUE(q.Append("after", dropped));
        EXPECT_TRUE(q.IsPersistent());
        EXPECT_TRUE(capture.Contains(LogLevel::Info, "opened again"));
        std::vector<std::string> expected = c.earlier;
        expected.insert(expected.end(), {"while spoiled", "after"});
        EXPECT_EQ(Records(q), expected) << "the earlier run's events first, then this run's";
        EXPECT_EQ(AnalyticsQueue(On(dir.path() / "data")).Count(), expected.size())
            << "all of them in the file";
    }
}

TEST(AnalyticsQueue, AFileThatCanOnlyBeReadKeepsEventsInMemoryAndStaysAsItIs) {
    Zarno::Test::TempDir dir;
    const fs::path data = dir.path() / "data";
    fs::create_directory(data);
    StoreEarlierEvents(data / AnalyticsQueue::kFileName);
    // Root writes through permission bits, so the child gives up root first. The directory stays open
    // to it: SQLite can make its -shm, and only the file itself refuses writes.
    ::chmod(dir.path().c_str(), 0755);
    ::chmod(data.c_str(), 0777);
    ::chmod((data / AnalyticsQueue::kFileName).c_str(), 0444);
    constexpr int kSkip = 77;
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(kSkip);
        if (::access((data / AnalyticsQueue::kFileName).c_str(), W_OK) == 0) ::_exit(kSkip);  // privileged
        LogCapture capture;
        AnalyticsQueue q(On(data));
        std::size_t dropped = 0;
        const bool kept = q.Append("while read-only", dropped) && !q.IsPersistent() && q.Count() == 1 &&
                          capture.Contains(LogLevel::Error, "keeping events in memory");
        ::_exit(kept ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ::chmod(data.c_str(), 0755);
    ::chmod((data / AnalyticsQueue::kFileName).c_str(), 0644);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kSkip) GTEST_SKIP() << "cannot give up write permission";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the queue did not keep the event in memory";
    AnalyticsQueue q(On(data));
    EXPECT_EQ(Records(q), (std::vector<std::string>{"earlier 1", "earlier 2"}));
    EXPECT_TRUE(Named(data, std::string(AnalyticsQueue::kFileName) + ".damaged-").empty());
}

TEST(AnalyticsQueue, ADamagedLogIsCopiedAsideAndTheQueueOpensWithWhatPrecedesTheDamage) {
    for (const Zarno::Test::WalDamageCase& c : Zarno::Test::WalDamageCases()) {
        SCOPED_TRACE(c.name);
        Zarno::Test::TempDir dir;
        const fs::path file = dir.path() / AnalyticsQueue::kFileName;
        const fs::path log = file.string() + "-wal";
        {
            AnalyticsQueue q(On(dir.path()));
            std::size_t dropped = 0;
            ASSERT_TRUE(q.Append("base", dropped));
        }
        ASSERT_EQ(Zarno::Test::CommitToLogOnly(file, {"INSERT INTO events(record, bytes) VALUES('k1', 2)",
                                                      "INSERT INTO events(record, bytes) VALUES('k2', 2)",
                                                      "INSERT INTO events(record, bytes) VALUES('k3', 2)"}),
                  "");
        std::string wal = Zarno::Test::ReadBytes(log);
        ASSERT_GE(Zarno::Test::WalFrameCount(wal), 3u);
        c.change(wal);
        Zarno::Test::WriteBytes(log, wal);

        std::vector<std::string> expected = {"base", "k1", "k2", "k3"};
        expected.resize(1 + static_cast<std::size_t>(c.commitsKept));
        LogCapture capture;
        AnalyticsQueue q(On(dir.path()));
        EXPECT_EQ(capture.Contains(LogLevel::Error, "write-ahead log"), c.damaged);
        EXPECT_EQ(capture.Count(LogLevel::Error), c.damaged ? 1u : 0u);
        EXPECT_TRUE(q.IsPersistent());
        EXPECT_EQ(Records(q), expected);
        const std::vector<fs::path> copies =
            Named(dir.path(), std::string(AnalyticsQueue::kFileName) + "-wal.damaged-");
        EXPECT_EQ(copies.size(), c.damaged ? 1u : 0u);
        if (c.damaged && copies.size() == 1) {
            EXPECT_TRUE(Zarno::Test::ReadBytes(copies[0]) == wal) << "the copy differs from the damaged log";
        }
    }
}

TEST(AnalyticsQueue, AnAppendedEventReachesTheDatabaseFileSoonSoADamagedLogCostsLittle) {
    Zarno::Test::TempDir dir;
    AnalyticsQueueSettings settings = On(dir.path());
    settings.checkpointDelay = std::chrono::milliseconds(20);
    AnalyticsQueue q(settings);
    std::size_t dropped = 0;
    ASSERT_TRUE(q.Append("soon on disk", dropped));
    // The database file alone, as a lost log would leave it.
    const fs::path alone = dir.path() / "alone.sqlite";
    std::string stored;
    for (int wait = 0; wait < 500 && stored.empty(); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        fs::copy_file(dir.path() / AnalyticsQueue::kFileName, alone, fs::copy_options::overwrite_existing);
        sqlite3* db = nullptr;
        const std::string uri = "file:" + alone.string() + "?immutable=1";
        sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT record FROM events", -1, &query, nullptr) == SQLITE_OK &&
            sqlite3_step(query) == SQLITE_ROW) {
            stored = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
        }
        sqlite3_finalize(query);
        sqlite3_close(db);
    }
    EXPECT_EQ(stored, "soon on disk") << "the event stayed in the log only";
}

TEST(AnalyticsQueue, WithoutAUsableDirectoryItKeepsEventsInMemory) {
    LogCapture quiet;
    AnalyticsQueue q({"/nonexistent/zarno/analytics.sqlite", 1000, 1 << 20});
    EXPECT_FALSE(q.IsPersistent());
    std::size_t dropped = 0;
    EXPECT_TRUE(q.Append("x", dropped));
    EXPECT_EQ(q.Count(), 1u);
    EXPECT_TRUE(quiet.Contains(LogLevel::Error, "in memory"));
}

}  // namespace
}  // namespace Zarno
