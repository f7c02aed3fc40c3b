/*
 * Dims the screen and throws paper confetti, a burst from the goal and a shower from above the top
 * edge. Play clears old pieces, restarts the dim and creates new pieces through Throw; OnFrame
 * then moves, flips, fades and removes them. dimTime_ is both clock and switch: a negative value
 * means the dim is off. The object hides itself only when no pieces remain and the dim is off, so
 * it stays active until HandOver has been called.
 */
#include "level/WinCelebration.h"

#include <algorithm>
#include <cmath>

#include "level/LevelScene.h"
#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/device/DeviceInfo.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace Fendrik {
namespace {

// Paper colours of the art direction: coin gold, button orange, sky blue, gem violet, candy pink,
// mint and white.
constexpr const char* kPaper[] = {"#FFC83D", "#FF9F1C", "#2EC4F1", "#9B5DE5",
                                  "#FF5A9E", "#7FE0B0", "#FFFFFF"};
constexpr float kFadeSeconds = 0.4f;  // the last part of a piece's life, in which it fades out

// Finds the camera that places the goal on the screen: the level's main one, else the first found.
// A null result leaves Play with its default origin.
Zarno::Camera* LevelCamera(Zarno::Engine& engine) {
    if (LevelScene* level = LevelScene::Instance(engine)) {
        if (Zarno::GameObject* o = level->mainCamera.Get()) {
            if (auto* camera = o->GetComponent<Zarno::Camera>()) return camera;
        }
    }
    return engine.FindFirst<Zarno::Camera>();
}

}  // namespace

void WinCelebration::Play(const Zarno::Vec3& goalWorld) {
    Clear();
    object().SetActive(true);
    dimTime_ = 0.0f;
    if (Zarno::Image* shade = dim.Get()) {
        shade->object().SetActive(true);
        shade->color.a = 0.0f;
    }
    // The layer itself was hidden until now and has not been laid out yet; it covers its parent (the
    // canvas) exactly, so the parent's layout places the pieces.
    const Zarno::GameObject* parent = object().parent();
    const auto* layer = parent != nullptr ? parent->GetComponent<Zarno::RectTransform>() : nullptr;
    // Without a laid-out parent there is no size to place pieces by; the dim set up above still
    // fades in.
    if (layer == nullptr || !layer->laidOut()) return;
    const Zarno::Vec2 size = layer->size();
    // Default origin, kept when the goal cannot be projected or lies behind the camera: centred
    // and four fifths of the way up, so (500, 1600) on a 1000 by 2000 layer.
    Zarno::Vec2 from(size.x * 0.5f, size.y * 0.8f);
    const auto* device = engine().GetService<Zarno::DeviceInfo>();
    if (Zarno::Camera* camera = LevelCamera(engine()); camera != nullptr && device != nullptr) {
        const Zarno::Vec3 screen =
            camera->WorldToScreenPoint(goalWorld, device->Screen().Width(), device->Screen().Height());
        if (screen.z > 0.0f)
            from = layer->FromScreen(Zarno::Vec2(screen.x, screen.y)) - layer->canvasRect().min;
    }
    engine().BeginConstruction();
    for (int i = 0; i < burstPieces; ++i) {
        // Up and out in a fan of ±65° round straight up.
        const float angle = random_.Range(-1.13f, 1.13f);
        const float speed = random_.Range(900.0f, 1900.0f);
        // The angle is measured from straight up, so sine gives the sideways part and cosine the
        // upward part.
        Throw(from, Zarno::Vec2(std::sin(angle), std::cos(angle)) * speed);
    }
    for (int i = 0; i < showerPieces; ++i) {
        // Starting 20 to 260 units above the top edge spreads out the moments at which pieces come
        // into view.
        const Zarno::Vec2 top(random_.Range(0.0f, size.x), size.y + random_.Range(20.0f, 260.0f));
        Throw(top, Zarno::Vec2(random_.Range(-160.0f, 160.0f), random_.Range(-420.0f, -80.0f)));
    }
    engine().EndConstruction();
}

void WinCelebration::Throw(Zarno::Vec2 from, Zarno::Vec2 velocity) {
    Piece p;
    p.position = from;
    p.velocity = velocity;
    p.phase = random_.Range(0.0f, 6.2832f);
    p.flipRate = random_.Range(5.0f, 11.0f);
    // Lives differ so that the pieces do not all vanish together: a lifetime of 3 s gives 2.1 to 3
    // s.
    p.life = random_.Range(lifetime * 0.7f, lifetime);
    p.colour.FromHex(kPaper[random_.Range(0, static_cast<int>(std::size(kPaper)))]);
    Zarno::GameObject* o = engine().CreateObject("confetti", &object());
    auto* rect = o->AddComponent<Zarno::RectTransform>();
    rect->anchorMin = rect->anchorMax = Zarno::Vec2(0.0f);
    // Some pieces lie wide, some tall: the flip then reads as tumbling in different directions.
    const bool wide = random_.Value() < 0.5f;
    rect->sizeDelta =
        wide ? Zarno::Vec2(pieceSize * 1.6f, pieceSize) : Zarno::Vec2(pieceSize, pieceSize * 1.6f);
    rect->anchoredPosition = from;
    auto* image = o->AddComponent<Zarno::Image>();
    image->color = p.colour;
    image->cornerRadius = pieceSize * 0.2f;
    image->raycastTarget = false;
    p.object = o->handle();
    pieces_.push_back(p);
}

// Switches the dim off but leaves the pieces falling; OnFrame hides the whole object once the last
// of them is gone.
void WinCelebration::HandOver() {
    dimTime_ = -1.0f;
    if (Zarno::Image* shade = dim.Get()) shade->object().SetActive(false);
}

void WinCelebration::OnFrame() {
    const float dt = engine().time().DeltaTime();
    if (dimTime_ >= 0.0f) {
        dimTime_ += dt;
        // With a dimFade of 0.5 s, the shade has half of dimAlpha after 0.25 s. A dimFade of zero
        // or less gives the full shade at once.
        if (Zarno::Image* shade = dim.Get())
            shade->color.a = dimAlpha * std::min(1.0f, dimFade > 0.0f ? dimTime_ / dimFade : 1.0f);
    }
    // Exponential damping ties the slowdown to elapsed time, not to the number of frames: two
    // frames of dt/2 damp the speed by the same factor as one of dt.
    const float slow = std::exp(-drag * dt);
    for (Piece& p : pieces_) {
        Zarno::GameObject* o = p.object.Get();
        p.age += dt;
        // A piece ends when its object is gone, its life is over or it has fallen two piece sizes
        // below the layer's bottom edge. Its emptied handle marks it for removal after the loop.
        if (o == nullptr || p.age >= p.life || p.position.y < -2.0f * pieceSize) {
            if (o != nullptr) engine().Destroy(o);
            p.object = {};
            continue;
        }
        p.velocity.y -= gravity * dt;
        p.velocity *= slow;
        p.position += p.velocity * dt;
        p.phase += p.flipRate * dt;
        if (auto* rect = o->GetComponent<Zarno::RectTransform>()) rect->anchoredPosition = p.position;
        // The flip: the piece narrows to an edge and widens again, as paper turning over.
        o->SetLocalScale(Zarno::Vec3(std::max(0.08f, std::fabs(std::cos(p.phase))), 1.0f, 1.0f));
        if (auto* image = o->GetComponent<Zarno::Image>()) {
            image->color = p.colour;
            // A piece with 0.2 s left has alpha 0.5; until its last 0.4 s the clamp holds it at 1.
            image->color.a = std::clamp((p.life - p.age) / kFadeSeconds, 0.0f, 1.0f);
        }
    }
    std::erase_if(pieces_, [](const Piece& p) { return p.object.IsEmpty(); });
    if (pieces_.empty() && dimTime_ < 0.0f) object().SetActive(false);
}

void WinCelebration::Clear() {
    for (Piece& p : pieces_) {
        if (Zarno::GameObject* o = p.object.Get()) engine().Destroy(o);
    }
    pieces_.clear();
}

void WinCelebration::Register(Zarno::ComponentFactory& factory) {
    factory.Register<WinCelebration>("WinCelebration")
        .Field("dim", &WinCelebration::dim)
        .Field("dimAlpha", &WinCelebration::dimAlpha)
        .Field("dimFade", &WinCelebration::dimFade)
        .Field("burstPieces", &WinCelebration::burstPieces)
        .Field("showerPieces", &WinCelebration::showerPieces)
        .Field("pieceSize", &WinCelebration::pieceSize)
        .Field("gravity", &WinCelebration::gravity)
        .Field("drag", &WinCelebration::drag)
        .Field("lifetime", &WinCelebration::lifetime);
}

}  // namespace Fendrik
