#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/References.h"

namespace Zarno {
class ComponentFactory;
class ScreenMetrics;
}  // namespace Zarno

namespace Fendrik {

// On a UI image inside a menu's canvas: picks the canvas scaler's width/height match by the screen's
// shape, tells the resulting scale and the canvas width in reference units, the bottom offset that
// lists keep clear of, and can reserve a strip at the bottom of the screen (the bottom holder, as tall
// as a standard mobile banner) that this object's rectangle becomes. One per scene that uses it; the
// rectangle wants a bottom anchor and a centred pivot, so that the strip rests on the screen's edge.
class ScreenHelper : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    // Set in the scene.
    bool showBannerHolder = true;
    // The match (0 width .. 1 height) for screens at most as tall as wide (whole-number height / width
    // of 1 or less, which takes in every portrait screen up to 2:1), and for screens at least twice as
    // tall as wide.
    float matchWidthOrHeight_IPAD = 1.0f;
    float matchWidthOrHeight_20x9 = 1.0f;

    // Set at creation: pixels per canvas unit, and the root object that carries the canvas scaler.
    float scaler = 1.0f;
    Zarno::ObjectHandle canvas;

    // The helper created last, while it lives; nullptr before any or after it went.
    static ScreenHelper* Instance(Zarno::Engine& engine);

    void OnCreate() override;
    // A screen that changed size since the helper fitted the canvas (a rotation, a resized window,
    // full screen) is fitted again: the match picked anew for its shape, the scale and the strip.
    void OnFrame() override;

    // Screen width over the scale: the canvas width in reference units.
    float GetScaleWidth() const;
    // The bottom safe-area inset + 10 pixels when that inset is above 10, else 10.
    float GetSafeAreaHeight() const;
    // (width / ref.x)^(1 - match) * (height / ref.y)^match, in single precision.
    static float GetScale(float width, float height, Zarno::Vec2 referenceResolution, float match);
    // The match the helper picks for a screen of that size.
    float MatchFor(int width, int height) const;
    // The same choice between two given matches, for canvases built in code without a helper: `tall`
    // when the screen is at least twice as tall as wide (whole-number height / width), else `upToTwoToOne`.
    static float PickMatch(int width, int height, float upToTwoToOne, float tall);
    // The bottom holder's height in pixels: a 90, 50 or 32 dp strip by the screen's height in dp, plus
    // the bottom safe-area inset when that is above 10 pixels.
    static float BannerHolderHeight(const Zarno::ScreenMetrics& screen);

private:
    // The creation's steps after finding the canvas: the match, the scale, the log lines, the strip.
    void FitScreen();
    void BuildBannerHolder(const Zarno::ScreenMetrics& screen);
    const Zarno::ScreenMetrics& Screen() const;

    int fittedWidth_ = 0;  // pixels: the screen the canvas was last fitted to
    int fittedHeight_ = 0;
};

}  // namespace Fendrik
