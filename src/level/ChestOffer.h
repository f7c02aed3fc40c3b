#pragma once

namespace Fendrik {

class LevelScene;

// The reward chest after a won level: offered on its own dialog, opened by a rewarded video (coins or
// gems, by ChestResult's draw), or declined. Part of one level scene, whose fields name the dialog's
// buttons; lives as long as the scene.
class ChestOffer {
public:
    explicit ChestOffer(LevelScene& scene) : scene_(scene) {}

    // Swaps the success dialog for the chest dialog.
    void Show();
    // The collect button: hides the offer's buttons and plays the chest video.
    void OnCollectClicked();
    // Escape on the chest dialog acts as the button that leads out of it, when one is shown: "No
    // Thanks" while the chest is offered, "Continue" once the opened chest has brought it in. While
    // the chest video plays (both offer buttons hidden) and during the opening clip there is none, so
    // Escape does nothing: it never throws away a chest being paid for with a video, nor cuts the
    // reveal short.
    void OnEscape();

private:
    void OnRewarded();
    void OnFailedToLoad();
    // The chest video is over; unless it opened the chest, the offer's buttons come back.
    void OnVideoEnded();
    void PlayOpening();

    LevelScene& scene_;
    bool opened_ = false;  // the chest has been opened (with its reward or empty)
};

}  // namespace Fendrik
