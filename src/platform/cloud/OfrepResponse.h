#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/cloud/RemoteConfigBackend.h"

namespace Zarno {

// The bodies of the OpenFeature Remote Evaluation Protocol's bulk evaluation: the success document
// {"flags": [...]} and the error documents {"errorCode", "errorDetails"} / {"errorDetails"}.
class OfrepResponse {
public:
    // Bodies past this many levels of nesting are refused (flag values may be objects).
    static constexpr int kMaxDepth = 32;
    static constexpr std::size_t kMaxFlags = 4096;
    static constexpr std::size_t kMaxKeyBytes = 256;
    static constexpr std::size_t kMaxValueBytes = 64 * 1024;

    struct Flags {
        ConfigValues values;
        // Flags that were skipped (evaluation failures, no value, oversized), one line each, for the log.
        std::vector<std::string> skipped;
    };

    // The flags of a success body. Entries with an errorCode are evaluation failures and are skipped,
    // even when they carry a value too, as are entries without a value (the protocol's "use the code
    // default"): the registered default then applies. A duplicate key keeps its last value. False, with the
    // reason, when the body is not such a document.
    static bool ParseFlags(std::string_view body, Flags& out, std::string& error);

    // "errorCode: errorDetails" from an error body, or empty when there is no readable one. Bounded to a
    // few hundred characters, control characters replaced, so it can go to the log.
    static std::string ErrorReason(std::string_view body);

    // A flag value as the game reads settings: a string as it is, an integer in decimal, a fraction in
    // shortest decimal form without exponent, a boolean as "1" or "0" (the texts the game's switches
    // read as on and off, and its integer reads as 1 and 0), an object or array as compact JSON. Empty
    // for null (the caller skips it).
    static std::optional<std::string> ValueText(const nlohmann::json& value);
};

}  // namespace Zarno
