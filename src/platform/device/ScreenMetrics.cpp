/*
 * Holds the size, density and insets of the screen behind setters that check them, and parses a
 * size given as text. Insets are not compared with the height when set; SafeArea() fits them to
 * the current height on each call, so size and insets can be set in either order.
 */
#include "platform/device/ScreenMetrics.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/core/Log.h"

namespace Zarno {

ScreenMetrics::ScreenMetrics(const ScreenSettings& settings) {
    // Each result is stored before the test, so that a refused setting does not keep the later
    // setters from running.
    const bool size = SetSize(settings.width, settings.height);
    const bool dpi = SetDpi(settings.dpi);
    const bool insets = SetSafeAreaInsets(settings.safeAreaBottom, settings.safeAreaTop);
    if (!size || !dpi || !insets) {
        Log::Warning("Screen: settings ", settings.width, "x", settings.height, " at ", settings.dpi,
                     " dpi, insets ", settings.safeAreaBottom, "/", settings.safeAreaTop,
                     " are impossible; the refused ones keep their defaults");
    }
}

PixelRect ScreenMetrics::SafeArea() const {
    // The bottom inset takes its rows first and the top one gets what is left: with height 100,
    // bottom 80 and top 50, top becomes 20 and the area is empty at y 80.
    const int bottom = std::min(safeAreaBottom_, height_);
    const int top = std::min(safeAreaTop_, height_ - bottom);
    return {0, bottom, width_, height_ - bottom - top};
}

bool ScreenMetrics::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        return false;
    }
    width_ = width;
    height_ = height;
    return true;
}

bool ScreenMetrics::SetDpi(float dpi) {
    if (!std::isfinite(dpi) || dpi <= 0) {
        return false;
    }
    dpi_ = dpi;
    return true;
}

bool ScreenMetrics::SetSafeAreaInsets(int bottom, int top) {
    if (bottom < 0 || top < 0) {
        return false;
    }
    safeAreaBottom_ = bottom;
    safeAreaTop_ = top;
    return true;
}

std::optional<ScreenSettings> ScreenMetrics::ParseSize(std::string_view text) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) {
        return std::nullopt;
    }
    const auto number = [](std::string_view digits) -> std::optional<int> {
        int value = 0;
        if (digits.empty() || digits.front() == '+' || digits.front() == '-') {
            return std::nullopt;
        }
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // The whole text must be used up: in "1x2x3" the second part is "2x3", where the
        // conversion stops at 'x'. A number too large for int fails through error.
        if (error != std::errc() || end != digits.data() + digits.size() || value <= 0) {
            return std::nullopt;
        }
        return value;
    };
    const auto width = number(text.substr(0, x));
    const auto height = number(text.substr(x + 1));
    if (!width || !height) {
        return std::nullopt;
    }
    // Only the size comes from the text; dpi and insets are the struct's defaults.
    ScreenSettings settings;
    settings.width = *width;
    settings.height = *height;
    return settings;
}

}  // namespace Zarno
