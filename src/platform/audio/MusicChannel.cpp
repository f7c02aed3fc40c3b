/*
 * Runs one music track as a small state machine stepped by Update. Play records the wanted path
 * and opens it, Take puts the result in next_, and Update fades the current track out before
 * starting the next at volume 0. Worker threads fill only their own result; the channel's members
 * change on the caller's side, when Update collects it.
 */
#include "platform/audio/MusicChannel.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/core/Log.h"

namespace Zarno {

MusicChannel::MusicChannel(std::filesystem::path assetRoot, MusicFades fades)
    : assetRoot_(std::move(assetRoot)), fades_(fades) {}

MusicChannel::~MusicChannel() {
    if (opening_.valid()) opening_.wait();
    for (auto& f : abandoned_) f.wait();
}

void MusicChannel::Play(const std::string& assetPath, AudioDevice& device) {
    // A repeated request does nothing, even after a failed opening; asking for another path or
    // changing the device leads to a new attempt.
    if (assetPath == wanted_) return;
    wanted_ = assetPath;
    next_.reset();
    // Dropping a future from std::async blocks until its job ends, so a running one is parked here
    // and Update removes it once finished.
    if (opening_.valid()) abandoned_.push_back(std::move(opening_));
    // Back to the track still fading out: it fades in again from where it is.
    if (wanted_.empty() || (current_ != nullptr && current_->path == wanted_)) return;
    Open(wanted_, device);
}

void MusicChannel::Open(const std::string& assetPath, AudioDevice& device) {
    auto track = std::make_shared<AudioClip>();
    track->path = assetPath;
    track->name = std::filesystem::path(assetPath).stem().string();
    AudioDevice::Opener opener = device.MusicOpener();
    // The job works on copies and a shared clip, so it needs nothing from this object while it
    // runs.
    auto job = [opener = std::move(opener), file = assetRoot_ / assetPath, track, generation = generation_,
                path = assetPath](bool worker) {
        Opened out{path, track, {}, generation};
        if (!opener(file, *track, out.error)) out.track.reset();
        if (worker) SDL_TLSCleanup();  // SDL's per-thread state (its error text) goes with this thread
        return out;
    };
    if (device.OpensMusicInBackground()) {
        opening_ = std::async(std::launch::async, job, true);
    } else {
        Take(job(false));
    }
}

void MusicChannel::Take(Opened opened) {
    // A result counts only if both the device generation and the wanted path still match.
    if (opened.generation != generation_ || opened.path != wanted_) return;
    if (opened.track == nullptr) {
        if (failed_.insert(opened.path).second)
            Log::Error("audio music assets/", opened.path, ": ", opened.error, "; the music stays silent");
        return;
    }
    next_ = std::move(opened.track);
}

void MusicChannel::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void MusicChannel::Duck(float db, float holdSeconds, float releaseSeconds) {
    // The depth is kept positive, and a running duck can only deepen: 6 dB asked for during a 12
    // dB duck stays at 12.
    duckDepthDb_ = std::max(duckDb_ < -0.05f ? duckDepthDb_ : 0.0f, std::fabs(db));
    duckHold_ = std::max(duckHold_, static_cast<double>(std::max(0.0f, holdSeconds)));
    duckRelease_ = std::max(0.01f, releaseSeconds);
}

float MusicChannel::DeviceVolume() const {
    // Decibels become a factor: volume 0.8, fade 0.5 and a duck of -20 dB give 0.8 × 0.5 × 0.1 =
    // 0.04.
    return volume_ * fade_ * std::pow(10.0f, duckDb_ / 20.0f);
}

void MusicChannel::Update(AudioDevice& device, double dt, bool paused) {
    if (opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        Take(opening_.get());
    std::erase_if(abandoned_,
                  [](auto& f) { return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });

    const auto step = static_cast<float>(dt);
    if (current_ != nullptr && current_->path != wanted_) {
        // With a fade-out of 0.4 s, a step of 0.1 s takes off 0.25; the lower bound avoids
        // dividing by zero.
        fade_ -= step / std::max(0.01f, fades_.fadeOutSeconds);
        if (fade_ <= 0.0f) {
            device.StopMusic();
            current_.reset();
            fade_ = 0.0f;
        }
    } else if (current_ != nullptr) {
        fade_ = std::min(1.0f, fade_ + step / std::max(0.01f, fades_.fadeInSeconds));
    }
    // Placed after the fade-out so that a waiting track can start in the same update that drops
    // the old one.
    if (current_ == nullptr && next_ != nullptr) {
        current_ = std::move(next_);
        fade_ = 0.0f;
        device.StartMusic(*current_, 0.0f, paused);
        sentVolume_ = 0.0f;
    }

    if (duckHold_ > 0.0) {
        duckHold_ -= dt;
        // The rate scales with the depth: 12 dB over an attack of 0.08 s moves 2.4 dB in a step of
        // 0.016 s. The hold time already runs during the attack.
        duckDb_ = std::max(-duckDepthDb_,
                           duckDb_ - duckDepthDb_ * step / std::max(0.01f, fades_.duckAttackSeconds));
    } else if (duckDb_ < 0.0f) {
        duckDb_ = std::min(0.0f, duckDb_ + duckDepthDb_ * step / duckRelease_);
    }

    if (current_ != nullptr) {
        const float v = DeviceVolume();
        if (v != sentVolume_) {
            device.SetMusicVolume(v);
            sentVolume_ = v;
        }
    }
}

void MusicChannel::DeviceChanged(AudioDevice& device) {
    // Raised before Open is called, so the new job carries the new number and older results no
    // longer match.
    ++generation_;
    current_.reset();
    next_.reset();
    fade_ = 0.0f;
    // No real volume is negative, so this can't be mistaken for a level already sent.
    sentVolume_ = -1.0f;
    if (opening_.valid()) abandoned_.push_back(std::move(opening_));
    if (!wanted_.empty()) Open(wanted_, device);
}

MusicState MusicChannel::State(bool paused) const {
    MusicState s;
    s.track = wanted_;
    s.playing = current_ != nullptr ? current_->path : std::string();
    s.loading = opening_.valid();
    s.paused = paused;
    s.fade = fade_;
    s.duckDb = duckDb_;
    s.volume = current_ != nullptr ? DeviceVolume() : 0.0f;
    return s;
}

}  // namespace Zarno
