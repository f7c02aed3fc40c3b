#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/render/MeshData.h"
#include "platform/render/PixelImage.h"

namespace Zarno {
class GameObject;
}

namespace Zarno::Icons {

// Renders a ball template (an object tree) to a square shop icon on the CPU: flat-shaded faces in the
// ball's two colours under one soft light from the upper left (the lit shader's model), with the
// UI kit's brown outline around the silhouette, a soft shadow under it and, for a ball that carries a
// looping particle effect (the special balls' sparkles), a glow of that effect's colour behind it.
// Pure arithmetic: the same template gives the same pixels on every machine with the same compiler.
class BallIconRenderer {
public:
    struct Settings {
        int size = 384;                      // pixels of the square icon
        int supersample = 4;                 // samples per pixel along each axis (edge smoothing)
        float fill = 0.40f;                  // silhouette radius as a share of the icon's side
        Vec3 viewEuler{36.0f, 10.0f, 0.0f};  // how the ball is turned toward the viewer, degrees
    };

    // One mesh of the tree in the ball's own space.
    struct Part {
        MeshData mesh;
        Mat4 model{1.0f};
        Color main{1.0f, 1.0f, 1.0f, 1.0f};
        Color secondary{0.15f, 0.15f, 0.18f, 1.0f};
        bool lit = true;
        bool transparent = false;
    };
    struct Scene {
        std::vector<Part> parts;
        std::vector<Color> glows;  // start colours of the looping particle effects
    };

    // The enabled mesh renderers (named primitives; glTF meshes are not drawn) and the looping
    // particle effects of `root` and its subtree, placed relative to `root`.
    static Scene Collect(const GameObject& root);
    static PixelImage Render(const Scene& scene, const Settings& settings);
    static PixelImage Render(const Scene& scene) { return Render(scene, Settings{}); }

    // Kit colours.
    static constexpr Color kOutline{0x6B / 255.0f, 0x4F / 255.0f, 0x3A / 255.0f, 1.0f};
};

}  // namespace Zarno::Icons
