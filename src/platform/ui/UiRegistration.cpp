/*
 * Passes one factory to the static Register function of each UI component class listed here. It
 * keeps no state and only forwards, so what a type registers is decided in its own class.
 */
#include "platform/ui/UiRegistration.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/LandscapeLayout.h"
#include "platform/ui/PopIn.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTemplateSlot.h"
#include "platform/ui/UiToggle.h"

namespace Zarno {

// A new UI component needs both its include and its line here; without the call this function
// leaves the type unknown to the factory. The calls run in the order written and report no result.
void RegisterUiComponents(ComponentFactory& factory) {
    RectTransform::Register(factory);
    Canvas::Register(factory);
    CanvasScaler::Register(factory);
    SafeArea::Register(factory);
    LandscapeLayout::Register(factory);
    Graphic::Register(factory);
    Image::Register(factory);
    RawImage::Register(factory);
    Text::Register(factory);
    Button::Register(factory);
    Slider::Register(factory);
    ScrollView::Register(factory);
    RectMask::Register(factory);
    GridLayout::Register(factory);
    UiTemplateSlot::Register(factory);
    UiToggle::Register(factory);
    PopIn::Register(factory);
}

}  // namespace Zarno
