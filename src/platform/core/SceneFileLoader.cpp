#include "platform/core/SceneFileLoader.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "platform/core/DocumentBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace Zarno {
namespace {

// Templates may name templates; deeper chains than this are a content mistake.
constexpr int kMaxTemplateDepth = 16;

class PreparedFileScene : public PreparedScene {
public:
    PreparedFileScene(Engine& engine, TemplateLibrary& templates, SceneDocument document)
        : engine_(engine), templates_(templates), document_(std::move(document)) {}
    void Build(Scene&) override { DocumentBuilder(engine_, templates_).Build(document_, nullptr); }

private:
    Engine& engine_;
    TemplateLibrary& templates_;
    SceneDocument document_;
};

}  // namespace

SceneFileLoader::SceneFileLoader(Engine& engine, std::filesystem::path assetRoot)
    : engine_(engine), root_(std::move(assetRoot)), parser_(engine.factory()) {}

bool SceneFileLoader::IsValidSceneName(const std::string& name) {
    if (name.empty() || name.size() > 128 || name.front() == '.') return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

bool SceneFileLoader::ReadFile(const std::string& relative, std::string& text,
                               std::vector<std::string>& errors) const {
    const std::filesystem::path path = root_ / relative;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        errors.push_back(DisplayName(relative) + ": cannot read: " + ec.message());
        return false;
    }
    if (size > kMaxFileBytes) {
        errors.push_back(DisplayName(relative) + ": file too large (" + std::to_string(size) + " bytes)");
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (!in && !in.eof()) {
        errors.push_back(DisplayName(relative) + ": cannot read");
        return false;
    }
    text = buffer.str();
    return true;
}

bool SceneFileLoader::ReadScene(const std::string& name, SceneDocument& out,
                                std::vector<std::string>& errors) {
    if (!IsValidSceneName(name)) {
        errors.push_back("\"" + name + "\" is not a scene name");
        return false;
    }
    const std::string relative = "scenes/" + name + ".json";
    std::string text;
    if (!ReadFile(relative, text, errors)) return false;
    if (!parser_.ParseScene(text, DisplayName(relative), out, errors)) return false;
    if (!ReadTemplates(out.templates, errors, 0)) return false;
    CheckIncludeCycles(out.templates, errors);
    return true;
}

bool SceneFileLoader::ReadTemplate(const std::string& path, std::vector<std::string>& errors) {
    if (!ReadTemplates({path}, errors, 0)) return false;
    CheckIncludeCycles({path}, errors);
    return true;
}

bool SceneFileLoader::ReadTemplates(const std::vector<std::string>& paths, std::vector<std::string>& errors,
                                    int depth) {
    bool ok = true;
    for (const std::string& path : paths) {
        if (templates_.Document(path)) continue;
        if (depth > kMaxTemplateDepth) {
            errors.push_back(DisplayName(path) + ": templates nest too deep");
            return false;
        }
        std::string text;
        auto document = std::make_shared<SceneDocument>();
        if (!ReadFile(path, text, errors) ||
            !parser_.ParseTemplate(text, DisplayName(path), *document, errors)) {
            ok = false;
            continue;
        }
        templates_.AddDocument(path, document);
        ok = ReadTemplates(document->templates, errors, depth + 1) && ok;
    }
    return ok;
}

void SceneFileLoader::CheckIncludeCycles(const std::vector<std::string>& paths,
                                         std::vector<std::string>& errors) const {
    // Depth first along includes; a path met again while still on the chain closes a cycle.
    std::vector<std::string> chain;
    std::set<std::string> done;
    std::set<std::vector<std::string>> reported;
    std::function<void(const std::string&)> visit = [&](const std::string& path) {
        if (done.count(path)) return;
        const auto onChain = std::find(chain.begin(), chain.end(), path);
        if (onChain != chain.end()) {
            // The same cycle is met from any of its members: name it from its first path in order.
            std::vector<std::string> cycle(onChain, chain.end());
            std::rotate(cycle.begin(), std::min_element(cycle.begin(), cycle.end()), cycle.end());
            if (!reported.insert(cycle).second) return;
            std::string text;
            for (const std::string& p : cycle) text += p + " → ";
            errors.push_back(DisplayName(cycle.front()) + ": includes itself: " + text + cycle.front());
            return;
        }
        const auto document = templates_.Document(path);
        if (!document) return;
        chain.push_back(path);
        for (const std::string& next : document->includes) visit(next);
        chain.pop_back();
        done.insert(path);
    };
    for (const std::string& path : paths) visit(path);
}

void SceneFileLoader::WarnMissingAssets(const SceneDocument& document) const {
    for (const std::string& asset : document.assets) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(root_ / asset, ec)) {
            Log::Warning(document.file, ": asset \"", asset, "\" is missing");
        }
    }
}

std::unique_ptr<PreparedScene> SceneFileLoader::Prepare(const std::string& name, std::string& error) {
    SceneDocument document;
    std::vector<std::string> errors;
    if (!ReadScene(name, document, errors)) {
        error = errors.empty() ? "unreadable" : errors.front();
        if (errors.size() > 1) error += " (and " + std::to_string(errors.size() - 1) + " more problems)";
        for (std::size_t i = 1; i < errors.size() && i < 20; ++i) Log::Error(errors[i]);
        return nullptr;
    }
    // What the scene can live with is logged, and the rest of it loads.
    for (const std::string& e : errors) Log::Error(e);
    WarnMissingAssets(document);
    return std::make_unique<PreparedFileScene>(engine_, templates_, std::move(document));
}

TemplateRef SceneFileLoader::Template(const std::string& path) {
    std::vector<std::string> errors;
    const bool readable = templates_.Document(path) || ReadTemplate(path, errors);
    for (const std::string& e : errors) Log::Error(e);
    if (!readable) return TemplateRef{path, {}};
    return templates_.Get(engine_, path);
}

}  // namespace Zarno
