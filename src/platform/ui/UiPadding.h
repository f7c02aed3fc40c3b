#pragma once

namespace Zarno {

// Inner margins of a layout, in canvas units.
struct UiPadding {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    template <class B>
    static void Describe(B& b) {
        b.Field("left", &UiPadding::left)
            .Field("right", &UiPadding::right)
            .Field("top", &UiPadding::top)
            .Field("bottom", &UiPadding::bottom);
    }
};

}  // namespace Zarno
