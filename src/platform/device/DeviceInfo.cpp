/*
 * Joins the language detected at construction, an optional override, the application's identity
 * and the screen metrics. The override is held apart from the detected language, so clearing it
 * brings the detected one back without reading the environment again.
 */
#include "platform/device/DeviceInfo.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/device/AppIdentity.h"

namespace Zarno {

DeviceInfo::DeviceInfo(const ScreenSettings& screen)
    : detected_(SystemLanguage::FromEnvironment()), screen_(screen) {}

DeviceInfo::DeviceInfo(const ScreenSettings& screen, const SystemLanguage::EnvironmentLookup& environment)
    : detected_(SystemLanguage::FromEnvironment(environment)), screen_(screen) {}

bool DeviceInfo::OverrideLanguage(std::string_view name) {
    if (name.empty()) {
        override_.reset();
        return true;
    }
    // Names match exactly, so "english" is refused, while "Unknown" is a table entry like the
    // others and can be chosen.
    const std::optional<Language> language = SystemLanguage::FromName(name);
    if (!language) {
        std::string known;
        for (const Language each : SystemLanguage::All()) {
            known += known.empty() ? "" : ", ";
            known += SystemLanguage::Name(each);
        }
        Log::Error("Device: unknown language \"", name, "\"; the names are ", known);
        return false;
    }
    override_ = language;
    return true;
}

std::string_view DeviceInfo::AppId() const {
    return AppIdentity::Id();
}
std::string_view DeviceInfo::AppVersion() const {
    return AppIdentity::Version();
}

}  // namespace Zarno
