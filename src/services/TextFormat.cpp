/*
 * Format walks the pattern once from left to right, copying plain characters, folding doubled
 * braces and replacing usable placeholders with their arguments. PadDigits does the zero filling
 * when a placeholder gives a digit count. Numbers are read with std::from_chars, which reports
 * failure by value, so an unusable placeholder is copied through as written.
 */
#include "services/TextFormat.h"

#include <charconv>
#include <cstdlib>

namespace Fendrik {
namespace {

// "D3" applied to "7" gives "007"; to "-7" gives "-007". Text that is not an integer stays as it is.
std::string PadDigits(const std::string& value, int digits) {
    long long n = 0;
    const char* end = value.data() + value.size();
    auto [ptr, ec] = std::from_chars(value.data(), end, n);
    // The whole text must parse, so "12a" and a number too large for long long come back
    // unchanged.
    if (ec != std::errc() || ptr != end) return value;
    std::string magnitude = std::to_string(n < 0 ? -n : n);
    // The digit count is a minimum: "1234" with D3 stays "1234".
    if (static_cast<int>(magnitude.size()) < digits) magnitude.insert(0, digits - magnitude.size(), '0');
    return n < 0 ? "-" + magnitude : magnitude;
}

}  // namespace

std::string TextFormat::Format(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Tested before placeholders, so "{{0}}" gives the literal text "{0}".
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        // A single "}" outside a placeholder is also copied here.
        if (c != '{') {
            out += c;
            continue;
        }
        // With no closing brace ahead, no later placeholder could end either, so the rest is
        // copied and the pass stops.
        const std::size_t close = pattern.find('}', i);
        if (close == std::string_view::npos) {
            out.append(pattern.substr(i));
            break;
        }
        const std::string_view inside = pattern.substr(i + 1, close - i - 1);
        const std::size_t colon = inside.find(':');
        const std::string_view number = inside.substr(0, colon);
        int index = -1;
        auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), index);
        const bool indexOk = ec == std::errc() && ptr == number.data() + number.size() && index >= 0 &&
                             index < static_cast<int>(args.size());
        int digits = 0;
        bool formatOk = true;
        if (colon != std::string_view::npos) {
            const std::string_view format = inside.substr(colon + 1);
            // The letter needs at least one digit after it: "{0:D}" stays as written.
            formatOk = format.size() >= 2 && (format[0] == 'D' || format[0] == 'd');
            if (formatOk) {
                auto [p, e] = std::from_chars(format.data() + 1, format.data() + format.size(), digits);
                formatOk =
                    e == std::errc() && p == format.data() + format.size() && digits >= 0 && digits <= 32;
            }
        }
        if (!indexOk || !formatOk) {
            out.append(pattern.substr(i, close - i + 1));
        } else {
            out += digits > 0 ? PadDigits(args[index], digits) : args[index];
        }
        // The loop's own increment then steps past the closing brace. Inserted argument text is
        // not scanned, so braces inside it stay as they are.
        i = close;
    }
    return out;
}

}  // namespace Fendrik
