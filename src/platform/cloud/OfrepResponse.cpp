/*
 * Turns response bodies into pairs of key and text, or into one reason for the log. Both ways in
 * parse through the same depth-limited helper. ParseFlags then checks the document as a whole,
 * where a fault refuses it, and each entry on its own, where a fault costs only that entry. Flag
 * names and error texts from the server are shortened and have control characters replaced before
 * they go into messages.
 */
#include "platform/cloud/OfrepResponse.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "platform/core/JsonReader.h"

namespace Zarno {
namespace {

using nlohmann::json;

std::optional<json> ParseBounded(std::string_view body, std::string& error) {
    json doc;
    if (!JsonReader::Parse(body, doc, error, OfrepResponse::kMaxDepth)) {
        error = "answer: " + error;
        return std::nullopt;
    }
    return doc;
}

// Replaces control bytes, so that a newline from the server cannot start a log line of its own. A
// cut is marked with "...", so the result can be max + 3 bytes long. The cast to unsigned keeps
// UTF-8 bytes from 0x80 up from comparing as negative and becoming '?'.
std::string Printable(std::string_view text, std::size_t max) {
    std::string out;
    for (char c : text.substr(0, max)) {
        out.push_back(static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c);
    }
    if (text.size() > max) out += "...";
    return out;
}

}  // namespace

std::optional<std::string> OfrepResponse::ValueText(const json& value) {
    switch (value.type()) {
        case json::value_t::string:
            return value.get<std::string>();
        case json::value_t::boolean:
            return std::string(value.get<bool>() ? "1" : "0");
        case json::value_t::number_integer:
            return std::to_string(value.get<std::int64_t>());
        // The parser stores non-negative integers as unsigned; reading them as such keeps values
        // above the signed range, up to 18446744073709551615.
        case json::value_t::number_unsigned:
            return std::to_string(value.get<std::uint64_t>());
        case json::value_t::number_float: {
            const double d = value.get<double>();
            if (!std::isfinite(d)) return std::nullopt;
            // Shortest text that reads back as the same double, in plain decimal notation.
            char buf[512];
            // 2.0 gives "2", 0.1 gives "0.1" and 1e-7 gives "0.0000001". The smallest doubles need
            // over 300 decimals in this notation, hence the large buffer.
            auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed);
            if (ec != std::errc()) return std::nullopt;
            return std::string(buf, end);
        }
        case json::value_t::object:
        case json::value_t::array:
            // Invalid UTF-8 inside the value is replaced; with the default handler dump would
            // throw.
            return value.dump(-1, ' ', false, json::error_handler_t::replace);
        default:
            return std::nullopt;
    }
}

bool OfrepResponse::ParseFlags(std::string_view body, Flags& out, std::string& error) {
    out = {};
    std::optional<json> doc = ParseBounded(body, error);
    if (!doc) return false;
    if (!doc->is_object()) {
        error = "answer is not a JSON object";
        return false;
    }
    auto flags = doc->find("flags");
    if (flags == doc->end() || !flags->is_array()) {
        error = "answer has no \"flags\" array";
        return false;
    }
    // The limit counts entries before any are skipped: 4096 pass, 4097 refuse the whole body.
    if (flags->size() > kMaxFlags) {
        error = "answer has more than " + std::to_string(kMaxFlags) + " flags";
        return false;
    }
    // A repeated key overwrites the text at its first position: a=1, b=2, a=3 gives a=3, b=2. A
    // later duplicate that is skipped leaves the earlier value standing.
    std::unordered_map<std::string, std::size_t> index;  // key -> position in out.values
    for (const json& flag : *flags) {
        if (!flag.is_object()) {
            out.skipped.push_back("a flag entry that is not an object");
            continue;
        }
        auto key = flag.find("key");
        if (key == flag.end() || !key->is_string() || key->get_ref<const std::string&>().empty()) {
            out.skipped.push_back("a flag entry without a key");
            continue;
        }
        const std::string& name = key->get_ref<const std::string&>();
        if (name.size() > kMaxKeyBytes) {
            out.skipped.push_back("a flag with a key longer than " + std::to_string(kMaxKeyBytes) + " bytes");
            continue;
        }
        // The presence of the member decides: a code that is not a string, even null, still skips
        // the flag, with "error" as the reason.
        if (auto code = flag.find("errorCode"); code != flag.end()) {
            std::string why = code->is_string() ? code->get<std::string>() : std::string("error");
            if (auto details = flag.find("errorDetails"); details != flag.end() && details->is_string())
                why += ": " + details->get<std::string>();
            out.skipped.push_back(Printable(name, 80) + " (" + Printable(why, 200) + ")");
            continue;
        }
        auto value = flag.find("value");
        if (value == flag.end()) continue;  // the code default applies: nothing to store
        std::optional<std::string> text = ValueText(*value);
        if (!text) {
            out.skipped.push_back(Printable(name, 80) + " (value without a text form)");
            continue;
        }
        if (text->size() > kMaxValueBytes) {
            out.skipped.push_back(Printable(name, 80) + " (value longer than " +
                                  std::to_string(kMaxValueBytes) + " bytes)");
            continue;
        }
        if (auto it = index.find(name); it != index.end()) {
            out.values[it->second].second = std::move(*text);
        } else {
            index.emplace(name, out.values.size());
            out.values.emplace_back(name, std::move(*text));
        }
    }
    return true;
}

std::string OfrepResponse::ErrorReason(std::string_view body) {
    std::string ignored;
    // Only the first 64 KiB are parsed. A larger document is cut short, fails to parse and gives
    // an empty reason, and Fetch then reports just the status and the server.
    std::optional<json> doc = ParseBounded(body.substr(0, 64 * 1024), ignored);
    if (!doc || !doc->is_object()) return {};
    std::string reason;
    if (auto code = doc->find("errorCode"); code != doc->end() && code->is_string())
        reason = code->get<std::string>();
    if (auto details = doc->find("errorDetails"); details != doc->end() && details->is_string()) {
        if (!reason.empty()) reason += ": ";
        reason += details->get<std::string>();
    }
    return Printable(reason, 300);
}

}  // namespace Zarno
