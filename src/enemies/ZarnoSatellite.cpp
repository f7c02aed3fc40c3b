/*
 * The offset from the centre is measured once, then turned a little each frame and added to the
 * centre's current position. The satellite thus follows a moving centre without its distance
 * drifting, and a move made by other code is overwritten in the next frame.
 */
#include "enemies/ZarnoSatellite.h"

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace Fendrik {

void ZarnoSatellite::OnStart() {
    if (const Zarno::GameObject* centre = ball.Get()) {
        playerOffset = object().position() - centre->position();
        offsetTaken_ = true;
    }
}

void ZarnoSatellite::OnFrame() {
    const Zarno::GameObject* centre = ball.Get();
    // The offset survives a lost centre: a new one given later is circled at the old distance and
    // height.
    if (centre == nullptr) {
        if (!missingCentreLogged_) {
            Zarno::Log::Warning("ZarnoSatellite on '", object().Path(),
                                "': its centre is not set or is gone; it stays where it is");
            missingCentreLogged_ = true;
        }
        return;
    }
    if (!offsetTaken_) {
        // The centre was given after set-up: circle it from where the satellite stands now.
        playerOffset = object().position() - centre->position();
        offsetTaken_ = true;
    }
    const float degrees = rotateSpeed * engine().time().DeltaTime();
    // Turning about the vertical leaves the height difference as it is. At the default 45 degrees
    // a second, a frame of 0.02 s turns it by 0.9 degrees.
    playerOffset = Zarno::AngleAxis(degrees, Zarno::Axis::Up) * playerOffset;
    object().SetPositionAndRotation(centre->position() + playerOffset, centre->rotation());
}

void ZarnoSatellite::Register(Zarno::ComponentFactory& factory) {
    factory.Register<ZarnoSatellite>("ZarnoSatellite")
        .Field("ball", &ZarnoSatellite::ball)
        .Field("rotateSpeed", &ZarnoSatellite::rotateSpeed)
        .Field("playerOffset", &ZarnoSatellite::playerOffset)
        .RuntimeState();
}

}  // namespace Fendrik
