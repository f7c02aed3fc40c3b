#include "app/Application.h"

#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/AssetValidator.h"
#include "app/ComponentRegistry.h"
#include "app/ServiceCommands.h"
#include "app/StartupSettings.h"
#include "platform/core/Log.h"
#include "platform/device/DeviceClock.h"
#include "platform/device/DeviceInfo.h"
#include "platform/input/InputCommands.h"
#include "platform/render/RenderCommands.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/PreferenceStore.h"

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
    engine_->SetSceneLoader(loader_);
    console_ = std::make_unique<Console>(*engine_);
    SetUpServices();
}

void Application::SetUpServices() {
    // Input comes first among the systems: every frame begins by reading it.
    InputSettings inputSettings;
    inputSettings.pollSdlEvents = !options_.headless;
    input_ = engine_->AddSystem(std::make_unique<InputSystem>(inputSettings));
    RegisterInputCommands(*console_, *engine_, *input_);
    if (!options_.headless) {
        render_ = engine_->AddSystem(
            std::make_unique<RenderSystem>(std::make_shared<RenderAssets>(loader_->assetRoot())));
        RegisterRenderCommands(*console_, *engine_, *render_);
    }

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
    if (!options_.headless) return RunWindowed();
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

bool Application::OpenWindow() {
    WindowedPlatformSettings settings;
    settings.window.width = options_.width;
    settings.window.height = options_.height;
    // A screenshot run only needs its frames; it does not wait for the display's refresh.
    settings.window.vsync = options_.screenshot.empty();
    auto* device = engine_->GetService<DeviceInfo>();
    std::string error;
    platform_ = WindowedPlatform::Create(*input_, *render_, device != nullptr ? &device->Screen() : nullptr,
                                         settings, error);
    if (!platform_) {
        Log::Error("cannot open the game window: ", error, " (use --headless to run without one)");
        return false;
    }
    return true;
}

int Application::RunWindowed() {
    if (!OpenWindow()) return 2;
    LoadStartScene();

    // A script in a windowed run goes one line per frame, so that a tester can watch it drive the game.
    std::ifstream scriptFile;
    std::istream* script = nullptr;
    if (options_.script == "-") {
        script = &std::cin;
    } else if (!options_.script.empty()) {
        scriptFile.open(options_.script);
        if (!scriptFile) {
            Log::Error("cannot read script ", options_.script);
            return 2;
        }
        script = &scriptFile;
    }

    // --screenshot FILE --frames N: N frames, the last one written to FILE, then the run ends.
    const bool screenshot = !options_.screenshot.empty();
    const int frames = screenshot ? std::max(options_.frames, 1) : options_.frames;
    bool shotWritten = false;
    for (int frame = 1; !ShouldStop() && !console_->quitRequested(); ++frame) {
        if (script != nullptr) {
            std::string line;
            if (std::getline(*script, line)) {
                if (auto answer = console_->Execute(line)) std::cout << *answer << '\n' << std::flush;
            } else {
                script = nullptr;
            }
        }
        if (screenshot && frame == frames) {
            render_->RequestScreenshot(options_.screenshot,
                                       [&](bool ok, const std::string&) { shotWritten = ok; });
        }
        engine_->RunFrame();
        if (frames > 0 && frame >= frames) break;
    }
    render_->CancelScreenshots();
    if (screenshot && !shotWritten) return 1;
    return 0;
}

}  // namespace Zarno
