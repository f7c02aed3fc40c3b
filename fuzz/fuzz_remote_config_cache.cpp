// The remote-configuration cache as read back from disk: any bytes decode or fail cleanly, and a decoded
// cache survives its own round trip.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/cloud/RemoteConfigCache.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Zarno;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    RemoteConfigCache cache;
    std::string error;
    if (!RemoteConfigCache::Decode(text, cache, error)) {
        if (error.empty() || !cache.active.empty()) std::abort();
        return 0;
    }
    RemoteConfigCache again;
    if (!RemoteConfigCache::Decode(cache.Encode(), again, error)) std::abort();
    if (again.active != cache.active || again.defaults != cache.defaults || again.etag != cache.etag)
        std::abort();
    return 0;
}
