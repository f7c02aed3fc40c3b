/*
 * Plays the game's clips through one source and works the global sound switch. The switch has no
 * field of its own: its state is the audio system's pause, which OnStart sets from the stored
 * preference and ToggleSound flips and stores. PlaySound is the shared path for the named Play
 * methods, and for the win and lose clips it also asks ZarnoMusicManager to duck the music.
 */
#include "services/ZarnoSoundManager.h"

#include <string>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/PreferenceStore.h"
#include "services/ZarnoMusicManager.h"

namespace Fendrik {

ZarnoSoundManager* ZarnoSoundManager::Instance(Zarno::Engine& engine) {
    return engine.FindCached<ZarnoSoundManager>();
}

void ZarnoSoundManager::OnCreate() {
    engine().MarkPersistent(&object());
}

void ZarnoSoundManager::OnStart() {
    const auto* store = engine().GetService<Zarno::PreferenceStore>();
    // The default of 1 makes the sound start on when nothing has been stored or there is no store.
    const int stored = store != nullptr ? store->GetInt(kSoundKey, 1) : 1;
    SetSoundOn(stored == 1);
    // Decoded ahead of their first use, off the frame, so that the first coin or the win does not
    // decode a file in the middle of play.
    if (auto* audio = engine().GetSystem<Zarno::AudioSystem>()) {
        std::vector<std::string> paths;
        // A new clip field has to be added to this list as well as to Register, or it is not
        // preloaded.
        for (const Zarno::AssetRef* clip :
             {&buttonClip, &warningClip, &successClip, &startGameClip, &winClip, &loseClip, &coinClip,
              &gemClip, &unlockClip, &colletCoinClip, &collectStarClip})
            paths.push_back(clip->path);
        audio->Preload(paths);
    }
}

bool ZarnoSoundManager::soundOn() const {
    const auto* audio = engine().GetSystem<Zarno::AudioSystem>();
    // Without an audio system there is no pause to read, and the sound counts as on.
    return audio == nullptr || !audio->IsPaused();
}

void ZarnoSoundManager::SetSoundOn(bool on) {
    if (auto* audio = engine().GetSystem<Zarno::AudioSystem>()) audio->SetPaused(!on);
}

// The new state is worked out from the current pause, not from the stored value. The return value
// is read back from the audio system after the change.
bool ZarnoSoundManager::ToggleSound() {
    const bool nowOn = !soundOn();
    if (auto* store = engine().GetService<Zarno::PreferenceStore>()) store->SetInt(kSoundKey, nowOn ? 1 : 0);
    SetSoundOn(nowOn);
    return soundOn();
}

// The win and lose clips are recognised by path, so another clip set to the same file ducks the
// music too. The empty check keeps an unset clip from matching an unset winClip or loseClip.
void ZarnoSoundManager::PlaySound(const Zarno::AssetRef& clip) {
    Zarno::AudioSource* source = soundSource.Get();
    // Returns before the ducking, so the music does not sink under a sound that was not played.
    if (source == nullptr) {
        Zarno::Log::Warning("ZarnoSoundManager: no sound source to play ", clip.path);
        return;
    }
    source->PlayOneShot(clip);
    // The win fanfare and the lose sound stand out: the music sinks under them while they play.
    if (clip.IsEmpty() || (clip.path != winClip.path && clip.path != loseClip.path)) return;
    ZarnoMusicManager* music = ZarnoMusicManager::Instance(engine());
    auto* audio = engine().GetSystem<Zarno::AudioSystem>();
    // The sound has already been started at this point; a missing music manager or audio system
    // costs the ducking alone.
    if (music == nullptr || audio == nullptr) return;
    const auto played = audio->Clip(clip.path);
    // The music stays down for the clip's own length: a fanfare of 2.5 seconds gives
    // DuckUnder(2.5). If the clip's data is not available, the length passed is 0.
    music->DuckUnder(played != nullptr ? static_cast<float>(played->duration) : 0.0f);
}

void ZarnoSoundManager::Register(Zarno::ComponentFactory& factory) {
    factory.Register<ZarnoSoundManager>("ZarnoSoundManager")
        .Field("soundSource", &ZarnoSoundManager::soundSource)
        .Field("buttonClip", &ZarnoSoundManager::buttonClip)
        .Field("warningClip", &ZarnoSoundManager::warningClip)
        .Field("successClip", &ZarnoSoundManager::successClip)
        .Field("startGameClip", &ZarnoSoundManager::startGameClip)
        .Field("winClip", &ZarnoSoundManager::winClip)
        .Field("loseClip", &ZarnoSoundManager::loseClip)
        .Field("coinClip", &ZarnoSoundManager::coinClip)
        .Field("gemClip", &ZarnoSoundManager::gemClip)
        .Field("unlockClip", &ZarnoSoundManager::unlockClip)
        .Field("colletCoinClip", &ZarnoSoundManager::colletCoinClip)
        .Field("collectStarClip", &ZarnoSoundManager::collectStarClip)
        .Handler("ToggleSound", &ZarnoSoundManager::ToggleSound)
        .Handler("PlayButtonSound", &ZarnoSoundManager::PlayButtonSound)
        .Handler("PlayWarningSound", &ZarnoSoundManager::PlayWarningSound)
        .Handler("PlaySuccessSound", &ZarnoSoundManager::PlaySuccessSound)
        .Handler("PlayWinSound", &ZarnoSoundManager::PlayWinSound)
        .Handler("PlayLoseSound", &ZarnoSoundManager::PlayLoseSound)
        .Handler("PlayCoinSound", &ZarnoSoundManager::PlayCoinSound);
}

}  // namespace Fendrik
