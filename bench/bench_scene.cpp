// Parse and build a scene of 2,000 objects with 4 components each, the way a scene switch does.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "platform/core/DocumentBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/IncludeResolver.h"
#include "platform/core/SceneParser.h"
#include "platform/core/TemplateLibrary.h"

namespace {

using namespace Zarno;

class Prop : public Component {
public:
    int value = 0;
    float speed = 0.0f;
    Vec3 offset{0.0f};
    std::string label;
    ObjectHandle target;
};

// One of each placed object's components (below), so that an override can name it by its type.
class Marker : public Component {
public:
    int value = 0;
};

void RegisterProp(Engine& engine) {
    engine.factory().Register<Marker>("Marker").Field("value", &Marker::value);
    engine.factory()
        .Register<Prop>("Prop")
        .Field("value", &Prop::value)
        .Field("speed", &Prop::speed)
        .Field("offset", &Prop::offset)
        .Field("label", &Prop::label)
        .Field("target", &Prop::target);
}

std::string Id(int i) {
    std::string id = "o";
    id += std::to_string(i);
    return id;
}

// Four Prop components of object `i`, each pointing at the object with id `target`.
nlohmann::json PropComponents(int i, const std::string& target) {
    nlohmann::json components = nlohmann::json::array();
    for (int k = 0; k < 4; ++k) {
        components.push_back({{"type", "Prop"},
                              {"value", i * 4 + k},
                              {"speed", 1.5},
                              {"offset", {1, 2, 3}},
                              {"label", "coin"},
                              {"target", {{"ref", target}}}});
    }
    return components;
}

std::string MakeScene(int objects) {
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < objects; ++i) {
        list.push_back({{"id", Id(i)},
                        {"name", Id(i)},
                        {"tag", i % 3 == 0 ? "Coin" : "Untagged"},
                        {"position", {i * 0.5, 0, i * 0.25}},
                        {"components", PropComponents(i, Id(i / 2))}});
    }
    return nlohmann::json{{"objects", list}}.dump();
}

void SceneParseAndBuild(benchmark::State& state) {
    Engine engine;
    RegisterProp(engine);
    TemplateLibrary templates;
    const std::string text = MakeScene(2000);
    for (auto _ : state) {
        SceneParser parser(engine.factory());
        SceneDocument doc;
        std::vector<std::string> errors;
        if (!parser.ParseScene(text, "bench.json", doc, errors)) state.SkipWithError("parse failed");
        engine.BeginConstruction();
        DocumentBuilder(engine, templates).Build(doc, nullptr);
        engine.EndConstruction();
        state.PauseTiming();
        engine.ResetScene("empty");
        state.ResumeTiming();
    }
    state.counters["objects"] = 2000;
}
BENCHMARK(SceneParseAndBuild)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {
// Our reading of the text into checked documents (no objects built): an absolute figure. (A bare
// JSON parse of the same text is no pair for it: that decodes none of the fields.)
void SceneParse(benchmark::State& state) {
    Engine engine;
    RegisterProp(engine);
    const std::string text = MakeScene(2000);
    for (auto _ : state) {
        SceneParser parser(engine.factory());
        SceneDocument doc;
        std::vector<std::string> errors;
        parser.ParseScene(text, "bench.json", doc, errors);
        benchmark::DoNotOptimize(doc);
    }
}
BENCHMARK(SceneParse)->Unit(benchmark::kMillisecond);
}  // namespace

namespace {
// A 20-object template placed 100 times with a few overrides each (2,000 objects, as the levels place
// their HUD), against the same objects written out in the file by hand: two file shapes through our
// loader, absolute figures side by side, not an ours-against-bare pair.
constexpr int kPlaced = 100;
constexpr int kPerTemplate = 20;

// Built by appending: GCC 12 misreads `"p" + std::to_string(i)` as an overlapping copy.
std::string Named(const char* prefix, int i, const char* suffix = "") {
    std::string s = prefix;
    s += std::to_string(i);
    s += suffix;
    return s;
}

nlohmann::json PlacedObject(int k, const std::string& idPrefix, int marker) {
    nlohmann::json components = PropComponents(k, idPrefix + Id(k / 2));
    components.push_back({{"type", "Marker"}, {"value", marker}});
    return {
        {"id", idPrefix + Id(k)}, {"name", Id(k)}, {"position", {k * 0.5, 0, 0}}, {"components", components}};
}

// The root and its children; `idPrefix` keeps the ids of written-out copies apart.
nlohmann::json PlacedTree(const std::string& idPrefix, const std::string& name, int childValue) {
    nlohmann::json root = PlacedObject(0, idPrefix, 0);
    root["name"] = name;
    root["children"] = nlohmann::json::array();
    for (int k = 1; k < kPerTemplate; ++k)
        root["children"].push_back(PlacedObject(k, idPrefix, k == 3 ? childValue : k));
    return root;
}

std::string MakePlacingScene() {
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < kPlaced; ++i) {
        list.push_back({{"template", "templates/t.json"},
                        {"overrides",
                         {{"o0", {{"name", Named("t", i)}, {"position", {i, 0, 0}}}},
                          {"o0/o3", {{"components", {{"Marker", {{"value", i}}}}}}}}}});
    }
    return nlohmann::json{{"objects", list}}.dump();
}

std::string MakeWrittenOutScene() {
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < kPlaced; ++i) {
        nlohmann::json tree = PlacedTree(Named("p", i, "_"), Named("t", i), i);
        tree["position"] = {i, 0, 0};
        list.push_back(tree);
    }
    return nlohmann::json{{"objects", list}}.dump();
}

// Parse, tie to the template (read once, as the library keeps it) and build.
void ScenePlaced_template(benchmark::State& state) {
    Engine engine;
    RegisterProp(engine);
    TemplateLibrary templates;
    SceneParser parser(engine.factory());
    auto templ = std::make_shared<SceneDocument>();
    std::vector<std::string> errors;
    if (!parser.ParseTemplate(PlacedTree("", "o0", 3).dump(), "t.json", *templ, errors)) {
        state.SkipWithError(errors.front().c_str());
        return;
    }
    templates.AddDocument("templates/t.json", templ);
    const std::string text = MakePlacingScene();
    for (auto _ : state) {
        SceneDocument doc;
        if (!parser.ParseScene(text, "bench.json", doc, errors) ||
            !IncludeResolver(templates).Resolve(doc, errors)) {
            state.SkipWithError(errors.empty() ? "parse failed" : errors.front().c_str());
            break;
        }
        engine.BeginConstruction();
        DocumentBuilder(engine, templates).Build(doc, nullptr);
        engine.EndConstruction();
        state.PauseTiming();
        if (engine.activeScene().ObjectCount() != kPlaced * kPerTemplate)
            state.SkipWithError("objects missing");
        engine.ResetScene("empty");
        state.ResumeTiming();
    }
    state.counters["objects"] = kPlaced * kPerTemplate;
}
BENCHMARK(ScenePlaced_template)->Unit(benchmark::kMillisecond);

// The same objects written out in the file.
void ScenePlaced_writtenOut(benchmark::State& state) {
    Engine engine;
    RegisterProp(engine);
    TemplateLibrary templates;
    SceneParser parser(engine.factory());
    const std::string text = MakeWrittenOutScene();
    std::vector<std::string> errors;
    for (auto _ : state) {
        SceneDocument doc;
        if (!parser.ParseScene(text, "bench.json", doc, errors)) state.SkipWithError("parse failed");
        engine.BeginConstruction();
        DocumentBuilder(engine, templates).Build(doc, nullptr);
        engine.EndConstruction();
        state.PauseTiming();
        engine.ResetScene("empty");
        state.ResumeTiming();
    }
    state.counters["objects"] = kPlaced * kPerTemplate;
}
BENCHMARK(ScenePlaced_writtenOut)->Unit(benchmark::kMillisecond);
}  // namespace
