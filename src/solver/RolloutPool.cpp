/*
 * Spreads numbered tasks over threads, the calling thread being one of the workers. Each worker
 * keeps to one folder and takes its next index from a shared atomic counter until the count is
 * reached, emptying the folder before each task.
 */
#include "solver/RolloutPool.h"

#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <string>
#include <thread>

namespace Zarno {
namespace {

void Empty(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir, ec);
}

}  // namespace

RolloutPool::RolloutPool(int jobs, const std::filesystem::path& scratch) {
    // The process id keeps two processes apart in the same scratch folder, the counter two pools
    // of one process.
    static std::atomic<int> pools{0};
    root_ = scratch / ("zarno-rollouts-" + std::to_string(::getpid()) + "-" + std::to_string(pools++));
    for (int i = 0; i < std::max(1, jobs); ++i) {
        dirs_.push_back(root_ / ("worker" + std::to_string(i)));
        Empty(dirs_.back());
    }
}

RolloutPool::~RolloutPool() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

void RolloutPool::ForEach(std::size_t count, const Task& task) {
    std::atomic<std::size_t> next{0};
    auto work = [&](const std::filesystem::path& dir) {
        for (std::size_t i = next++; i < count; i = next++) {
            Empty(dir);
            task(i, dir);
        }
    };
    // No more workers than tasks: with 8 folders and 3 tasks, two threads start beside the caller.
    const std::size_t workers = std::min(dirs_.size(), count);
    std::vector<std::thread> threads;
    for (std::size_t w = 1; w < workers; ++w) threads.emplace_back(work, dirs_[w]);
    if (workers > 0) work(dirs_[0]);
    for (std::thread& t : threads) t.join();
}

std::filesystem::path RolloutPool::DefaultScratch() {
    std::error_code ec;
    const std::filesystem::path shm = "/dev/shm";
    if (std::filesystem::is_directory(shm, ec) && ::access(shm.c_str(), W_OK) == 0) return shm;
    return std::filesystem::temp_directory_path(ec);
}

}  // namespace Zarno
