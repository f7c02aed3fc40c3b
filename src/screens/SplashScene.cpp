/*
 * Runs the start-up as a coroutine while OnFrame draws its progress. The two share _nowprocess and
 * async: StartUp sets the early values and begins the load, and OnFrame then raises the bar and
 * lets the menu activate only once it stands at 100.
 */
#include "screens/SplashScene.h"

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "services/AdsManager.h"
#include "services/CloudStat.h"

namespace Fendrik {

void SplashScene::OnStart() {
    BaseScene::OnStart();
    _nowprocess = 0;
    if (CloudStat* cloud = CloudStat::Instance(engine())) {
        cloud->MyStart();
    } else {
        Zarno::Log::Error("SplashScene: no CloudStat in the splash scene; starting on local defaults");
    }
    StartRoutine(StartUp());
}

Zarno::Routine SplashScene::StartUp() {
    int n = 0;
    auto initialized = [this] {
        CloudStat* cloud = CloudStat::Instance(engine());
        // A missing service counts as initialised, so the wait ends at once instead of running its
        // full ten seconds.
        return cloud == nullptr || cloud->cloudInitialized->load();
    };
    while (!initialized() && n < 20) {
        ++n;
        // Twenty waits bring the bar to 10 at most, the value set after the loop, so it never
        // steps back.
        _nowprocess = static_cast<unsigned int>(n / 2);
        co_await Zarno::WaitSeconds(0.5f);
    }
    waits = n;
    if (CloudStat* cloud = CloudStat::Instance(engine())) {
        // Success means the server's values arrived in time; a cycle that ended without them (refused,
        // unreadable, throttled, timed out, or no service at all) failed like one that never ended.
        const bool configured = n < 20 && cloud->cloudConfigured->load();
        cloud->LogSimpleEvent(configured ? CloudStat::EVENT_NS_CONFIG_SUCCESS
                                         : CloudStat::EVENT_NS_CONFIG_FAILED);
    }
    _nowprocess = 10;
    if (AdsManager* ads = AdsManager::Instance(engine())) ads->Init();
    async = engine().LoadSceneAsync(kMainMenu);
    async->SetAllowActivation(false);
    Zarno::WaitUntil loaded([load = async] { return load->isDone(); });
    co_await loaded;
}

void SplashScene::OnFrame() {
    if (async) {
        const float progress = async->progress();
        // Progress of 0.9 or more counts as complete, because activation is still held back. The
        // bar climbs one step per frame all the same, so going from 10 to 100 takes at least 90
        // frames.
        const unsigned int target = progress >= 0.9f ? 100u : static_cast<unsigned int>(progress * 100.0f);
        if (_nowprocess < target) ++_nowprocess;
    }
    if (Zarno::Image* bar = processBar.Get()) bar->SetFillAmount(static_cast<float>(_nowprocess) / 100.0f);
    if (async && _nowprocess == 100) async->SetAllowActivation(true);
}

void SplashScene::Register(Zarno::ComponentFactory& factory) {
    factory.Register<SplashScene, BaseScene>("SplashScene").Field("processBar", &SplashScene::processBar);
}

}  // namespace Fendrik
