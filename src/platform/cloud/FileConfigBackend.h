#pragma once

#include <filesystem>

#include "platform/cloud/RemoteConfigBackend.h"

namespace Zarno {

// Reads the bulk-evaluation document {"flags": [...]} from a local file, as a server would answer it:
// for offline play-testing and tuning without a server. A missing or unreadable file is an error.
class FileConfigBackend : public RemoteConfigBackend {
public:
    static constexpr std::size_t kMaxBytes = 1 << 20;

    explicit FileConfigBackend(std::filesystem::path file);

    DependencyCheck CheckDependencies() override;
    ConfigFetchResponse Fetch(const ConfigFetchRequest& request, std::stop_token stop) override;
    std::string Describe() const override;

private:
    std::filesystem::path file_;
};

}  // namespace Zarno
