#pragma once

#include "platform/core/Engine.h"

namespace Fendrik {

// On a button that starts a rewarded video: clickable only while a video is ready; otherwise greyed,
// with its waiting indicator shown.
class CollectButton : public Zarno::Component {
public:
    Zarno::ObjectHandle loading;

    void OnStart() override;
    void OnFrame() override;
};

}  // namespace Fendrik
