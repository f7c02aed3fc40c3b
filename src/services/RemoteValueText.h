#pragma once

#include <cstdint>
#include <string_view>

namespace Fendrik {

// How the game reads a remote setting's text as a typed value.
class RemoteValueText {
public:
    // A decimal 32-bit integer; surrounding white space and a leading sign allowed. 0 for anything
    // else: fractions, empty text, out of range.
    static std::int32_t ToInt(std::string_view text);
    // True only for the text "1" exactly.
    static bool ToBoolean(std::string_view text) { return text == "1"; }
};

}  // namespace Fendrik
