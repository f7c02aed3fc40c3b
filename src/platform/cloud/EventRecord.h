#pragma once

#include <string>
#include <string_view>

#include "platform/cloud/AnalyticsEvent.h"

namespace Zarno {

// The stored form of a queued event: one compact JSON object per row of the queue,
// {"v":1,"id","ts","anon","name","params":[[name,"i"|"d"|"s",value],...]}, which keeps each parameter's
// type exactly (an integer stays an integer, 2.0 stays a double).
class EventRecord {
public:
    static constexpr std::size_t kMaxRecordBytes = 32 * 1024;
    static constexpr std::size_t kMaxParams = 100;

    static std::string Encode(const QueuedEvent& event);
    // False, with the reason, for a row this code did not write (damaged, wrong types, too large);
    // `out.seq` is left to the caller.
    static bool Decode(std::string_view text, QueuedEvent& out, std::string& error);
};

}  // namespace Zarno
