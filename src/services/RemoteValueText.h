#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Fendrik {

// How the game reads a remote setting's text as a typed value.
class RemoteValueText {
public:
    // A decimal 32-bit integer; surrounding white space and a leading sign allowed. Nothing for
    // anything else: fractions, empty text, out of range.
    static std::optional<std::int32_t> ParseInt(std::string_view text);
    // ParseInt, with 0 for what it cannot read.
    static std::int32_t ToInt(std::string_view text) { return ParseInt(text).value_or(0); }
    // True only for the text "1" exactly.
    static bool ToBoolean(std::string_view text) { return text == "1"; }
    // Whether the text is one that a switch is meant to hold: "1" (on) or "0" (off). Every other text
    // reads as off too, but is not what the setting's author meant.
    static bool IsBoolean(std::string_view text) { return text == "1" || text == "0"; }
};

}  // namespace Fendrik
