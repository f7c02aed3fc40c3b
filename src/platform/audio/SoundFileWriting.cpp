/*
 * Hands the caller's callback an open libsndfile handle and closes it whether or not the callback
 * reports success; the reason text is copied before the close, because the handle is gone after
 * it.
 */
#include "platform/audio/SoundFileWriting.h"

namespace Zarno {

bool WriteSoundFile(const std::filesystem::path& file, SF_INFO info,
                    const std::function<bool(SNDFILE*)>& write, std::string& error) {
    SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
    if (out == nullptr) {
        error = file.string() + ": cannot write (" + sf_strerror(nullptr) + ")";
        return false;
    }
    const bool written = write(out);
    const std::string reason = sf_strerror(out);
    if (sf_close(out) != 0 || !written) {
        error = file.string() + ": cannot write (" + reason + ")";
        return false;
    }
    return true;
}

}  // namespace Zarno
