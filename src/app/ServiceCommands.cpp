/*
 * Adds the console commands that read and change the stored preferences and the device clock. Each
 * handler picks its branch by the verb together with the exact word count, checks the value, calls
 * the service and answers with a ConsoleReply; whatever matches no branch gets the usage text. The
 * handlers hold references, so the store and the clock must outlive their use by the console.
 */
#include "app/ServiceCommands.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/automation/Console.h"
#include "platform/device/DateTime.h"
#include "platform/device/DeviceClock.h"
#include "platform/storage/PreferenceStore.h"

namespace Zarno {

void RegisterPreferenceCommands(Console& console, PreferenceStore& store) {
    console.Register("prefs", [&store](const std::vector<std::string>& a) {
        const std::string usage = "usage: prefs get KEY | set KEY int|str VALUE | delete KEY | flush";
        if (a.empty()) return ConsoleReply::Fail(usage);
        const std::string& verb = a[0];
        if (verb == "get" && a.size() == 2) {
            const std::optional<PreferenceStore::Value> v = store.Get(a[1]);
            // A key that is not stored is a success with null, so a script can tell it from a
            // mistyped command, which fails.
            if (!v) return ConsoleReply::Ok(nullptr);
            if (const auto* i = std::get_if<std::int32_t>(&*v)) return ConsoleReply::Ok(*i);
            return ConsoleReply::Ok(std::get<std::string>(*v));
        }
        if (verb == "set" && a.size() == 4 && a[2] == "int") {
            std::int32_t value = 0;
            const char* end = a[3].data() + a[3].size();
            auto [ptr, ec] = std::from_chars(a[3].data(), end, value);
            // Parsing must succeed and use up the whole word: "12x" stops at the x, "2147483648"
            // is out of range, and "+5" is refused because from_chars takes no plus sign. The
            // store is not touched in these cases.
            if (ec != std::errc() || ptr != end)
                return ConsoleReply::Fail("expected a 32-bit int, got \"" + a[3] + "\"");
            store.SetInt(a[1], value);
            return ConsoleReply::Ok(value);
        }
        if (verb == "set" && a.size() == 4 && a[2] == "str") {
            store.SetString(a[1], a[3]);
            return ConsoleReply::Ok(a[3]);
        }
        if (verb == "delete" && a.size() == 2) {
            store.DeleteKey(a[1]);
            return ConsoleReply::Ok();
        }
        if (verb == "flush" && a.size() == 1) {
            if (!store.Flush()) return ConsoleReply::Fail("flush failed (see log)");
            return ConsoleReply::Ok();
        }
        return ConsoleReply::Fail(usage);
    });
}

void RegisterClockCommands(Console& console, DeviceClock& clock) {
    console.Register("clock", [&clock](const std::vector<std::string>& a) {
        if (a.size() == 2 && a[0] == "set") {
            const std::optional<DateTime> t = DateTime::Parse(a[1]);
            if (!t)
                return ConsoleReply::Fail("expected a local date and time like 2026-01-31T09:30:00, got \"" +
                                          a[1] + "\"");
            // The reply below reads the time back from the clock instead of echoing the argument.
            clock.SetLocal(*t);
            return ConsoleReply::Ok(clock.LocalNow().ToString());
        }
        if (a.size() == 2 && a[0] == "advance") {
            double seconds = 0;
            const char* end = a[1].data() + a[1].size();
            auto [ptr, ec] = std::from_chars(a[1].data(), end, seconds);
            // from_chars also accepts "inf" and "nan", hence the finiteness test. Advance stands
            // last so that it runs only on a fully parsed, finite number; its refusal gives the
            // same message. "1.5" asks for one and a half seconds, "1e3" for a thousand.
            if (ec != std::errc() || ptr != end || !std::isfinite(seconds) || !clock.Advance(seconds)) {
                return ConsoleReply::Fail("expected seconds, got \"" + a[1] + "\"");
            }
            return ConsoleReply::Ok(clock.LocalNow().ToString());
        }
        // A standing clock makes countdowns exact to the second in a script.
        if (a.size() == 1 && (a[0] == "stop" || a[0] == "run")) {
            // Both words share this branch: "run" passes true and "stop" passes false.
            clock.SetRunning(a[0] == "run");
            return ConsoleReply::Ok(clock.LocalNow().ToString());
        }
        return ConsoleReply::Fail(
            "usage: clock set ISO-8601-LOCAL | clock advance SECONDS | clock stop | clock run");
    });
}

}  // namespace Zarno
