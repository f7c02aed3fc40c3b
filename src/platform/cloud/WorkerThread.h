#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

namespace Zarno {

// One background thread that runs posted jobs in order. Destruction requests stop (jobs see it through
// their stop token and should return soon), drops the jobs that have not started, and joins.
class WorkerThread {
public:
    using Job = std::function<void(std::stop_token)>;

    WorkerThread();
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    void Post(Job job);
    // Waits until no job is queued or running; false if that did not happen within the timeout.
    bool WaitIdle(std::chrono::milliseconds timeout);

private:
    void Loop(std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    bool running_ = false;
    std::jthread thread_;  // last: it starts after the members above exist and stops before they go
};

}  // namespace Zarno
