// Scene and template files from any bytes: parsing never crashes, and whatever parses builds into
// objects without crashing either.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/core/DocumentBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneParser.h"
#include "platform/core/TemplateLibrary.h"

namespace {

using namespace Zarno;

struct Entry {
    std::string id;
    int price = 0;
    TemplateRef model;
    ObjectHandle anchor;
    template <class B>
    static void Describe(B& b) {
        b.Field("id", &Entry::id)
            .Field("price", &Entry::price)
            .Field("model", &Entry::model)
            .Field("anchor", &Entry::anchor);
    }
};

class Sample : public Component {
public:
    Entry main;
    std::vector<Entry> entries;
    bool flag = false;
    int count = 0;
    float speed = 0.0f;
    std::string label;
    Vec2 size{0.0f};
    Vec3 offset{0.0f};
    Color tint;
    ObjectHandle target;
    ComponentRef<Sample> peer;
    TemplateRef spawn;
    AssetRef sound;
    std::vector<int> numbers;
    std::vector<ObjectHandle> targets;
};

struct World {
    Engine engine;
    TemplateLibrary templates;
    World() {
        Log::SetEchoToStderr(false);
        engine.factory()
            .Register<Sample>("Sample")
            .Field("flag", &Sample::flag)
            .Field("count", &Sample::count)
            .Field("speed", &Sample::speed)
            .Field("label", &Sample::label)
            .Field("size", &Sample::size)
            .Field("offset", &Sample::offset)
            .Field("tint", &Sample::tint)
            .Field("target", &Sample::target)
            .Field("peer", &Sample::peer)
            .Field("spawn", &Sample::spawn)
            .Field("sound", &Sample::sound)
            .Field("numbers", &Sample::numbers)
            .Field("targets", &Sample::targets)
            .Field("main", &Sample::main)
            .Field("entries", &Sample::entries);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    SceneParser parser(world.engine.factory());
    std::vector<std::string> errors;
    SceneDocument scene;
    if (parser.ParseScene(text, "fuzz.json", scene, errors)) {
        world.engine.BeginConstruction();
        DocumentBuilder(world.engine, world.templates).Build(scene, nullptr);
        world.engine.EndConstruction();
        world.engine.RunFrame(0.02f);
        world.engine.ResetScene("fuzz");
    }
    SceneDocument templ;
    parser.ParseTemplate(text, "fuzz.json", templ, errors);
    return 0;
}
