/*
 * Parses JSON text only after a scan of its brackets has shown that it is not nested too deeply.
 * Both Parse overloads share ParseBounded, which runs CheckDepth, then a parse without exceptions,
 * and only when that fails a second pass through SyntaxError to learn the reason. Reword and
 * Printable turn the library's message into a short, printable one.
 */
#include "platform/core/JsonReader.h"

#include <cstddef>

namespace Zarno {
namespace {

// Reasons quote what was read: they go to logs and console answers, so they stay short and printable.
constexpr std::size_t kMaxReasonBytes = 200;

std::string Printable(std::string_view text) {
    std::string out;
    for (char c : text.substr(0, kMaxReasonBytes)) {
        const auto u = static_cast<unsigned char>(c);
        out.push_back(u < 0x20 || u >= 0x7f ? '?' : c);
    }
    if (text.size() > kMaxReasonBytes) out += "...";
    return out;
}

// nlohmann's "[json.exception.parse_error.101] parse error at line 1, column 2: reason" as
// "not valid JSON at line 1, column 2: reason".
std::string Reword(std::string_view what) {
    // Messages without the bracketed prefix pass through whole.
    if (const std::size_t end = what.find("] "); what.rfind("[json.exception.", 0) == 0 && end != what.npos) {
        what.remove_prefix(end + 2);
    }
    constexpr std::string_view kParseError = "parse error ";
    if (what.rfind(kParseError, 0) == 0) {
        what.remove_prefix(kParseError.size());
        return "not valid JSON " + Printable(what);
    }
    // Reached by failures that are not plain syntax errors, such as a number too large to
    // represent.
    return "not valid JSON: " + Printable(what);
}

// Builds nothing; keeps the first failure's message.
class SyntaxCheck : public nlohmann::json_sax<nlohmann::json> {
public:
    std::string error;

    // Returning true tells the parser to carry on; only parse_error returns false, which ends the
    // pass.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& ex) override {
        error = Reword(ex.what());
        return false;
    }
};

// `text` must not view a string held inside `out`, because `out` is set to null before the text is
// read.
template <class J>
bool ParseBounded(std::string_view text, J& out, std::string& error, int maxDepth) {
    out = nullptr;
    error = JsonReader::CheckDepth(text, maxDepth);
    if (!error.empty()) return false;
    // The last argument turns exceptions off, so a bad text yields a discarded value instead.
    // Parsing into a local keeps `out` null on failure.
    J parsed = J::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded()) {
        error = JsonReader::SyntaxError(text);
        if (error.empty()) error = "not valid JSON";
        return false;
    }
    out = std::move(parsed);
    return true;
}

}  // namespace

bool JsonReader::Parse(std::string_view text, nlohmann::json& out, std::string& error, int maxDepth) {
    return ParseBounded(text, out, error, maxDepth);
}

bool JsonReader::Parse(std::string_view text, nlohmann::ordered_json& out, std::string& error, int maxDepth) {
    return ParseBounded(text, out, error, maxDepth);
}

// Counts brackets without pairing their kinds, so "[}" passes here and is left to the parser. With
// maxDepth 1, "[[" is refused at column 2, while "[][]" passes because the depth returns to zero
// in between.
std::string JsonReader::CheckDepth(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false, escaped = false;
    int line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // The character after a backslash is skipped whatever it is, so an escaped quote does
            // not end the string and an escaped backslash does not escape the quote after it.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) {
                return "nested deeper than " + std::to_string(maxDepth) + " levels at line " +
                       std::to_string(line) + ", column " + std::to_string(i - lineStart + 1);
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
        // Raw line breaks cannot occur inside valid strings, so lines count the same either way.
        if (c == '\n') {
            ++line;
            // Points at the first byte of the next line, so that byte gets column 1.
            lineStart = i + 1;
        }
    }
    return {};
}

std::string JsonReader::SyntaxError(std::string_view text) {
    SyntaxCheck check;
    nlohmann::json::sax_parse(text.begin(), text.end(), &check);
    return check.error;
}

}  // namespace Zarno
