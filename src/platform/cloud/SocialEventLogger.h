#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Zarno {

// A social network SDK's app-event logger: app launches and a few named app events with a value.
// Used from the main thread.
class SocialEventLogger {
public:
    // The predefined event for a store rating.
    static constexpr const char* kRatedEvent = "app_rated";

    virtual ~SocialEventLogger() = default;
    virtual bool IsInitialized() const = 0;
    // Starts initialisation; `done` runs once it has finished (on the main thread, possibly at once).
    virtual void Initialize(std::function<void()> done) = 0;
    // Both are ignored (and logged) before initialisation has finished.
    virtual void LogAppLaunch() = 0;
    virtual void LogAppEvent(std::string_view name, double value) = 0;
};

}  // namespace Zarno
