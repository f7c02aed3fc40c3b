// Kills a delivering child process at random moments and checks at-least-once delivery: every event the
// child finished logging reaches the server eventually, and a repeat always carries the same messageId.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <thread>

#include "LoopbackServer.h"
#include "platform/cloud/Analytics.h"
#include "platform/cloud/InstallId.h"
#include "platform/cloud/SegmentUploader.h"
#include "platform/core/Log.h"

extern char** environ;

namespace Zarno {
namespace {

using namespace std::chrono;

struct Received {
    std::mutex mutex;
    std::multimap<std::string, std::int64_t> byMessageId;  // every message received, repeats included
    int requests = 0;
};

std::vector<std::int32_t> RunAndKill(const std::filesystem::path& dir, const std::string& base, int first,
                                     int count, milliseconds killAfter) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "pipe";
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    const std::string program = ZARNO_CRASH_SENDER, d = dir.string(), f = std::to_string(first),
                      c = std::to_string(count);
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(d.c_str()),
                    const_cast<char*>(base.c_str()),    const_cast<char*>(f.c_str()),
                    const_cast<char*>(c.c_str()),       nullptr};
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (rc != 0) {
        ::close(fds[0]);
        ADD_FAILURE() << "spawn " << program;
        return {};
    }
    std::this_thread::sleep_for(killAfter);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    std::vector<std::int32_t> logged;
    std::int32_t value;
    std::size_t got = 0;
    char* bytes = reinterpret_cast<char*>(&value);
    for (;;) {
        const ssize_t n = ::read(fds[0], bytes + got, sizeof value - got);
        if (n <= 0) break;  // a torn last report is not a finished LogEvent
        got += static_cast<std::size_t>(n);
        if (got == sizeof value) {
            logged.push_back(value);
            got = 0;
        }
    }
    ::close(fds[0]);
    return logged;
}

TEST(AnalyticsCrash, KilledMidDeliveryLosesNothingAndRepeatsKeepTheirIds) {
    Zarno::Test::TempDir dir;
    Zarno::Test::LoopbackServer server;
    Received received;
    std::mt19937 random(12345);
    std::mutex randomMutex;
    server.server().Post("/v1/batch", [&](const httplib::Request& req, httplib::Response& res) {
        const nlohmann::json body = nlohmann::json::parse(req.body, nullptr, false);
        int delayMs = 0;
        {
            std::lock_guard lock(received.mutex);
            ++received.requests;
            if (!body.is_discarded()) {
                for (const auto& m : body["batch"]) {
                    received.byMessageId.emplace(m["messageId"].get<std::string>(),
                                                 m["properties"]["i"].get<std::int64_t>());
                }
            }
        }
        {
            std::lock_guard lock(randomMutex);
            delayMs = std::uniform_int_distribution<int>(0, 40)(random);
        }
        // Recorded but not yet answered: a kill now makes the child send these again.
        std::this_thread::sleep_for(milliseconds(delayMs));
        res.set_content("{}", "application/json");
    });
    server.Start();

    std::set<std::int64_t> logged;
    constexpr int kRounds = 8, kPerRound = 60;
    for (int round = 0; round < kRounds; ++round) {
        const milliseconds killAfter(std::uniform_int_distribution<int>(30, 250)(random));
        for (std::int32_t i : RunAndKill(dir.path(), server.base(), round * 1000, kPerRound, killAfter))
            logged.insert(i);
    }
    ASSERT_FALSE(logged.empty());
    {
        std::lock_guard lock(received.mutex);
        EXPECT_GT(received.requests, 0) << "the children delivered while they ran";
    }

    // A later run delivers whatever the killed ones left behind.
    AnalyticsSettings settings;
    settings.queue.file = dir.path() / AnalyticsQueue::kFileName;
    settings.installId = InstallId::LoadOrCreate(dir.path());
    settings.minBackoff = milliseconds(5);
    SegmentSettings segment;
    segment.base = server.base();
    Analytics analytics(settings, std::make_unique<SegmentUploader>(segment));
    ASSERT_TRUE(analytics.WaitUntilDelivered(seconds(20)));

    std::lock_guard lock(received.mutex);
    std::map<std::int64_t, std::set<std::string>> idsByEvent;
    for (const auto& [id, i] : received.byMessageId) idsByEvent[i].insert(id);
    for (std::int64_t i : logged) EXPECT_EQ(idsByEvent.count(i), 1u) << "event " << i << " was lost";
    for (const auto& [i, ids] : idsByEvent) EXPECT_EQ(ids.size(), 1u) << "event " << i << " got a second id";
    std::set<std::string> distinct;
    for (const auto& entry : received.byMessageId) distinct.insert(entry.first);
    RecordProperty("repeats", static_cast<int>(received.byMessageId.size() - distinct.size()));
}

}  // namespace
}  // namespace Zarno
