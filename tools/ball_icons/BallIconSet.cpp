/*
 * Loads ball templates through an engine of its own and hands their object trees to
 * BallIconRenderer. The constructor ties engine, component types and loader together before a
 * template can be read. Render leaves the picture in memory; saving it at the path IconPath gives
 * is the caller's job.
 */
#include "BallIconSet.h"

#include <algorithm>

#include "app/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneFileLoader.h"

namespace Zarno::Icons {

BallIconSet::BallIconSet(std::filesystem::path assetRoot)
    : root_(std::move(assetRoot)), engine_(std::make_unique<Engine>()) {
    RegisterAllComponents(engine_->factory());
    loader_ = std::make_shared<SceneFileLoader>(*engine_, root_);
    engine_->SetSceneLoader(loader_);
}

// Defined here, not in the header, because unique_ptr needs the complete Engine type to delete it.
BallIconSet::~BallIconSet() = default;

std::vector<std::string> BallIconSet::Templates() const {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(root_ / "templates/balls", ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            out.push_back("templates/balls/" + entry.path().filename().string());
        }
    }
    // Directory order is unspecified, so sorting keeps runs comparable.
    std::sort(out.begin(), out.end());
    return out;
}

std::string BallIconSet::IconPath(const std::string& templatePath) {
    return "ui/balls/" + std::filesystem::path(templatePath).stem().string() + ".png";
}

bool BallIconSet::Render(const std::string& templatePath, PixelImage& out, std::string& error) {
    std::vector<std::string> errors;
    // The template must be read before Template() can hand out its root.
    if (!loader_->ReadTemplate(templatePath, errors)) {
        error = errors.empty() ? "cannot read " + templatePath : errors.front();
        return false;
    }
    const TemplateRef ref = loader_->Template(templatePath);
    const GameObject* root = ref.root.Get();
    if (root == nullptr) {
        error = "no object in " + templatePath;
        return false;
    }
    out = BallIconRenderer::Render(BallIconRenderer::Collect(*root));
    return true;
}

}  // namespace Zarno::Icons
