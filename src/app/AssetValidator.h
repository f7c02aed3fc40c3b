#pragma once

#include <string>
#include <vector>

namespace Zarno {

class SceneFileLoader;

// Loads every scene and template under the asset root, checks every reference and every asset file
// they name, and the start-up settings. One message per problem.
class AssetValidator {
public:
    explicit AssetValidator(SceneFileLoader& loader) : loader_(loader) {}
    std::vector<std::string> Run();
    int scenesChecked() const { return scenes_; }
    int templatesChecked() const { return templates_; }

private:
    SceneFileLoader& loader_;
    int scenes_ = 0;
    int templates_ = 0;
};

}  // namespace Zarno
