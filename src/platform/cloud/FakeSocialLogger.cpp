/*
 * Records social events in memory and counts those that arrive before initialisation, which
 * finishes at once or on demand.
 */
#include "platform/cloud/FakeSocialLogger.h"

namespace Zarno {

void FakeSocialLogger::Initialize(std::function<void()> done) {
    ++initializeCalls_;
    pending_ = std::move(done);
    if (atOnce_) FinishInitialization();
}

void FakeSocialLogger::FinishInitialization() {
    initialized_ = true;
    // The callback is taken out and the member cleared before it runs, so a callback that calls
    // Initialize again keeps its new one.
    if (auto done = std::move(pending_)) {
        pending_ = nullptr;
        done();
    }
}

void FakeSocialLogger::LogAppLaunch() {
    LogAppEvent("app_launch", 1.0);
}

void FakeSocialLogger::LogAppEvent(std::string_view name, double value) {
    if (!initialized_) {
        ++ignored_;
        return;
    }
    calls_.push_back({std::string(name), value});
}

}  // namespace Zarno
