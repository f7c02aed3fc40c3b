/*
 * Answers repeated navigation builds from a short list of earlier tiles, matched by comparing
 * settings and whole geometry, so a hit is exact. One mutex guards both calls.
 */
#include "platform/navigation/NavBuildMemory.h"

namespace Zarno {

std::optional<std::vector<unsigned char>> NavBuildMemory::Find(const NavBuildInput& input,
                                                               const NavBuildSettings& settings) const {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const Entry& e : entries_) {
        // Comparing the few settings first spares the walk through the geometry arrays when they
        // differ.
        if (e.settings == settings && e.input.SameGeometry(input)) return e.tile;
    }
    return std::nullopt;
}

void NavBuildMemory::Keep(const NavBuildInput& input, const NavBuildSettings& settings,
                          std::vector<unsigned char> tile) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Dropping the equal entry first prevents duplicates and moves a rebuilt scene to the front.
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->settings == settings && it->input.SameGeometry(input)) {
            entries_.erase(it);
            break;
        }
    }
    entries_.push_front(Entry{input, settings, std::move(tile)});
    while (entries_.size() > capacity_) entries_.pop_back();
}

}  // namespace Zarno
