#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/UiAtlas.h"

namespace Zarno {

class UiTextureStore;

// Pictures for images and raw images, from SVG files (rasterised by librsvg at the size they are
// shown, in steps of 32 pixels so that animations do not rasterise every frame) or PNG files (as
// they are). Pictures up to `atlasLimit` pixels go into the shared atlas, larger ones get a texture of
// their own. A file that is missing or broken is logged once, naming it, and reads as no picture.
class SpriteCache {
public:
    struct Sprite {
        AtlasRegion region;
        Vec2 naturalSize{0.0f};  // the file's own size (SVG user units or PNG pixels)
    };

    SpriteCache(UiTextureStore& store, UiAtlas& atlas, int atlasLimit = 512);

    void SetAssetRoot(std::filesystem::path root) { root_ = std::move(root); }
    // The picture of `path` (relative to the asset root) for a display of about `pixelSize` pixels on
    // its longer side; false when it cannot be had. Looking up a known picture allocates nothing.
    bool Get(std::string_view path, float pixelSize, Sprite& out);
    // The file's own size without rasterising it at any size; (0, 0) when it cannot be read.
    Vec2 NaturalSize(std::string_view path);
    // Forgets atlas-held pictures (after an atlas reset).
    void ForgetAtlasEntries();

    static int SizeBucket(float pixelSize);

private:
    struct Source {
        bool ok = false;
        bool svg = false;
        std::string bytes;                 // the SVG file
        std::vector<std::uint8_t> pixels;  // the PNG, premultiplied RGBA
        int width = 0, height = 0;
        Vec2 natural{0.0f};
        std::vector<std::pair<int, Sprite>> sizes;  // by size bucket (0 for PNG files)
    };
    Source* Load(std::string_view path);
    bool Rasterise(Source& source, int bucket, std::vector<std::uint8_t>& rgba, int& w, int& h);

    UiTextureStore& store_;
    UiAtlas& atlas_;
    int atlasLimit_;
    std::filesystem::path root_;
    std::map<std::string, Source, std::less<>> sources_;
    std::set<std::string, std::less<>> reported_;
    std::vector<std::uint8_t> scratch_;
};

}  // namespace Zarno
