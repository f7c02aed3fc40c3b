/*
 * Keeps decoded clips by asset path and gives out voice ids that survive a change of device. It
 * begins on a null device; a sound card, opened in the constructor or on a worker thread, replaces
 * it through TakeOver. Preload decodes on another worker, whose results enter clips_ only through
 * TakePreloaded on the calling side. AudioUpdate polls both workers each time it runs and then
 * steps the music.
 */
#include "platform/audio/AudioSystem.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <iterator>

#include "platform/audio/MixerAudioDevice.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace Zarno {

AudioSystem::AudioSystem(Engine& engine, AudioSettings settings)
    : engine_(engine),
      settings_(std::move(settings)),
      device_(std::make_unique<NullAudioDevice>()),
      music_(settings_.assetRoot, settings_.musicFades) {
    // Without background opening the constructor itself waits for the card, so the first sounds
    // already go to it.
    if (!settings_.nullDevice && !settings_.openInBackground) TakeOver(OpenCard());
}

AudioSystem::~AudioSystem() {
    // The preload task uses this object's settings and device, so it has to end before the members
    // are destroyed.
    if (preloading_.valid()) preloading_.wait();
    // A card still being opened is waited for, so that it is closed again, not left open by the thread.
    if (opening_.valid()) opening_.wait();
}

AudioSystem::Opened AudioSystem::OpenCard() {
    Opened opened;
    opened.device = MixerAudioDevice::Open(opened.error);
    return opened;
}

void AudioSystem::StartOpening() {
    // Set even when there is nothing to open in the background, so that AudioUpdate does not come
    // back here every time.
    openingStarted_ = true;
    if (settings_.nullDevice || !settings_.openInBackground) return;
    opening_ = std::async(std::launch::async, [] {
        Opened opened = OpenCard();
        SDL_TLSCleanup();  // SDL's per-thread state (its error text) goes with this thread
        return opened;
    });
}

void AudioSystem::AudioUpdate(Engine&) {
    // A wait of zero seconds only asks whether the worker is done, so the update does not block on
    // it.
    if (preloading_.valid() && preloading_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        TakePreloaded();
    if (!openingStarted_) {
        StartOpening();
    } else if (opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        TakeOver(opening_.get());
    }
    music_.Update(*device_, engine_.time().UnscaledDeltaTime(), paused_);
}

bool AudioSystem::AssetExists(const std::string& assetPath) const {
    std::error_code ec;
    return !assetPath.empty() && std::filesystem::is_regular_file(settings_.assetRoot / assetPath, ec);
}

void AudioSystem::WaitForDevice() {
    if (!openingStarted_) StartOpening();
    // get() blocks until the card is open or has failed, and leaves the future invalid, so the
    // result is taken over only once.
    if (opening_.valid()) TakeOver(opening_.get());
}

// Switches from the current device to the card. The preload worker is joined first because it
// decodes through device_, and device_ is replaced last because the old one must still say which
// loops are playing. On failure the current device simply stays.
void AudioSystem::TakeOver(Opened opened) {
    if (!opened.device) {
        Log::Warning("audio: no sound device (", opened.error, "); sounds are listed but not heard");
        return;
    }
    // Clips decoded for the null device are decoded again for the card, the preloaded ones too.
    TakePreloaded();
    std::unique_ptr<AudioDevice> card = std::move(opened.device);
    for (auto& [path, clip] : clips_) {
        if (clip == nullptr) continue;
        std::string error;
        // Decoding into the existing object means that pointers already given out by Clip see the
        // card's samples.
        if (!card->Load(settings_.assetRoot / path, *clip, error))
            Log::Error("audio clip assets/", path, ": ", error);
    }
    // The card learns the pause state before any voice is started on it.
    card->SetPaused(paused_, Now());
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        const auto clip = clips_.find(v.clipPath);
        // Only loops still playing are started again on the card; other voices are dropped. The
        // map key stays the same, so an id held by an AudioSource still reaches its loop although
        // the device's own id is new.
        const bool goesOn =
            v.loop && device_->IsPlaying(v.device, Now()) && clip != clips_.end() && clip->second != nullptr;
        v.device = goesOn ? card->Start(*clip->second, v.volume, true, paused_, Now()) : 0;
        it = v.device != 0 ? std::next(it) : voices_.erase(it);
    }
    device_ = std::move(card);
    music_.DeviceChanged(*device_);
}

const AudioSystem::Voice* AudioSystem::FindVoice(VoiceId voice) const {
    const auto it = voices_.find(voice);
    return it != voices_.end() ? &it->second : nullptr;
}

int AudioSystem::PlayedCount(std::string_view clip) const {
    return static_cast<int>(
        std::count_if(played_.begin(), played_.end(), [&](const PlayedSound& s) { return s.clip == clip; }));
}

// Judged by the type of the current device, so this is false until a card has taken over.
bool AudioSystem::HasSoundCard() const {
    return dynamic_cast<const NullAudioDevice*>(device_.get()) == nullptr;
}

double AudioSystem::Now() const {
    return engine_.time().UnscaledTime();
}

// A failed decode is stored as a null pointer, so a bad path is decoded and logged once and gives
// null from then on.
std::shared_ptr<const AudioClip> AudioSystem::Clip(const std::string& assetPath) {
    if (auto it = clips_.find(assetPath); it != clips_.end()) return it->second;
    // The worker already has this path, so waiting for it avoids decoding the file twice.
    if (std::find(preloadPaths_.begin(), preloadPaths_.end(), assetPath) != preloadPaths_.end()) {
        TakePreloaded();
        if (auto it = clips_.find(assetPath); it != clips_.end()) return it->second;
    }
    Keep(Decode(assetPath));
    return clips_.find(assetPath)->second;
}

void AudioSystem::Preload(const std::vector<std::string>& assetPaths) {
    // Joining the earlier preload clears preloadPaths_, so the list describes a single task at a
    // time. The check below then also catches repeats within this call: the same path given twice
    // is queued once.
    TakePreloaded();
    for (const std::string& path : assetPaths) {
        const bool known = clips_.contains(path) ||
                           std::find(preloadPaths_.begin(), preloadPaths_.end(), path) != preloadPaths_.end();
        if (!path.empty() && !known) preloadPaths_.push_back(path);
    }
    if (preloadPaths_.empty()) return;
    // The task gets its own copy of the paths, leaving the member list free to be read and cleared
    // meanwhile.
    preloading_ = std::async(std::launch::async, [this, paths = preloadPaths_] {
        std::vector<Decoded> decoded;
        decoded.reserve(paths.size());
        for (const std::string& path : paths) decoded.push_back(Decode(path));
        SDL_TLSCleanup();  // SDL's per-thread state (its error text) goes with this thread
        return decoded;
    });
}

void AudioSystem::TakePreloaded() {
    if (!preloading_.valid()) return;
    for (Decoded& d : preloading_.get()) {
        // A clip asked for while the preload ran was decoded then; the first one stays.
        if (!clips_.contains(d.path)) Keep(std::move(d));
    }
    preloadPaths_.clear();
}

// Runs on the preload worker as well as on the caller's thread, so it leaves clips_ alone and
// returns its error text for Keep to log. A null clip in the result means failure.
AudioSystem::Decoded AudioSystem::Decode(const std::string& assetPath) const {
    Decoded d;
    d.path = assetPath;
    if (assetPath.empty()) {
        d.error = "a clip with an empty asset path";
        return d;
    }
    d.clip = std::make_shared<AudioClip>();
    d.clip->path = assetPath;
    d.clip->name = std::filesystem::path(assetPath).stem().string();
    if (!device_->Load(settings_.assetRoot / assetPath, *d.clip, d.error)) d.clip.reset();
    return d;
}

void AudioSystem::Keep(Decoded decoded) {
    if (decoded.clip == nullptr) {
        if (decoded.path.empty()) {
            Log::Error("audio: ", decoded.error);
        } else {
            Log::Error("audio clip assets/", decoded.path, ": ", decoded.error);
        }
    }
    // emplace leaves an existing entry as it is, and a failed clip is stored too, which Clip
    // relies on when it looks the path up right afterwards.
    clips_.emplace(std::move(decoded.path), std::move(decoded.clip));
}

VoiceId AudioSystem::Play(const AudioClip& clip, float volume, bool loop, bool oneShot) {
    // A one-shot asked for during a pause is dropped, while any other sound is started held and is
    // heard when the pause lifts.
    if (paused_ && oneShot) return 0;
    const VoiceId onDevice = device_->Start(clip, volume, loop, paused_, Now());
    if (onDevice == 0) return 0;
    // Voices that have ended are forgotten here rather than every frame.
    std::erase_if(voices_,
                  [&](const auto& entry) { return !device_->IsPlaying(entry.second.device, Now()); });
    // The caller gets this id instead of the device's, which changes when a card takes over.
    const VoiceId voice = nextVoice_++;
    voices_[voice] = Voice{onDevice, clip.path, volume, loop};
    // Only sounds started outside a pause enter the history, whose oldest entries go once
    // historyLimit is exceeded.
    if (!paused_) {
        played_.push_back(PlayedSound{clip.name, clip.path, engine_.time().GameTime()});
        while (played_.size() > settings_.historyLimit) played_.pop_front();
    }
    return voice;
}

void AudioSystem::Stop(VoiceId voice) {
    if (const Voice* v = FindVoice(voice)) {
        // The device is told first, because v points into the map entry that the next line erases.
        // An id that is no longer known does nothing.
        device_->Stop(v->device);
        voices_.erase(voice);
    }
}

void AudioSystem::SetVolume(VoiceId voice, float volume) {
    const auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    // The volume is remembered as well as sent on, since TakeOver needs it to restart a loop on
    // the card.
    it->second.volume = volume;
    device_->SetVolume(it->second.device, volume);
}

bool AudioSystem::IsPlaying(VoiceId voice) const {
    const Voice* v = FindVoice(voice);
    return v != nullptr && device_->IsPlaying(v->device, Now());
}

void AudioSystem::SetPaused(bool paused) {
    if (paused == paused_) return;
    // The flag is kept besides telling the device, because Play, the music update and a card
    // taking over all read it.
    paused_ = paused;
    device_->SetPaused(paused, Now());
}

}  // namespace Zarno
