#pragma once

namespace Zarno {

class Console;
class FakeNotifications;

// The console's `notifications` commands over the scriptable package: the pending reminders (id, due
// local time, title, text), `fire ID` (delivered as received), `click ID` (opened by the player) and
// `state` (initialised, badge).
void RegisterNotificationCommands(Console& console, FakeNotifications& notifications);

}  // namespace Zarno
