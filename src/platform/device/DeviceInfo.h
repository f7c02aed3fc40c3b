#pragma once

#include <optional>
#include <string_view>

#include "platform/device/ScreenMetrics.h"
#include "platform/device/SystemLanguage.h"

namespace Zarno {

// What the game asks of the device besides its clocks: the language, the application's identity and
// the screen.
class DeviceInfo {
public:
    // Reads the language from the environment once.
    explicit DeviceInfo(const ScreenSettings& screen = {});
    DeviceInfo(const ScreenSettings& screen, const SystemLanguage::EnvironmentLookup& environment);

    // The override when one is set, else the language of the environment.
    Language CurrentLanguage() const { return override_ ? *override_ : detected_; }
    Language DetectedLanguage() const { return detected_; }
    // --lang NAME: one of the language names; an empty name clears the override. Logs an error and
    // returns false, keeping the previous choice, for any other name.
    bool OverrideLanguage(std::string_view name);

    std::string_view AppId() const;
    std::string_view AppVersion() const;

    ScreenMetrics& Screen() { return screen_; }
    const ScreenMetrics& Screen() const { return screen_; }

private:
    Language detected_;
    std::optional<Language> override_;
    ScreenMetrics screen_;
};

}  // namespace Zarno
