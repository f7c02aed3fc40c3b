#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/References.h"
#include "platform/ui/Image.h"

namespace Zarno {
class ComponentFactory;
}

namespace Fendrik {

// The moment a level is won, on a full-screen layer of the level's canvas (covering its parent exactly)
// drawn above the HUD and the dialogs: the scene behind dims and paper confetti bursts from the goal and
// rains from the top edge while the level holds on the goal. When the success dialog opens it brings its own
// dimming, so HandOver() lifts this layer's; the confetti keeps falling over the dialog until the last piece
// has left the screen or faded, and the layer then hides itself. The pieces' motion has its own seeded random
// source, so a win never changes what the game's random draws give afterwards (the chest's roll).
class WinCelebration : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    Zarno::ComponentRef<Zarno::Image> dim;  // the full-screen shade, faded in from clear to dimAlpha
    float dimAlpha = 0.5f;                  // the dialogs' own dimming, so the hand-over is seamless
    float dimFade = 0.25f;                  // s
    int burstPieces = 48;                   // thrown up and out from the goal
    int showerPieces = 42;                  // dropped in from above the top edge
    float pieceSize = 24.0f;                // canvas units, the short side (the long side is 1.6 times)
    float gravity = 2400.0f;                // canvas units / s²
    float drag = 2.2f;                      // 1 / s: paper slows quickly and flutters down
    float lifetime = 2.4f;                  // s, the longest a piece stays

    // Shows the layer and throws the confetti; `goalWorld` is where it bursts from, as the level's
    // main camera sees it (from the top middle when the camera does not see it).
    void Play(const Zarno::Vec3& goalWorld);
    // The success dialog is open: its dimming replaces this layer's.
    void HandOver();
    int PiecesInAir() const { return static_cast<int>(pieces_.size()); }

    void OnFrame() override;

private:
    struct Piece {
        Zarno::ObjectHandle object;
        Zarno::Vec2 position{0.0f};  // canvas units from the layer's lower-left corner
        Zarno::Vec2 velocity{0.0f};  // canvas units / s
        float phase = 0.0f;          // of the flip that makes it flutter, radians
        float flipRate = 0.0f;       // radians / s
        float age = 0.0f;            // s
        float life = 0.0f;           // s
        Zarno::Color colour;
    };
    void Throw(Zarno::Vec2 from, Zarno::Vec2 velocity);
    void Clear();

    std::vector<Piece> pieces_;
    Zarno::Random random_{0x5EED};
    float dimTime_ = 0.0f;  // s since Play; below 0 once handed over
};

}  // namespace Fendrik
