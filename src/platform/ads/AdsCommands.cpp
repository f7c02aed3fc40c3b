/*
 * Maps the words after `ads` to calls on the fake SDK and turns their results into console
 * replies. Each branch checks the argument count as well as the word, so a malformed command falls
 * through to the usage reply.
 */
#include "platform/ads/AdsCommands.h"

#include "platform/ads/FakeAdSdk.h"
#include "platform/automation/Console.h"

namespace Zarno {

void RegisterAdsCommands(Console& console, FakeAdSdk& sdk) {
    // The handler keeps a reference to sdk, so the SDK must outlive the registered command.
    console.Register("ads", [&sdk](const std::vector<std::string>& a) {
        if (a.size() == 2 && a[0] == "ready" && (a[1] == "on" || a[1] == "off")) {
            sdk.SetReady(a[1] == "on");
            return ConsoleReply::Ok(sdk.ready());
        }
        if (a.size() == 1 && a[0] == "reward") {
            return sdk.Reward() ? ConsoleReply::Ok() : ConsoleReply::Fail("no video is being shown");
        }
        if (a.size() == 1 && a[0] == "close") {
            return sdk.Close() ? ConsoleReply::Ok() : ConsoleReply::Fail("no video is being shown");
        }
        if (a.size() == 1 && a[0] == "fail") {
            return sdk.Fail() ? ConsoleReply::Ok()
                              : ConsoleReply::Fail("no request is pending and no video is shown");
        }
        if (a.size() == 1 && a[0] == "state") {
            // ordered_json keeps insertion order, so the reply lists its keys as they are assigned
            // here.
            nlohmann::ordered_json v;
            v["ready"] = sdk.ready();
            v["showing"] = sdk.showing();
            v["requests"] = sdk.requests;
            v["shows"] = sdk.shows;
            return ConsoleReply::Ok(v);
        }
        return ConsoleReply::Fail("usage: ads ready on|off | ads reward | ads close | ads fail | ads state");
    });
}

}  // namespace Zarno
