#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Zarno {

// One parameter of an analytics event: a name with a 64-bit integer, a double or a text.
struct EventParam {
    using Value = std::variant<std::int64_t, double, std::string>;

    std::string name;
    Value value;

    static EventParam Int(std::string name, std::int64_t v) { return {std::move(name), v}; }
    static EventParam Double(std::string name, double v) { return {std::move(name), v}; }
    static EventParam Text(std::string name, std::string v) { return {std::move(name), std::move(v)}; }
};

// An event as the game logs it: a name and its parameters, in the order given.
struct AnalyticsEvent {
    std::string name;
    std::vector<EventParam> params;
};

// An event in the delivery queue: the event with the identity and time it got when it was logged.
struct QueuedEvent {
    std::int64_t seq = 0;     // position in the queue (oldest first); 0 before it is stored
    std::string messageId;    // random UUID: the server drops repeats of the same id
    std::string timestamp;    // ISO-8601 UTC, when it was logged
    std::string anonymousId;  // the install id
    AnalyticsEvent event;
};

}  // namespace Zarno
