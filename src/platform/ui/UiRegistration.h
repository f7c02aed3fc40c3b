#pragma once

namespace Zarno {

class ComponentFactory;

// Registers every UI component type under its scene-file name: RectTransform, Canvas, CanvasScaler,
// SafeArea, Graphic (abstract), Image, RawImage, Text, Button, Slider, ScrollView, RectMask,
// GridLayout, UiTemplateSlot, UiToggle, PopIn.
void RegisterUiComponents(ComponentFactory& factory);

}  // namespace Zarno
