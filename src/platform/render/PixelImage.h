#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Zarno {

// An 8-bit RGBA picture, rows from the top.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool Empty() const { return width <= 0 || height <= 0; }
    const std::uint8_t* Pixel(int x, int y) const {
        return &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    }

    // PNG files through stb. Both return false with `error` set on failure.
    bool WritePng(const std::string& path, std::string& error) const;
    static bool ReadFile(const std::string& path, PixelImage& out, std::string& error);
};

}  // namespace Zarno
