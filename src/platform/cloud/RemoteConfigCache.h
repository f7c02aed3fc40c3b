#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace Zarno {

// Everything the remote-configuration client keeps between launches, and its file form: one compact
// JSON object, replaced whole on every change (AtomicFile).
struct RemoteConfigCache {
    static constexpr std::size_t kMaxFileBytes = 4 << 20;
    // How flag values became the texts of `fetched` and `active`: 1 wrote booleans as "true"/"false"
    // (caches from before the field existed), 2 writes them as "1"/"0".
    static constexpr int kTextForm = 2;

    std::map<std::string, std::string> defaults;
    std::map<std::string, std::string> fetched;  // the last set a server gave (meaningful if hasFetched)
    std::map<std::string, std::string> active;   // what reads see before the defaults
    bool hasFetched = false;
    bool fetchedActivated = false;      // whether `fetched` has been made active
    std::string etag;                   // the server's tag of `fetched`
    std::int64_t lastSuccessMs = 0;     // Unix time of the last successful fetch, milliseconds; 0 for none
    std::int64_t throttledUntilMs = 0;  // Unix time before which the server must not be asked
    int textForm = kTextForm;

    std::string Encode() const;
    // False, with the reason, for anything that is not a cache this code wrote (wrong shape, types,
    // version, or past the size limits); `out` is then left empty.
    static bool Decode(std::string_view text, RemoteConfigCache& out, std::string& error);
};

}  // namespace Zarno
