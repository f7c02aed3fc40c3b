#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"

namespace Zarno {

class ComponentFactory;

// Small low-poly pieces thrown out of the object (dust puffs, sparkles, confetti). Particles live in
// world space, start at the object's position moving between `spreadMin` and `spread` degrees from its
// up axis (0 to `spread`: a cone; 88 to 92: a flat ring spreading along the ground), fall
// with gravity, and blend their size and colour from start to end over their lifetime. Simulated on
// scaled game time, so a paused game freezes them; also in headless runs (nothing is drawn there).
class ParticleSystem : public Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(ComponentFactory& factory);

    bool playOnCreate = true;
    bool looping = true;
    float duration = 5.0f;    // seconds of rate emission per play when not looping
    float rate = 10.0f;       // particles per second while playing
    int burstCount = 0;       // particles emitted at once when play starts
    float lifetime = 1.5f;    // seconds
    float startSpeed = 3.0f;  // metres per second
    float spread = 25.0f;     // degrees from the up axis
    float spreadMin = 0.0f;   // degrees from the up axis where directions start; above spread reads as 0
    float startSize = 0.2f;   // metres
    float endSize = 0.05f;
    Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float gravity = 1.0f;  // multiple of 9.81 m/s² downward
    int maxParticles = 200;
    std::string mesh = "icosahedron";
    bool lit = false;

    struct Particle {
        Vec3 position{0.0f};
        Vec3 velocity{0.0f};
        float age = 0.0f;
        float lifetime = 1.0f;
    };

    void OnCreate() override;
    void OnFrame() override;
    void OnEnable() override;
    void OnDisable() override;

    void Play();
    // Stops emitting; live particles play out.
    void Stop();
    // Removes every live particle.
    void Clear();
    void Emit(int count);
    bool IsPlaying() const { return playing_; }

    const std::vector<Particle>& Particles() const { return particles_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    // Size and colour of a particle at its age.
    float SizeOf(const Particle& p) const;
    Color ColorOf(const Particle& p) const;

    // The renderer's cached mesh id for `mesh`.
    std::string resolvedMesh;
    int resolvedMeshId = -1;

private:
    void Step(float dt);

    std::vector<Particle> particles_;
    Random random_{0x9a271c1e};
    bool playing_ = false;
    float playTime_ = 0.0f;
    float emitDebt_ = 0.0f;
};

}  // namespace Zarno
