#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BallIconRenderer.h"

namespace Zarno {
class Engine;
class SceneFileLoader;
}  // namespace Zarno

namespace Zarno::Icons {

// The shop icons of the ball templates under an asset root: templates/balls/<id>.json gives
// ui/balls/<id>.png. Reads the templates through the game's own loader, so an icon shows exactly what
// a level spawns.
class BallIconSet {
public:
    explicit BallIconSet(std::filesystem::path assetRoot);
    ~BallIconSet();

    // The ball templates, as paths relative to the asset root, sorted.
    std::vector<std::string> Templates() const;
    // "templates/balls/x.json" → "ui/balls/x.png".
    static std::string IconPath(const std::string& templatePath);
    // False with `error` set when the template cannot be read.
    bool Render(const std::string& templatePath, PixelImage& out, std::string& error);

private:
    std::filesystem::path root_;
    std::unique_ptr<Engine> engine_;
    std::shared_ptr<SceneFileLoader> loader_;
};

}  // namespace Zarno::Icons
