#pragma once

#include "platform/ui/UiBehaviour.h"

namespace Zarno {

class ComponentFactory;

// Fits its element to the device's safe area (the screen less the rows the system covers), so that the
// HUD and buttons placed inside keep clear of notches and gesture bars. Meant for a direct child of a
// canvas: its anchors become the safe area's fractions of the screen, its offsets zero. Extra margins
// (canvas units) keep a further distance from the safe area's edges.
class SafeArea : public UiBehaviour {
public:
    float marginBottom = 0.0f;
    float marginTop = 0.0f;

    void PrepareLayout(RectTransform& self, const UiLayoutContext& context) override;

    static void Register(ComponentFactory& factory);
};

}  // namespace Zarno
