#include "app/Application.h"

#include <SDL2/SDL.h>
#include <signal.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include "platform/core/Engine.h"

#include "app/AssetValidator.h"
#include "app/ComponentRegistry.h"
#include "app/HouseAdOverlay.h"
#include "app/LevelRules.h"
#include "app/LocalWorkJoin.h"
#include "app/ServiceCommands.h"
#include "app/SoundCommands.h"
#include "app/StartupSettings.h"
#include "app/StopSignalBridge.h"
#include "app/UiTouchBridge.h"
#include "platform/ads/AdsCommands.h"
#include "platform/ads/FakeAdSdk.h"
#include "platform/ads/HouseAdsSdk.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/cloud/CloudCommands.h"
#include "platform/cloud/CloudService.h"
#include "platform/cloud/DesktopSocialLogger.h"
#include "platform/core/AssetFiles.h"
#include "platform/core/Log.h"
#include "platform/device/AppIdentity.h"
#include "platform/device/DeviceClock.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/UrlOpener.h"
#include "platform/input/InputCommands.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/notifications/DesktopNotifications.h"
#include "platform/notifications/FakeNotifications.h"
#include "platform/notifications/LibnotifyDisplay.h"
#include "platform/notifications/NotificationCommands.h"
#include "platform/notifications/NullNotifications.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/DevOverlay.h"
#include "platform/render/RenderCommands.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/UiCommands.h"
#include "platform/ui/UiRenderer.h"
#include "platform/ui/UiSystem.h"
#include "screens/LevelLaunch.h"
#include "services/ZarnoLocalizationManager.h"

namespace Zarno {
namespace {

// Raised by SIGINT or SIGTERM; gStopSignal keeps which one, for the exit code.
std::atomic<bool> gStopRequested{false};
std::atomic<int> gStopSignal{0};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free,
              "the stop flags are set from a signal handler");

void OnSignal(int signal) {
    gStopSignal.store(signal);
    gStopRequested.store(true);
}

EngineSettings SettingsFrom(const Options& o) {
    EngineSettings s;
    s.fixedFrameTime = o.headless;
    s.frameTime = o.frameTime;
    s.seed = o.seed;
    s.joinLoadsEachFrame = o.headless;
    return s;
}

std::filesystem::path ExecutableDir() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

}  // namespace

Application::Application(Options options, SharedCaches shared)
    : options_(std::move(options)),
      shared_(std::move(shared)),
      engine_(std::make_unique<Engine>(SettingsFrom(options_))) {
    RegisterAllComponents(engine_->factory());
    loader_ = std::make_shared<SceneFileLoader>(*engine_, FindAssetRoot(options_.assetsDir));
    engine_->AddService(std::make_shared<AssetFiles>(loader_->assetRoot()));
    engine_->SetSceneLoader(loader_);
    console_ = std::make_unique<Console>(*engine_);
    console_->SetStopFlag(&gStopRequested);
    SetUpServices();
    SetUpSystems();
}

void Application::SetUpSystems() {
    engine_->AddSystem(std::make_unique<StopSignalBridge>(gStopRequested));
    // Input comes first among the game's systems: every frame begins by reading it.
    InputSettings inputSettings;
    inputSettings.pollSdlEvents = !options_.headless;
    input_ = engine_->AddSystem(std::make_unique<InputSystem>(inputSettings));
    // Headless runs are frame-exact: work of an in-process cloud back end finishes before each frame.
    const bool localCloud =
        options_.cloud == "fake" || options_.cloud == "none" || options_.cloud.rfind("file:", 0) == 0;
    if (options_.headless && localCloud) {
        if (auto* cloud = engine_->GetService<CloudService>())
            engine_->AddSystem(std::make_unique<LocalWorkJoin>(*cloud));
    }
    RegisterInputCommands(*console_, *engine_, *input_);
    if (!options_.headless) {
        render_ = engine_->AddSystem(
            std::make_unique<RenderSystem>(std::make_shared<RenderAssets>(loader_->assetRoot())));
        RegisterRenderCommands(*console_, *engine_, *render_);
    }
    // The UI reads the touches that the input system built this frame; in a window it draws as a
    // layer of the renderer, over the world and under the overlay and screenshots.
    UiSettings uiSettings;
    uiSettings.drawInRenderHook = false;
    // The bridge sits between input and UI in the frame's first step.
    auto bridge = std::make_unique<UiTouchBridge>(*input_);
    UiTouchBridge* touches = engine_->AddSystem(std::move(bridge));
    ui_ = engine_->AddSystem(std::make_unique<UiSystem>(*engine_, uiSettings));
    touches->SetTarget(ui_);
    // The console's click presses like a finger: through the input system, seen by the UI and the game.
    RegisterUiCommands(*console_, *engine_, *ui_,
                       [engine = engine_.get(), input = input_](PointerPhase phase, Vec2 at) {
                           TouchFrame(*engine, *input, static_cast<TouchPhase>(static_cast<int>(phase)), at);
                       });
    if (render_ != nullptr) render_->AddLayer([ui = ui_](Engine& engine) { ui->Draw(engine); });

    engine_->AddSystem(std::make_unique<PhysicsWorld>(PhysicsSettings{}));
    engine_->AddSystem(std::make_unique<NavigationSystem>(NavQuerySettings{}, shared_.navigation));
    engine_->AddSystem(std::make_unique<AnimationSystem>(AnimationSettings{loader_->assetRoot()}));
    AudioSettings audio;
    audio.assetRoot = loader_->assetRoot();
    audio.nullDevice = options_.headless || options_.validate;
    // The window and its first picture do not wait for the sound card.
    audio.openInBackground = true;
    AudioSystem* sound = engine_->AddSystem(std::make_unique<AudioSystem>(*engine_, audio));
    RegisterSoundCommands(*console_, *sound);
    SetUpAds();
}

void Application::SetUpAds() {
    // The rewarded-video SDK, shared as AdMediationSdk; with "none" there is none and every offer is
    // unavailable.
    if (options_.ads == "fake") {
        // One object under two names: the console drives the fake, the game sees the interface.
        auto fake = std::make_shared<FakeAdSdk>();
        engine_->AddService(fake);
        engine_->AddService<AdMediationSdk>(fake);
        RegisterAdsCommands(*console_, *fake);
    } else if (options_.ads == "house") {
        HouseAdsSettings settings;
        settings.seed = options_.seed;
        // A system (it runs on the frame's clock) that the game reaches as its ad SDK.
        auto house = std::make_shared<HouseAdsSdk>(settings);
        engine_->AddSystem(house);
        engine_->AddService<AdMediationSdk>(house);
    }
}

void Application::SetUpServices() {
    auto sharedClock = std::make_shared<DeviceClock>();
    auto clock = engine_->AddService(sharedClock);
    RegisterClockCommands(*console_, *clock);

    ScreenSettings screen;
    screen.width = options_.width;
    screen.height = options_.height;
    screen.safeAreaBottom = options_.safeAreaBottom;
    auto device = engine_->AddService(std::make_shared<DeviceInfo>(screen));
    engine_->AddService(std::make_shared<UrlOpener>());
    if (!options_.lang.empty()) device->OverrideLanguage(options_.lang);

    // Without a usable data directory the game still runs, on a store that cannot flush.
    const std::optional<std::filesystem::path> dataDir = DataDirectory::Resolve(options_.dataDir);
    PreferenceStoreSettings prefs;
    prefs.file =
        dataDir ? *dataDir / PreferenceStore::kFileName : std::filesystem::path("/nonexistent/prefs.sqlite");
    auto store = engine_->AddService(std::make_shared<PreferenceStore>(prefs));
    RegisterPreferenceCommands(*console_, *store);

    // Cloud clients stamp and throttle by the device clock, so `clock advance` moves them too. Credentials
    // come from the environment, never from the command line (which other users can read).
    CloudSettings cloud;
    cloud.address = options_.cloud;
    if (dataDir) cloud.dataDir = *dataDir;
    cloud.appVersion = std::string(AppIdentity::Version());
    if (const char* key = std::getenv("ZARNO_ANALYTICS_WRITE_KEY")) cloud.writeKey = key;
    if (const char* key = std::getenv("ZARNO_REMOTE_CONFIG_API_KEY")) cloud.configApiKey = key;
    cloud.now = [sharedClock] { return sharedClock->Now(); };
    auto cloudService = engine_->AddService(std::make_shared<CloudService>(cloud));
    RegisterCloudCommands(*console_, *cloudService);
    engine_->AddService<SocialEventLogger>(std::make_shared<DesktopSocialLogger>(
        dataDir ? *dataDir / DesktopSocialLogger::kFileName : std::filesystem::path()));
    SetUpNotifications(dataDir);
}

void Application::SetUpNotifications(const std::optional<std::filesystem::path>& dataDir) {
    // The game reaches the package as LocalNotifications; the console drives the fake.
    std::string kind = options_.notifications;
    if (kind.empty()) kind = options_.headless || options_.validate ? "fake" : "desktop";
    auto* clock = engine_->GetService<DeviceClock>();
    auto localNow = [clock] { return clock->LocalNow(); };
    if (kind == "fake") {
        auto fake = std::make_shared<FakeNotifications>(localNow);
        engine_->AddService<LocalNotifications>(fake);
        RegisterNotificationCommands(*console_, *fake);
    } else if (kind == "desktop") {
        // Without a data directory the schedule lives in memory for the run.
        auto schedule = std::make_unique<NotificationSchedule>(
            dataDir ? *dataDir / NotificationSchedule::kFileName : std::filesystem::path(":memory:"));
        // The user timer runs this game as the reminder's courier, so that a click starts the game.
        UserTimerSettings timers;
        std::error_code ec;
        const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
        if (dataDir && !ec)
            timers.courierCommand = {self.string(), "--data-dir", dataDir->string(), "--deliver-reminder"};
        auto desktop = std::make_shared<DesktopNotifications>(
            std::move(schedule), std::make_unique<LibnotifyDisplay>("Zarno"),
            std::make_unique<UserTimerScheduler>(timers), localNow);
        if (options_.openedFromReminder >= 0) desktop->SetOpenedFrom(options_.openedFromReminder);
        // A system (due reminders are handled at the start of each frame) that the game sees as its
        // notification package.
        engine_->AddSystem(desktop);
        engine_->AddService<LocalNotifications>(desktop);
    } else {
        engine_->AddService<LocalNotifications>(std::make_shared<NullNotifications>());
    }
}

Application::~Application() = default;

void Application::InstallSignalHandlers() {
    // Without SA_RESTART a signal also ends a blocking read of the script (standard input waiting for
    // the next command), so the run stops then too instead of at the next line.
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool Application::CheckPaths(const Options& options, std::string& error) {
    std::error_code ec;
    if (!options.assetsDir.empty() && !std::filesystem::is_directory(options.assetsDir, ec)) {
        error = "--assets: no folder \"" + options.assetsDir + "\"";
        return false;
    }
    return true;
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
    const int code = options_.headless ? RunHeadless() : RunWindowed();
    // A run cut short by a signal says so in its exit code, as the shell's own convention does.
    if (const int signal = gStopSignal.load(); signal != 0) {
        Log::Info("stopped by signal ", signal);
        return 128 + signal;
    }
    return code;
}

int Application::Validate() {
    AssetValidator validator(*loader_);
    LogCapture quiet;  // the problems are printed below, once each
    std::vector<std::string> problems = validator.Run();
    // The levels as built: the rules of a playable level.
    std::error_code ec;
    std::vector<std::string> levels;
    for (const auto& entry : std::filesystem::directory_iterator(loader_->assetRoot() / "scenes", ec)) {
        const std::string name = entry.path().stem().string();
        if (entry.path().extension() == ".json" && LevelRules::IsLevel(name)) levels.push_back(name);
    }
    std::sort(levels.begin(), levels.end());
    for (const std::string& level : levels)
        LevelRules::Check(*engine_, level, "assets/scenes/" + level + ".json", problems);
    for (const std::string& p : problems) std::printf("%s\n", p.c_str());
    std::printf("%s: %d scenes, %d templates, %zu problems\n", problems.empty() ? "ok" : "FAILED",
                validator.scenesChecked(), validator.templatesChecked(), problems.size());
    return problems.empty() ? 0 : 1;
}

bool Application::LoadStartScene() {
    if (!options_.level.empty()) return LoadStartLevel();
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
    if (!engine_->lastLoadError().empty()) {
        Log::Error("cannot start in scene \"", scene, "\": ", engine_->lastLoadError());
        return false;
    }
    return true;
}

bool Application::LoadStartLevel() {
    const std::string& level = options_.level;
    std::string error;
    if (!Fendrik::LevelLaunch::StartManagers(*engine_,
                                             loader_->Template(Fendrik::LevelLaunch::kManagersTemplate)) ||
        !Fendrik::LevelLaunch::Start(*engine_, level, error)) {
        Log::Error("cannot start in level \"", level, "\": ", error.empty() ? "no progress manager" : error);
        return false;
    }
    engine_->RunFrame();
    if (!engine_->lastLoadError().empty()) {
        Log::Error("cannot start in level \"", level, "\": ", engine_->lastLoadError());
        return false;
    }
    return true;
}

int Application::RunHeadless() {
    if (!options_.screenshot.empty()) {
        Log::Error("--screenshot needs a renderer, and headless runs have none");
        return 2;
    }
    if (!LoadStartScene()) return 2;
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
    if (ui_ != nullptr) ui_->AttachRenderer(UiRenderer::Create());
    // A click on one of the game's notifications brings its window to the front.
    if (auto* desktop = engine_->GetSystem<DesktopNotifications>()) {
        desktop->SetRaiseWindow([window = &platform_->window()] {
            if (SDL_Window* w = window->sdlWindow()) SDL_RaiseWindow(w);
        });
    }
    // In a window the house ads play on screen, with their own close and click-through buttons.
    if (auto* house = engine_->GetSystem<HouseAdsSdk>()) {
        // The card speaks the player's language: its texts come from the game's language tables.
        adOverlay_ = std::make_unique<HouseAdOverlay>(
            *engine_, *house, [engine = engine_.get()](const std::string& key, const std::string& fallback) {
                const auto* texts = Fendrik::ZarnoLocalizationManager::Instance(*engine);
                return texts != nullptr ? texts->GetValue(key, fallback) : fallback;
            });
        house->SetOverlay(adOverlay_.get());
        if (auto* opener = engine_->GetService<UrlOpener>()) {
            house->SetUrlOpener([opener](const std::string& address) { opener->Open(address); });
        }
    }
    if (DevOverlay* overlay = platform_->overlay()) {
        NavigationSystem* nav = engine_->GetSystem<NavigationSystem>();
        overlay->AddLineSource("navigation mesh", Color{0.1f, 0.9f, 1.0f, 0.8f},
                               [nav](std::vector<Vec3>& out) {
                                   NavLines lines;
                                   nav->AppendMeshLines(lines);
                                   out = std::move(lines.points);
                               });
        overlay->AddLineSource("agent paths", Color{1.0f, 0.85f, 0.1f, 1.0f}, [nav](std::vector<Vec3>& out) {
            NavLines lines;
            nav->AppendAgentPathLines(lines);
            out = std::move(lines.points);
        });
    }
    return true;
}

int Application::RunWindowed() {
    if (!OpenWindow()) return 2;
    if (!LoadStartScene()) return 2;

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
        if (script != nullptr && !console_->Step(*script, std::cout)) script = nullptr;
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
