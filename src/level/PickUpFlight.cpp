/*
 * Flies an icon across the HUD layer from a picked-up object's screen position to its counter.
 * Launch projects the world point, creates the icon as a child of the layer and adds a record to
 * flights_; OnFrame then advances each record, moves its icon and drops it on arrival. Start and
 * target are both canvas units from the layer's lower-left corner, so they can be blended
 * directly.
 */
#include "level/PickUpFlight.h"

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"

#include <algorithm>

#include "level/LevelScene.h"
#include "platform/device/DeviceInfo.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Fendrik {

namespace {

// Prefers the level's own main camera and falls back to the first camera found when the level, the
// object or its component is missing; the result may still be null.
Zarno::Camera* LevelCamera(Zarno::Engine& engine) {
    if (LevelScene* level = LevelScene::Instance(engine)) {
        if (Zarno::GameObject* o = level->mainCamera.Get()) {
            if (auto* camera = o->GetComponent<Zarno::Camera>()) return camera;
        }
    }
    return engine.FindFirst<Zarno::Camera>();
}

}  // namespace

void PickUpFlight::Launch(const Zarno::Vec3& world, int kind) {
    auto* layer = object().GetComponent<Zarno::RectTransform>();
    Zarno::Camera* camera = LevelCamera(engine());
    const auto* device = engine().GetService<Zarno::DeviceInfo>();
    if (layer == nullptr || camera == nullptr || device == nullptr) return;
    const Zarno::Vec3 screen =
        camera->WorldToScreenPoint(world, device->Screen().Width(), device->Screen().Height());
    if (screen.z <= 0.0f) return;  // behind the camera

    engine().BeginConstruction();
    Zarno::GameObject* icon = engine().CreateObject(kind == Star ? "flyingStar" : "flyingCoin", &object());
    auto* rect = icon->AddComponent<Zarno::RectTransform>();
    // Both anchors at the parent's lower-left corner make anchoredPosition count from there, as
    // Flight::from does.
    rect->anchorMin = rect->anchorMax = Zarno::Vec2(0.0f);
    rect->sizeDelta = Zarno::Vec2(size);
    auto* image = icon->AddComponent<Zarno::Image>();
    image->sprite = kind == Star ? starIcon : coinIcon;
    image->preserveAspect = true;
    image->raycastTarget = false;
    Flight flight;
    flight.icon = icon->handle();
    flight.target = kind == Star ? starTarget : coinTarget;
    flight.from = layer->FromScreen(Zarno::Vec2(screen.x, screen.y)) - layer->canvasRect().min;
    rect->anchoredPosition = flight.from;
    engine().EndConstruction();
    flights_.push_back(flight);
}

void PickUpFlight::OnFrame() {
    const auto* layer = object().GetComponent<Zarno::RectTransform>();
    // Share of the flight covered this frame: 0.03 s of a 0.6 s flight is 0.05. A duration of zero
    // or less ends the flight at once.
    const float step = duration > 0.0f ? engine().time().DeltaTime() / duration : 1.0f;
    for (Flight& f : flights_) {
        Zarno::GameObject* icon = f.icon.Get();
        const Zarno::GameObject* target = f.target.Get();
        const auto* targetRect = target != nullptr ? target->GetComponent<Zarno::RectTransform>() : nullptr;
        f.t = std::min(1.0f, f.t + step);
        // A flight also ends early when its icon, the layer or the target is gone. The emptied
        // handle only marks the record; erasing it inside the loop would invalidate the iteration.
        if (icon == nullptr || layer == nullptr || targetRect == nullptr || f.t >= 1.0f) {
            if (icon != nullptr) engine().Destroy(icon);
            f.icon = {};
            continue;
        }
        // Eased in, so that it leaves gently and lands quickly; a little smaller as it arrives.
        const Zarno::Vec2 to = targetRect->canvasRect().center() - layer->canvasRect().min;
        // Halfway in time, at t = 0.5, e is 0.25: the icon has gone a quarter of the way and has
        // scale 0.925.
        const float e = f.t * f.t;
        auto* rect = icon->GetComponent<Zarno::RectTransform>();
        rect->anchoredPosition = f.from + (to - f.from) * e;
        const float scale = 1.0f - 0.3f * e;
        icon->SetLocalScale(Zarno::Vec3(scale, scale, 1.0f));
    }
    std::erase_if(flights_, [](const Flight& f) { return f.icon.IsEmpty(); });
}

void PickUpFlight::Register(Zarno::ComponentFactory& factory) {
    factory.Register<PickUpFlight>("PickUpFlight")
        .Field("coinIcon", &PickUpFlight::coinIcon)
        .Field("starIcon", &PickUpFlight::starIcon)
        .Field("coinTarget", &PickUpFlight::coinTarget)
        .Field("starTarget", &PickUpFlight::starTarget)
        .Field("duration", &PickUpFlight::duration)
        .Field("size", &PickUpFlight::size);
}

}  // namespace Fendrik
