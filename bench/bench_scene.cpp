// Parse and build a scene of 2,000 objects with 4 components each, the way a scene switch does.
#include <benchmark/benchmark.h>

#include <simdjson.h>
#include <nlohmann/json.hpp>

#include "platform/core/DocumentBuilder.h"
#include "platform/core/Engine.h"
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

std::string Id(int i) {
    std::string id = "o";
    id += std::to_string(i);
    return id;
}

std::string MakeScene(int objects) {
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < objects; ++i) {
        nlohmann::json components = nlohmann::json::array();
        for (int k = 0; k < 4; ++k) {
            components.push_back({{"type", "Prop"},
                                  {"value", i * 4 + k},
                                  {"speed", 1.5},
                                  {"offset", {1, 2, 3}},
                                  {"label", "coin"},
                                  {"target", {{"ref", Id(i / 2)}}}});
        }
        list.push_back({{"id", Id(i)},
                        {"name", Id(i)},
                        {"tag", i % 3 == 0 ? "Coin" : "Untagged"},
                        {"position", {i * 0.5, 0, i * 0.25}},
                        {"components", components}});
    }
    return nlohmann::json{{"objects", list}}.dump();
}

void SceneParseAndBuild(benchmark::State& state) {
    Engine engine;
    engine.factory()
        .Register<Prop>("Prop")
        .Field("value", &Prop::value)
        .Field("speed", &Prop::speed)
        .Field("offset", &Prop::offset)
        .Field("label", &Prop::label)
        .Field("target", &Prop::target);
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
// The JSON library alone reading the same text.
void SceneParse_bare(benchmark::State& state) {
    const std::string text = MakeScene(2000);
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        if (parser.parse(text).get(root) != simdjson::SUCCESS) state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(root);
    }
}
BENCHMARK(SceneParse_bare)->Unit(benchmark::kMillisecond);

// Our reading of the text into checked documents (no objects built).
void SceneParse_ours(benchmark::State& state) {
    Engine engine;
    engine.factory()
        .Register<Prop>("Prop")
        .Field("value", &Prop::value)
        .Field("speed", &Prop::speed)
        .Field("offset", &Prop::offset)
        .Field("label", &Prop::label)
        .Field("target", &Prop::target);
    const std::string text = MakeScene(2000);
    for (auto _ : state) {
        SceneParser parser(engine.factory());
        SceneDocument doc;
        std::vector<std::string> errors;
        parser.ParseScene(text, "bench.json", doc, errors);
        benchmark::DoNotOptimize(doc);
    }
}
BENCHMARK(SceneParse_ours)->Unit(benchmark::kMillisecond);
}  // namespace
