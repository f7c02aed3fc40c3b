// The console's remote and events commands on the fake and the absent cloud service.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/automation/Console.h"
#include "platform/cloud/CloudCommands.h"
#include "platform/cloud/CloudService.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "support/TestPaths.h"

namespace Zarno {
namespace {

using nlohmann::json;

class CloudCommandsTest : public ::testing::Test {
protected:
    void Start(const std::string& address) {
        CloudSettings s;
        s.address = address;
        s.dataDir = dir_.path();
        s.appVersion = "0.1.0";
        cloud_ = std::make_unique<CloudService>(s);
        console_ = std::make_unique<Console>(engine_);
        RegisterCloudCommands(*console_, *cloud_);
    }
    json Run(const std::string& line) {
        const std::optional<std::string> answer = console_->Execute(line);
        EXPECT_TRUE(answer) << line;
        return answer ? json::parse(*answer) : json();
    }
    json Value(const std::string& line) {
        json answer = Run(line);
        EXPECT_EQ(answer["ok"], true) << line << " -> " << answer.dump();
        return answer["value"];
    }
    void Settle() { ASSERT_TRUE(cloud_->remoteConfig().WaitIdle(std::chrono::seconds(5))); }

    Zarno::Test::TempDir dir_;
    Engine engine_;
    std::unique_ptr<CloudService> cloud_;
    std::unique_ptr<Console> console_;
    LogCapture quiet_;
};

TEST_F(CloudCommandsTest, FakeServesWhatTheConsoleSetsWithScriptedOutcomes) {
    Start("fake");
    EXPECT_EQ(cloud_->mode(), CloudService::Mode::Fake);
    Value("remote defaults ns_game_revive_max 2 ns_rate_title \"Rate Us\"");
    EXPECT_EQ(Value("remote get ns_rate_title"), "Rate Us");
    EXPECT_EQ(Value("remote set ns_game_revive_max 4"), "4");
    Value("remote set ns_rate_text \"Five stars, please!\"");
    Value("remote fetch");
    Settle();
    EXPECT_EQ(Value("remote info")["status"], "success");
    EXPECT_EQ(Value("remote activate"), true);
    EXPECT_EQ(Value("remote get ns_game_revive_max"), "4");
    EXPECT_EQ(Run("remote get ns_game_revive_max")["source"], "remote");
    EXPECT_EQ(Value("remote get ns_rate_text"), "Five stars, please!");

    Value("remote outcome throttled 60");
    Value("remote fetch");
    Settle();
    const json throttled = Value("remote info");
    EXPECT_EQ(throttled["status"], "failure");
    EXPECT_EQ(throttled["reason"], "throttled");
    EXPECT_TRUE(throttled.contains("throttledUntil"));

    // A fresh service on the same data: throttling holds across a restart, values stay active.
    cloud_.reset();
    Start("fake");
    EXPECT_EQ(Value("remote get ns_game_revive_max"), "4");
    Value("remote fetch");
    Settle();
    EXPECT_EQ(Value("remote info")["reason"], "throttled");

    Value("remote clear");
    EXPECT_EQ(Value("remote get nothing"), nullptr);
    for (const char* bad : {"remote outcome throttled soon", "remote outcome sideways", "remote set onlykey",
                            "remote defaults oddcount", "remote"}) {
        EXPECT_EQ(Run(bad)["ok"], false) << bad;
    }
}

TEST_F(CloudCommandsTest, PendingHoldsUntilReleasedAndErrorsCarryTheirReason) {
    Start("fake");
    Value("remote outcome pending");
    Value("remote fetch");
    EXPECT_EQ(Value("remote info")["status"], "pending");
    Value("remote release");
    Settle();
    EXPECT_EQ(Value("remote info")["status"], "success");

    Value("remote outcome error \"server on fire\"");
    Value("remote fetch");
    Settle();
    const json info = Value("remote info");
    EXPECT_EQ(info["reason"], "error");
    EXPECT_EQ(info["error"], "server on fire");
}

TEST_F(CloudCommandsTest, WithoutAServiceTheFakeCommandsExplainAndFetchesFail) {
    Start("none");
    EXPECT_EQ(cloud_->mode(), CloudService::Mode::None);
    const json refused = Run("remote set k v");
    EXPECT_EQ(refused["ok"], false);
    EXPECT_NE(refused["error"].get<std::string>().find("--cloud fake"), std::string::npos);
    Value("remote fetch");
    Settle();
    EXPECT_EQ(Value("remote info")["reason"], "error");

    bool available = true;
    cloud_->remoteConfig().CheckDependencies(
        [&available](const DependencyCheck& c) { available = c.available; });
    Settle();
    EXPECT_FALSE(available);
}

TEST_F(CloudCommandsTest, AnAddressThatBreaksTheTransportRuleFallsBackToNone) {
    Start("http://flags.example.com");
    EXPECT_EQ(cloud_->mode(), CloudService::Mode::None);
    EXPECT_TRUE(quiet_.Contains(LogLevel::Error, "only for loopback hosts"));
}

TEST_F(CloudCommandsTest, EventsListTypedParametersInOrder) {
    Start("none");
    EXPECT_EQ(Value("events"), json::array());
    Value(
        "events log ns_game_end_level theme str Forest level int 2 big int -9007199254740993 ratio double "
        "0.5");
    Value("events log ns_rate_ok");
    EXPECT_EQ(Value("events").dump(),
              R"([{"name":"ns_game_end_level","params":[["theme","Forest"],["level",2],)"
              R"(["big",-9007199254740993],["ratio",0.5]]},{"name":"ns_rate_ok","params":[]}])");
    EXPECT_EQ(Value("events stats")["queued"], 2);
    Value("events clear");
    EXPECT_EQ(Value("events"), json::array());
    EXPECT_EQ(Value("events stats")["queued"], 2) << "clearing the record keeps the queue";
    for (const char* bad :
         {"events log e n int 2.5", "events log e n float 1", "events log e n int", "events frob"}) {
        EXPECT_EQ(Run(bad)["ok"], false) << bad;
    }
}

TEST_F(CloudCommandsTest, FileAddressesServeTheSameDocument) {
    const std::filesystem::path file = dir_.path() / "flags.json";
    std::ofstream(file) << R"({"flags":[{"key":"ns_game_show_chest_chance","value":35,"reason":"STATIC"}]})";
    Start("file:" + file.string());
    EXPECT_EQ(cloud_->mode(), CloudService::Mode::File);
    Value("remote fetch");
    Settle();
    Value("remote activate");
    EXPECT_EQ(Value("remote get ns_game_show_chest_chance"), "35");

    std::filesystem::remove(file);
    Value("remote fetch");
    Settle();
    EXPECT_EQ(Value("remote info")["reason"], "error");
    EXPECT_EQ(Value("remote get ns_game_show_chest_chance"), "35");
}

}  // namespace
}  // namespace Zarno
