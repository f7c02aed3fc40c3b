/*
 * Fits a canvas to the screen and answers layout questions from the result. OnCreate records the
 * helper as the latest one and finds the root object, then FitScreen picks the match, writes it to
 * the canvas scaler and derives the scale; OnFrame repeats the fitting when the size changes.
 * Screen measures are in pixels, and dividing by the scale turns them into canvas units, so the
 * scale must be set before the width or the bottom strip is worked out.
 */
#include "services/ScreenHelper.h"

#include <cmath>

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/ScreenMetrics.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Fendrik {
namespace {

// Which helper was created last, kept per engine run (a generation-checked reference: a helper whose
// scene went reads as none).
struct LatestScreenHelper {
    Zarno::ComponentRef<ScreenHelper> helper;
};

// Pixels: a bottom inset this small counts as none, and lists always keep this much clear.
constexpr int kMinInset = 10;

}  // namespace

ScreenHelper* ScreenHelper::Instance(Zarno::Engine& engine) {
    const auto* latest = engine.GetService<LatestScreenHelper>();
    return latest != nullptr ? latest->helper.Get() : nullptr;
}

const Zarno::ScreenMetrics& ScreenHelper::Screen() const {
    // Static, because a reference to it is returned and must outlive the call.
    static const Zarno::ScreenMetrics fallback;
    const auto* device = engine().GetService<Zarno::DeviceInfo>();
    return device != nullptr ? device->Screen() : fallback;
}

// Blends the two axis ratios by their exponents. With a 1080x2400 screen and a 1080x1920
// reference, match 0 gives 1, match 1 gives 1.25 and match 0.5 gives about 1.12.
float ScreenHelper::GetScale(float width, float height, Zarno::Vec2 referenceResolution, float match) {
    return std::pow(width / referenceResolution.x, 1.0f - match) *
           std::pow(height / referenceResolution.y, match);
}

float ScreenHelper::PickMatch(int width, int height, float upToTwoToOne, float tall) {
    // Integer division drops the fraction: 1080x2159 gives 1 and takes upToTwoToOne, 1080x2160
    // gives 2 and takes tall. A width of 0 counts as 0 rather than dividing by it.
    const int q = width > 0 ? height / width : 0;
    return q >= 2 ? tall : upToTwoToOne;
}

float ScreenHelper::MatchFor(int width, int height) const {
    return PickMatch(width, height, matchWidthOrHeight_IPAD, matchWidthOrHeight_20x9);
}

float ScreenHelper::GetScaleWidth() const {
    return static_cast<float>(Screen().Width()) / scaler;
}

float ScreenHelper::GetSafeAreaHeight() const {
    const int inset = Screen().SafeAreaBottom();
    // The result is in pixels, not canvas units: an inset of 34 gives 44, an inset of 10 gives 10.
    return inset > kMinInset ? static_cast<float>(inset + kMinInset) : static_cast<float>(kMinInset);
}

float ScreenHelper::BannerHolderHeight(const Zarno::ScreenMetrics& screen) {
    const float density = screen.Density();
    const float heightDp = static_cast<float>(screen.Height()) / density;
    // Both limits are exclusive, so exactly 720 dp still gets 50. A 2400 pixel high screen at
    // density 3 is 800 dp, which gives 90 dp or 270 pixels before the inset.
    const float stripDp = heightDp > 720.0f ? 90.0f : heightDp > 400.0f ? 50.0f : 32.0f;
    float h = density * stripDp;
    if (screen.SafeAreaBottom() > kMinInset) h += static_cast<float>(screen.SafeAreaBottom());
    return h;
}

void ScreenHelper::OnCreate() {
    auto* latest = engine().GetService<LatestScreenHelper>();
    if (latest == nullptr) latest = engine().AddService(std::make_shared<LatestScreenHelper>());
    // A later helper replaces an earlier one here, so Instance follows the newest.
    latest->helper = this;

    Zarno::GameObject* root = &object();
    while (root->parent() != nullptr) root = root->parent();
    // Must be set before FitScreen, which looks for the canvas scaler on this object.
    canvas = root->handle();
    FitScreen();
}

void ScreenHelper::OnFrame() {
    const Zarno::ScreenMetrics& screen = Screen();
    if (screen.Width() != fittedWidth_ || screen.Height() != fittedHeight_) FitScreen();
}

void ScreenHelper::FitScreen() {
    const Zarno::ScreenMetrics& screen = Screen();
    // Recorded first and whatever follows, so that OnFrame does not fit again each frame, even
    // when no scaler is found.
    fittedWidth_ = screen.Width();
    fittedHeight_ = screen.Height();
    Zarno::GameObject* root = canvas.Get();
    auto* canvasScaler = root != nullptr ? root->GetComponent<Zarno::CanvasScaler>() : nullptr;
    const Zarno::Vec2 reference =
        canvasScaler != nullptr ? canvasScaler->referenceResolution : Zarno::Vec2(1080.0f, 1920.0f);
    const float match = MatchFor(screen.Width(), screen.Height());
    if (canvasScaler != nullptr) {
        canvasScaler->matchWidthOrHeight = match;
    } else {
        Zarno::Log::Warning("ScreenHelper: no canvas scaler on ", root != nullptr ? root->name() : "?",
                            "; the canvas keeps its scale");
    }
    // Computed even without a canvas scaler, from the 1080x1920 reference, so the width and strip
    // still have a scale to divide by.
    scaler =
        GetScale(static_cast<float>(screen.Width()), static_cast<float>(screen.Height()), reference, match);
    const std::string& scene = engine().activeScene().name();
    Zarno::Log::Info("ScreenHelper ", scene, ": match ", match);
    Zarno::Log::Info("ScreenHelper ", scene, ": scale ", scaler);
    Zarno::Log::Info("ScreenHelper ", scene, ": canvas width ", GetScaleWidth());
    // Comes last because the strip's size is divided by the new scaler.
    if (showBannerHolder) BuildBannerHolder(screen);
}

void ScreenHelper::BuildBannerHolder(const Zarno::ScreenMetrics& screen) {
    if (auto* image = object().GetComponent<Zarno::Image>()) image->SetEnabled(true);
    auto* rect = object().GetComponent<Zarno::RectTransform>();
    if (rect == nullptr) return;
    // Pixels become canvas units, then 10 units are added: 300 pixels at scale 1.25 give 250.
    const float height = BannerHolderHeight(screen) / scaler + 10.0f;
    rect->sizeDelta = Zarno::Vec2(GetScaleWidth(), height);
    // Half the height up from a bottom anchor, a centred pivot puts the lower edge on the anchor.
    rect->SetAnchoredPosition(Zarno::Vec2(0.0f, height * 0.5f));
    object().SetLocalScale(Zarno::Vec3(1.0f));
}

void ScreenHelper::Register(Zarno::ComponentFactory& factory) {
    factory.Register<ScreenHelper>("ScreenHelper")
        .Field("showBannerHolder", &ScreenHelper::showBannerHolder)
        .Field("matchWidthOrHeight_IPAD", &ScreenHelper::matchWidthOrHeight_IPAD)
        .Field("matchWidthOrHeight_20x9", &ScreenHelper::matchWidthOrHeight_20x9)
        .Field("scaler", &ScreenHelper::scaler)
        .RuntimeState()
        .Field("canvas", &ScreenHelper::canvas)
        .RuntimeState();
}

}  // namespace Fendrik
