/*
 * Runs routines as coroutines and decides when each continues. Start takes over the coroutine and
 * runs it to its first wait, where await_suspend records the condition in the promise. ResumeDue
 * later checks that record against Time and resumes what is due. Finish only empties an entry;
 * Compact erases empty ones afterwards, so indices stay valid during a pass.
 */
#include "platform/core/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace Zarno {

void Routine::promise_type::unhandled_exception() {
    // Nothing throws across components: a failing routine ends, with the reason in the log.
    try {
        // Rethrown only to reach the typed handlers. After this returns, the coroutine stops at
        // its final suspend point and Resume finishes it.
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error("routine ended by an exception: ", e.what());
    } catch (...) {
        Log::Error("routine ended by an unknown exception");
    }
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
    Routine::promise_type& p = h.promise();
    p.wait = WaitKind::GameSeconds;
    // An absolute time: 0.5 s awaited at 10.0 is due in the first pass at 10.5 or later. There is
    // no frame check, unlike in NextFrame.
    p.wakeAt = p.scheduler->time().GameTime() + static_cast<double>(seconds);
}

void WaitUnscaledSeconds::await_suspend(Routine::Handle h) const {
    Routine::promise_type& p = h.promise();
    p.wait = WaitKind::UnscaledSeconds;
    p.wakeAt = p.scheduler->time().UnscaledTime() + static_cast<double>(seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const {
    Routine::promise_type& p = h.promise();
    p.wait = WaitKind::NextFrame;
    p.suspendedFrame = p.scheduler->time().FrameCount();
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    Routine::promise_type& p = h.promise();
    p.wait = WaitKind::Until;
    p.suspendedFrame = p.scheduler->time().FrameCount();
    // The predicate moves into the promise and its heap holder is freed, so one WaitUntil can be
    // awaited only once.
    p.until = std::move(*predicate);
    delete predicate;
}

RoutineScheduler::~RoutineScheduler() {
    for (Entry& e : entries_) {
        if (e.coroutine) e.coroutine.destroy();
    }
}

RoutineId RoutineScheduler::Start(Component& owner, Routine routine) {
    Routine::Handle h = routine.Release();
    // Ids start at 1, so 0 means that nothing was started.
    if (!h) return 0;
    // Must be set before the first resume, because await_suspend reads the time through it.
    h.promise().scheduler = this;
    const RoutineId id = nextId_++;
    entries_.push_back(Entry{h, &owner, id, false});
    // Counted before running, since the routine may end at once and Finish then takes the count
    // down again.
    ++owner.routineCount_;
    // The routine runs at once up to its first wait. Resume through the entry's index: the routine
    // may start others, which can reallocate the list.
    const std::size_t index = entries_.size() - 1;
    Resume(entries_[index]);
    return id;
}

void RoutineScheduler::Resume(Entry& entry) {
    // Handle and id are copied because `entry` may dangle once the routine has started others.
    Routine::Handle h = entry.coroutine;
    const RoutineId id = entry.id;
    // Start can be called from inside a routine, so resumes nest; the outer handle is put back
    // afterwards.
    Routine::Handle previous = running_;
    running_ = h;
    h.promise().wait = WaitKind::None;
    h.resume();
    running_ = previous;
    // The entry may have moved while the routine ran; find it again.
    for (Entry& e : entries_) {
        if (e.id == id) {
            if (h.done() || e.cancelled) Finish(e);
            return;
        }
    }
}

void RoutineScheduler::Finish(Entry& e) {
    // An entry already emptied is skipped, so the owner's count drops once per routine.
    if (e.coroutine) {
        if (e.owner != nullptr) --e.owner->routineCount_;
        e.coroutine.destroy();
        e.coroutine = {};
        e.owner = nullptr;
    }
    dirty_ = true;
}

void RoutineScheduler::Stop(RoutineId id) {
    for (Entry& e : entries_) {
        if (e.id == id && e.coroutine) {
            // A coroutine may only be destroyed while suspended, so the one executing is just
            // flagged; Resume finishes it when control comes back.
            if (e.coroutine == running_) {
                // Stopping itself: it ends at its next wait.
                e.cancelled = true;
            } else {
                Finish(e);
            }
            return;
        }
    }
}

void RoutineScheduler::StopAll(Component& owner) {
    if (owner.routineCount_ == 0) return;
    for (Entry& e : entries_) {
        if (e.owner == &owner && e.coroutine) {
            if (e.coroutine == running_) {
                e.cancelled = true;
            } else {
                Finish(e);
            }
        }
    }
}

bool RoutineScheduler::IsDue(const Routine::promise_type& p) const {
    switch (p.wait) {
        case WaitKind::None:
            return true;
        case WaitKind::NextFrame:
            return time_.FrameCount() > p.suspendedFrame;
        case WaitKind::GameSeconds:
            return time_.GameTime() >= p.wakeAt;
        case WaitKind::UnscaledSeconds:
            return time_.UnscaledTime() >= p.wakeAt;
        case WaitKind::Until:
            // The frame test comes first, so the predicate is not called in the frame where the
            // wait began. An empty predicate counts as true.
            return time_.FrameCount() > p.suspendedFrame && (!p.until || p.until());
    }
    return true;
}

void RoutineScheduler::ResumeDue() {
    // Routines started during this pass land beyond `count` and are first checked in the next one.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (!e.coroutine || e.cancelled) {
            if (e.coroutine) Finish(e);
            continue;
        }
        if (IsDue(e.coroutine.promise())) Resume(entries_[i]);
    }
    Compact();
}

std::size_t RoutineScheduler::Count() const {
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(), [](const Entry& e) { return e.coroutine && !e.cancelled; }));
}

void RoutineScheduler::Compact() {
    // While a routine runs, an outer ResumeDue may still be indexing up to its old count, so the
    // list must not shrink.
    if (!dirty_ || running_) return;
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.coroutine; }),
        entries_.end());
    dirty_ = false;
}

}  // namespace Zarno
