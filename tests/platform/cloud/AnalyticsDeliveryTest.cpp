// Delivery of queued events to a Segment-style batch endpoint on the loopback interface.
#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>

#include "LoopbackServer.h"
#include "platform/cloud/Analytics.h"
#include "platform/cloud/SegmentUploader.h"
#include "platform/core/Log.h"

namespace Zarno {
namespace {

using namespace std::chrono;
using nlohmann::json;
using Zarno::Test::LoopbackServer;

// A batch endpoint that answers with scripted statuses (200 once the script runs out, 400 for a batch
// that holds a refused event) and records every batch it receives and its answer.
class BatchEndpoint {
public:
    struct Answer {
        int status = 200;
        std::string retryAfter;
    };

    BatchEndpoint() {
        server_.server().Post("/v1/batch", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            requests_.push_back(req);
            Answer a;
            if (!script_.empty()) {
                a = script_.front();
                script_.pop_front();
            }
            const json body = json::parse(req.body);
            for (const json& m : body["batch"]) {
                if (refused_ && m["properties"].value("i", -1) == *refused_) a.status = 400;
            }
            statuses_.push_back(a.status);
            res.status = a.status;
            if (!a.retryAfter.empty()) res.set_header("Retry-After", a.retryAfter);
            res.set_content("{}", "application/json");
        });
        server_.Start();
    }

    void Script(std::initializer_list<Answer> answers) {
        std::lock_guard lock(mutex_);
        script_.insert(script_.end(), answers);
    }
    // Refuses (400) every batch that holds the event with property "i" = i.
    void Refuse(std::int64_t i) {
        std::lock_guard lock(mutex_);
        refused_ = i;
    }
    std::vector<httplib::Request> Requests() {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    // The "i" of every event in an accepted batch, in the order received.
    std::vector<std::int64_t> Accepted() {
        std::lock_guard lock(mutex_);
        std::vector<std::int64_t> out;
        for (std::size_t r = 0; r < requests_.size(); ++r) {
            if (statuses_[r] != 200) continue;
            const json body = json::parse(requests_[r].body);
            for (const json& m : body["batch"]) out.push_back(m["properties"]["i"]);
        }
        return out;
    }
    // The batch arrays of every request, in order.
    std::vector<json> Batches() {
        std::vector<json> out;
        for (const auto& r : Requests()) out.push_back(json::parse(r.body)["batch"]);
        return out;
    }
    std::string base() const { return server_.base(); }

private:
    LoopbackServer server_;
    std::mutex mutex_;
    std::deque<Answer> script_;
    std::optional<std::int64_t> refused_;
    std::vector<httplib::Request> requests_;
    std::vector<int> statuses_;
};

class AnalyticsDeliveryTest : public ::testing::Test {
protected:
    std::unique_ptr<Analytics> Make(std::size_t batchMaxEvents = 100, bool withUploader = true) {
        AnalyticsSettings s;
        s.queue.file = dir_.path() / AnalyticsQueue::kFileName;
        s.installId = "9b2f4c1e-0000-4000-8000-000000000001";
        s.batchMaxEvents = batchMaxEvents;
        s.minBackoff = milliseconds(20);
        s.maxBackoff = milliseconds(80);
        std::unique_ptr<AnalyticsUploader> uploader;
        if (withUploader) {
            SegmentSettings seg;
            seg.base = endpoint_.base();
            seg.writeKey = "wk_secret_123";
            uploader = std::make_unique<SegmentUploader>(seg);
        }
        return std::make_unique<Analytics>(std::move(s), std::move(uploader));
    }
    // Queues events "e" with i = 0..count-1 in an earlier run without an endpoint, so that the first
    // delivery attempt of the next run sees them all.
    void Prefill(int count) {
        auto offline = Make(100, false);
        for (int i = 0; i < count; ++i) offline->LogEvent("e", {EventParam::Int("i", i)});
    }

    Zarno::Test::TempDir dir_;
    BatchEndpoint endpoint_;
};

TEST_F(AnalyticsDeliveryTest, BatchesCarryTrackMessagesInOrderWithTheWriteKey) {
    LogCapture quiet;
    auto analytics = Make();
    analytics->LogEvent(
        "ns_game_end_level",
        {EventParam::Text("theme", "Forest"), EventParam::Int("level", 2), EventParam::Int("coins", -12),
         EventParam::Double("ratio", 0.5), EventParam::Text("result", "win")});
    analytics->LogEvent("ns_rate_prompt");
    ASSERT_TRUE(analytics->WaitUntilDelivered(seconds(5)));

    const auto requests = endpoint_.Requests();
    ASSERT_GE(requests.size(), 1u);
    // Basic auth with the write key as the user and an empty password.
    EXPECT_EQ(requests[0].get_header_value("Authorization"), "Basic d2tfc2VjcmV0XzEyMzo=");
    std::vector<json> messages;
    for (const json& batch : endpoint_.Batches())
        for (const json& m : batch) messages.push_back(m);
    ASSERT_EQ(messages.size(), 2u);
    const json& m = messages[0];
    EXPECT_EQ(m["type"], "track");
    EXPECT_EQ(m["event"], "ns_game_end_level");
    EXPECT_EQ(m["anonymousId"], "9b2f4c1e-0000-4000-8000-000000000001");
    EXPECT_EQ(m["messageId"].get<std::string>().size(), 36u);
    EXPECT_NE(m["messageId"], messages[1]["messageId"]);
    EXPECT_EQ(m["timestamp"].get<std::string>().back(), 'Z');
    // Properties in the order logged, integers as integers.
    const auto raw = nlohmann::ordered_json::parse(requests[0].body)["batch"][0]["properties"];
    EXPECT_EQ(raw.dump(), R"({"theme":"Forest","level":2,"coins":-12,"ratio":0.5,"result":"win"})");
    EXPECT_TRUE(json::parse(requests[0].body).contains("sentAt"));
    EXPECT_EQ(messages[1]["properties"], json::object());
    // The key never reaches the log.
    for (const LogLine& line : quiet.Lines()) EXPECT_EQ(line.text.find("wk_secret_123"), std::string::npos);
}

TEST_F(AnalyticsDeliveryTest, FailuresAreRetriedWithBackoffAndNothingIsLost) {
    LogCapture quiet;
    // 404: a wrong address or an endpoint that is down, healed by a fixed build or server.
    endpoint_.Script({{500, ""}, {503, ""}, {429, "1"}, {401, ""}, {404, ""}});
    Prefill(5);
    const auto start = steady_clock::now();
    auto analytics = Make();
    ASSERT_TRUE(analytics->WaitUntilDelivered(seconds(10)));
    // Retry-After: 1 made one wait at least a second, far beyond the 20-80 ms backoff.
    EXPECT_GE(steady_clock::now() - start, milliseconds(950));

    const auto batches = endpoint_.Batches();
    ASSERT_EQ(batches.size(), 6u);
    std::vector<std::int64_t> delivered;
    for (const json& m : batches.back()) delivered.push_back(m["properties"]["i"]);
    EXPECT_EQ(delivered, (std::vector<std::int64_t>{0, 1, 2, 3, 4}));
    // Every retry resent the same messages: same ids, so the server can drop repeats.
    for (const json& batch : batches) EXPECT_EQ(batch[0]["messageId"], batches.back()[0]["messageId"]);
    const AnalyticsStats stats = analytics->Stats();
    EXPECT_EQ(stats.failedAttempts, 5);
    EXPECT_EQ(stats.delivered, 5);
    EXPECT_EQ(stats.poisonDropped, 0);
    EXPECT_TRUE(quiet.Contains(LogLevel::Warning, "check the write key"));
}

TEST_F(AnalyticsDeliveryTest, TooLargeHalvesTheBatchUntilTheServerTakesIt) {
    LogCapture quiet;
    endpoint_.Script({{413, ""}, {413, ""}});
    Prefill(8);
    auto analytics = Make(8);
    ASSERT_TRUE(analytics->WaitUntilDelivered(seconds(10)));

    std::vector<std::size_t> sizes;
    for (const json& b : endpoint_.Batches()) sizes.push_back(b.size());
    // 8 too large, 4 too large, 2 taken; success grows the batch again: 4 taken, the last 2 taken.
    EXPECT_EQ(sizes, (std::vector<std::size_t>{8, 4, 2, 4, 2}));
    EXPECT_EQ(endpoint_.Accepted(), (std::vector<std::int64_t>{0, 1, 2, 3, 4, 5, 6, 7}))
        << "oldest first throughout";
    const AnalyticsStats stats = analytics->Stats();
    EXPECT_EQ(stats.poisonDropped, 0);
    EXPECT_EQ(stats.delivered, 8);
}

TEST_F(AnalyticsDeliveryTest, ARejectedBatchIsSplitUntilOnlyTheRefusedEventIsDropped) {
    LogCapture quiet;
    endpoint_.Refuse(13);
    Prefill(21);
    auto analytics = Make();
    ASSERT_TRUE(analytics->WaitUntilDelivered(seconds(10)));

    std::vector<std::int64_t> expected;
    for (std::int64_t i = 0; i < 21; ++i) {
        if (i != 13) expected.push_back(i);
    }
    EXPECT_EQ(endpoint_.Accepted(), expected) << "each other event delivered once, oldest first";
    const AnalyticsStats stats = analytics->Stats();
    EXPECT_EQ(stats.poisonDropped, 1);
    EXPECT_EQ(stats.delivered, 20);
    EXPECT_TRUE(quiet.Contains(LogLevel::Error, "rejected the event \"e\""));
    EXPECT_EQ(quiet.Count(LogLevel::Error), 1u);
}

TEST_F(AnalyticsDeliveryTest, ASingleEventTooLargeIsPoison) {
    LogCapture quiet;
    endpoint_.Script({{413, ""}});
    auto analytics = Make(1);
    analytics->LogEvent("huge");
    analytics->LogEvent("fine");
    ASSERT_TRUE(analytics->WaitUntilDelivered(seconds(5)));
    EXPECT_EQ(analytics->Stats().poisonDropped, 1);
    EXPECT_EQ(endpoint_.Batches().back()[0]["event"], "fine");
}

TEST_F(AnalyticsDeliveryTest, WithoutAnEndpointTheQueueIsKeptForALaterRun) {
    {
        auto analytics = Make(100, false);
        analytics->LogEvent("offline", {EventParam::Int("n", 1)});
        analytics->LogEvent("offline", {EventParam::Int("n", 2)});
        EXPECT_EQ(analytics->Stats().queued, 2u);
        EXPECT_FALSE(analytics->WaitUntilDelivered(milliseconds(10)));
    }
    auto analytics = Make();
    ASSERT_TRUE(analytics->WaitUntilDelivered(seconds(5)));
    ASSERT_EQ(endpoint_.Batches().size(), 1u);
    EXPECT_EQ(endpoint_.Batches()[0].size(), 2u);
    EXPECT_TRUE(analytics->Recorded().empty()) << "the console's record is this run's events only";
}

TEST_F(AnalyticsDeliveryTest, EventsAreCutToTheLimitsAndCollectionCanBeOff) {
    LogCapture quiet;
    auto analytics = Make(100, false);
    std::vector<EventParam> params;
    for (int i = 0; i < 120; ++i)
        params.push_back(EventParam::Int(std::string("p").append(std::to_string(i)), i));
    params[0] = EventParam::Text("long", std::string(2000, 'x') + "\xe5\x85\xb3");
    params[1] = EventParam::Double("nan", std::nan(""));
    analytics->LogEvent(std::string(300, 'n'), std::move(params));
    const auto recorded = analytics->Recorded();
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].name.size(), 256u);
    EXPECT_EQ(recorded[0].params.size(), 99u) << "100 kept, the NaN left out";
    EXPECT_EQ(std::get<std::string>(recorded[0].params[0].value).size(), 1024u);
    EXPECT_TRUE(quiet.Contains(LogLevel::Warning, "cut to the size limits"));

    analytics->SetCollectionEnabled(false);
    analytics->LogEvent("ignored");
    EXPECT_EQ(analytics->Recorded().size(), 1u);
    EXPECT_EQ(analytics->Stats().queued, 1u);
}

}  // namespace
}  // namespace Zarno
