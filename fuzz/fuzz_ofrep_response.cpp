// Bulk-evaluation answers from a flag server: any bytes parse or fail cleanly, every kept flag obeys the
// size limits, and error bodies give a bounded, printable reason.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/cloud/OfrepResponse.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Zarno;
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    OfrepResponse::Flags flags;
    std::string error;
    if (OfrepResponse::ParseFlags(body, flags, error)) {
        if (flags.values.size() > OfrepResponse::kMaxFlags) std::abort();
        for (const auto& [key, value] : flags.values) {
            if (key.empty() || key.size() > OfrepResponse::kMaxKeyBytes ||
                value.size() > OfrepResponse::kMaxValueBytes)
                std::abort();
        }
    } else if (error.empty()) {
        std::abort();
    }
    const std::string reason = OfrepResponse::ErrorReason(body);
    if (reason.size() > 310) std::abort();
    for (char c : reason) {
        if (static_cast<unsigned char>(c) < 0x20) std::abort();
    }
    return 0;
}
