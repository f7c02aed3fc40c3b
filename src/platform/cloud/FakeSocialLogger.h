#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/cloud/SocialEventLogger.h"

namespace Zarno {

// A scriptable social SDK for tests: initialisation finishes only when the test calls
// FinishInitialization() (or at once after SetInitializeAtOnce(true)); every call is recorded.
class FakeSocialLogger : public SocialEventLogger {
public:
    struct Call {
        std::string name;  // "app_launch" or the event's name
        double value = 0;
    };

    bool IsInitialized() const override { return initialized_; }
    void Initialize(std::function<void()> done) override;
    void LogAppLaunch() override;
    void LogAppEvent(std::string_view name, double value) override;

    void SetInitializeAtOnce(bool atOnce) { atOnce_ = atOnce; }
    // Finishes a started initialisation, running its callback.
    void FinishInitialization();
    int initializeCalls() const { return initializeCalls_; }
    // Accepted calls, in order; calls made before initialisation are not here.
    const std::vector<Call>& calls() const { return calls_; }
    int ignoredCalls() const { return ignored_; }

private:
    bool initialized_ = false;
    bool atOnce_ = false;
    int initializeCalls_ = 0;
    int ignored_ = 0;
    std::function<void()> pending_;
    std::vector<Call> calls_;
};

}  // namespace Zarno
