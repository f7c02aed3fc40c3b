/*
 * Builds the ad's card as a tree of UI objects, updates it from the seconds left and destroys it
 * when the ad ends. Begin creates everything at once, with the claim and close buttons inactive,
 * and keeps handles to the parts that change. SetRemaining moves the countdown and the progress
 * bar until the time reaches zero, then has ShowEarned swap in the buttons, once per ad. The
 * buttons do not touch the card themselves: they call the SDK's Click or Close. Without a root
 * object SetRemaining does nothing, so Begin has to come first.
 */
#include "app/HouseAdOverlay.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/device/DeviceInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/PopIn.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/ScreenHelper.h"
#include "services/TextFormat.h"

namespace Zarno {
namespace {

// Canvas units of the 1080 x 1920 reference, as the game's own screens.
constexpr float kMargin = 48.0f;
// One pulse lasts about 0.83 s.
constexpr float kPulseHz = 1.2f;        // the claim button's gentle pulse
// The scale swings between 0.955 and 1.045.
constexpr float kPulseAmount = 0.045f;  // of its size

Color Hex(const char* hex) {
    Color c;
    c.FromHex(hex);
    return c;
}

// Both anchors take the same point of the parent, so `size` is the element's own size. Y grows
// upwards: an element hung from a top edge has a negative `pos.y`.
GameObject* Element(Engine& engine, const char* name, GameObject* parent, Vec2 anchor, Vec2 pivot, Vec2 pos,
                    Vec2 size) {
    GameObject* o = engine.CreateObject(name, parent);
    auto* rect = o->AddComponent<RectTransform>();
    rect->anchorMin = anchor;
    rect->anchorMax = anchor;
    rect->pivot = pivot;
    rect->anchoredPosition = pos;
    rect->sizeDelta = size;
    return o;
}

// `pos` places the element's middle. The ribbon, 130 high and at (0, 0) on the card's top edge,
// therefore stands out 65 units above it.
GameObject* Centred(Engine& engine, const char* name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size) {
    return Element(engine, name, parent, anchor, Vec2(0.5f), pos, size);
}

// A label filling `parent` (less `inset`): white with a dark outline on colour, dark brown on cream.
Text* Label(Engine& engine, GameObject* parent, const std::string& value, float size, bool onColour,
            const char* outline = "#4A3426", float inset = 12.0f) {
    // `outline` counts only with `onColour`; a caller with dark text passes it just to reach
    // `inset`.
    GameObject* o = engine.CreateObject("label", parent);
    o->AddComponent<RectTransform>()->Stretch(inset);
    auto* text = o->AddComponent<Text>();
    text->text = value;
    text->fontSize = size;
    text->bold = true;
    text->color = onColour ? Color{1, 1, 1, 1} : Hex("#4A3426");
    if (onColour) {
        text->outlineWidth = 4.0f;
        text->outlineColor = Hex(outline);
    }
    text->bestFit = true;
    text->minSize = 20.0f;
    text->raycastTarget = false;
    return text;
}

// The kit's rounded shape: a slight gradient, a 6-unit darker outline and a soft drop shadow.
Image* Shape(GameObject* o, const char* colour, const char* edge, float radius) {
    // The image is returned so that a caller can change single settings, as the ad tag does when
    // it makes its shadow transparent.
    auto* image = o->AddComponent<Image>();
    image->color = Hex(colour);
    image->cornerRadius = radius;
    image->gradient = 0.12f;
    image->outlineWidth = 6.0f;
    image->outlineColor = Hex(edge);
    image->shadowColor = Hex("#00000040");
    image->shadowOffset = Vec2(0.0f, -10.0f);
    image->shadowSoftness = 14.0f;
    return image;
}

Image* Picture(GameObject* o, const char* asset) {
    auto* image = o->AddComponent<Image>();
    image->sprite.path = asset;
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

}  // namespace

HouseAdOverlay::HouseAdOverlay(Engine& engine, HouseAdsSdk& sdk, TextLookup texts)
    : engine_(engine), sdk_(sdk), texts_(std::move(texts)) {}

std::string HouseAdOverlay::Local(const std::string& key, const std::string& fallback) const {
    // An empty lookup is allowed and gives the English text; calling an empty std::function would
    // throw.
    return texts_ ? texts_(key, fallback) : fallback;
}

void HouseAdOverlay::Begin(const std::string& title, float lengthSeconds) {
    // A card still standing is removed first, so that there are never two roots with only the
    // newer one reachable.
    End();
    length_ = lengthSeconds;
    earned_ = false;
    engine_.BeginConstruction();
    GameObject* root = engine_.CreateObject("HouseAd");
    root->AddComponent<RectTransform>();
    scaler_ = root->AddComponent<CanvasScaler>();
    // Has to follow the assignment of `scaler_`, as FitScreen returns at once without it.
    FitScreen();
    root->AddComponent<Canvas>()->sortOrder = 1000;  // over every screen
    GameObject* backdrop = engine_.CreateObject("backdrop", root);
    backdrop->AddComponent<RectTransform>()->Stretch();
    auto* sky = backdrop->AddComponent<Image>();
    sky->color = Hex("#8AD0F8");
    sky->gradient = 0.2f;

    // Top corners: what this is, and how long until the reward.
    GameObject* tag =
        Element(engine_, "adTag", root, Vec2(0, 1), Vec2(0, 1), Vec2(kMargin, -kMargin), Vec2(120, 72));
    Shape(tag, "#4A3426", "#2E2018", 36.0f)->shadowColor = Color{0, 0, 0, 0};
    Label(engine_, tag, Local("ad_label", "Ad"), 36.0f, true, "#2E2018", 8.0f);
    GameObject* timer =
        Element(engine_, "countdown", root, Vec2(1, 1), Vec2(1, 1), Vec2(-kMargin, -kMargin), Vec2(420, 96));
    Shape(timer, "#FFF8E7", "#6B4F3A", 48.0f);
    countdown_ = Label(engine_, timer, "", 40.0f, false, "#4A3426", 16.0f);

    // The card: ribbon title, picture, pitch and the click-through.
    GameObject* card = Centred(engine_, "card", root, Vec2(0.5f), Vec2(0, 80), Vec2(900, 1160));
    Shape(card, "#FFF8E7", "#6B4F3A", 24.0f);
    GameObject* ribbon = Centred(engine_, "ribbon", card, Vec2(0.5f, 1.0f), Vec2(0, 0), Vec2(600, 130));
    Shape(ribbon, "#FF9F1C", "#E07A00", 24.0f);
    Label(engine_, ribbon, title, 72.0f, true, "#A34F00", 14.0f);
    Picture(
        Element(engine_, "picture", card, Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0, -108), Vec2(804, 523)),
        "ui/ads/house-ad.svg");
    // Measured down from the card's top, the picture takes 108 to 631 and the pitch 664 to 864.
    // The button below starts at 946 (1160 - 150 - 64). Changing one height means moving what
    // comes after it.
    Label(engine_,
          Element(engine_, "pitch", card, Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0, -664), Vec2(820, 200)),
          Local("ad_pitch", "Flick the ball past silly monsters into the goal!"), 48.0f, false);
    GameObject* learn = Centred(engine_, "learnMore", card, Vec2(0.5f, 0.0f), Vec2(0, 150), Vec2(520, 128));
    Shape(learn, "#2EC4F1", "#1C8FB8", 28.0f);
    // The listeners capture `this`, so the overlay has to outlive the buttons it builds.
    learn->AddComponent<Button>()->AddClickListener([this] { sdk_.Click(); });
    Label(engine_, learn, Local("ad_learnmore", "Learn More"), 52.0f, true, "#1C8FB8");

    // Under the card: the video's progress, replaced by the claim once the reward is earned.
    GameObject* bar = Centred(engine_, "progress", root, Vec2(0.5f, 0.0f), Vec2(0, 240), Vec2(760, 44));
    auto* track = bar->AddComponent<Image>();
    track->color = Hex("#FFFFFF80");
    track->cornerRadius = 22.0f;
    track->outlineWidth = 4.0f;
    track->outlineColor = Hex("#1C8FB8");
    GameObject* fill = engine_.CreateObject("fill", bar);
    fill->AddComponent<RectTransform>()->Stretch(6.0f);
    auto* filled = fill->AddComponent<Image>();
    filled->color = Hex("#FFC83D");
    // The track's radius of 22 less the inset of 6, so that both outlines curve around the same
    // centres.
    filled->cornerRadius = 16.0f;
    filled->gradient = 0.2f;
    filled->fillMethod = Image::Horizontal;
    filled->fillAmount = 0.0f;
    // The fill is kept for its amount and the track's object for hiding: the fill is its child and
    // goes with it.
    progress_ = filled;
    progressBar_ = bar->handle();
    // On a canvas 1920 high the card ends 460 units above the bottom edge and this button reaches
    // up to 325, which leaves room for its pulse.
    GameObject* claim = Centred(engine_, "claim", root, Vec2(0.5f, 0.0f), Vec2(0, 250), Vec2(640, 150));
    Shape(claim, "#FF9F1C", "#E07A00", 28.0f);
    claim->AddComponent<Button>()->AddClickListener([this] { sdk_.Close(); });
    claim->AddComponent<PopIn>();
    Label(engine_, claim, Local("ad_claim", "Claim Reward"), 60.0f, true, "#E07A00");
    // Inactive until ShowEarned, as is the close button, so neither can end the ad before the
    // reward is earned.
    claim->SetActive(false);
    GameObject* close =
        Centred(engine_, "close", root, Vec2(1.0f, 1.0f), Vec2(-kMargin - 56, -kMargin - 48), Vec2(112, 112));
    Shape(close, "#FF5A5F", "#C23B40", 56.0f);
    close->AddComponent<Button>()->AddClickListener([this] { sdk_.Close(); });
    Picture(engine_.CreateObject("icon", close), "ui/icons/close.svg");
    close->FindChild("icon")->AddComponent<RectTransform>()->Stretch(24.0f);
    close->SetActive(false);
    engine_.EndConstruction();
    engine_.MarkPersistent(root);
    root_ = root->handle();
    claim_ = claim->handle();
    close_ = close->handle();
    // Comes after `root_` is set, since SetRemaining returns at once without it. It fills in the
    // countdown before the first update; a length of zero or less shows the reward as earned
    // straight away.
    SetRemaining(lengthSeconds);
}

void HouseAdOverlay::FitScreen() {
    CanvasScaler* scaler = scaler_.Get();
    const auto* device = engine_.GetService<DeviceInfo>();
    // Without a scaler or a device service the match stays as it was.
    if (scaler == nullptr || device == nullptr) return;
    // As the menus: the card's 1920 rows fit every screen up to 2:1, landscape ones too; taller
    // screens keep its 1080 columns.
    scaler->matchWidthOrHeight =
        Fendrik::ScreenHelper::PickMatch(device->Screen().Width(), device->Screen().Height(), 1.0f, 0.0f);
}

void HouseAdOverlay::SetRemaining(float seconds) {
    if (root_.Get() == nullptr) return;
    FitScreen();  // the window may have changed shape since the last frame
    // Rounding up shows 4.2 s as 5, so the text never says 0 while time is left. With a length of
    // 30 and 12 s left the bar is filled to 1 - 12 / 30 = 0.6; a length of zero counts as full,
    // which avoids the division.
    if (seconds > 0.0f) {
        if (Text* text = countdown_.Get()) {
            text->SetText(Fendrik::TextFormat::Format(Local("ad_rewardin", "Reward in {0} s"),
                                                      static_cast<int>(std::ceil(seconds))));
        }
        if (Image* fill = progress_.Get())
            fill->SetFillAmount(length_ > 0.0f ? 1.0f - seconds / length_ : 1.0f);
        return;
    }
    if (!earned_) ShowEarned();
    // A ready reward pulses gently; the overlay is told the time left every frame while it shows.
    if (GameObject* claim = claim_.Get()) {
        const float t = static_cast<float>(engine_.time().UnscaledTime());
        const float s = 1.0f + kPulseAmount * std::sin(2.0f * 3.14159265f * kPulseHz * t);
        // While the pop-in plays, the pulse leaves the scale alone, so that the two do not both
        // set it.
        if (const auto* pop = claim->GetComponent<PopIn>(); pop == nullptr || !pop->playing())
            claim->SetLocalScale(Vec3(s, s, 1.0f));
    }
}

void HouseAdOverlay::ShowEarned() {
    earned_ = true;
    if (Text* text = countdown_.Get()) text->SetText(Local("ad_rewardearned", "Reward earned!"));
    if (GameObject* bar = progressBar_.Get()) bar->SetActive(false);
    if (GameObject* claim = claim_.Get()) claim->SetActive(true);
    if (GameObject* close = close_.Get()) close->SetActive(true);
    // The countdown pill makes room for the close button beside it.
    if (GameObject* root = root_.Get()) {
        // Found by the name that Begin gave it, so the two must change together. The pill's right
        // edge moves to 184 units from the screen's edge; the close button's left edge is at 160,
        // which leaves a gap of 24.
        if (GameObject* timer = root->FindChild("countdown"))
            timer->GetComponent<RectTransform>()->anchoredPosition = Vec2(-kMargin - 112 - 24, -kMargin - 8);
    }
}

void HouseAdOverlay::End() {
    // May be called with no card up. Only `root_` is cleared, as it is what SetRemaining tests;
    // the other handles belong to the removed tree, and Begin sets them anew.
    if (GameObject* root = root_.Get()) engine_.Destroy(root);
    root_.Reset();
}

}  // namespace Zarno
