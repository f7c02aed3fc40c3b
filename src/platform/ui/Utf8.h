#pragma once

#include <string_view>

namespace Zarno {

// UTF-8 decoding for texts from scene files and language tables: malformed bytes read as U+FFFD, one
// per bad byte, so a broken text still draws and never stalls the decoder.
// Written here: one step per glyph that never throws or allocates; utfcpp's checked decoder throws on
// bad bytes and its unchecked one trusts them.
class Utf8 {
public:
    // The code point at `at`, moving `at` past it. `at` must be below text.size().
    static char32_t Next(std::string_view text, std::size_t& at);
};

}  // namespace Zarno
