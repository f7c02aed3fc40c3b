#pragma once

#include <filesystem>
#include <mutex>

#include "platform/cloud/SocialEventLogger.h"

namespace Zarno {

// The desktop stand-in for the social SDK: initialises at once and writes each app event to the engine
// log and, when a file is given, as a line "2026-12-23T06:15:00.000Z app_launch 1" to that file. The
// file is started afresh once it passes kMaxFileBytes.
class DesktopSocialLogger : public SocialEventLogger {
public:
    static constexpr const char* kFileName = "social-events.log";
    static constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

    explicit DesktopSocialLogger(std::filesystem::path file = {});

    bool IsInitialized() const override;
    void Initialize(std::function<void()> done) override;
    void LogAppLaunch() override;
    void LogAppEvent(std::string_view name, double value) override;

private:
    void Write(std::string_view name, double value);

    std::filesystem::path file_;
    mutable std::mutex mutex_;
    bool initialized_ = false;
};

}  // namespace Zarno
