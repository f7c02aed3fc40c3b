#include <gtest/gtest.h>

#include <fstream>

#include "platform/cloud/AnalyticsQueue.h"
#include "platform/core/Log.h"
#include "support/TestPaths.h"

namespace Zarno {
namespace {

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
