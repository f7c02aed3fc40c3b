/*
 * Compares the ball's status with that of the previous late frame and treats a change into FLYING
 * as a kick, which fires both emitters and starts the shake timer. The timer then counts down over
 * the following frames and sets how strongly the camera is nudged.
 */
#include "level/BallKickEffects.h"

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"

#include <algorithm>
#include <cmath>

#include "level/ZarnoPlayerFollow.h"

namespace Fendrik {

void BallKickEffects::OnStart() {
    ball_ = object().GetComponent<ZarnoPlayer>();
    // Starting from the present status keeps a ball that is already flying at set-up from counting
    // as a kick.
    if (ZarnoPlayer* b = ball_.Get()) last_ = b->status;
}

void BallKickEffects::OnLateFrame() {
    const ZarnoPlayer* b = ball_.Get();
    if (b == nullptr) return;
    if (b->status == ZarnoPlayer::Status::FLYING && last_ != ZarnoPlayer::Status::FLYING) {
        Puff(dust.Get(), dustCount);
        Puff(ring.Get(), ringCount);
        shakeLeft_ = shakeTime;
    }
    // Stored before the early return below, so the change is noticed once even when no shake is
    // running.
    last_ = b->status;
    if (shakeLeft_ <= 0.0f) return;
    // Runs after the camera's follow step; the follow smooths the nudge away again.
    shakeLeft_ -= engine().time().DeltaTime();
    auto* camera = engine().FindFirst<ZarnoPlayerFollow>();
    // The timer has already been reduced here, so a shake that meets a stopped camera runs out
    // instead of waiting. The shakeTime test also guards the division below.
    if (camera == nullptr || camera->stopcamera || shakeTime <= 0.0f) return;
    Zarno::Random& random = engine().random();
    // Fades linearly: with amplitude 0.12 and time 0.18, 0.09 s left gives 0.06. The clamp covers
    // the last frame, when the timer can fall below zero.
    const float strength = shakeAmplitude * std::max(shakeLeft_, 0.0f) / shakeTime;
    const Zarno::Vec3 nudge(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), 0.0f);
    camera->object().SetPosition(camera->object().position() + nudge * strength);
}

void BallKickEffects::Puff(Zarno::ParticleSystem* emitter, int count) {
    if (emitter == nullptr || count <= 0) return;
    // With an offset of 0.45, a ball at scale 2 puts the point 0.9 below its centre.
    const Zarno::Vec3 under =
        object().position() - Zarno::Axis::Up * (groundOffset * std::abs(object().lossyScale().y));
    emitter->object().SetPositionAndRotation(under, Zarno::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    emitter->Emit(count);
}

void BallKickEffects::Register(Zarno::ComponentFactory& factory) {
    factory.Register<BallKickEffects>("BallKickEffects")
        .Field("dust", &BallKickEffects::dust)
        .Field("dustCount", &BallKickEffects::dustCount)
        .Field("ring", &BallKickEffects::ring)
        .Field("ringCount", &BallKickEffects::ringCount)
        .Field("groundOffset", &BallKickEffects::groundOffset)
        .Field("shakeAmplitude", &BallKickEffects::shakeAmplitude)
        .Field("shakeTime", &BallKickEffects::shakeTime);
}

}  // namespace Fendrik
