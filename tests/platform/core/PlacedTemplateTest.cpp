/*
 * Loads scenes whose entries place template files, and checks what gets built, how references
 * resolve and which problems are reported. The tests write small JSON files into a temporary
 * directory, from which the fixture's SceneFileLoader reads them. Some tests then run the load
 * through the engine and inspect the objects; others call ReadScene and look only at the collected
 * errors. Override paths are made of object names, while references use ids, and much of what is
 * checked turns on that difference.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "platform/core/Log.h"
#include "platform/core/SceneFileLoader.h"
#include "support/EngineFixture.h"
#include "support/Everything.h"
#include "support/TestPaths.h"

namespace Zarno {
namespace {

using Test::Everything;

// A controller and the widget it drives, placed together: the shape of a level's HUD.
const char* const kPair = R"({"objects": [
  {"name": "Ctl", "id": "ctl", "components": [{"type": "Everything", "label": "ctl",
     "target": {"ref": "w"}, "peer": {"ref": "w"}}]},
  {"name": "Ui", "children": [
     {"name": "W", "id": "w", "components": [{"type": "Everything", "count": 1}]},
     {"name": "Gone", "id": "gone"}]}]})";

// One object that places the pair inside itself.
const char* const kWrap = R"({"name": "Wrap", "children": [
  {"template": "templates/pair.json", "id": "inner", "overrides": {"Ctl": {"name": "InnerCtl"}}}]})";

// Gives each test an empty asset directory and an engine whose scene loader reads from it. Tests
// write their files first and load afterwards.
class PlacedTemplates : public Zarno::Test::EngineFixture {
protected:
    void SetUp() override {
        Everything::Register(engine_.factory());
        // The journal is reached through the class and not through an object, so entries from an
        // earlier test would otherwise show up in this one's list.
        Everything::Journal().clear();
        // Opening an output file does not create missing directories, so both must exist before
        // Write is called.
        std::filesystem::create_directories(dir_.path() / "scenes");
        std::filesystem::create_directories(dir_.path() / "templates");
        loader_ = std::make_shared<SceneFileLoader>(engine_, dir_.path());
        engine_.SetSceneLoader(loader_);
    }
    void Write(const std::string& relative, const std::string& text) {
        // The temporary stream is closed at the end of the statement, so the text is complete on
        // disk before a load reads it. Opening it this way also replaces a file of the same name.
        std::ofstream(dir_.path() / relative) << text;
    }
    void Load(const std::string& name) {
        engine_.LoadScene(name);
        // Tests look at the scene after its first frame, not straight after the request to load
        // it.
        engine_.RunFrame();
    }
    // Gives the names in the order of Roots(), which tests compare with the order of entries in
    // the file.
    static std::vector<std::string> RootNames(const Scene& scene) {
        std::vector<std::string> names;
        for (const GameObject* o : scene.Roots()) names.push_back(o->name());
        return names;
    }
    Zarno::Test::TempDir dir_;
    std::shared_ptr<SceneFileLoader> loader_;
};

TEST_F(PlacedTemplates, InstancesBuildInPlaceWithTheirOverridesAndResolveTheirOwnReferences) {
    Write("templates/pair.json", kPair);
    Write("templates/wrap.json", kWrap);
    // The first instance overrides a name, a placement, component fields and a removal; the second
    // has no overrides and serves as the comparison. Arena refers to objects inside both "p",
    // placed before it, and "w2", placed after it, so references must work whichever way round the
    // entries stand.
    Write("scenes/s.json", R"({"objects": [
      {"name": "Before"},
      {"template": "templates/pair.json", "id": "p", "overrides": {
         "Ctl": {"name": "Controller", "tag": "Player", "position": [1, 2, 3], "scale": 2,
                 "components": {"Everything": {"target": {"ref": "arena"}}}},
         "Ui/W": {"active": false, "components": {"Everything": {"count": 5, "enabled": false}}},
         "Ui/Gone": {"remove": true}}},
      {"name": "Arena", "id": "arena", "components": [{"type": "Everything", "label": "arena",
         "target": {"ref": "p/w"}, "peer": {"ref": "w2/inner/ctl"}, "targets": [{"ref": "w2"}],
         "spawn": {"template": "templates/wrap.json"}}]},
      {"template": "templates/pair.json"},
      {"template": "templates/wrap.json", "id": "w2"}]})");
    Load("s");
    // A failed load shows here with the loader's own message, before the checks below index into
    // the list of roots.
    ASSERT_EQ(engine_.activeScene().name(), "s") << engine_.lastLoadError();
    // In file order, where the entries stand.
    EXPECT_EQ(RootNames(engine_.activeScene()),
              (std::vector<std::string>{"Before", "Controller", "Ui", "Arena", "Ctl", "Ui", "Wrap"}));
    // The pair template has two top-level objects, so each placement adds two roots: 1 and 2 come
    // from "p", 3 is Arena, 4 and 5 are the plain pair, and 6 is the single root of the wrap
    // template.
    const std::vector<GameObject*> roots = engine_.activeScene().Roots();
    GameObject* ctl = roots[1];
    GameObject* w = roots[2]->FindChild("W");
    GameObject* arena = roots[3];
    GameObject* plainW = roots[5]->FindChild("W");
    ASSERT_TRUE(w && plainW);

    EXPECT_EQ(ctl->tag(), "Player");
    EXPECT_EQ(ctl->localPosition(), Vec3(1, 2, 3));
    // The single number 2 in the override stands for the same scale on all three axes.
    EXPECT_EQ(ctl->localScale(), Vec3(2.0f));
    // The override changed the name to Controller but not the id, so references by id still reach
    // the object.
    EXPECT_EQ(ctl->fileId(), "ctl");
    auto* c = ctl->GetComponent<Everything>();
    EXPECT_EQ(c->label, "ctl") << "fields not overridden keep the template's values";
    EXPECT_EQ(c->target.Get(), arena) << "an override's reference resolves in the including file";
    EXPECT_EQ(c->peer.Get(), w->GetComponent<Everything>()) << "the template's own resolve in its instance";
    // The active flag belongs to the object, while the enabled flag checked below belongs to its
    // component; the override sets both to false.
    EXPECT_FALSE(w->activeSelf());
    EXPECT_EQ(w->GetComponent<Everything>()->count, 5);
    EXPECT_FALSE(w->GetComponent<Everything>()->enabled());
    EXPECT_EQ(roots[2]->FindChild("Gone"), nullptr);

    // The plain instance is the template as written, tied to its own objects.
    EXPECT_EQ(roots[4]->GetComponent<Everything>()->target.Get(), plainW);
    // Still the template's count: the 5 set on the first instance must not leak into the template
    // that both are built from.
    EXPECT_EQ(plainW->GetComponent<Everything>()->count, 1);
    // The removal applied to "p" only.
    EXPECT_NE(roots[5]->FindChild("Gone"), nullptr);

    // "instance/id" reaches into an instance, down nested ones; an instance alone is its root.
    auto* a = arena->GetComponent<Everything>();
    // "p/w" goes to the instance "p" and then to the id "w" inside it, although W hangs below Ui
    // there; ids skip the levels that an override path has to spell out.
    EXPECT_EQ(a->target.Get(), w);
    GameObject* wrap = roots[6];
    GameObject* innerCtl = wrap->FindChild("InnerCtl");
    ASSERT_NE(innerCtl, nullptr) << "a template places templates, with its own overrides";
    // Reached as "w2/inner/ctl": first the placed wrap, then the pair placed within it, then the
    // id. The object is now called InnerCtl, so the lookup cannot have gone by name.
    EXPECT_EQ(a->peer.Get(), innerCtl->GetComponent<Everything>());
    ASSERT_EQ(a->targets.size(), 1u);
    // "w2" can stand alone because its template has one root. The same form for the two-rooted
    // pair is an error, as the next test checks.
    EXPECT_EQ(a->targets[0].Get(), wrap);
    // The template's "w" appears in several instances; each controller has to find the one built
    // beside it.
    EXPECT_EQ(innerCtl->GetComponent<Everything>()->target.Get(), wrap->FindChild("Ui")->FindChild("W"));

    // Created in file order once every field is set; the inactive widget is not created.
    EXPECT_EQ(Everything::Journal(),
              (std::vector<std::string>{"create Controller", "create Arena", "create Ctl", "create W",
                                        "create InnerCtl", "create W"}));

    // A run-time copy of a template that places another holds the placed objects, tied to the copy.
    a->Spawn();
    // The spawned copy ends up as a child of Arena, next to nothing else of that name, while the
    // wrap placed by the scene is a root.
    GameObject* copy = arena->FindChild("Wrap");
    ASSERT_NE(copy, nullptr);
    GameObject* copiedCtl = copy->FindChild("InnerCtl");
    ASSERT_NE(copiedCtl, nullptr);
    // The reference must lead to the W under this copy and not to the one in the scene's wrap.
    EXPECT_EQ(copiedCtl->GetComponent<Everything>()->target.Get(), copy->FindChild("Ui")->FindChild("W"));
}

// Each row puts one faulty entry into an otherwise sound scene and looks for its message. The
// place is given as a path into the JSON of the file that holds the mistake; for a fault inside a
// template the message continues with the chain of files that placed it.
TEST_F(PlacedTemplates, ProblemsNameTheIncludingFileThePathAndTheTemplate) {
    Write("templates/pair.json", kPair);
    // holder.json places bad.json, so a scene that places holder.json meets the fault two files
    // down. The expected text names the chain from the inside out: holder.json at children[0],
    // then s.json at objects[0].
    Write("templates/bad.json", R"({"name": "Bad", "components": [{"type": "Nope"}]})");
    Write("templates/holder.json", R"({"name": "Holder", "children": [{"template": "templates/bad.json"}]})");
    struct Case {
        std::string entry;  // objects[0] of the scene; objects[1] is {"name": "Other", "id": "other"}
        const char* message;
    };
    // Wraps override text in an instance of the pair with id "p" and closes the braces it opened:
    // "Ui": {} becomes {"template": ..., "id": "p", "overrides": {"Ui": {}}}.
    auto placed = [](const std::string& overrides) {
        return R"({"template": "templates/pair.json", "id": "p", "overrides": {)" + overrides + "}}";
    };
    // Messages are matched as fragments, so many rows leave out the leading file name. Some
    // entries hold two objects separated by a comma; there the instance "p" is objects[1] and
    // Other moves to objects[2]. The override whose target is "w" fails because its references
    // resolve in the scene, where no object has that id, even though the template has one.
    const Case cases[] = {
        {placed(R"("Ui/Nope": {"active": false})"),
         "assets/scenes/s.json: objects[0].overrides.Ui/Nope: no object \"Ui/Nope\" in "
         "assets/templates/pair.json"},
        {placed(R"("Ui": {"components": {"Everything": {"count": 1}}})"),
         "objects[0].overrides.Ui.components.Everything: object \"Ui\" in assets/templates/pair.json has no "
         "component \"Everything\""},
        {placed(R"("Ctl": {"components": {"Everything": {"count": "x"}}})"),
         "assets/scenes/s.json: objects[0].overrides.Ctl.components.Everything.count: field "
         "\"Everything.count\": expected int, got \"x\""},
        {placed(R"("Ctl": {"components": {"Everything": {"ticks": 1}}})"),
         "field \"Everything.ticks\" is state the component keeps while it runs"},
        {placed(R"("Ctl": {"components": {"Nope": {}}})"),
         "objects[0].overrides.Ctl.components.Nope: unknown component type \"Nope\""},
        {placed(R"("Ctl": {"colour": 1})"), "objects[0].overrides.Ctl.colour: unknown key"},
        {placed(R"("Ctl": {"position": [0, 1]})"), "objects[0].overrides.Ctl.position: expected vector3"},
        {placed(R"("/Ctl": {})"), "objects[0].overrides./Ctl: expected an object path"},
        {placed(R"("Ctl": {"components": {"Everything": {"target": {"ref": "w"}}}})"),
         "objects[0].overrides.Ctl.components.Everything.target: no object with id \"w\" in this file"},
        {R"({"template": "../pair.json"})", "objects[0].template: expected \"templates/<name>.json\""},
        {R"({"template": "templates/pair.json", "name": "x"})", "objects[0].name: unknown key"},
        {R"({"template": "templates/none.json"})",
         "assets/templates/none.json: cannot read: No such file or directory (in a template placed by "
         "assets/scenes/s.json at objects[0])"},
        {R"({"template": "templates/holder.json"})",
         "assets/templates/bad.json: components[0].type: unknown component type \"Nope\" (in a template "
         "placed "
         "by assets/templates/holder.json at children[0], placed by assets/scenes/s.json at objects[0])"},
        {R"({"name": "R", "components": [{"type": "Everything", "target": {"ref": "p/zz"}}]},
            {"template": "templates/pair.json", "id": "p"})",
         "objects[0].components[0].target: no object with id \"zz\" in assets/templates/pair.json"},
        {R"({"name": "R", "components": [{"type": "Everything", "target": {"ref": "p"}}]},
            {"template": "templates/pair.json", "id": "p"})",
         "\"p\" is a group of objects from assets/templates/pair.json, not one object"},
        {R"({"name": "R", "components": [{"type": "Everything", "target": {"ref": "p/gone"}}]},
            {"template": "templates/pair.json", "id": "p", "overrides": {"Ui/Gone": {"remove": true}}})",
         "object \"p/gone\" is removed from its instance"},
        {R"({"name": "R", "components": [{"type": "Everything", "peer": {"ref": "p/gone"}}]},
            {"template": "templates/pair.json", "id": "p"})",
         "object \"p/gone\" has no component \"Everything\""},
        {R"({"name": "R", "components": [{"type": "Everything", "target": {"ref": "other/x"}}]})",
         "\"other\" is not an instance of a template"},
        {R"({"name": "R", "id": "a/b"})", "objects[0].id: an id may not contain '/'"},
    };
    for (const Case& c : cases) {
        // The scene file is replaced for each row, while the templates stay the same throughout.
        Write("scenes/s.json", R"({"objects": [)" + c.entry + R"(, {"name": "Other", "id": "other"}]})");
        SceneDocument doc;
        std::vector<std::string> errors;
        // Reads the scene into a document and collects the errors, so these checks do not go
        // through the engine's own scene load.
        EXPECT_FALSE(loader_->ReadScene("s", doc, errors)) << c.entry;
        bool found = false;
        // The message may be any of the errors; when it is missing, only the first error is
        // printed.
        for (const std::string& e : errors) found |= e.find(c.message) != std::string::npos;
        EXPECT_TRUE(found) << c.entry << "\n got: " << (errors.empty() ? "(nothing)" : errors.front());
    }
}

TEST_F(PlacedTemplates, TemplatesThatPlaceThemselvesAreReportedAndBuiltOnce) {
    // Each map takes a template's name to the one it places as its child. In the first round c0
    // places itself; in the second c0 places c1, which places c0 again.
    const std::map<std::string, std::string> cases[] = {
        {{"c0", "c0"}},
        {{"c0", "c1"}, {"c1", "c0"}},
    };
    const char* const chains[] = {
        "templates/c0.json → templates/c0.json",
        "templates/c0.json → templates/c1.json → templates/c0.json",
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(chains[i]);
        // c0.json has different contents in the second round, so what was loaded from the first
        // must be dropped.
        loader_->templates().Clear();
        for (const auto& [name, next] : cases[i]) {
            // For the pair c0, c1 this writes {"name": "c0", "children": [{"template":
            // "templates/c1.json"}]} to templates/c0.json.
            Write("templates/" + name + ".json", R"({"name": ")" + name +
                                                     R"(", "children": [{"template": "templates/)" + next +
                                                     R"(.json"}]})");
        }
        Write("scenes/s.json", R"({"objects": [{"template": "templates/c0.json"}, {"name": "Kept"}]})");
        SceneDocument doc;
        std::vector<std::string> errors;
        // Unlike the problems in the test above, a cycle leaves the read successful: it is
        // reported once, and the rest of the scene stays usable.
        EXPECT_TRUE(loader_->ReadScene("s", doc, errors));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], std::string("assets/templates/c0.json: includes itself: ") + chains[i]);

        // Started before the load so that it catches the error logged while the objects are built.
        LogCapture capture;
        Load("s");
        // The entry after the cyclic one is still built, so the refusal stops only the repeated
        // placement.
        EXPECT_EQ(RootNames(engine_.activeScene()), (std::vector<std::string>{"c0", "Kept"}));
        EXPECT_TRUE(
            capture.Contains(LogLevel::Error, std::string("cannot place template 'templates/c0.json': "
                                                          "it includes itself: ") +
                                                  chains[i]));
        // Walks down the first children from c0, counting a step for each object that has one. In
        // the first round c0 has no children, giving 0; in the second c0 holds c1, which has none,
        // giving 1. Both equal the number of templates less one.
        int depth = 0;
        for (GameObject* o = engine_.FindPath("c0"); o != nullptr && !o->children().empty();
             o = o->children().front()) {
            ++depth;
        }
        EXPECT_EQ(depth, static_cast<int>(cases[i].size()) - 1) << "each template once, then refused";
    }
}

}  // namespace
}  // namespace Zarno
