/*
 * Trims the text, drops one plus sign and lets from_chars do the rest.
 */
#include "services/RemoteValueText.h"

#include <charconv>

namespace Fendrik {

std::optional<std::int32_t> RemoteValueText::ParseInt(std::string_view text) {
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // from_chars takes a minus but not a plus sign.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    std::int32_t value = 0;
    // In "+-5" the plus was kept, so parsing fails here instead of giving -5.
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12.5" stops at the point with value 12; the ptr check rejects it.
    if (ec != std::errc() || ptr != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace Fendrik
