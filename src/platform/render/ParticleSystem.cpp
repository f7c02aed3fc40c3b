/*
 * Simulates particles on the CPU and lists the component with the render system while enabled.
 * Each frame Step ages, moves and removes the live particles, then turns the emission rate into
 * whole particles through Emit, which Play also uses for its burst. SizeOf and ColorOf derive a
 * particle's look from its age alone, so no look is stored per particle.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/core/ComponentFactory.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"

namespace Zarno {
namespace {
constexpr float kGravity = 9.81f;
// Upper bound on live particles per component, whatever maxParticles asks for.
constexpr int kParticleCap = 10000;
}  // namespace

void ParticleSystem::OnCreate() {
    particles_.reserve(static_cast<std::size_t>(std::clamp(maxParticles, 0, kParticleCap)));
    if (playOnCreate) Play();
}

void ParticleSystem::OnEnable() {
    if (auto* rs = engine().GetSystem<RenderSystem>()) rs->Add(this);
}

void ParticleSystem::OnDisable() {
    if (auto* rs = engine().GetSystem<RenderSystem>()) rs->Remove(this);
}

// Restarts the emission clock but keeps the particles already in flight; Clear removes those.
void ParticleSystem::Play() {
    playing_ = true;
    playTime_ = 0.0f;
    emitDebt_ = 0.0f;
    if (burstCount > 0) Emit(burstCount);
}

void ParticleSystem::Stop() {
    playing_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

// Stops silently at the cap, so a count beyond the free room is cut short, and a zero or negative
// count adds nothing.
void ParticleSystem::Emit(int count) {
    const int cap = std::clamp(maxParticles, 0, kParticleCap);
    const Vec3 origin = object().position();
    const Quat rotation = object().rotation();
    const float maxTilt = glm::radians(std::clamp(spread, 0.0f, 180.0f));
    // A band given the wrong way round is content to correct, not a reason to emit nothing: the cone.
    const float minTilt = spreadMin <= spread ? glm::radians(std::clamp(spreadMin, 0.0f, 180.0f)) : 0.0f;
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < cap; ++i) {
        // A direction within the band round the up axis, spread evenly over the band's area.
        const float cosTilt = std::cos(minTilt) - random_.Value() * (std::cos(minTilt) - std::cos(maxTilt));
        // Rounding could push the cosine just past 1, and the root of a negative number would be
        // NaN.
        const float sinTilt = std::sqrt(std::max(0.0f, 1.0f - cosTilt * cosTilt));
        const float turn = random_.Range(0.0f, 6.2831853f);
        const Vec3 local(sinTilt * std::cos(turn), cosTilt, sinTilt * std::sin(turn));
        Particle p;
        p.position = origin;
        p.velocity = rotation * local * startSpeed;
        // SizeOf and ColorOf divide by the lifetime, so it must stay above zero.
        p.lifetime = std::max(lifetime, 1e-3f);
        particles_.push_back(p);
    }
}

void ParticleSystem::OnFrame() {
    Step(engine().time().DeltaTime());
}

// Expired particles go before new ones are emitted, which frees their room under the cap. New
// particles first move on the next step.
void ParticleSystem::Step(float dt) {
    if (dt <= 0.0f) return;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * kGravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!playing_) return;
    playTime_ += dt;
    // The step that reaches the duration emits nothing more by rate.
    if (!looping && playTime_ >= duration) {
        playing_ = false;
        return;
    }
    // Carries the fraction between frames. At a rate of 10 and steps of 0.016 s each frame adds
    // 0.16; the seventh reaches 1.12, emits one particle and keeps 0.12. Particles refused by the
    // cap are not owed later.
    emitDebt_ += std::max(rate, 0.0f) * dt;
    const int whole = static_cast<int>(emitDebt_);
    if (whole > 0) {
        emitDebt_ -= static_cast<float>(whole);
        Emit(whole);
    }
}

float ParticleSystem::SizeOf(const Particle& p) const {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    return startSize + (endSize - startSize) * t;
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    auto mix = [t](float a, float b) { return a + (b - a) * t; };
    return Color{mix(startColor.r, endColor.r), mix(startColor.g, endColor.g), mix(startColor.b, endColor.b),
                 mix(startColor.a, endColor.a)};
}

void ParticleSystem::Register(ComponentFactory& factory) {
    factory.Register<ParticleSystem>("ParticleSystem")
        .Field("playOnCreate", &ParticleSystem::playOnCreate)
        .Field("looping", &ParticleSystem::looping)
        .Field("duration", &ParticleSystem::duration)
        .Field("rate", &ParticleSystem::rate)
        .Field("burstCount", &ParticleSystem::burstCount)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("spread", &ParticleSystem::spread)
        .Field("spreadMin", &ParticleSystem::spreadMin)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("endSize", &ParticleSystem::endSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("endColor", &ParticleSystem::endColor)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("mesh", &ParticleSystem::mesh)
        .Field("lit", &ParticleSystem::lit)
        .Handler("Play", &ParticleSystem::Play)
        .Handler("Stop", &ParticleSystem::Stop)
        .Handler("Clear", &ParticleSystem::Clear)
        .Handler("Emit", &ParticleSystem::Emit);
}

}  // namespace Zarno
