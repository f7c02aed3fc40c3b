// The remote-configuration client's layers, fetch states, threading and cache, on scripted back ends.
#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <fstream>
#include <future>
#include <thread>

#include "platform/cloud/FakeConfigBackend.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/core/Log.h"
#include "support/TestPaths.h"

namespace Zarno {
namespace {

using namespace std::chrono;
using Status = FetchInfo::Status;
using Reason = FetchInfo::FailureReason;

// Answers with queued responses (Values of nothing when none is queued) and records every request.
class ScriptedBackend : public RemoteConfigBackend {
public:
    // No lock guards the two containers, so a test queues answers and reads requests only while no
    // fetch is running. FetchNow gives that order by waiting for the completion.
    std::deque<ConfigFetchResponse> answers;
    std::vector<ConfigFetchRequest> requests;
    bool available = true;

    // Setting available to false makes the dependency check fail, which is how a test gets a
    // Faulted completion instead of a completed fetch that reports a failure.
    DependencyCheck CheckDependencies() override { return {available, available ? "" : "switched off"}; }
    ConfigFetchResponse Fetch(const ConfigFetchRequest& request, std::stop_token) override {
        // Recorded before an answer is chosen, so the size of requests counts the calls that
        // reached the back end. The tests use it to tell a fetch that was sent from one the client
        // answered by itself.
        requests.push_back(request);
        if (answers.empty()) return Values({});
        ConfigFetchResponse r = answers.front();
        answers.pop_front();
        return r;
    }
    std::string Describe() const override { return "scripted"; }

    static ConfigFetchResponse Values(ConfigValues values, std::string etag = {}) {
        ConfigFetchResponse r;
        r.outcome = ConfigFetchResponse::Outcome::Values;
        r.values = std::move(values);
        r.etag = std::move(etag);
        return r;
    }
    // Serves NotModified as well as Error. The "scripted" error text is what the failure test
    // expects to find in the fetch info and in the log line.
    static ConfigFetchResponse Simple(ConfigFetchResponse::Outcome outcome) {
        ConfigFetchResponse r;
        r.outcome = outcome;
        r.error = "scripted";
        return r;
    }
};

// A settable clock shared with the client.
struct TestClock {
    // Atomic, so a test can move the time while another thread reads it.
    std::shared_ptr<std::atomic<std::int64_t>> seconds =
        std::make_shared<std::atomic<std::int64_t>>(1'800'000'000);
    std::function<system_clock::time_point()> Fn() const {
        // Captures the shared pointer by value: the returned function sees later changes to the
        // counter and keeps it alive on its own.
        return [s = seconds] { return system_clock::time_point(std::chrono::seconds(s->load())); };
    }
};

// Gives each test its own temporary directory and settable clock. Clients made by Make within one
// test share the cache file and the clock, so making a second one plays the part of a restart. The
// clients are locals of the test body and are therefore gone before the directory is.
class RemoteConfigTest : public ::testing::Test {
protected:
    std::unique_ptr<RemoteConfig> Make(std::unique_ptr<RemoteConfigBackend> backend) {
        RemoteConfigSettings s;
        s.cacheFile = dir_.path() / "remote-config.json";
        // Comes back as the targetingKey of each request checked in
        // CacheExpirationAndEtagRoundTrip.
        s.installId = "install-1";
        s.appVersion = "0.1.0";
        s.now = clock_.Fn();
        return std::make_unique<RemoteConfig>(std::move(s), std::move(backend));
    }
    std::unique_ptr<RemoteConfig> MakeScripted() {
        auto backend = std::make_unique<ScriptedBackend>();
        // Borrowed from the client that owns the back end: valid only while that client lives, and
        // redirected to the newest back end by the next MakeScripted call.
        scripted_ = backend.get();
        return Make(std::move(backend));
    }
    // Fetches and waits for the completion.
    static FetchCompletion FetchNow(RemoteConfig& config, seconds expiration = seconds(0)) {
        std::promise<FetchCompletion> done;
        config.Fetch(expiration, [&done](const FetchCompletion& c) { done.set_value(c); });
        auto future = done.get_future();
        // A timeout here only records a failure; get() below still blocks until the completion has
        // set the value.
        EXPECT_EQ(future.wait_for(seconds(5)), std::future_status::ready);
        return future.get();
    }

    Zarno::Test::TempDir dir_;
    TestClock clock_;
    ScriptedBackend* scripted_ = nullptr;
};

TEST_F(RemoteConfigTest, ReadsFallBackFromActiveToDefaultToNothing) {
    auto config = MakeScripted();
    config->SetDefaults(
        {{"ns_game_revive_max", "2"}, {"ns_rate_title", "Rate Us"}, {"ns_noti_enabled", "1"}});
    EXPECT_EQ(config->GetString("ns_game_revive_max"), "2");
    EXPECT_EQ(config->GetString("unknown"), "");
    // GetString gives an empty text for an unknown key, which an empty value would look like too.
    // Find is what shows that the key is absent.
    EXPECT_FALSE(config->Find("unknown"));

    // The fetched set overrides one default and adds server_only, a key without a default, so both
    // kinds of key are read after activation.
    scripted_->answers.push_back(
        ScriptedBackend::Values({{"ns_game_revive_max", "5"}, {"server_only", "x"}}));
    const FetchCompletion done = FetchNow(*config);
    EXPECT_EQ(done.state, FetchCompletion::State::Completed);
    EXPECT_EQ(done.info.status, Status::Success);
    EXPECT_EQ(config->GetString("ns_game_revive_max"), "2") << "fetched values wait for Activate";

    EXPECT_TRUE(config->Activate());
    EXPECT_FALSE(config->Activate()) << "already active";
    EXPECT_EQ(config->GetString("ns_game_revive_max"), "5");
    EXPECT_EQ(config->Find("ns_game_revive_max")->source, RemoteConfig::Source::Active);
    EXPECT_EQ(config->GetString("server_only"), "x");
    EXPECT_EQ(config->GetString("ns_rate_title"), "Rate Us");

    // A key the server stops sending falls back to its default.
    scripted_->answers.push_back(ScriptedBackend::Values({{"server_only", "y"}}));
    FetchNow(*config);
    config->Activate();
    // Activation replaces the active set instead of merging into it. The value 5 came from the
    // earlier set and the new one holds only server_only, so the read goes through to the default
    // 2.
    EXPECT_EQ(config->GetString("ns_game_revive_max"), "2");
    EXPECT_EQ(config->Find("ns_game_revive_max")->source, RemoteConfig::Source::Default);
}

TEST_F(RemoteConfigTest, FailedFetchesKeepTheActiveValues) {
    auto config = MakeScripted();
    config->SetDefaults({{"k", "default"}});
    scripted_->answers.push_back(ScriptedBackend::Values({{"k", "remote"}}));
    FetchNow(*config);
    config->Activate();

    LogCapture quiet;
    scripted_->answers.push_back(ScriptedBackend::Simple(ConfigFetchResponse::Outcome::Error));
    const FetchCompletion failed = FetchNow(*config);
    EXPECT_EQ(failed.info.status, Status::Failure);
    EXPECT_EQ(failed.info.reason, Reason::Error);
    EXPECT_EQ(failed.info.error, "scripted");
    // The failed fetch left no new set waiting, so there is nothing to activate and "remote" stays
    // in force.
    EXPECT_FALSE(config->Activate());
    EXPECT_EQ(config->GetString("k"), "remote");
    EXPECT_TRUE(quiet.Contains(LogLevel::Warning, "fetch from scripted failed (scripted)"));

    // The back end was available for the two fetches before, so the client must notice the change
    // on a later fetch and not rely on its first check. The completion still arrives, now with the
    // state Faulted.
    scripted_->available = false;
    const FetchCompletion faulted = FetchNow(*config);
    EXPECT_EQ(faulted.state, FetchCompletion::State::Faulted);
    EXPECT_EQ(faulted.info.reason, Reason::Error);
    EXPECT_EQ(config->GetString("k"), "remote");
}

TEST_F(RemoteConfigTest, ThrottlingHoldsFetchesBackUntilItEnds) {
    auto config = MakeScripted();
    LogCapture quiet;
    ConfigFetchResponse throttled;
    throttled.outcome = ConfigFetchResponse::Outcome::Throttled;
    // Computed from the test clock, not the real one, so the end of the throttling can be reached
    // by moving the counter.
    throttled.retryAt = system_clock::time_point(seconds(clock_.seconds->load() + 60));
    scripted_->answers.push_back(throttled);

    const FetchCompletion first = FetchNow(*config);
    EXPECT_EQ(first.info.status, Status::Failure);
    EXPECT_EQ(first.info.reason, Reason::Throttled);
    EXPECT_EQ(first.info.throttledUntil, throttled.retryAt);
    EXPECT_EQ(scripted_->requests.size(), 1u);

    *clock_.seconds += 59;
    // One second is left of the 60. The client refuses the fetch itself and reports the same
    // reason as the server did, even though the expiration is zero.
    EXPECT_EQ(FetchNow(*config).info.reason, Reason::Throttled);
    EXPECT_EQ(scripted_->requests.size(), 1u) << "the server is not asked while throttled";

    *clock_.seconds += 1;
    // The clock now stands at exactly retryAt, and that instant already counts as free. No answer
    // is queued, so the back end returns an empty set, which is a success.
    EXPECT_EQ(FetchNow(*config).info.status, Status::Success);
    EXPECT_EQ(scripted_->requests.size(), 2u);
}

TEST_F(RemoteConfigTest, CacheExpirationAndEtagRoundTrip) {
    auto config = MakeScripted();
    // The quotes are part of the tag, as in an HTTP ETag header, and have to come back unchanged
    // in the next request.
    scripted_->answers.push_back(ScriptedBackend::Values({{"k", "1"}}, "\"e1\""));
    FetchNow(*config);
    EXPECT_EQ(scripted_->requests.back().etag, "");

    // Within the expiration: served from what was fetched, without a request.
    EXPECT_EQ(FetchNow(*config, seconds(3600)).info.status, Status::Success);
    EXPECT_EQ(scripted_->requests.size(), 1u);

    // Expiration zero always asks, with the tag; "not modified" is a success that keeps the set.
    scripted_->answers.push_back(ScriptedBackend::Simple(ConfigFetchResponse::Outcome::NotModified));
    *clock_.seconds += 10;
    const FetchCompletion same = FetchNow(*config);
    EXPECT_EQ(scripted_->requests.back().etag, "\"e1\"");
    EXPECT_EQ(scripted_->requests.back().targetingKey, "install-1");
    EXPECT_EQ(same.info.status, Status::Success);
    // "Not modified" renews the success time as well: the clock moved 10 seconds after the first
    // fetch, and the later time is expected.
    EXPECT_EQ(same.info.lastSuccessTime, system_clock::time_point(seconds(clock_.seconds->load())));
    config->Activate();
    // The first set had not been activated when the "not modified" answer came. Reading "1" now
    // shows that the empty values in that answer did not replace the set that was waiting.
    EXPECT_EQ(config->GetString("k"), "1");
}

TEST_F(RemoteConfigTest, CompletionsRunOnTheWorkerAndPendingLastsUntilRelease) {
    auto fake = std::make_unique<FakeConfigBackend>();
    FakeConfigBackend* backend = fake.get();
    auto config = Make(std::move(fake));
    backend->Set("ns_game_show_chest_chance", "35");
    // The Pending outcome holds the fetch inside the back end until Release is called, so the test
    // can look at the client while a fetch is under way.
    backend->SetScript({FakeConfigBackend::Outcome::Pending, 0, {}});

    std::promise<std::pair<std::thread::id, FetchInfo>> done;
    config->Fetch(seconds(0), [&](const FetchCompletion&) {
        // What the game does in its completion: read the info and apply.
        const FetchInfo info = config->Info();
        config->Activate();
        // Set last, so that Activate has finished by the time the test thread wakes and reads the
        // value 35.
        done.set_value({std::this_thread::get_id(), info});
    });
    auto future = done.get_future();
    EXPECT_EQ(future.wait_for(milliseconds(200)), std::future_status::timeout) << "pending until released";
    EXPECT_EQ(config->Info().status, Status::Pending);
    EXPECT_EQ(backend->FetchesInFlight(), 1);

    backend->Release();
    ASSERT_EQ(future.wait_for(seconds(5)), std::future_status::ready);
    const auto [thread, info] = future.get();
    // The completion ran on a thread other than the one that called Fetch, so whatever it touches
    // must be fit for use from there.
    EXPECT_NE(thread, std::this_thread::get_id());
    EXPECT_EQ(info.status, Status::Success);
    EXPECT_EQ(config->GetString("ns_game_show_chest_chance"), "35");
}

TEST_F(RemoteConfigTest, ASecondFetchMakesTheFirstCompletionSeePending) {
    auto fake = std::make_unique<FakeConfigBackend>();
    FakeConfigBackend* backend = fake.get();
    auto config = Make(std::move(fake));
    // The 0.1 second delay leaves time for the second Fetch call before the first one completes.
    backend->SetScript({FakeConfigBackend::Outcome::Delay, 0.1, {}});
    std::promise<Status> seen;
    // Reads the status from the client and not from the completion's argument: the client's info
    // already describes the second fetch, which is still pending, while the argument belongs to
    // the first.
    config->Fetch(seconds(0), [&](const FetchCompletion&) { seen.set_value(config->Info().status); });
    config->Fetch(seconds(0));
    auto future = seen.get_future();
    ASSERT_EQ(future.wait_for(seconds(5)), std::future_status::ready);
    EXPECT_EQ(future.get(), Status::Pending);
    // The second fetch was given no completion to wait for, so the test waits for the client to
    // become idle before it reads the final status.
    EXPECT_TRUE(config->WaitIdle(seconds(5)));
    EXPECT_EQ(config->Info().status, Status::Success);
}

TEST_F(RemoteConfigTest, DestroyingWithAHeldFetchIsPromptAndSilent) {
    auto fake = std::make_unique<FakeConfigBackend>();
    fake->SetScript({FakeConfigBackend::Outcome::Pending, 0, {}});
    auto config = Make(std::move(fake));
    std::atomic<bool> called{false};
    config->Fetch(seconds(0), [&called](const FetchCompletion&) { called = true; });
    // The second fetch waits behind the held one, so destruction has to deal with a running fetch
    // and a queued one.
    config->Fetch(seconds(0), [&called](const FetchCompletion&) { called = true; });
    // Gives the worker time to enter the held fetch; without it the client might be destroyed
    // before the fetch has begun, which is an easier case.
    std::this_thread::sleep_for(milliseconds(50));
    const auto start = steady_clock::now();
    // Nobody calls Release, so a destructor that waited for the held fetch to finish would hang
    // here. Both completions have to be dropped, since they refer to locals of the caller.
    config.reset();
    EXPECT_LT(steady_clock::now() - start, seconds(2));
    EXPECT_FALSE(called);
}

TEST_F(RemoteConfigTest, LayersSurviveARestartAndADamagedCacheFallsBackToDefaults) {
    {
        auto config = MakeScripted();
        config->SetDefaults({{"d", "default"}});
        scripted_->answers.push_back(ScriptedBackend::Values({{"k", "active"}}, "\"e9\""));
        FetchNow(*config);
        config->Activate();
        // Leaves the two remote layers different in the cache file: "active" with tag e9 is in
        // force, "fetched-later" with tag e10 is waiting.
        scripted_->answers.push_back(ScriptedBackend::Values({{"k", "fetched-later"}}, "\"e10\""));
        FetchNow(*config);  // fetched but not activated
    }
    {
        auto config = MakeScripted();
        // This client never calls SetDefaults, so the value can only come from the cache: defaults
        // are saved along with the remote sets.
        EXPECT_EQ(config->GetString("d"), "default");
        EXPECT_EQ(config->GetString("k"), "active");
        EXPECT_EQ(config->Info().lastSuccessTime, system_clock::time_point(seconds(clock_.seconds->load())));
        FetchNow(*config);
        // The tag sent is the one of the last fetched set, e10, and not e9, which belongs to the
        // active set.
        EXPECT_EQ(scripted_->requests.back().etag, "\"e10\"");
        EXPECT_TRUE(config->Activate());
    }
    const std::filesystem::path file = dir_.path() / "remote-config.json";
    // Three kinds of damage: JSON cut off in the middle, bytes that are not JSON, and well-formed
    // JSON with a number where a text belongs. The binary text needs its length of 9 given,
    // because it starts with a zero byte that would otherwise end it at once.
    for (const std::string& damage :
         {std::string("{\"version\":1,\"defaults\":"), std::string("\x00\x01garbage", 9),
          std::string(R"({"version":1,"defaults":{"d":3}})")}) {
        // The temporary stream closes at the end of this statement, so the damage is on disk
        // before the client opens the file.
        std::ofstream(file, std::ios::trunc) << damage;
        LogCapture quiet;
        auto config = MakeScripted();
        EXPECT_EQ(config->GetString("k"), "");
        EXPECT_EQ(config->GetString("d"), "");
        EXPECT_TRUE(quiet.Contains(LogLevel::Error, "is damaged"));
        // The unreadable file is kept under another name, which leaves the normal path free for
        // the next save.
        EXPECT_TRUE(std::filesystem::exists(dir_.path() / "remote-config.json.damaged"));
        // It goes on working, and saves a good cache again.
        config->SetDefaults({{"d", "again"}});
        // A second client reads the file while the first is still alive, so SetDefaults must have
        // saved by the time it returns and not leave that to the destructor.
        EXPECT_EQ(MakeScripted()->GetString("d"), "again");
    }
}

TEST_F(RemoteConfigTest, ACacheFromBeforeSwitchesWereDigitsIsReadAndItsSetAskedForWhole) {
    // Written when a server's boolean became the text "true", which a switch reads as off; with its
    // tag the server would answer "not modified" and keep it so.
    std::ofstream(dir_.path() / "remote-config.json")
        << R"({"version":1,"defaults":{"ns_noti_enabled":"1"},"fetched":{"ns_noti_enabled":"true","k":"v"},)"
        << R"("active":{"ns_noti_enabled":"true","k":"v"},"hasFetched":true,"fetchedActivated":true,)"
        << R"("etag":"\"e3\"","lastSuccessMs":1700000000000,"throttledUntilMs":0})";
    {
        LogCapture quiet;
        auto config = MakeScripted();
        EXPECT_EQ(config->GetString("k"), "v") << "still readable";
        scripted_->answers.push_back(
            ScriptedBackend::Values({{"ns_noti_enabled", "1"}, {"k", "v"}}, "\"e4\""));
        FetchNow(*config);
        // The values of the old cache are used, but its tag e3 is left out of the request. The
        // full set then arrives and replaces "true" by "1".
        EXPECT_EQ(scripted_->requests.back().etag, "") << "the whole set again";
        EXPECT_TRUE(config->Activate());
        EXPECT_EQ(config->GetString("ns_noti_enabled"), "1");
    }
    auto config = MakeScripted();
    FetchNow(*config);
    EXPECT_EQ(scripted_->requests.back().etag, "\"e4\"") << "a cache of today keeps its tag";
}

TEST_F(RemoteConfigTest, ReadsFromOtherThreadsSeeWholeSets) {
    auto config = MakeScripted();
    // Both keys have defaults, so at() in the readers finds them from the first pass on. An
    // exception leaving a reader thread would end the whole program.
    config->SetDefaults({{"a", "0"}, {"b", "0"}});
    std::atomic<bool> stop{false};
    std::atomic<int> torn{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 3; ++t) {
        readers.emplace_back([&] {
            while (!stop) {
                // Every set has a == b, so the map read in one piece never mixes two sets.
                const auto values = config->CurrentValues();
                if (values.at("a") != values.at("b")) ++torn;
                (void)config->GetString("a");
            }
        });
    }
    for (int i = 1; i <= 50; ++i) {
        scripted_->answers.push_back(
            ScriptedBackend::Values({{"a", std::to_string(i)}, {"b", std::to_string(i)}}));
        // Waiting for each fetch makes sure that all 50 sets become active one after the other
        // while the readers run, and that the last one is 50.
        FetchNow(*config);
        config->Activate();
    }
    stop = true;
    // The readers use config and the counters by reference, so they have to end before those
    // locals go out of scope.
    for (auto& r : readers) r.join();
    EXPECT_EQ(torn.load(), 0);
    EXPECT_EQ(config->GetString("a"), "50");
}

}  // namespace
}  // namespace Zarno
