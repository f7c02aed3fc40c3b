#pragma once

#include <string>

#include "platform/audio/AudioDevice.h"
#include "platform/core/Component.h"
#include "platform/core/References.h"

namespace Zarno {

class ComponentFactory;

class AudioSystem;

// A sound emitter on an object: its own clip (Play / Stop, optionally looping) and any number of
// one-shots that overlap whatever plays. The global pause of the AudioSystem silences it.
// Disabling the source stops its own clip; one-shots already started play to their end.
class AudioSource : public Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(ComponentFactory& factory);

    AssetRef clip;
    float volume = 1.0f;  // 0..1
    bool loop = false;
    bool playOnEnable = false;

    // Starts the source's clip from the beginning (stopping it first if it plays).
    void Play();
    void Stop();
    // The source's own clip is playing (held voices count as playing).
    bool IsPlaying() const;
    // Plays `oneShot` once at volume × volumeScale, beside whatever plays. An empty clip plays nothing.
    void PlayOneShot(const AssetRef& oneShot, float volumeScale = 1.0f);
    // The same, by asset path (a handler for clips, buttons and the console).
    void PlayOneShotPath(const std::string& assetPath);
    void SetVolume(float value);

    void OnEnable() override;
    void OnDisable() override;

private:
    AudioSystem* System();

    VoiceId voice_ = 0;
    bool missingSystemLogged_ = false;
};

}  // namespace Zarno
