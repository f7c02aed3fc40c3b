/*
 * Returns a UUID that stays the same between runs by keeping it in a one-line file: a valid stored
 * id is returned as it is, otherwise a new one is generated, written there and returned.
 */
#include "platform/cloud/InstallId.h"

#include "platform/cloud/AtomicFile.h"
#include "platform/cloud/Uuid.h"
#include "platform/core/Log.h"

namespace Zarno {

std::string InstallId::LoadOrCreate(const std::filesystem::path& dataDir) {
    if (dataDir.empty()) return Uuid::Generate();
    const std::filesystem::path file = dataDir / kFileName;
    std::string error;
    if (std::optional<std::string> text = AtomicFile::Read(file, 256, error)) {
        while (!text->empty() && (text->back() == '\n' || text->back() == '\r')) text->pop_back();
        if (Uuid::IsValid(*text)) return *text;
        Log::Warning("cloud: install id in ", file.string(), " is not a UUID; making a new one");
    } else if (!error.empty()) {
        Log::Warning("cloud: ", error, "; making a new install id");
    }
    const std::string id = Uuid::Generate();
    // A failed write still returns the new id below. The newline added here is stripped on the
    // next read.
    if (!AtomicFile::Write(file, id + "\n", error)) {
        Log::Error("cloud: cannot store the install id (", error, "); using one for this run only");
    }
    return id;
}

}  // namespace Zarno
