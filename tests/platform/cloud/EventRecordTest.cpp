#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/cloud/EventRecord.h"

namespace Zarno {
namespace {

QueuedEvent Sample() {
    QueuedEvent e;
    e.messageId = "3f1c9a52-7a6e-4d0b-9a57-2b1f0e6c8d41";
    e.timestamp = "2026-12-23T06:15:00.000Z";
    e.anonymousId = "0b9e7c1a-5d2f-4e8a-b3c6-9f1d2e3a4b5c";
    e.event.name = "ns_game_end_level";
    e.event.params = {EventParam::Text("theme", "Forest"),
                      EventParam::Int("level", 2),
                      EventParam::Int("big", std::numeric_limits<std::int64_t>::min()),
                      EventParam::Int("max", std::numeric_limits<std::int64_t>::max()),
                      EventParam::Double("ratio", 2.0),
                      EventParam::Double("tiny", 1e-300),
                      EventParam::Text("name", "\xe5\x85\xb3\xe5\x8d\xa1 \"x\"")};
    return e;
}

bool SameParams(const std::vector<EventParam>& a, const std::vector<EventParam>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].name != b[i].name || a[i].value != b[i].value) return false;
    }
    return true;
}

TEST(EventRecord, RoundTripKeepsOrderAndTypes) {
    const QueuedEvent in = Sample();
    QueuedEvent out;
    std::string error;
    ASSERT_TRUE(EventRecord::Decode(EventRecord::Encode(in), out, error)) << error;
    EXPECT_EQ(out.messageId, in.messageId);
    EXPECT_EQ(out.timestamp, in.timestamp);
    EXPECT_EQ(out.anonymousId, in.anonymousId);
    EXPECT_EQ(out.event.name, in.event.name);
    EXPECT_TRUE(SameParams(out.event.params, in.event.params));
    // 2.0 comes back a double, not the integer 2.
    EXPECT_TRUE(std::holds_alternative<double>(out.event.params[4].value));
}

TEST(EventRecord, RefusesDamagedRows) {
    const std::string good = EventRecord::Encode(Sample());
    const std::string rows[] = {
        "",
        good.substr(0, good.size() / 2),
        R"({"v":2,"id":"a","ts":"t","anon":"x","name":"n","params":[]})",
        R"({"v":1,"id":"","ts":"t","anon":"x","name":"n","params":[]})",
        R"({"v":1,"id":"a","ts":"t","anon":"x","name":"n","params":[["p","i",1.5]]})",
        R"({"v":1,"id":"a","ts":"t","anon":"x","name":"n","params":[["p","i",18446744073709551615]]})",
        R"({"v":1,"id":"a","ts":"t","anon":"x","name":"n","params":[["p","s",3]]})",
        R"({"v":1,"id":"a","ts":"t","anon":"x","name":"n","params":[["p","q","x"]]})",
        R"({"v":1,"id":"a","ts":"t","anon":"x","name":"n","params":[["p","s"]]})",
        R"({"v":1,"id":"a","ts":"t","anon":"x","name":"n","params":[[[["p"]]],"s","x"]})",
    };
    for (const std::string& row : rows) {
        QueuedEvent out;
        std::string error;
        EXPECT_FALSE(EventRecord::Decode(row, out, error)) << row;
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace Zarno
