#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <vector>

namespace Zarno {

// Worker threads that play games side by side, each in a data folder of its own that is emptied
// before every game, so that each game starts on fresh progress as a new install would.
class RolloutPool {
public:
    using Task = std::function<void(std::size_t index, const std::filesystem::path& dataDir)>;

    // `jobs` workers (at least one); their folders go under a fresh folder in `scratch` (a memory file
    // system such as /dev/shm keeps the store's syncs cheap), removed with the pool.
    RolloutPool(int jobs, const std::filesystem::path& scratch);
    ~RolloutPool();
    RolloutPool(const RolloutPool&) = delete;
    RolloutPool& operator=(const RolloutPool&) = delete;

    int jobs() const { return static_cast<int>(dirs_.size()); }
    // Runs task(i, folder) for every i < count, spread over the workers; returns when all have run.
    // The outcome of task i must depend on i alone (not on which worker ran it or when).
    void ForEach(std::size_t count, const Task& task);

    // The scratch folder to use: /dev/shm when it is a writable folder, else the system's temporary one.
    static std::filesystem::path DefaultScratch();

private:
    std::filesystem::path root_;
    std::vector<std::filesystem::path> dirs_;
};

}  // namespace Zarno
