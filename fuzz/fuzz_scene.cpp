// Scene and template files from any bytes, against every component type the game ships: parsing never
// crashes, and whatever parses builds into objects, runs their creation steps and a frame without
// crashing either. The bytes read as a template are also stored as templates/fuzz.json, so a template
// can name itself (or be named by the scene) and copy itself when created.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "app/ComponentRegistry.h"
#include "platform/core/DocumentBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneParser.h"
#include "platform/core/TemplateLibrary.h"

namespace {

using namespace Zarno;

constexpr const char* kTemplatePath = "templates/fuzz.json";

struct World {
    Engine engine;
    TemplateLibrary templates;
    World() {
        Log::SetEchoToStderr(false);
        RegisterAllComponents(engine.factory());
    }
    // Back to an empty scene and an empty library, prototypes included, for the next input.
    void Reset() {
        engine.ResetScene("fuzz");
        const std::vector<GameObject*> prototypes = engine.templateHolder().children();
        for (GameObject* o : prototypes) engine.DestroyImmediate(o);
        templates.Clear();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    SceneParser parser(world.engine.factory());
    std::vector<std::string> errors;

    auto templ = std::make_shared<SceneDocument>();
    if (parser.ParseTemplate(text, "assets/templates/fuzz.json", *templ, errors)) {
        world.templates.AddDocument(kTemplatePath, templ);
        const TemplateRef prototype = world.templates.Get(world.engine, kTemplatePath);
        world.engine.Instantiate(prototype);
        world.engine.RunFrame(0.02f);
    }
    SceneDocument scene;
    if (parser.ParseScene(text, "assets/scenes/fuzz.json", scene, errors)) {
        world.engine.BeginConstruction();
        DocumentBuilder(world.engine, world.templates).Build(scene, nullptr);
        world.engine.EndConstruction();
        world.engine.RunFrame(0.02f);
    }
    world.Reset();
    return 0;
}
