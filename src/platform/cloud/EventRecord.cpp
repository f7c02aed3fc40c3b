/*
 * Turns a queued event into one line of JSON and back. Encode tags each parameter with its type,
 * and Decode uses the tag to restore the same variant alternative, checking size, version,
 * required fields and parameters in turn. Decode builds the event in a local and hands it over at
 * the end, so a refused record leaves the output empty.
 */
#include "platform/cloud/EventRecord.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/core/JsonReader.h"

namespace Zarno {
namespace {

using nlohmann::json;

// Returns false for a missing or non-string field, where a plain get would throw. The document
// must already be known to be an object.
bool Text(const json& doc, const char* name, std::string& out) {
    auto it = doc.find(name);
    if (it == doc.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

}  // namespace

std::string EventRecord::Encode(const QueuedEvent& e) {
    json params = json::array();
    for (const EventParam& p : e.event.params) {
        if (const auto* i = std::get_if<std::int64_t>(&p.value)) {
            params.push_back({p.name, "i", *i});
        } else if (const auto* d = std::get_if<double>(&p.value)) {
            params.push_back({p.name, "d", *d});
        } else {
            params.push_back({p.name, "s", std::get<std::string>(p.value)});
        }
    }
    json doc = {{"v", 1},
                {"id", e.messageId},
                {"ts", e.timestamp},
                {"anon", e.anonymousId},
                {"name", e.event.name},
                {"params", std::move(params)}};
    // The replace handler substitutes invalid UTF-8 in names or values; the default handler would
    // throw. The indent of -1 keeps the record on one line.
    return doc.dump(-1, ' ', false, json::error_handler_t::replace);
}

bool EventRecord::Decode(std::string_view text, QueuedEvent& out, std::string& error) {
    // This clears the whole output, and success overwrites it again, so a caller sets `seq` after
    // the call.
    out = {};
    if (text.size() > kMaxRecordBytes) {
        error = "record larger than " + std::to_string(kMaxRecordBytes) + " bytes";
        return false;
    }
    json doc;
    if (!JsonReader::Parse(text, doc, error, 3)) {
        error = "record: " + error;
        return false;
    }
    if (!doc.is_object()) {
        error = "record is not a JSON object";
        return false;
    }
    auto version = doc.find("v");
    if (version == doc.end() || !version->is_number_integer() || version->get<std::int64_t>() != 1) {
        error = "record of an unknown version";
        return false;
    }
    QueuedEvent e;
    // All four must be strings, but just the id and the name must also be non-empty.
    if (!Text(doc, "id", e.messageId) || !Text(doc, "ts", e.timestamp) || !Text(doc, "anon", e.anonymousId) ||
        !Text(doc, "name", e.event.name) || e.messageId.empty() || e.event.name.empty()) {
        error = "record without id, time, install id or name";
        return false;
    }
    auto params = doc.find("params");
    if (params == doc.end() || !params->is_array() || params->size() > kMaxParams) {
        error = "record without a parameter list";
        return false;
    }
    for (const json& p : *params) {
        // The order of the tests matters: the elements may be indexed once p is known to be an
        // array of three.
        if (!p.is_array() || p.size() != 3 || !p[0].is_string() || !p[1].is_string()) {
            error = "record with a malformed parameter";
            return false;
        }
        const std::string type = p[1].get<std::string>();
        EventParam param;
        param.name = p[0].get<std::string>();
        // The parser stores non-negative integers as unsigned and negative ones as signed, so -5
        // takes this branch and 5 the next.
        if (type == "i" && p[2].is_number_integer() && !p[2].is_number_unsigned()) {
            param.value = p[2].get<std::int64_t>();
        } else if (type == "i" && p[2].is_number_unsigned() &&
                   p[2].get<std::uint64_t>() <= static_cast<std::uint64_t>(INT64_MAX)) {
            // The cast cannot overflow: 9223372036854775807 passes the check above, while
            // 9223372036854775808 fails it and ends as a wrong type.
            param.value = static_cast<std::int64_t>(p[2].get<std::uint64_t>());
        } else if (type == "d" && p[2].is_number() && std::isfinite(p[2].get<double>())) {
            param.value = p[2].get<double>();
        } else if (type == "s" && p[2].is_string()) {
            param.value = p[2].get<std::string>();
        } else {
            error = "record with a parameter of the wrong type";
            return false;
        }
        e.event.params.push_back(std::move(param));
    }
    out = std::move(e);
    return true;
}

}  // namespace Zarno
