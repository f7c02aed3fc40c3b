#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Zarno {

// Every JSON text that comes from outside the program goes through here: asset files (scenes,
// templates, catalogues, clips), stored records, server answers and values typed at the console.
// The code that copies, prints or walks a document recurses once per level of nesting, so a text
// nested deeper than a bound is refused before anything is built from it. Failures name the line and
// column (both from 1; columns count bytes) and the reason, without the file (callers add it).
class JsonReader {
public:
    // Far deeper than anything the game writes or ships, far shallower than what exhausts a stack.
    static constexpr int kMaxDepth = 256;

    // False, with `error`, when the text is not one JSON value nested at most `maxDepth` levels:
    //   "not valid JSON at line 3, column 7: syntax error while parsing array - unexpected ','; ..."
    //   "nested deeper than 256 levels at line 1, column 257"
    // `out` is null then.
    static bool Parse(std::string_view text, nlohmann::json& out, std::string& error,
                      int maxDepth = kMaxDepth);
    static bool Parse(std::string_view text, nlohmann::ordered_json& out, std::string& error,
                      int maxDepth = kMaxDepth);

    // The nesting check alone, for texts parsed by another library: empty when the arrays and objects
    // (brackets outside strings) nest at most `maxDepth` levels, else the message above.
    static std::string CheckDepth(std::string_view text, int maxDepth = kMaxDepth);
    // Why the text is not valid JSON ("not valid JSON at line L, column C: reason"), or empty when it
    // is. For parsers of another library that refused a text and cannot say where.
    static std::string SyntaxError(std::string_view text);
};

}  // namespace Zarno
