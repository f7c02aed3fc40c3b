// Kills a writing child at random moments and checks that every flush it reported survives, whole.
// Every other child copies its log into the database right after each flush, so that kills also land
// in checkpoints and in logs started over on top of older frames.
//
// The normal run does 200 kills. The long run is registered with CTest as disabled; run it with
//   build/release/tests/platform/storage/test_storage --gtest_also_run_disabled_tests
//   --gtest_filter='*LongRun*'
// and set ZARNO_CRASH_ROUNDS (default 5000) for another number of kills.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "CrashPattern.h"
#include "platform/core/Log.h"
#include "platform/storage/PreferenceStore.h"
#include "support/TestPaths.h"

extern char** environ;

namespace Zarno {
namespace {

struct Child {
    pid_t pid = -1;
    int reports = -1;  // read end of the child's standard output
};

Child SpawnWriter(const std::filesystem::path& file, int checkpointDelayMs) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    const std::string program = ZARNO_CRASH_WRITER;
    const std::string path = file.string();
    const std::string delay = std::to_string(checkpointDelayMs);
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(path.c_str()),
                    const_cast<char*>(delay.c_str()), nullptr};
    Child child;
    const int rc = posix_spawn(&child.pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (rc != 0) {
        ADD_FAILURE() << "spawn " << program << ": " << std::strerror(rc);
        ::close(fds[0]);
        return {};
    }
    child.reports = fds[0];
    return child;
}

// Reads one report; false at the end of the stream.
bool ReadReport(int fd, std::int32_t& seq) {
    std::int32_t value;
    std::size_t got = 0;
    while (got < sizeof value) {
        const ssize_t n = ::read(fd, reinterpret_cast<char*>(&value) + got, sizeof value - got);
        if (n <= 0) {
            return false;  // a kill between the bytes of a report leaves a torn one: not a completed report
        }
        got += static_cast<std::size_t>(n);
    }
    seq = value;
    return true;
}

bool HasDamagedFile(const std::filesystem::path& dir) {
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) {
            return true;
        }
    }
    return false;
}

void RunKillRounds(int rounds) {
    Zarno::Test::TempDir dir;
    const std::filesystem::path file = dir.path() / PreferenceStore::kFileName;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> flushesBeforeKill(0, 3);
    std::uniform_int_distribution<int> delayMicroseconds(0, 2000);

    std::int32_t durable = 0;  // the newest flush known to be durable
    LogCapture capture;
    for (int round = 0; round < rounds; ++round) {
        Child child = SpawnWriter(file, round % 2 == 0 ? PreferenceStoreSettings{}.checkpointDelayMs : 0);
        ASSERT_GT(child.pid, 0);
        std::int32_t reported = durable;
        std::int32_t seq = 0;
        const int wanted = flushesBeforeKill(random);
        for (int i = 0; i < wanted && ReadReport(child.reports, seq); ++i) {
            reported = seq;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ::kill(child.pid, SIGKILL);
        while (ReadReport(child.reports, seq)) {
            reported = seq;
        }
        ::close(child.reports);
        int status = 0;
        ASSERT_EQ(::waitpid(child.pid, &status, 0), child.pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "round " << round << ": the writer ended by itself with status " << status;

        PreferenceStore store({.file = file, .flushOnDestroy = false});
        const std::int32_t stored = store.GetInt("seq", 0);
        // The child may have completed one more flush than it managed to report before the kill.
        ASSERT_TRUE(stored == reported || stored == reported + 1)
            << "round " << round << ": reported flush " << reported << ", stored " << stored;
        ASSERT_EQ(Test::CheckCrashPattern(store, stored), "") << "round " << round;
        ASSERT_TRUE(store.IsWritable());
        durable = stored;
    }
    EXPECT_FALSE(HasDamagedFile(dir.path()));
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 0u);
}

TEST(PreferenceStoreCrash, EveryReportedFlushSurvivesKills) {
    RunKillRounds(200);
}

TEST(PreferenceStoreCrash, DISABLED_LongRun) {
    const char* rounds = std::getenv("ZARNO_CRASH_ROUNDS");
    RunKillRounds(rounds != nullptr ? std::atoi(rounds) : 5000);
}

}  // namespace
}  // namespace Zarno
