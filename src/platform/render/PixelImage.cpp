/*
 * Moves pictures between memory and image files through stb, as tightly packed four-byte pixels.
 */
#include "platform/render/PixelImage.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>

namespace Zarno {

bool PixelImage::WritePng(const std::string& path, std::string& error) const {
    // stb trusts the given size, so a buffer that doesn't match it would be read out of bounds.
    if (Empty() || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        error = "no picture to write";
        return false;
    }
    if (stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) == 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

bool PixelImage::ReadFile(const std::string& path, PixelImage& out, std::string& error) {
    int w = 0, h = 0, channels = 0;
    // Asking for 4 channels makes stb expand grey or RGB files to RGBA; `channels` still reports
    // the file's own count.
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (data == nullptr) {
        error =
            "cannot read image " + path + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "unknown");
        return false;
    }
    // Reached only after a successful load, so a failed one leaves `out` as it was.
    out.width = w;
    out.height = h;
    out.rgba.assign(data, data + static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(data);
    return true;
}

}  // namespace Zarno
