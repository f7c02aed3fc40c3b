#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Fendrik {

// Fills numbered placeholders the way the game's texts write them: "{0}" is argument 0 as written,
// "{1:D3}" is argument 1 as an integer with at least three digits (zero-filled, sign first). "{{" and
// "}}" are literal braces. A placeholder whose number has no argument, or that does not parse, stays
// as it is, so a faulty translation shows its text instead of losing it.
// Written here rather than with std::format or fmt: the texts use C#'s placeholder forms ("{1:D3}"),
// which neither reads, and both throw on a bad pattern where a translation must still show.
class TextFormat {
public:
    static std::string Format(std::string_view pattern, const std::vector<std::string>& args);

    template <class... Args>
    static std::string Format(std::string_view pattern, const Args&... args) {
        return Format(pattern, std::vector<std::string>{ToText(args)...});
    }

private:
    static std::string ToText(const std::string& s) { return s; }
    static std::string ToText(const char* s) { return s; }
    static std::string ToText(std::string_view s) { return std::string(s); }
    static std::string ToText(int v) { return std::to_string(v); }
    static std::string ToText(long v) { return std::to_string(v); }
    static std::string ToText(long long v) { return std::to_string(v); }
};

}  // namespace Fendrik
