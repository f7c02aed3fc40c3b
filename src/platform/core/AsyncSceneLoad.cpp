/*
 * Prepares a scene on its own thread and hands the result over once. The worker fills the result
 * and error before it sets the flag; the owner waits or polls, then takes the result and marks the
 * load done.
 */
#include "platform/core/AsyncSceneLoad.h"

namespace Zarno {

AsyncSceneLoad::AsyncSceneLoad(std::string name, std::shared_ptr<SceneLoader> loader, bool frameJoined)
    : name_(std::move(name)), frameJoined_(frameJoined) {
    // Started in the body, after all members are initialised, because the worker uses name_ and
    // writes result_, error_ and prepared_.
    worker_ = std::thread([this, loader = std::move(loader)] {
        std::string error;
        std::unique_ptr<PreparedScene> prepared = loader ? loader->Prepare(name_, error) : nullptr;
        if (!loader) error = "no scene loader";
        // Written before the release store below and read after the acquire load in IsPrepared().
        result_ = std::move(prepared);
        error_ = std::move(error);
        prepared_.store(true);
    });
}

AsyncSceneLoad::~AsyncSceneLoad() {
    if (worker_.joinable()) worker_.join();
}

void AsyncSceneLoad::WaitPrepared() {
    if (!prepared_.load() && worker_.joinable()) worker_.join();
    joinedPrepared_ = true;
}

float AsyncSceneLoad::progress() const {
    if (done_ && !failed_) return 1.0f;
    return IsPrepared() ? 0.9f : 0.0f;
}

std::unique_ptr<PreparedScene> AsyncSceneLoad::TakeResult() {
    // The join makes result_ safe to move from; a second call returns null.
    if (worker_.joinable()) worker_.join();
    return std::move(result_);
}

void AsyncSceneLoad::MarkDone(bool failed) {
    done_ = true;
    failed_ = failed;
}

}  // namespace Zarno
