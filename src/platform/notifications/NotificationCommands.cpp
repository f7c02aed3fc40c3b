/*
 * Adds one console command through which a script can look at the fake package's reminders and
 * drive them without waiting for a clock. The handler tries its forms in order, by the count and
 * text of the arguments, and what matches none of them ends at the usage message.
 */
#include "platform/notifications/NotificationCommands.h"

#include <charconv>

#include "platform/automation/Console.h"
#include "platform/notifications/FakeNotifications.h"

namespace Zarno {

namespace {

// Takes the whole text or nothing: from_chars stops at the first character it cannot use, so "12x"
// yields 12 but leaves ptr short of end and is refused.
bool ParseId(const std::string& text, int& id) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, id);
    return ec == std::errc() && ptr == end;
}

}  // namespace

void RegisterNotificationCommands(Console& console, FakeNotifications& notifications) {
    // Held by reference, so the package must outlive the registered command.
    console.Register("notifications", [&notifications](const std::vector<std::string>& a) {
        if (a.empty()) {
            nlohmann::ordered_json list = nlohmann::ordered_json::array();
            for (const ScheduledNotification& n : notifications.Pending()) {
                nlohmann::ordered_json entry;
                entry["id"] = n.id;
                entry["due"] = n.dueLocal.ToString();
                entry["title"] = n.title;
                entry["text"] = n.text;
                list.push_back(std::move(entry));
            }
            return ConsoleReply::Ok(std::move(list));
        }
        int id = 0;
        // An ID that does not parse falls through to the usage message.
        if (a.size() == 2 && (a[0] == "fire" || a[0] == "click") && ParseId(a[1], id)) {
            const bool done = a[0] == "fire" ? notifications.Fire(id) : notifications.Click(id);
            return done ? ConsoleReply::Ok() : ConsoleReply::Fail("no reminder " + a[1] + " is pending");
        }
        if (a.size() == 1 && a[0] == "state") {
            nlohmann::ordered_json v;
            v["initialized"] = notifications.IsInitialized();
            v["badge"] = notifications.badge();
            return ConsoleReply::Ok(std::move(v));
        }
        return ConsoleReply::Fail(
            "usage: notifications | notifications fire ID | notifications click ID | "
            "notifications state");
    });
}

}  // namespace Zarno
