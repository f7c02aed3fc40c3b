/*
 * Lets a console user drive remote configuration, its fake backend and the analytics log by hand.
 * Two handlers are registered, one per command, and each receives the words after the command
 * name. They match the verb together with the number of words, so a request that fits no branch
 * ends in the usage text. The handlers hold no state of their own: they change or query the
 * service's objects and turn the result into a reply.
 */
#include "platform/cloud/CloudCommands.h"

#include <charconv>
#include <cmath>

#include "platform/automation/Console.h"
#include "platform/cloud/CloudService.h"
#include "platform/cloud/UtcTime.h"

namespace Zarno {
namespace {

using nlohmann::ordered_json;
using Args = std::vector<std::string>;

// Accepts the text only as a whole finite number. "5s" fails because parsing stops before the end,
// and "inf" and "nan" fail the isfinite check although from_chars takes them.
bool ParseNumber(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

ordered_json InfoJson(const FetchInfo& info) {
    ordered_json out{{"status", FetchStatusName(info.status)}, {"reason", FetchFailureName(info.reason)}};
    // A time of zero ticks stands for no successful fetch so far and is shown as null.
    out["lastSuccess"] = info.lastSuccessTime.time_since_epoch().count() == 0
                             ? ordered_json(nullptr)
                             : ordered_json(UtcTime::FormatIso8601(info.lastSuccessTime));
    // The keys throttledUntil and error appear only with the matching reason, so a reader of the
    // reply must not expect them in general.
    if (info.reason == FetchInfo::FailureReason::Throttled)
        out["throttledUntil"] = UtcTime::FormatIso8601(info.throttledUntil);
    if (info.reason == FetchInfo::FailureReason::Error) out["error"] = info.error;
    return out;
}

// The words still include the verb: a[0] is "outcome", a[1] the outcome's name and a[2] its
// argument. The script is handed to the fake only after all checks, so a mistyped command leaves
// the current script in force.
ConsoleReply Outcome(FakeConfigBackend& fake, const Args& a) {
    const std::string usage =
        "usage: remote outcome success | throttled SECONDS | error [REASON] | pending | delay SECONDS";
    FakeConfigBackend::Script script;
    // The conditional yields a temporary string that this reference keeps alive. It is empty when
    // no name was given, which leads to the usage text.
    const std::string& what = a.size() > 1 ? a[1] : std::string();
    if (what == "success" && a.size() == 2) {
        script.outcome = FakeConfigBackend::Outcome::Success;
    } else if (what == "pending" && a.size() == 2) {
        script.outcome = FakeConfigBackend::Outcome::Pending;
    } else if (what == "error" && a.size() <= 3) {
        script.outcome = FakeConfigBackend::Outcome::Error;
        if (a.size() == 3) script.reason = a[2];
    } else if ((what == "throttled" || what == "delay") && a.size() == 3) {
        // Both ends of the range are allowed, and the parsed value goes straight into the script
        // that is dropped on failure.
        if (!ParseNumber(a[2], script.seconds) || script.seconds < 0 || script.seconds > 86400)
            return ConsoleReply::Fail("expected seconds from 0 to 86400, got \"" + a[2] + "\"");
        script.outcome =
            what == "throttled" ? FakeConfigBackend::Outcome::Throttled : FakeConfigBackend::Outcome::Delay;
    } else {
        return ConsoleReply::Fail(usage);
    }
    fake.SetScript(script);
    return ConsoleReply::Ok(what);
}

ConsoleReply Remote(CloudService& cloud, const Args& a) {
    const std::string usage =
        "usage: remote set KEY VALUE | clear | outcome ... | release | defaults KEY VALUE ... | fetch | "
        "activate "
        "| get KEY | info";
    if (a.empty()) return ConsoleReply::Fail(usage);
    const std::string& verb = a[0];
    RemoteConfig& config = cloud.remoteConfig();
    // These verbs exist only on the fake backend. That is checked before the word count, so a run
    // with another backend is told about the mode even when the arguments are wrong too.
    if (verb == "set" || verb == "clear" || verb == "outcome" || verb == "release") {
        FakeConfigBackend* fake = cloud.fake();
        if (fake == nullptr)
            return ConsoleReply::Fail(std::string("remote ") + verb + " needs --cloud fake (this run uses " +
                                      CloudModeName(cloud.mode()) + ")");
        if (verb == "set" && a.size() == 3) {
            fake->Set(a[1], a[2]);
            return ConsoleReply::Ok(a[2]);
        }
        if (verb == "clear" && a.size() == 1) {
            fake->Clear();
            return ConsoleReply::Ok();
        }
        if (verb == "release" && a.size() == 1) {
            fake->Release();
            return ConsoleReply::Ok();
        }
        if (verb == "outcome") return Outcome(*fake, a);
        return ConsoleReply::Fail(usage);
    }
    // The verb plus whole pairs makes an odd count: "defaults A 1 B 2" is 5 words, i takes 1 and
    // 3, and the reply is 2. The verb alone also passes and sets an empty list.
    if (verb == "defaults" && a.size() % 2 == 1) {
        ConfigValues defaults;
        for (std::size_t i = 1; i + 1 < a.size(); i += 2) defaults.emplace_back(a[i], a[i + 1]);
        config.SetDefaults(defaults);
        return ConsoleReply::Ok(static_cast<int>(defaults.size()));
    }
    if (verb == "fetch" && a.size() == 1) {
        // The reply carries no result of the fetch; "remote info" shows its status.
        config.Fetch(std::chrono::seconds(0));
        return ConsoleReply::Ok();
    }
    if (verb == "activate" && a.size() == 1) return ConsoleReply::Ok(config.Activate());
    if (verb == "get" && a.size() == 2) {
        std::optional<RemoteConfig::Value> v = config.Find(a[1]);
        // An unknown key is a successful reply with null, which keeps it apart from a malformed
        // command.
        if (!v) return ConsoleReply::Ok(nullptr);
        ConsoleReply reply = ConsoleReply::Ok(v->text);
        reply.extra["source"] = v->source == RemoteConfig::Source::Active ? "remote" : "default";
        return reply;
    }
    if (verb == "info" && a.size() == 1) return ConsoleReply::Ok(InfoJson(config.Info()));
    return ConsoleReply::Fail(usage);
}

// Parameters are written as [name, value] pairs in an array, so their order and repeated names are
// kept. The visit passes each value on in its stored type, so numbers stay numbers in the JSON.
ordered_json EventJson(const AnalyticsEvent& e) {
    ordered_json params = ordered_json::array();
    for (const EventParam& p : e.params) {
        std::visit([&](const auto& v) { params.push_back(ordered_json::array({p.name, v})); }, p.value);
    }
    return ordered_json{{"name", e.name}, {"params", std::move(params)}};
}

ConsoleReply Events(Analytics& analytics, const Args& a) {
    const std::string usage =
        "usage: events | events clear | events log NAME [PARAM int|double|str VALUE ...] | "
        "events stats";
    if (a.empty()) {
        ordered_json list = ordered_json::array();
        for (const AnalyticsEvent& e : analytics.Recorded()) list.push_back(EventJson(e));
        return ConsoleReply::Ok(std::move(list));
    }
    if (a[0] == "clear" && a.size() == 1) {
        analytics.ClearRecorded();
        return ConsoleReply::Ok();
    }
    if (a[0] == "stats" && a.size() == 1) {
        // The counters come from one copy of the statistics, while "delivering" is asked for
        // separately and tells whether there is an uploader.
        const AnalyticsStats s = analytics.Stats();
        return ConsoleReply::Ok(ordered_json{{"queued", s.queued},
                                             {"droppedOverCap", s.droppedOverCap},
                                             {"poisonDropped", s.poisonDropped},
                                             {"delivered", s.delivered},
                                             {"failedAttempts", s.failedAttempts},
                                             {"delivering", analytics.HasUploader()}});
    }
    // After the verb and the event name come groups of three words. "log jump height double 1.5"
    // has 5 words, and 5 - 2 = 3 makes one parameter; with 4 words the remainder is 2 and the
    // usage text is returned.
    if (a[0] == "log" && a.size() >= 2 && (a.size() - 2) % 3 == 0) {
        std::vector<EventParam> params;
        for (std::size_t i = 2; i < a.size(); i += 3) {
            const std::string& type = a[i + 1];
            const std::string& text = a[i + 2];
            if (type == "int") {
                std::int64_t v = 0;
                const char* end = text.data() + text.size();
                auto [ptr, ec] = std::from_chars(text.data(), end, v);
                // Catches both values outside 64 bits, such as 9223372036854775808, and text left
                // over after the digits, as in "1.5".
                if (ec != std::errc() || ptr != end)
                    return ConsoleReply::Fail("expected a 64-bit integer, got \"" + text + "\"");
                params.push_back(EventParam::Int(a[i], v));
            } else if (type == "double") {
                double v = 0;
                if (!ParseNumber(text, v))
                    return ConsoleReply::Fail("expected a number, got \"" + text + "\"");
                params.push_back(EventParam::Double(a[i], v));
            } else if (type == "str") {
                params.push_back(EventParam::Text(a[i], text));
            } else {
                return ConsoleReply::Fail("parameter type must be int, double or str, got \"" + type + "\"");
            }
        }
        // Reached only when every parameter has parsed, so a bad one means that no event is logged
        // at all.
        analytics.LogEvent(a[1], std::move(params));
        return ConsoleReply::Ok();
    }
    return ConsoleReply::Fail(usage);
}

}  // namespace

void RegisterCloudCommands(Console& console, CloudService& cloud) {
    // The handlers capture the service by reference and ask it for its parts at each call.
    console.Register("remote", [&cloud](const Args& a) { return Remote(cloud, a); });
    console.Register("events", [&cloud](const Args& a) { return Events(cloud.analytics(), a); });
}

}  // namespace Zarno
