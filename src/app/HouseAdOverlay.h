#pragma once

#include <functional>
#include <string>

#include "platform/ads/AdOverlay.h"
#include "platform/ads/HouseAdsSdk.h"
#include "platform/core/Engine.h"

namespace Zarno {

class CanvasScaler;
class Image;
class Text;

// The house ad on screen: a full-screen card of the game's own (its title on the kit's ribbon, a
// picture of a level, a line of pitch and a click-through), with the video's progress under it. While
// the video plays there is no way out but the click-through; once it has played the reward is earned
// and the card says so, the claim button comes in and pulses, and the close button appears in the top
// corner. Both close the ad. Built from UI objects in the persistent set while the ad plays, removed
// when it ends.
class HouseAdOverlay : public AdOverlay {
public:
    // The card's texts by language-table key, with the English text to use when the key is missing.
    using TextLookup = std::function<std::string(const std::string& key, const std::string& fallback)>;

    HouseAdOverlay(Engine& engine, HouseAdsSdk& sdk, TextLookup texts = {});

    void Begin(const std::string& title, float lengthSeconds) override;
    void SetRemaining(float seconds) override;
    void End() override;

    // The card's parts, for tests: the root object, or nothing while no ad plays.
    GameObject* root() const { return root_.Get(); }

private:
    std::string Local(const std::string& key, const std::string& fallback) const;
    void ShowEarned();
    // Picks the card's canvas match for the screen's current shape.
    void FitScreen();

    Engine& engine_;
    HouseAdsSdk& sdk_;
    TextLookup texts_;
    ObjectHandle root_;
    ComponentRef<CanvasScaler> scaler_;
    ComponentRef<Text> countdown_;
    ComponentRef<Image> progress_;
    ObjectHandle progressBar_;
    ObjectHandle claim_;
    ObjectHandle close_;
    float length_ = 0.0f;  // s
    bool earned_ = false;
};

}  // namespace Zarno
