/*
 * Ties the settings component to the render system while it is enabled, turns its fog text into an
 * enum value and exposes its fields to the factory.
 */
#include "platform/render/RenderSettings.h"

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/RenderSystem.h"

namespace Zarno {

void RenderSettings::OnEnable() {
    // An engine without a render system is accepted: the component then simply isn't added.
    if (auto* rs = engine().GetSystem<RenderSystem>()) rs->Add(this);
}

void RenderSettings::OnDisable() {
    if (auto* rs = engine().GetSystem<RenderSystem>()) rs->Remove(this);
}

FogMode RenderSettings::Mode() {
    if (fogMode == "none") return FogMode::None;
    if (fogMode == "linear") return FogMode::Linear;
    if (fogMode == "exp") return FogMode::Exponential;
    // Remembers only the last bad value: "foo" asked for every frame warns once, a change to "bar"
    // warns again, and so does going back to "foo".
    if (warnedMode_ != fogMode) {
        warnedMode_ = fogMode;
        Log::Warning("RenderSettings on ", object().Path(), ": unknown fogMode \"", fogMode,
                     "\" (none, linear, exp); using linear");
    }
    return FogMode::Linear;
}

void RenderSettings::Register(ComponentFactory& factory) {
    factory.Register<RenderSettings>("RenderSettings")
        .Field("skyTop", &RenderSettings::skyTop)
        .Field("skyBottom", &RenderSettings::skyBottom)
        .Field("fogMode", &RenderSettings::fogMode)
        .Field("fogColor", &RenderSettings::fogColor)
        .Field("fogStart", &RenderSettings::fogStart)
        .Field("fogEnd", &RenderSettings::fogEnd)
        .Field("fogDensity", &RenderSettings::fogDensity);
}

}  // namespace Zarno
