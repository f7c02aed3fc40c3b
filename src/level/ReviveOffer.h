#pragma once

#include "platform/core/Routine.h"

namespace Fendrik {

class LevelScene;

// The lose dialog's way back into the level: the revive offer, paid with gems or a rewarded video, a
// countdown after which it turns into the skip offer, and the skip (a video that passes the level
// with no stars). Part of one level scene, whose fields name the dialog's buttons; lives as long as
// the scene.
class ReviveOffer {
public:
    // The offer waits this long before its countdown ring starts filling, then fills it in
    // kCountdownSteps steps of kCountdownStep seconds; when it is full the skip replaces the revive.
    static constexpr float kCountdownDelay = 1.0f;  // s
    static constexpr int kCountdownSteps = 10;
    static constexpr float kCountdownStep = 0.3f;  // s

    explicit ReviveOffer(LevelScene& scene) : scene_(scene) {}

    // Shows the offer on the lose dialog: the revive (by video when one is ready and the session's
    // video revives are not used up, else by gems) while the attempt has revives left, else the skip.
    // Freezes the monsters either way.
    void Show();
    // The revive button: pays (gems, or starts the video) and revives, or refuses with the warning.
    void OnReviveClicked();
    // The ball is back at its revive point and play goes on; the monsters wake after REVIVE_SEC.
    void Revive();
    // The skip button: a video that passes the level with no stars and goes on to the next.
    void OnSkipClicked();

    // Revive limits and price, read afresh from remote configuration each time.
    int Limit() const;
    int Price() const;

private:
    Zarno::Routine FillCountdown();
    Zarno::Routine WakeMonstersLater();
    void OnReviveRewarded();
    void OnSkipRewarded();

    LevelScene& scene_;
    Zarno::RoutineId countdown_ = 0;
};

}  // namespace Fendrik
