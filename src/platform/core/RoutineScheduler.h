#pragma once

#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

namespace Zarno {

class Time;

// Owns the suspended routines and resumes those whose wait is over, once per frame.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(Component& owner);
    // Resumes every routine (existing before the call) whose wait is over.
    void ResumeDue();
    // Routines still running or waiting.
    std::size_t Count() const;

    const Time& time() const { return time_; }

private:
    struct Entry {
        Routine::Handle coroutine;
        Component* owner;
        RoutineId id;
        bool cancelled;
    };
    bool IsDue(const Routine::promise_type& p) const;
    void Finish(Entry& e);
    void Resume(Entry& e);
    void Compact();

    const Time& time_;
    std::vector<Entry> entries_;
    RoutineId nextId_ = 1;
    Routine::Handle running_{};
    bool dirty_ = false;
};

}  // namespace Zarno
