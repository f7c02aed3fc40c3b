// Retry-After headers and the time texts behind them: any bytes give nothing or an instant within the
// clamp.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/cloud/RetryAfter.h"
#include "platform/cloud/UtcTime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Zarno;
    using namespace std::chrono;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const system_clock::time_point now{seconds(1'800'000'000)};
    if (auto at = RetryAfter::Parse(text, now)) {
        if (*at < now + seconds(1) || *at > now + hours(24)) std::abort();
    }
    if (auto t = UtcTime::ParseIso8601(text)) (void)UtcTime::FormatIso8601(*t);
    (void)UtcTime::ParseHttpDate(text);
    return 0;
}
