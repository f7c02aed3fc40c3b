#include "app/Application.h"

#include <atomic>
#include <csignal>
#include <cstdio>

#include "platform/core/Log.h"

namespace Zarno {
namespace {

std::atomic<bool> gStopRequested{false};

void OnSignal(int) {
    gStopRequested.store(true);
}

EngineSettings SettingsFrom(const Options& o) {
    EngineSettings s;
    s.fixedFrameTime = o.headless;
    s.frameTime = o.frameTime;
    s.seed = o.seed;
    return s;
}

}  // namespace

Application::Application(Options options)
    : options_(std::move(options)), engine_(std::make_unique<Engine>(SettingsFrom(options_))) {}

Application::~Application() = default;

void Application::InstallSignalHandlers() {
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
}

bool Application::ShouldStop() const {
    return gStopRequested.load() || engine_->quitRequested();
}

int Application::Run() {
    if (options_.headless)
        return RunHeadless();
    Log::Error("this build has no window yet; run with --headless");
    return 2;
}

int Application::RunHeadless() {
    if (!options_.screenshot.empty()) {
        Log::Error("--screenshot needs a renderer, and headless runs have none");
        return 2;
    }
    const int frames = options_.frames;
    for (int i = 0; !ShouldStop() && (frames == 0 || i < frames); ++i)
        engine_->RunFrame();
    return 0;
}

}  // namespace Zarno
