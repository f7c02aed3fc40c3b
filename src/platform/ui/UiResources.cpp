/*
 * Opens the font library on first request, and carries out a requested atlas reset only when the
 * next frame begins.
 */
#include "platform/ui/UiResources.h"

#include "platform/core/Log.h"

namespace Zarno {

UiResources::UiResources(const FontSettings& fonts, int atlasPageSize)
    : atlas_(textures_, atlasPageSize), fontSettings_(fonts), sprites_(textures_, atlas_) {}

FontLibrary& UiResources::fonts() {
    if (fonts_ == nullptr) fonts_ = std::make_unique<FontLibrary>(fontSettings_);
    return *fonts_;
}

void UiResources::BeginFrame() {
    if (!resetRequested_) return;
    resetRequested_ = false;
    Log::Warning("UI atlas full: starting it afresh");
    atlas_.Reset();
    // Fonts and sprites must forget their places in the old atlas, as other images will fill them.
    if (fonts_ != nullptr) fonts_->ForgetImages();
    sprites_.ForgetAtlasEntries();
}

}  // namespace Zarno
