#include "app/HouseAdOverlay.h"

#include <cmath>
#include "platform/core/Engine.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Zarno {
namespace {

GameObject* Element(Engine& engine, const char* name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size) {
    GameObject* o = engine.CreateObject(name, parent);
    auto* rect = o->AddComponent<RectTransform>();
    rect->anchorMin = anchor;
    rect->anchorMax = anchor;
    rect->pivot = Vec2(0.5f);
    rect->anchoredPosition = pos;
    rect->sizeDelta = size;
    return o;
}

Text* Label(Engine& engine, GameObject* parent, const std::string& value, float size, Color color) {
    GameObject* o = engine.CreateObject("label", parent);
    o->AddComponent<RectTransform>()->Stretch(12.0f);
    auto* text = o->AddComponent<Text>();
    text->text = value;
    text->fontSize = size;
    text->color = color;
    text->outlineWidth = 4.0f;
    text->outlineColor = Color{0.11f, 0.56f, 0.72f, 1.0f};
    text->bestFit = true;
    text->raycastTarget = false;
    return text;
}

Image* Shape(GameObject* o, const char* colour, float radius) {
    auto* image = o->AddComponent<Image>();
    image->color.FromHex(colour);
    image->cornerRadius = radius;
    image->gradient = 0.15f;
    image->outlineWidth = 6.0f;
    image->outlineColor.FromHex("#6B4F3A");
    return image;
}

}  // namespace

void HouseAdOverlay::Begin(const std::string& title, float lengthSeconds) {
    End();
    engine_.BeginConstruction();
    GameObject* root = engine_.CreateObject("HouseAd");
    root->AddComponent<RectTransform>();
    root->AddComponent<CanvasScaler>();
    root->AddComponent<Canvas>()->sortOrder = 1000;  // over every screen
    GameObject* backdrop = engine_.CreateObject("backdrop", root);
    backdrop->AddComponent<RectTransform>()->Stretch();
    backdrop->AddComponent<Image>()->color = Color{0.37f, 0.71f, 0.94f, 1.0f};
    GameObject* card = Element(engine_, "card", root, Vec2(0.5f), Vec2(0, 120), Vec2(900, 900));
    Shape(card, "#FFF8E7", 36.0f);
    Label(engine_, Element(engine_, "title", card, Vec2(0.5f, 1.0f), Vec2(0, -130), Vec2(800, 200)), title,
          140.0f, Color{1, 1, 1, 1});
    Label(engine_, Element(engine_, "pitch", card, Vec2(0.5f), Vec2(0, 40), Vec2(800, 220)),
          "Flick the ball past silly monsters into the goal!", 52.0f, Color{0.29f, 0.2f, 0.15f, 1});
    GameObject* learn = Element(engine_, "learnMore", card, Vec2(0.5f, 0.0f), Vec2(0, 140), Vec2(560, 140));
    Shape(learn, "#FF9F1C", 28.0f);
    learn->AddComponent<Button>()->AddClickListener([this] { sdk_.Click(); });
    Label(engine_, learn, "Learn more", 56.0f, Color{1, 1, 1, 1});
    GameObject* timer = Element(engine_, "countdown", root, Vec2(0.5f, 0.0f), Vec2(0, 260), Vec2(600, 120));
    countdown_ = Label(engine_, timer, "", 64.0f, Color{1, 1, 1, 1});
    GameObject* close = Element(engine_, "close", root, Vec2(1.0f, 1.0f), Vec2(-110, -110), Vec2(120, 120));
    Shape(close, "#FF5A5F", 60.0f);
    close->AddComponent<Button>()->AddClickListener([this] { sdk_.Close(); });
    Label(engine_, close, "X", 60.0f, Color{1, 1, 1, 1});
    engine_.EndConstruction();
    engine_.MarkPersistent(root);
    root_ = root->handle();
    close_ = close->handle();
    SetRemaining(lengthSeconds);
}

void HouseAdOverlay::SetRemaining(float seconds) {
    if (Text* text = countdown_.Get()) {
        text->SetText(seconds > 0.0f
                          ? "Reward in " + std::to_string(static_cast<int>(std::ceil(seconds))) + " s"
                          : "Reward earned!");
    }
}

void HouseAdOverlay::End() {
    if (GameObject* root = root_.Get()) engine_.Destroy(root);
    root_.Reset();
}

}  // namespace Zarno
