#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/cloud/Analytics.h"
#include "platform/cloud/FakeConfigBackend.h"
#include "platform/cloud/RemoteConfig.h"

namespace Zarno {

struct CloudSettings {
    // What --cloud names: "none" (no service: the game plays on its defaults), "fake" (in process,
    // driven by the console), "file:PATH" (remote configuration from a local document, analytics kept
    // queued), or a base address, https:// or http:// to a loopback host, that serves both
    // {base}/ofrep/v1/evaluate/flags and {base}/v1/batch. An address that breaks the transport rule is
    // logged and treated as "none".
    std::string address = "none";
    // Where the install id, the configuration cache and the event queue live; empty for memory only.
    std::filesystem::path dataDir;
    std::string appVersion;
    // Credentials: the analytics write key (HTTP Basic user) and an optional flag-server API key.
    // Neither is ever logged.
    std::string writeKey;
    std::string configApiKey;
    // Extra certificate authorities to trust (a PEM file), for test servers; empty for the system's.
    std::string caFile;
    std::chrono::milliseconds connectTimeout{3000};
    std::chrono::milliseconds fetchTimeout{8000};
    std::size_t maxEvents = 1000;
    std::size_t maxQueueBytes = 5 * 1024 * 1024;
    std::function<std::chrono::system_clock::time_point()> now = [] {
        return std::chrono::system_clock::now();
    };
};

// The cloud service of a run: the remote-configuration and analytics clients on the back end that the
// settings choose. The engine holds it as a service (engine.GetService<CloudService>()).
class CloudService {
public:
    enum class Mode { None, Fake, File, Remote };

    static constexpr const char* kConfigCacheFile = "remote-config.json";

    explicit CloudService(const CloudSettings& settings);
    ~CloudService();
    CloudService(const CloudService&) = delete;
    CloudService& operator=(const CloudService&) = delete;

    RemoteConfig& remoteConfig() { return *remoteConfig_; }
    Analytics& analytics() { return *analytics_; }
    // The in-process service of --cloud fake; null otherwise.
    FakeConfigBackend* fake() { return fake_; }
    Mode mode() const { return mode_; }
    const std::string& installId() const { return installId_; }

private:
    Mode mode_ = Mode::None;
    std::string installId_;
    FakeConfigBackend* fake_ = nullptr;  // owned by remoteConfig_
    std::unique_ptr<RemoteConfig> remoteConfig_;
    std::unique_ptr<Analytics> analytics_;
};

const char* CloudModeName(CloudService::Mode mode);

}  // namespace Zarno
