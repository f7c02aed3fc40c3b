/*
 * Checks two event loggers: one writes events to a file as lines of time, name and value, the
 * other is a fake that keeps calls in memory. Both ignore events logged before initialisation is
 * complete. The desktop logger completes within Initialize, the fake only when
 * FinishInitialization is called.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/cloud/DesktopSocialLogger.h"
#include "platform/cloud/FakeSocialLogger.h"
#include "platform/core/Log.h"
#include "support/TestPaths.h"

namespace Zarno {
namespace {

TEST(SocialLogger, DesktopWritesEventsOnceInitialised) {
    Zarno::Test::TempDir dir;
    const std::filesystem::path file = dir.path() / DesktopSocialLogger::kFileName;
    DesktopSocialLogger logger(file);
    LogCapture quiet;
    logger.LogAppLaunch();  // before initialisation: ignored
    EXPECT_TRUE(quiet.Contains(LogLevel::Warning, "before initialisation"));
    int done = 0;
    logger.Initialize([&done] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(logger.IsInitialized());
    logger.LogAppLaunch();
    logger.LogAppEvent("ns_ad_click", 1.0);
    std::ifstream in(file);
    std::vector<std::string> words;
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string stamp, name, value;
        fields >> stamp >> name >> value;
        EXPECT_EQ(stamp.back(), 'Z') << line;
        words.push_back(name + " " + value);
    }
    // LogAppLaunch ran twice but only one line is expected, because the early call left nothing in
    // the file.
    EXPECT_EQ(words, (std::vector<std::string>{"app_launch 1", "ns_ad_click 1"}));
}

TEST(SocialLogger, FakeFinishesInitialisationWhenTold) {
    FakeSocialLogger fake;
    bool launched = false;
    fake.Initialize([&] {
        launched = true;
        fake.LogAppLaunch();
    });
    fake.LogAppEvent(SocialEventLogger::kRatedEvent, 1.0);
    EXPECT_FALSE(launched);
    EXPECT_EQ(fake.ignoredCalls(), 1);
    fake.FinishInitialization();
    EXPECT_TRUE(launched);
    // The early rated event was counted as ignored, not kept for later. The launch was logged from
    // inside the callback, so the logger must accept events before it runs that callback.
    ASSERT_EQ(fake.calls().size(), 1u);
    EXPECT_EQ(fake.calls()[0].name, "app_launch");
}

}  // namespace
}  // namespace Zarno
