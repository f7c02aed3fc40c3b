#pragma once

#include <optional>
#include <string_view>

namespace Zarno {

struct ScreenSettings {
    int width = 540;   // pixels
    int height = 960;  // pixels
    float dpi = 160;   // dots per inch; 160 is one density-independent pixel per pixel
    // Rows at the bottom and top edges that the system covers (gesture bar, notch), in pixels.
    int safeAreaBottom = 0;
    int safeAreaTop = 0;
};

// A rectangle in screen pixels, origin at the bottom-left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelRect&) const = default;
};

// The screen the game draws on: size, density and the safe area that UI keeps clear of the device's
// cut-outs. The window sets the size; --size, --safe-area-bottom and tests simulate a phone. Setters
// refuse impossible values (returning false, leaving the metrics as they were), since they come
// from the command line and the console.
class ScreenMetrics {
public:
    // Settings that a setter would refuse are replaced by the defaults.
    explicit ScreenMetrics(const ScreenSettings& settings = {});

    int Width() const { return width_; }
    int Height() const { return height_; }
    float Dpi() const { return dpi_; }
    // Pixels per density-independent pixel (dpi / 160).
    float Density() const { return dpi_ / 160.0f; }
    int SafeAreaBottom() const { return safeAreaBottom_; }
    int SafeAreaTop() const { return safeAreaTop_; }
    // The full width between the insets; an inset larger than the screen leaves an empty area.
    PixelRect SafeArea() const;

    bool SetSize(int width, int height);              // both above 0
    bool SetDpi(float dpi);                           // finite and above 0
    bool SetSafeAreaInsets(int bottom, int top = 0);  // neither below 0

    // "WIDTHxHEIGHT" as --size gives it, e.g. "1080x2340"; empty unless both are positive integers.
    static std::optional<ScreenSettings> ParseSize(std::string_view text);

private:
    int width_ = 540;
    int height_ = 960;
    float dpi_ = 160;
    int safeAreaBottom_ = 0;
    int safeAreaTop_ = 0;
};

}  // namespace Zarno
