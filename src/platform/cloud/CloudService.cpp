/*
 * Builds the remote-configuration and analytics clients of a run from one address string. The
 * constructor loads the install id, picks a configuration back end and, for a remote address, an
 * analytics uploader, then moves each into the client that owns it. Both clients share the install
 * id, the clock and the data directory. An address that is empty, "none" or refused still yields
 * two working objects, so the accessors can dereference them without a check.
 */
#include "platform/cloud/CloudService.h"

#include "platform/cloud/CloudAddress.h"
#include "platform/cloud/FileConfigBackend.h"
#include "platform/cloud/InstallId.h"
#include "platform/cloud/NoConfigBackend.h"
#include "platform/cloud/OfrepBackend.h"
#include "platform/cloud/SegmentUploader.h"
#include "platform/core/Log.h"

namespace Zarno {

const char* CloudModeName(CloudService::Mode mode) {
    switch (mode) {
        case CloudService::Mode::None:
            return "none";
        case CloudService::Mode::Fake:
            return "fake";
        case CloudService::Mode::File:
            return "file";
        case CloudService::Mode::Remote:
            return "remote";
    }
    return "none";
}

CloudService::CloudService(const CloudSettings& settings) {
    installId_ = InstallId::LoadOrCreate(settings.dataDir);

    std::unique_ptr<RemoteConfigBackend> backend;
    std::unique_ptr<AnalyticsUploader> uploader;
    if (settings.address == "fake") {
        auto fake = std::make_unique<FakeConfigBackend>(settings.now);
        // The raw pointer is taken before the move below empties the unique_ptr. It stays usable
        // as long as remoteConfig_ keeps the back end alive.
        fake_ = fake.get();
        backend = std::move(fake);
        mode_ = Mode::Fake;
    } else if (settings.address != "none" && !settings.address.empty()) {
        const CloudAddress address = CloudAddress::Parse(settings.address);
        if (address.kind() == CloudAddress::Kind::File) {
            backend = std::make_unique<FileConfigBackend>(address.file());
            mode_ = Mode::File;
        } else if (address.IsRemote()) {
            OfrepSettings ofrep;
            ofrep.base = address.base();
            ofrep.apiKey = settings.configApiKey;
            ofrep.connectTimeout = settings.connectTimeout;
            ofrep.totalTimeout = settings.fetchTimeout;
            ofrep.caFile = settings.caFile;
            ofrep.now = settings.now;
            backend = std::make_unique<OfrepBackend>(std::move(ofrep));
            SegmentSettings segment;
            // Analytics go to the same base address as the configuration. The fetch timeout is
            // handed to the configuration side alone.
            segment.base = address.base();
            segment.writeKey = settings.writeKey;
            segment.connectTimeout = settings.connectTimeout;
            segment.caFile = settings.caFile;
            segment.now = settings.now;
            uploader = std::make_unique<SegmentUploader>(std::move(segment));
            mode_ = Mode::Remote;
        } else {
            Log::Error("cloud: refusing the address \"", address.ForLog(), "\" (", address.error(),
                       "); playing without a cloud service");
        }
    }
    // Catches "none", an empty address and a refused one alike; mode_ is then still None.
    if (!backend) backend = std::make_unique<NoConfigBackend>();
    // Must run before the back end and the uploader are moved into their clients below, since both
    // pointers are null afterwards.
    Log::Info("cloud: ", backend->Describe(),
              uploader ? ", analytics to " + uploader->Describe() : std::string());

    RemoteConfigSettings config;
    if (!settings.dataDir.empty()) config.cacheFile = settings.dataDir / kConfigCacheFile;
    config.installId = installId_;
    config.appVersion = settings.appVersion;
    config.now = settings.now;
    remoteConfig_ = std::make_unique<RemoteConfig>(std::move(config), std::move(backend));

    AnalyticsSettings analytics;
    if (!settings.dataDir.empty()) analytics.queue.file = settings.dataDir / AnalyticsQueue::kFileName;
    analytics.queue.maxEvents = settings.maxEvents;
    analytics.queue.maxBytes = settings.maxQueueBytes;
    analytics.installId = installId_;
    analytics.now = settings.now;
    analytics_ = std::make_unique<Analytics>(std::move(analytics), std::move(uploader));
}

// The explicit resets matter: members are destroyed in reverse order of declaration, which would
// end analytics_ before remoteConfig_.
CloudService::~CloudService() {
    // The configuration client's callbacks may still use the analytics client: stop them first.
    remoteConfig_.reset();
    analytics_.reset();
}

}  // namespace Zarno
