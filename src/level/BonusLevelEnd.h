#pragma once

namespace Fendrik {

class LevelScene;

// The end of a bonus level, won or lost alike: the coins picked up are paid out, and a rewarded video
// may double them. Part of one level scene; lives as long as the scene.
class BonusLevelEnd {
public:
    explicit BonusLevelEnd(LevelScene& scene) : scene_(scene) {}

    // Shows the bonus dialog with the coins picked up and pays them.
    void Show();
    // The collect button: a video that pays the coins a second time.
    void OnCollectClicked();

private:
    void OnRewarded();

    LevelScene& scene_;
};

}  // namespace Fendrik
