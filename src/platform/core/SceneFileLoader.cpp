/*
 * Loads scenes by name and templates by path from one asset root, and leaves them parsed, checked
 * and ready to build. Text read from disk goes through the parser, then the templates the document
 * names are read depth first into a shared library, and only after that are the document's
 * placements resolved against that library. Problems gather in one errors list handed down through
 * the calls, so a single load can report several. A false return means the document cannot be
 * used; true with a non-empty list means it can be built despite what was found, as with include
 * cycles.
 */
#include "platform/core/SceneFileLoader.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "platform/core/DocumentBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/IncludeResolver.h"
#include "platform/core/Log.h"

namespace Zarno {
namespace {

// Templates may name templates; deeper chains than this are a content mistake.
constexpr int kMaxTemplateDepth = 16;

// Owns its document but only refers to the engine and the template library, so both must outlive
// it. Build works through that engine and does not use the Scene it is handed.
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

// The name is pasted into "scenes/" + name + ".json", so with no separators allowed it can only
// name an entry directly in scenes/. A name of 128 characters passes, 129 is refused, and "a/b"
// fails at the '/'.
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
    // The size is tested before the file is opened, so an oversized one is never pulled into
    // memory. The limit is 16 << 20 = 16777216 bytes, and a file of exactly that size still
    // passes.
    if (size > kMaxFileBytes) {
        errors.push_back(DisplayName(relative) + ": file too large (" + std::to_string(size) + " bytes)");
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // Catches a failed open, which sets the fail bit of `in` without eof. An empty file sets the
    // fail bit on `buffer` instead, so it passes here with empty text and is left to the parser.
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
    std::vector<std::string> chain;
    if (!ReadTemplatesOf(out, errors, chain)) return false;
    if (!IncludeResolver(templates_).Resolve(out, errors)) return false;
    // The result stays true whatever this finds, so cycles reach the caller only through `errors`.
    CheckIncludeCycles(out.templates, errors);
    return true;
}

bool SceneFileLoader::ReadTemplate(const std::string& path, std::vector<std::string>& errors) {
    std::vector<std::string> chain;
    if (!ReadOneTemplate(path, errors, chain)) return false;
    CheckIncludeCycles({path}, errors);
    return true;
}

namespace {

// Appends to a problem found in a placed template where it was placed, outermost last:
// "... (in a template placed by assets/scenes/a.json at objects[7], placed by ...)".
void AddPlacement(std::string& problem, const std::string& file, const std::string& where) {
    static const std::string kPlaced = " (in a template placed by ";
    const std::string at = file + " at " + where;
    // Both tests are needed, because a message can end in ')' of its own, as "file too large (N
    // bytes)" does. The first placement adds the whole bracket; each later one goes in just before
    // the closing ')', so the list grows outwards.
    if (!problem.empty() && problem.back() == ')' && problem.find(kPlaced) != std::string::npos) {
        problem.insert(problem.size() - 1, ", placed by " + at);
    } else {
        problem += kPlaced + at + ")";
    }
}

}  // namespace

bool SceneFileLoader::ReadTemplatesOf(const SceneDocument& from, std::vector<std::string>& errors,
                                      std::vector<std::string>& chain) {
    bool ok = true;
    for (const std::string& path : from.templates) {
        // Marks where this template's problems start, so that only those get the placement text
        // below.
        const std::size_t before = errors.size();
        // The call stands before `&& ok` so that it runs even after an earlier template failed,
        // and the problems of all of them are reported.
        ok = ReadOneTemplate(path, errors, chain) && ok;
        const IncludeDocument* placed = nullptr;
        for (const IncludeDocument* include : from.instances) {
            if (include->path == path) {
                placed = include;
                break;
            }
        }
        // A template named only by a field has no placement in this file, so its problems stay as
        // they are. One placed several times is reported at its first placement.
        if (placed == nullptr) continue;
        for (std::size_t i = before; i < errors.size(); ++i)
            AddPlacement(errors[i], from.file, placed->where);
    }
    return ok;
}

bool SceneFileLoader::ReadOneTemplate(const std::string& path, std::vector<std::string>& errors,
                                      std::vector<std::string>& chain) {
    // A template on the chain is being read further up: a cycle, reported by CheckIncludeCycles
    // when it is one of includes (templates that name each other as copies are fine).
    if (templates_.Document(path) || std::find(chain.begin(), chain.end(), path) != chain.end()) return true;
    // The chain holds the templates above this one, so a template with 16 above it is still read
    // and one with 17 is refused.
    if (static_cast<int>(chain.size()) > kMaxTemplateDepth) {
        errors.push_back(DisplayName(path) + ": templates nest too deep");
        return false;
    }
    std::string text;
    auto document = std::make_shared<SceneDocument>();
    if (!ReadFile(path, text, errors) || !parser_.ParseTemplate(text, DisplayName(path), *document, errors)) {
        return false;
    }
    // What it places must be read before it can be tied to them; only then is it shared.
    chain.push_back(path);
    bool ok = ReadTemplatesOf(*document, errors, chain);
    // Popped whether or not the nested read worked, so the chain again matches the templates still
    // being read when the caller goes on to its next one.
    chain.pop_back();
    ok = ok && IncludeResolver(templates_).Resolve(*document, errors);
    // A template that failed is not stored here, so the next file that names it reads it again and
    // reports its problems again.
    if (ok) templates_.AddDocument(path, document);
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
            // The chain a, c, b meeting c again gives the cycle c, b, which is rotated to b, c and
            // reported as "b → c → b". What led into the cycle, here a, is left out.
            std::rotate(cycle.begin(), std::min_element(cycle.begin(), cycle.end()), cycle.end());
            if (!reported.insert(cycle).second) return;
            std::string text;
            for (const std::string& p : cycle) text += p + " → ";
            errors.push_back(DisplayName(cycle.front()) + ": includes itself: " + text + cycle.front());
            return;
        }
        // A path the library does not hold cannot be followed, so the walk ends there without a
        // message.
        const auto document = templates_.Document(path);
        if (!document) return;
        chain.push_back(path);
        for (const std::string& next : document->includes) visit(next);
        chain.pop_back();
        // Marked only once its includes are walked. Marked earlier, a path still on the chain
        // would return at the first test and its cycle would go unnoticed.
        done.insert(path);
    };
    for (const std::string& path : paths) visit(path);
}

void SceneFileLoader::WarnMissingAssets(const SceneDocument& document) const {
    for (const std::string& asset : document.assets) {
        std::error_code ec;
        // The error_code overload does not throw: a path that cannot be examined counts as missing
        // and is only warned about.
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
        // The first problem is already in `error`, so logging starts at the second and stops at
        // index 19. With 25 problems, `error` ends in "(and 24 more problems)" and 19 of those are
        // logged.
        for (std::size_t i = 1; i < errors.size() && i < 20; ++i) Log::Error(errors[i]);
        return nullptr;
    }
    // What the scene can live with is logged, and the rest of it loads.
    for (const std::string& e : errors) Log::Error(e);
    WarnMissingAssets(document);
    return std::make_unique<PreparedFileScene>(engine_, templates_, std::move(document));
}

bool SceneFileLoader::HasScene(const std::string& name) const {
    std::error_code ec;
    return IsValidSceneName(name) &&
           std::filesystem::is_regular_file(root_ / "scenes" / (name + ".json"), ec);
}

TemplateRef SceneFileLoader::Template(const std::string& path) {
    std::vector<std::string> errors;
    const bool readable = templates_.Document(path) || ReadTemplate(path, errors);
    // Logged before the result is tested, because a template that reads well can still have
    // include cycles to report.
    for (const std::string& e : errors) Log::Error(e);
    if (!readable) return TemplateRef{path, {}};
    return templates_.Get(engine_, path);
}

}  // namespace Zarno
