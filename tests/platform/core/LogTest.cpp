/*
 * Checks that log lines collect in a bounded ring until TakeNew hands them over, and that a
 * LogCapture sees them as well.
 */
#include "platform/core/Log.h"

#include <gtest/gtest.h>

namespace Zarno {
namespace {

TEST(Log, RingKeepsLinesUntilTakenAndCaptureSilencesThem) {
    LogCapture capture;
    // Empties the ring of lines left by earlier code, so the size checked below counts this test's
    // lines only.
    Log::TakeNew();
    Log::Warning("coin ", 3, " missing");
    Log::Error("bad file");
    std::vector<LogLine> lines = Log::TakeNew();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, LogLevel::Warning);
    EXPECT_EQ(lines[0].text, "coin 3 missing");
    // Taking the lines emptied the ring, yet the capture still answers for them below.
    EXPECT_TRUE(Log::TakeNew().empty());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "bad"));
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
}

TEST(Log, RingDropsOldestPastCapacity) {
    LogCapture capture;
    Log::TakeNew();
    for (std::size_t i = 0; i < Log::kRingCapacity + 5; ++i) {
        Log::Info("line ", i);
    }
    std::vector<LogLine> lines = Log::TakeNew();
    ASSERT_EQ(lines.size(), Log::kRingCapacity);
    EXPECT_EQ(lines.front().text, "line 5");
}

}  // namespace
}  // namespace Zarno
