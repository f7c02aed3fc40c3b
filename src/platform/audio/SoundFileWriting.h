#pragma once

#include <sndfile.h>

#include <filesystem>
#include <functional>
#include <string>

namespace Zarno {

// Writes a sound file with libsndfile (for the audio library's own writers): opens `file` in the
// format `info` gives, lets `write` put the samples in (it returns whether they all went in) and
// closes it. False, with `error` naming the file and libsndfile's reason, when any step fails.
bool WriteSoundFile(const std::filesystem::path& file, SF_INFO info,
                    const std::function<bool(SNDFILE*)>& write, std::string& error);

}  // namespace Zarno
