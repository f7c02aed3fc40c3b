#pragma once

#include <memory>

#include "platform/audio/AudioComponents.h"
#include "platform/audio/AudioSystem.h"
#include "platform/storage/PreferenceStore.h"
#include "services/ServiceComponents.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

namespace Fendrik::Test {

// What the sound and music managers need: the game's own assets on the headless audio device and a
// preference store in a fresh folder.
class AudioManagersFixture : public Zarno::Test::EngineFixture {
protected:
    AudioManagersFixture() {
        RegisterServiceComponents(engine_.factory());
        Zarno::RegisterAudioComponents(engine_.factory());
        Zarno::AudioSettings a;
        a.assetRoot = Zarno::Test::SourceDir() / "assets";
        a.nullDevice = true;
        audio_ = engine_.AddSystem(std::make_unique<Zarno::AudioSystem>(engine_, a));
        Zarno::PreferenceStoreSettings s;
        s.file = dir_.path() / "prefs.sqlite";
        s.flushOnDestroy = false;
        store_ = engine_.AddService(std::make_shared<Zarno::PreferenceStore>(s));
    }

    Zarno::Test::TempDir dir_;
    Zarno::AudioSystem* audio_ = nullptr;
    Zarno::PreferenceStore* store_ = nullptr;
};

}  // namespace Fendrik::Test
