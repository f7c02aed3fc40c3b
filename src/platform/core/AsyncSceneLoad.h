#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/core/SceneLoader.h"

namespace Zarno {

// A scene being read on a worker thread. Progress runs to 0.9 once the scene is read; while
// activation is held back it stays there; once allowed and ready, the scene takes over at the end of
// a frame and progress reads 1.
//
// A frame-joined load (headless runs and tests, whose frames must not depend on the machine's speed)
// shows the worker's end only from the next join (WaitPrepared, which the engine calls as each frame
// begins): a load asked for in the middle of a frame reads 0 for the rest of that frame, however fast
// its worker is, and 0.9 from the next frame on.
class AsyncSceneLoad {
public:
    AsyncSceneLoad(std::string name, std::shared_ptr<SceneLoader> loader, bool frameJoined = false);
    ~AsyncSceneLoad();
    AsyncSceneLoad(const AsyncSceneLoad&) = delete;
    AsyncSceneLoad& operator=(const AsyncSceneLoad&) = delete;

    const std::string& name() const { return name_; }
    float progress() const;
    bool allowActivation() const { return allowActivation_; }
    void SetAllowActivation(bool allow) { allowActivation_ = allow; }
    // Took over (or failed).
    bool isDone() const { return done_; }
    bool failed() const { return failed_; }
    const std::string& error() const { return error_; }
    // Blocks until the worker has read the scene (or failed to); from then on it reads as read.
    void WaitPrepared();

private:
    friend class Engine;
    bool IsPrepared() const { return frameJoined_ ? joinedPrepared_ : prepared_.load(); }
    std::unique_ptr<PreparedScene> TakeResult();
    void MarkDone(bool failed);

    std::string name_;
    std::thread worker_;
    std::atomic<bool> prepared_{false};
    const bool frameJoined_;
    bool joinedPrepared_ = false;  // the worker's end as the last join saw it
    std::unique_ptr<PreparedScene> result_;
    std::string error_;
    bool allowActivation_ = true;
    bool done_ = false;
    bool failed_ = false;
};

}  // namespace Zarno
