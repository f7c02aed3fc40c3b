#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/navigation/NavBuildInput.h"
#include "platform/navigation/NavBuildSettings.h"

namespace Zarno {

// The navigation meshes built lately, by the geometry and settings they were built from, so that the
// same scene built again (a retried level, or the same level in another game of the same process) gets
// its mesh without running Recast. A navigation system keeps its own; games played side by side in one
// process (the automatic player) may share one, handed to each of them. Thread-safe.
class NavBuildMemory {
public:
    explicit NavBuildMemory(std::size_t capacity = 8) : capacity_(capacity) {}

    // The tile of an earlier build from the same geometry and settings, if one is kept.
    std::optional<std::vector<unsigned char>> Find(const NavBuildInput& input,
                                                   const NavBuildSettings& settings) const;
    // Keeps a build's tile; the oldest goes when more than `capacity` are kept.
    void Keep(const NavBuildInput& input, const NavBuildSettings& settings, std::vector<unsigned char> tile);

private:
    struct Entry {
        NavBuildInput input;
        NavBuildSettings settings;
        std::vector<unsigned char> tile;
    };
    std::size_t capacity_;
    mutable std::mutex mutex_;
    std::deque<Entry> entries_;  // newest first
};

}  // namespace Zarno
