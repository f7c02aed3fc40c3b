/*
 * Runs posted jobs one at a time on a single thread. Post queues a job under the mutex and wakes
 * Loop, which takes it out and runs it with the mutex released.
 */
#include "platform/cloud/WorkerThread.h"

namespace Zarno {

WorkerThread::WorkerThread() : thread_([this](std::stop_token stop) { Loop(stop); }) {}

WorkerThread::~WorkerThread() {
    thread_.request_stop();
    if (thread_.joinable()) thread_.join();
}

void WorkerThread::Post(Job job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

bool WorkerThread::WaitIdle(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    // Called from inside a job this can only time out, as running_ stays true until that job
    // returns.
    return idle_.wait_for(lock, timeout, [this] { return jobs_.empty() && !running_; });
}

void WorkerThread::Loop(std::stop_token stop) {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            if (!wake_.wait(lock, stop, [this] { return !jobs_.empty(); })) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
            // Set under the same lock as the pop, so WaitIdle cannot find the queue empty and miss
            // the job just taken.
            running_ = true;
        }
        job(stop);
        {
            std::lock_guard lock(mutex_);
            running_ = false;
        }
        idle_.notify_all();
    }
}

}  // namespace Zarno
