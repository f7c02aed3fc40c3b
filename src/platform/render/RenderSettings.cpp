#include "platform/render/RenderSettings.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/RenderSystem.h"

namespace Zarno {

void RenderSettings::OnEnable() {
    if (auto* rs = engine().GetSystem<RenderSystem>()) rs->Add(this);
}

void RenderSettings::OnDisable() {
    if (auto* rs = engine().GetSystem<RenderSystem>()) rs->Remove(this);
}

FogMode RenderSettings::Mode() {
    if (fogMode == "none") return FogMode::None;
    if (fogMode == "linear") return FogMode::Linear;
    if (fogMode == "exp") return FogMode::Exponential;
    if (warnedMode_ != fogMode) {
        warnedMode_ = fogMode;
        Log::Warning("RenderSettings on ", object().Path(), ": unknown fogMode \"", fogMode,
                     "\" (none, linear, exp); using linear");
    }
    return FogMode::Linear;
}

}  // namespace Zarno
