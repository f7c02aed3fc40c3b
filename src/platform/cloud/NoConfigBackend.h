#pragma once

#include "platform/cloud/RemoteConfigBackend.h"

namespace Zarno {

// No cloud service (--cloud none, the default): the dependency check reports it unavailable and every
// fetch fails at once, so the game plays on its built-in defaults.
class NoConfigBackend : public RemoteConfigBackend {
public:
    bool CanAnswer() const override { return false; }
    DependencyCheck CheckDependencies() override { return {false, "no cloud service configured"}; }
    ConfigFetchResponse Fetch(const ConfigFetchRequest&, std::stop_token) override {
        ConfigFetchResponse out;
        out.error = "no cloud service configured";
        return out;
    }
    std::string Describe() const override { return "none"; }
};

}  // namespace Zarno
