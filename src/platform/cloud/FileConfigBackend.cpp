/*
 * Serves configuration from a local document, read and parsed afresh on each fetch, so an edit
 * shows at the next one. Read and parse failures come back as error text in the response.
 */
#include "platform/cloud/FileConfigBackend.h"

#include "platform/cloud/AtomicFile.h"
#include "platform/cloud/OfrepResponse.h"
#include "platform/core/Log.h"

namespace Zarno {

FileConfigBackend::FileConfigBackend(std::filesystem::path file) : file_(std::move(file)) {}

DependencyCheck FileConfigBackend::CheckDependencies() {
    return {true, {}};
}

std::string FileConfigBackend::Describe() const {
    return "file " + file_.string();
}

ConfigFetchResponse FileConfigBackend::Fetch(const ConfigFetchRequest&, std::stop_token) {
    ConfigFetchResponse out;
    std::string error;
    const std::optional<std::string> text = AtomicFile::Read(file_, kMaxBytes, error);
    if (!text) {
        // No text and no error together mean that the file does not exist.
        out.error = error.empty() ? "no such file: " + file_.string() : error;
        return out;
    }
    OfrepResponse::Flags flags;
    if (!OfrepResponse::ParseFlags(*text, flags, error)) {
        out.error = file_.string() + ": " + error;
        return out;
    }
    // A skipped flag costs a warning, not the fetch: the remaining values are still served.
    for (const std::string& s : flags.skipped) Log::Warning("remote config: skipped flag ", s);
    out.outcome = ConfigFetchResponse::Outcome::Values;
    out.values = std::move(flags.values);
    return out;
}

}  // namespace Zarno
