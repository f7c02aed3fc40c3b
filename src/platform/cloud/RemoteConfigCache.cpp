/*
 * Turns the remote-configuration state into one JSON object and back. Encode writes all the fields
 * in a single expression. Decode goes from cheap checks to detailed ones: size, parse, version,
 * then field by field through small typed readers. Those readers share one contract: on failure
 * they set the error text and return false, so the first bad field ends the decode with its
 * reason.
 */
#include "platform/cloud/RemoteConfigCache.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/core/JsonReader.h"

namespace Zarno {
namespace {

using nlohmann::json;
// Decode accepts this number alone, so raising it makes the files already on disk unreadable.
constexpr int kVersion = 1;

// Starting from an object matters for an empty map: it is written as {} and not as null, which
// ReadLayer would refuse.
json Layer(const std::map<std::string, std::string>& layer) {
    json out = json::object();
    for (const auto& [k, v] : layer) out[k] = v;
    return out;
}

bool ReadLayer(const json& doc, const char* name, std::map<std::string, std::string>& out,
               std::string& error) {
    auto it = doc.find(name);
    if (it == doc.end() || !it->is_object()) {
        error = std::string("missing layer \"") + name + "\"";
        return false;
    }
    // Entries go into `out` as they are read, so a bad value halfway leaves it partly filled;
    // Decode passes a local cache for that reason.
    for (const auto& [k, v] : it->items()) {
        if (!v.is_string()) {
            error = std::string("layer \"") + name + "\" holds a value that is not text";
            return false;
        }
        out.emplace(k, v.get<std::string>());
    }
    return true;
}

bool ReadInt(const json& doc, const char* name, std::int64_t& out, std::string& error) {
    auto it = doc.find(name);
    // A number with a fraction part, even 1.0, is a float to the JSON library and is refused here.
    if (it == doc.end() || !it->is_number_integer()) {
        error = std::string("missing integer \"") + name + "\"";
        return false;
    }
    out = it->get<std::int64_t>();
    return true;
}

bool ReadBool(const json& doc, const char* name, bool& out, std::string& error) {
    auto it = doc.find(name);
    if (it == doc.end() || !it->is_boolean()) {
        error = std::string("missing flag \"") + name + "\"";
        return false;
    }
    out = it->get<bool>();
    return true;
}

}  // namespace

std::string RemoteConfigCache::Encode() const {
    json doc = {{"version", kVersion},
                {"defaults", Layer(defaults)},
                {"fetched", Layer(fetched)},
                {"active", Layer(active)},
                {"hasFetched", hasFetched},
                {"fetchedActivated", fetchedActivated},
                {"etag", etag},
                {"lastSuccessMs", lastSuccessMs},
                {"throttledUntilMs", throttledUntilMs},
                {"textForm", textForm}};
    // With the replace handler, bytes that are not valid UTF-8 become U+FFFD; the default handler
    // would throw instead.
    return doc.dump(-1, ' ', false, json::error_handler_t::replace);
}

bool RemoteConfigCache::Decode(std::string_view text, RemoteConfigCache& out, std::string& error) {
    // Cleared first, so that each early return below leaves the caller with an empty cache.
    out = {};
    // Checked before parsing, so an oversized text costs no parse; exactly 4,194,304 bytes still
    // passes.
    if (text.size() > kMaxFileBytes) {
        error = "larger than " + std::to_string(kMaxFileBytes) + " bytes";
        return false;
    }
    // A cache this code wrote nests two levels deep.
    json doc;
    if (!JsonReader::Parse(text, doc, error, 2)) return false;
    if (!doc.is_object()) {
        error = "not a JSON object";
        return false;
    }
    std::int64_t version = 0;
    if (!ReadInt(doc, "version", version, error)) return false;
    if (version != kVersion) {
        error = "unknown version " + std::to_string(version);
        return false;
    }
    RemoteConfigCache c;
    auto etag = doc.find("etag");
    if (etag == doc.end() || !etag->is_string()) {
        error = "missing text \"etag\"";
        return false;
    }
    c.etag = etag->get<std::string>();
    if (!ReadLayer(doc, "defaults", c.defaults, error) || !ReadLayer(doc, "fetched", c.fetched, error) ||
        !ReadLayer(doc, "active", c.active, error) || !ReadBool(doc, "hasFetched", c.hasFetched, error) ||
        !ReadBool(doc, "fetchedActivated", c.fetchedActivated, error) ||
        !ReadInt(doc, "lastSuccessMs", c.lastSuccessMs, error) ||
        !ReadInt(doc, "throttledUntilMs", c.throttledUntilMs, error))
        return false;
    // Absent in the caches written before booleans became "1"/"0"; those stay readable.
    c.textForm = 1;
    // Only a missing field falls back to 1; one that is present but not an integer fails the
    // decode.
    if (doc.contains("textForm")) {
        std::int64_t form = 0;
        if (!ReadInt(doc, "textForm", form, error)) return false;
        // Clamped while still 64 bits wide, so the narrowing cannot wrap: 7 becomes 2 and -3
        // becomes 0.
        c.textForm = static_cast<int>(std::clamp<std::int64_t>(form, 0, kTextForm));
    }
    out = std::move(c);
    return true;
}

}  // namespace Zarno
