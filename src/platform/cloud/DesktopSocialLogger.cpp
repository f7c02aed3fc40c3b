/*
 * Writes social events to the engine log and, if a path was given, appends them to a text file.
 * Both logging calls go through Write, which drops events until Initialize has run. One mutex
 * guards the flag and the file, so lines from several threads do not mix.
 */
#include "platform/cloud/DesktopSocialLogger.h"

#include <chrono>
#include <fstream>
#include <system_error>

#include "platform/cloud/UtcTime.h"
#include "platform/core/Log.h"

namespace Zarno {

DesktopSocialLogger::DesktopSocialLogger(std::filesystem::path file) : file_(std::move(file)) {}

bool DesktopSocialLogger::IsInitialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

void DesktopSocialLogger::Initialize(std::function<void()> done) {
    {
        std::lock_guard lock(mutex_);
        initialized_ = true;
    }
    // Runs after the lock is released: the mutex is not recursive, so a callback that logs an
    // event would otherwise deadlock.
    if (done) done();
}

void DesktopSocialLogger::LogAppLaunch() {
    Write("app_launch", 1.0);
}

void DesktopSocialLogger::LogAppEvent(std::string_view name, double value) {
    Write(name, value);
}

void DesktopSocialLogger::Write(std::string_view name, double value) {
    std::lock_guard lock(mutex_);
    if (!initialized_) {
        Log::Warning("social: \"", name, "\" logged before initialisation; ignored");
        return;
    }
    Log::Info("social: app event ", name, " ", value);
    if (file_.empty()) return;
    std::error_code ec;
    // For a missing file file_size returns the largest value and sets ec, so !ec keeps that from
    // counting as too large. A file of exactly 1048576 bytes is still appended to; one byte more
    // and it is truncated.
    const bool restart = std::filesystem::file_size(file_, ec) > kMaxFileBytes && !ec;
    std::ofstream out(file_, restart ? std::ios::trunc : std::ios::app);
    out << UtcTime::FormatIso8601(std::chrono::system_clock::now()) << ' ' << name << ' ' << value << '\n';
    if (!out) Log::Warning("social: cannot write ", file_.string());
}

}  // namespace Zarno
