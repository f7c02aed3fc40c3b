#pragma once

#include <filesystem>
#include <memory>

#include "platform/ui/FontLibrary.h"
#include "platform/ui/SpriteCache.h"
#include "platform/ui/UiAtlas.h"
#include "platform/ui/UiTextureStore.h"

namespace Zarno {

// What the widgets draw with: the texture store, the shared atlas, the fonts and the pictures. When
// the atlas runs full during a frame, the frame draws what fit and the atlas starts afresh at the next
// one (logged), so a screen that changes its texts for a long time never runs out of room. The fonts are
// looked up on first use, so headless runs that never draw or measure text never start fontconfig.
class UiResources {
public:
    explicit UiResources(const FontSettings& fonts = {}, int atlasPageSize = 2048);

    UiTextureStore& textures() { return textures_; }
    UiAtlas& atlas() { return atlas_; }
    FontLibrary& fonts();
    SpriteCache& sprites() { return sprites_; }

    void SetAssetRoot(const std::filesystem::path& root) { sprites_.SetAssetRoot(root); }
    // Called when an atlas allocation failed.
    void RequestAtlasReset() { resetRequested_ = true; }
    // Before building a frame's draw list.
    void BeginFrame();

private:
    UiTextureStore textures_;
    UiAtlas atlas_;
    FontSettings fontSettings_;
    std::unique_ptr<FontLibrary> fonts_;
    SpriteCache sprites_;
    bool resetRequested_ = false;
};

}  // namespace Zarno
