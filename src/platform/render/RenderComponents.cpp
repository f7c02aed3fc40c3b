#include "platform/render/RenderComponents.h"

#include "platform/core/ComponentFactory.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PointerProbe.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/TrailRenderer.h"

namespace Zarno {

void RegisterRenderComponents(ComponentFactory& factory) {
    factory.Register<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("useSky", &Camera::useSky)
        .Field("main", &Camera::main);
    factory.Register<MeshRenderer>("MeshRenderer")
        .Field("mesh", &MeshRenderer::mesh)
        .Field("meshAsset", &MeshRenderer::meshAsset)
        .Field("color", &MeshRenderer::color)
        .Field("secondaryColor", &MeshRenderer::secondaryColor)
        .Field("texture", &MeshRenderer::texture)
        .Field("lit", &MeshRenderer::lit)
        .Field("transparent", &MeshRenderer::transparent)
        .Field("castShadows", &MeshRenderer::castShadows)
        .Field("receiveShadows", &MeshRenderer::receiveShadows);
    factory.Register<Light>("Light")
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("ambientColor", &Light::ambientColor)
        .Field("shadows", &Light::shadows)
        .Field("shadowStrength", &Light::shadowStrength)
        .Field("shadowDistance", &Light::shadowDistance)
        .Field("shadowSoftness", &Light::shadowSoftness);
    factory.Register<RenderSettings>("RenderSettings")
        .Field("skyTop", &RenderSettings::skyTop)
        .Field("skyBottom", &RenderSettings::skyBottom)
        .Field("fogMode", &RenderSettings::fogMode)
        .Field("fogColor", &RenderSettings::fogColor)
        .Field("fogStart", &RenderSettings::fogStart)
        .Field("fogEnd", &RenderSettings::fogEnd)
        .Field("fogDensity", &RenderSettings::fogDensity);
    factory.Register<ParticleSystem>("ParticleSystem")
        .Field("playOnCreate", &ParticleSystem::playOnCreate)
        .Field("looping", &ParticleSystem::looping)
        .Field("duration", &ParticleSystem::duration)
        .Field("rate", &ParticleSystem::rate)
        .Field("burstCount", &ParticleSystem::burstCount)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("spread", &ParticleSystem::spread)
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
    factory.Register<TrailRenderer>("TrailRenderer")
        .Field("time", &TrailRenderer::time)
        .Field("startWidth", &TrailRenderer::startWidth)
        .Field("endWidth", &TrailRenderer::endWidth)
        .Field("startColor", &TrailRenderer::startColor)
        .Field("endColor", &TrailRenderer::endColor)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Handler("Clear", &TrailRenderer::Clear);
    factory.Register<PointerProbe>("PointerProbe")
        .Field("planeHeight", &PointerProbe::planeHeight)
        .Field("idleColor", &PointerProbe::idleColor)
        .Field("pressedColor", &PointerProbe::pressedColor);
}

}  // namespace Zarno
