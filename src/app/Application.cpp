#include "app/Application.h"

#include <unistd.h>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/AssetValidator.h"
#include "app/ComponentRegistry.h"
#include "app/ServiceCommands.h"
#include "app/StartupSettings.h"
#include "platform/core/AssetFiles.h"
#include "platform/core/Log.h"
#include "platform/device/DeviceClock.h"
#include "platform/device/DeviceInfo.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/UiCommands.h"
#include "platform/ui/UiSystem.h"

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

std::filesystem::path ExecutableDir() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

}  // namespace

Application::Application(Options options)
    : options_(std::move(options)), engine_(std::make_unique<Engine>(SettingsFrom(options_))) {
    RegisterAllComponents(engine_->factory());
    loader_ = std::make_shared<SceneFileLoader>(*engine_, FindAssetRoot(options_.assetsDir));
    engine_->AddService(std::make_shared<AssetFiles>(loader_->assetRoot()));
    engine_->SetSceneLoader(loader_);
    console_ = std::make_unique<Console>(*engine_);
    SetUpServices();
    SetUpSystems();
}

void Application::SetUpSystems() {
    engine_->AddSystem(std::make_unique<NavigationSystem>(NavQuerySettings{}));
    // After the renderer (when there is one), so that the UI draws over the world; it reads the
    // touches that the input system, added before it, feeds it.
    UiSystem* ui = engine_->AddSystem(std::make_unique<UiSystem>(*engine_));
    RegisterUiCommands(*console_, *engine_, *ui);
}

void Application::SetUpServices() {
    auto clock = engine_->AddService(std::make_shared<DeviceClock>());
    RegisterClockCommands(*console_, *clock);

    ScreenSettings screen;
    screen.width = options_.width;
    screen.height = options_.height;
    screen.safeAreaBottom = options_.safeAreaBottom;
    auto device = engine_->AddService(std::make_shared<DeviceInfo>(screen));
    if (!options_.lang.empty()) device->OverrideLanguage(options_.lang);

    // Without a usable data directory the game still runs, on a store that cannot flush.
    const std::optional<std::filesystem::path> dataDir = DataDirectory::Resolve(options_.dataDir);
    PreferenceStoreSettings prefs;
    prefs.file =
        dataDir ? *dataDir / PreferenceStore::kFileName : std::filesystem::path("/nonexistent/prefs.sqlite");
    auto store = engine_->AddService(std::make_shared<PreferenceStore>(prefs));
    RegisterPreferenceCommands(*console_, *store);
}

Application::~Application() = default;

void Application::InstallSignalHandlers() {
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
}

std::filesystem::path Application::FindAssetRoot(const std::string& requested) {
    if (!requested.empty()) return std::filesystem::absolute(requested);
    std::error_code ec;
    const std::filesystem::path exeDir = ExecutableDir();
    for (const std::filesystem::path& candidate : {exeDir / "assets", exeDir / ".." / ".." / "assets"}) {
        if (!exeDir.empty() && std::filesystem::is_directory(candidate / "scenes", ec)) {
            return std::filesystem::weakly_canonical(candidate, ec);
        }
    }
    return ZARNO_SOURCE_ASSETS;
}

bool Application::ShouldStop() const {
    return gStopRequested.load() || engine_->quitRequested();
}

int Application::Run() {
    if (options_.validate) return Validate();
    if (!options_.headless) {
        Log::Error("this build has no window yet; run with --headless");
        return 2;
    }
    return RunHeadless();
}

int Application::Validate() {
    AssetValidator validator(*loader_);
    LogCapture quiet;  // the problems are printed below, once each
    const std::vector<std::string> problems = validator.Run();
    for (const std::string& p : problems) std::printf("%s\n", p.c_str());
    std::printf("%s: %d scenes, %d templates, %zu problems\n", problems.empty() ? "ok" : "FAILED",
                validator.scenesChecked(), validator.templatesChecked(), problems.size());
    return problems.empty() ? 0 : 1;
}

bool Application::LoadStartScene() {
    std::string scene = options_.scene;
    if (scene.empty()) {
        StartupSettings startup;
        std::string error;
        if (!StartupSettings::Read(loader_->assetRoot(), startup, error)) {
            Log::Error(error);
            return false;
        }
        scene = startup.startScene;
    }
    engine_->LoadScene(scene);
    engine_->RunFrame();
    return engine_->lastLoadError().empty();
}

int Application::RunHeadless() {
    if (!options_.screenshot.empty()) {
        Log::Error("--screenshot needs a renderer, and headless runs have none");
        return 2;
    }
    LoadStartScene();
    if (!options_.script.empty()) {
        if (options_.script == "-") {
            console_->Run(std::cin, std::cout);
        } else {
            std::ifstream in(options_.script);
            if (!in) {
                Log::Error("cannot read script ", options_.script);
                return 2;
            }
            console_->Run(in, std::cout);
        }
        return 0;
    }
    const int frames = options_.frames;
    for (int i = 0; !ShouldStop() && (frames == 0 || i < frames); ++i) engine_->RunFrame();
    return 0;
}

}  // namespace Zarno
