#include "platform/ui/UiResources.h"

#include "platform/core/Log.h"

namespace Zarno {

UiResources::UiResources(const FontSettings& fonts, int atlasPageSize)
    : atlas_(textures_, atlasPageSize), fonts_(fonts), sprites_(textures_, atlas_) {}

void UiResources::BeginFrame() {
    if (!resetRequested_) return;
    resetRequested_ = false;
    Log::Warning("UI atlas full: starting it afresh");
    atlas_.Reset();
    fonts_.ForgetImages();
    sprites_.ForgetAtlasEntries();
}

}  // namespace Zarno
