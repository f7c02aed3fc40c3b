/*
 * Feeds JSON scene files through a SceneFileLoader and an engine, and checks the objects, the
 * create and destroy journal and the error messages that result. The fixture registers the
 * Everything component and attaches a loader for the fixture assets. Some tests then request a
 * scene and run a frame to make the switch happen. Others write a file into a temporary root and
 * call ReadScene directly, which returns the errors without touching the active scene. The last
 * test builds its own engine with a deliberately slow loader, to pin down the frame on which an
 * asynchronous load lands.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "platform/core/Log.h"
#include "platform/core/SceneFileLoader.h"
#include "support/EngineFixture.h"
#include "support/Everything.h"
#include "support/TestPaths.h"

namespace Zarno {
namespace {

using Test::Everything;

// Holds the loader in a shared pointer that the engine also gets, so a test can question the same
// loader that serves LoadScene. Component types have to be registered with the factory before a
// file that names them is read.
class SceneFiles : public Test::EngineFixture {
protected:
    void SetUp() override {
        Everything::Register(engine_.factory());
        // The journal is reached through a static call rather than through this fixture's engine,
        // so entries from an earlier test in the same process would otherwise show up in the exact
        // comparisons below.
        Everything::Journal().clear();
        UseRoot(Zarno::Test::SourceDir() / "tests/fixtures/assets");
    }
    // Replaces the loader in both places, the member and the engine. Tests call it a second time
    // to move from the fixture assets to a temporary directory; changing only one of the two would
    // leave ReadScene and LoadScene looking at different roots.
    void UseRoot(const std::filesystem::path& root) {
        loader_ = std::make_shared<SceneFileLoader>(engine_, root);
        engine_.SetSceneLoader(loader_);
    }
    // LoadScene only files the request, and the switch happens at the end of a frame, so the
    // RunFrame call is what makes the new scene visible to the checks that follow.
    void Load(const std::string& name) {
        engine_.LoadScene(name);
        engine_.RunFrame();
    }
    std::shared_ptr<SceneFileLoader> loader_;
};

TEST_F(SceneFiles, LoadsEveryFieldKindAndResolvesReferences) {
    Load("Arena");
    ASSERT_EQ(engine_.activeScene().name(), "Arena");
    GameObject* first = engine_.FindPath("Arena/First");
    GameObject* second = engine_.FindPath("Arena/Second");
    // Stops the test here if either object is absent, because both pointers are dereferenced
    // below.
    ASSERT_TRUE(first && second);
    auto* e = first->GetComponent<Everything>();
    EXPECT_TRUE(e->flag);
    EXPECT_EQ(e->count, 7);
    EXPECT_FLOAT_EQ(e->speed, 2.5f);
    EXPECT_EQ(e->label, "hi");
    EXPECT_EQ(e->size, Vec2(1, 2));
    EXPECT_EQ(e->offset, Vec3(1, 2, 3));
    // An eight-bit channel value of 128 scaled to the range 0 to 1, about 0.502.
    EXPECT_FLOAT_EQ(e->tint.g, 128.0f / 255.0f);
    // Compared by pointer: target must be the live object Second, and peer the component sitting
    // on that same object, not merely something with equal contents.
    EXPECT_EQ(e->target.Get(), second);
    EXPECT_EQ(e->peer.Get(), second->GetComponent<Everything>());
    EXPECT_EQ(e->sound.path, "audio/pop.wav");
    EXPECT_EQ(e->numbers, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(e->targets.size(), 2u);
    // A reference may also point upwards, here to the object's own parent.
    EXPECT_EQ(e->targets[1].Get(), engine_.FindPath("Arena"));
    EXPECT_EQ(e->main.id, "classic");
    ASSERT_EQ(e->entries.size(), 2u);
    EXPECT_EQ(e->entries[0].price, 250);
    EXPECT_EQ(e->entries[0].anchor.Get(), second) << "references inside records resolve";
    // Pointer equality again: the template named inside a record and the one named by the plain
    // field share one loaded root instead of being loaded twice.
    EXPECT_EQ(e->entries[0].model.root.Get(), e->spawn.root.Get());
    EXPECT_EQ(e->entries[1].id, "gold");
    EXPECT_EQ(first->localScale(), Vec3(2.0f));
    EXPECT_NEAR(first->localEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_FALSE(second->GetComponent<Everything>()->enabled()) << "disabled components stay disabled";
    EXPECT_FALSE(engine_.FindPath("Arena/Hidden")->activeSelf());
    EXPECT_EQ(first->fileId(), "a");

    // File order of creation; the inactive object is not created.
    EXPECT_EQ(Everything::Journal(),
              (std::vector<std::string>{"create First", "create Second", "create Last"}));

    // The template is loaded, and copies resolve their own references into the copy.
    ASSERT_TRUE(e->spawn.root);
    e->Spawn();
    GameObject* spark = first->FindChild("Spark");
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->GetComponent<Everything>()->target.Get(), spark->FindChild("Glow"));
    EXPECT_EQ(spark->GetComponent<Everything>()->count, 3);
    // Unlike target above, a template reference is not redirected into the copy. Glow still holds
    // the root of the loaded template, the same pointer that e holds.
    EXPECT_EQ(spark->FindChild("Glow")->GetComponent<Everything>()->spawn.root.Get(), e->spawn.root.Get())
        << "a template may name itself";
}

TEST_F(SceneFiles, SwitchingDestroysTheOldSceneAndKeepsPersistentObjects) {
    Load("Arena");
    GameObject* keeper = engine_.FindPath("Last");
    engine_.MarkPersistent(keeper);
    // Drops the entries made while Arena was loading, so that the comparison below sees the switch
    // alone.
    Everything::Journal().clear();
    engine_.LoadScene("Other");
    EXPECT_EQ(engine_.activeScene().name(), "Arena") << "the switch waits for the end of the frame";
    engine_.RunFrame();
    EXPECT_EQ(engine_.activeScene().name(), "Other");
    // The old scene is destroyed before the new one is created. Last has no destroy entry because
    // it was marked persistent before the switch.
    EXPECT_EQ(Everything::Journal(),
              (std::vector<std::string>{"destroy First", "destroy Second", "create Lonely"}));
    // The same pointer as before, so the object survived the switch and was not recreated under
    // its old name.
    EXPECT_EQ(engine_.FindPath("Last"), keeper);
    EXPECT_EQ(engine_.FindPath("Arena"), nullptr);
}

TEST_F(SceneFiles, FailedLoadKeepsTheCurrentScene) {
    // Gives the engine a good scene to fall back on; the failed loads below must leave it in
    // place.
    Load("Other");
    LogCapture capture;
    Load("Missing");
    EXPECT_EQ(engine_.activeScene().name(), "Other");
    EXPECT_NE(engine_.FindPath("Lonely"), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "assets/scenes/Missing.json"));
    // Refused for the name itself, with a different message from the one for a file that cannot be
    // found.
    Load("../Other");
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "is not a scene name"));
    // Asked beforehand, the loader knows both answers without reading a file.
    EXPECT_TRUE(loader_->HasScene("Other"));
    EXPECT_FALSE(loader_->HasScene("Missing"));
    // Followed as a path, this would lead back to the existing Other scene, so a false answer
    // shows that the name is judged before any path is considered.
    EXPECT_FALSE(loader_->HasScene("../scenes/Other"));
}

TEST_F(SceneFiles, AsyncLoadHeldBackStopsAtNinetyPercent) {
    Load("Other");
    auto load = engine_.LoadSceneAsync("Arena");
    // Has to come before the next frame, since that frame would otherwise complete the switch.
    load->SetAllowActivation(false);
    engine_.RunFrame();  // the read is finished before this frame starts
    // Progress rests at 0.9 while activation is withheld. It reaches 1.0 only with the switch,
    // together with isDone.
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    Frames(5);
    EXPECT_EQ(engine_.activeScene().name(), "Other") << "held back";
    EXPECT_FALSE(load->isDone());
    load->SetAllowActivation(true);
    engine_.RunFrame();
    EXPECT_EQ(engine_.activeScene().name(), "Arena");
    EXPECT_TRUE(load->isDone());
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
}

TEST_F(SceneFiles, BrokenFilesAreReportedWithFileAndPath) {
    Zarno::Test::TempDir dir;
    std::filesystem::create_directories(dir.path() / "scenes");
    UseRoot(dir.path());
    // One broken scene text and a piece of the error it must produce. The message is searched for
    // as a substring, so a case can give just the telling part and leave out the file name or the
    // path.
    struct Case {
        std::string text;
        const char* message;
    };
    // The text before the brackets is 63 characters long and already opens five levels. The 252nd
    // bracket is therefore level 257, the first one beyond 256, and it stands in column 63 + 252 =
    // 315, as the expected message says.
    const std::string deep = std::string(300, '[') + std::string(300, ']');
    // The numeric cases sit just past different limits. Position and scale must lie within ±1e6,
    // while rotation only has to be finite as a float, which 1e39 is not because a float ends near
    // 3.4e38. The count 3000000000 is above the int maximum of 2147483647. In the case with the
    // stray comma, two spaces, the nine characters of the quoted key, a colon, a space and a
    // bracket fill 14 columns, which puts the comma in column 15.
    const Case cases[] = {
        {"{", "assets/scenes/x.json: not valid JSON"},
        {"{\n  \"objects\": [,]\n}",
         "assets/scenes/x.json: not valid JSON at line 2, column 15: syntax error while parsing value - "
         "unexpected ','"},
        {R"({"objects": [{"components": [{"type": "Everything", "numbers": )" + deep + "}]}]}",
         "assets/scenes/x.json: nested deeper than 256 levels at line 1, column 315"},
        {R"({"objects": [{"position": [1e300, 0, 0]}]})",
         "objects[0].position: expected vector3 [x, y, z] within ±1e6, got [1e+300,0,0]"},
        {R"({"objects": [{"position": [0, -2e6, 0]}]})",
         "objects[0].position: expected vector3 [x, y, z] within"},
        {R"({"objects": [{"scale": 1e7}]})", "objects[0].scale: expected a number within ±1e6, got 10000000"},
        {R"({"objects": [{"rotation": [0, 1e39, 0]}]})",
         "objects[0].rotation: expected vector3 [x, y, z] of finite numbers"},
        {R"({"objects": [{"components": [{"type": "Everything", "speed": 1e300}]}]})",
         "field \"Everything.speed\": expected float, got 1e+300"},
        {R"({"objects": [{"components": [{"type": "Everything", "offset": [0, 0, -1e39]}]}]})",
         "field \"Everything.offset\": expected vector3 [x, y, z]"},
        {R"({"objects": [{"components": [{"type": "Everything", "tint": [1e39, 0, 0]}]}]})",
         "field \"Everything.tint\": expected color"},
        {R"({"objects": [{"components": [{"type": "Everything", "ticks": 3}]}]})",
         "field \"Everything.ticks\" is state the component keeps while it runs; files cannot set it"},
        {"[]", "expected an object with an \"objects\" list"},
        {R"({"objects": [{"components": [{"type": "Everything"}, {"type": "Everything", "count": "abc"}]}]})",
         "assets/scenes/x.json: objects[0].components[1].count: field \"Everything.count\": expected int, "
         "got \"abc\""},
        {R"({"objects": [{"components": [{"type": "Nope"}]}]})",
         "objects[0].components[0].type: unknown component type \"Nope\""},
        {R"({"objects": [{"components": [{"type": "Everything", "colour": 1}]}]})",
         "component type \"Everything\" has no field \"colour\""},
        {R"({"objects": [{"components": [{"type": "Everything", "count": 1.5}]}]})", "expected int, got 1.5"},
        {R"({"objects": [{"components": [{"type": "Everything", "count": 3000000000}]}]})", "expected int"},
        {R"({"objects": [{"components": [{"type": "Everything", "target": {"ref": "zz"}}]}]})",
         "objects[0].components[0].target: no object with id \"zz\""},
        {R"({"objects": [{"id": "k"}, {"components": [{"type": "Everything", "peer": {"ref": "k"}}]}]})",
         "object \"k\" has no component \"Everything\""},
        {R"({"objects": [{"components": [{"type": "Everything", "spawn": {"template": "../x.json"}}]}]})",
         "expected {\"template\": \"templates/<name>.json\"}"},
        {R"({"objects": [{"components": [{"type": "Everything", "spawn": {"template": "templates/none.json"}}]}]})",
         "assets/templates/none.json: cannot read"},
        {R"({"objects": [{"components": [{"type": "Everything", "sound": {"asset": "/etc/passwd"}}]}]})",
         "expected {\"asset\""},
        {R"({"objects": [{"id": "d"}, {"id": "d"}]})", "objects[1].id: duplicate id \"d\""},
        {R"({"objects": [{"position": [1, 2]}]})", "objects[0].position: expected vector3"},
        {R"({"objects": [{"children": [{"nmae": "x"}]}]})", "objects[0].children[0].nmae: unknown key"},
        {R"({"objects": [{"components": [{"type": "Everything", "entries": [{"id": "x", "prize": 3}]}]}]})",
         "entries: field \"Everything.entries\": [0]: prize: no such field"},
        {R"({"objects": [{"components": [{"type": "Everything", "entries": [{"anchor": {"ref": "nope"}}]}]}]})",
         "objects[0].components[0].entries[0].anchor: no object with id \"nope\""},
        {R"({"objects": [{"components": [{"type": "Everything", "numbers": [1, "a"]}]}]})",
         "numbers: field \"Everything.numbers\": [1]: expected int"},
    };
    for (const Case& c : cases) {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before ReadScene opens it. A named stream living on through the loop body could
        // leave the text in its buffer.
        std::ofstream(dir.path() / "scenes/x.json") << c.text;
        SceneDocument doc;
        // Fresh for each case, so a message left over from an earlier file cannot satisfy a later
        // check.
        std::vector<std::string> errors;
        // Shortens the text for failure output; the deeply nested case alone has over 600
        // characters.
        const std::string shown = c.text.substr(0, 100);
        EXPECT_FALSE(loader_->ReadScene("x", doc, errors)) << shown;
        bool found = false;
        // Looks through all the reported errors, so a case still passes when its file causes
        // further errors besides the expected one.
        for (const std::string& e : errors) found |= e.find(c.message) != std::string::npos;
        EXPECT_TRUE(found) << shown << "\n got: " << (errors.empty() ? "(nothing)" : errors.front());
    }
}

// A list the component cannot work without must be given, long enough, in the file itself and in any
// override of a placed template.
TEST_F(SceneFiles, ListsMarkedAtLeastAreRefusedWhenMissingOrShort) {
    struct Picky : Component {
        std::vector<int> picks;
    };
    // AtLeast applies to the field named just before it. The type goes into this engine's factory
    // before any file naming Picky is read.
    engine_.factory().Register<Picky>("Picky").Field("picks", &Picky::picks).AtLeast(2);
    Zarno::Test::TempDir dir;
    std::filesystem::create_directories(dir.path() / "scenes");
    std::filesystem::create_directories(dir.path() / "templates");
    std::ofstream(dir.path() / "templates/picky.json")
        << R"({"objects": [{"name": "p", "components": [{"type": "Picky", "picks": [1, 2]}]}]})";
    UseRoot(dir.path());
    struct Case {
        std::string text;
        const char* message;  // "" when the file is accepted
    };
    // The refused cases are a list left out, a list of one, and an override that empties the list
    // of a template which is valid by itself. The last case sets no list in the scene at all and
    // still passes, because the template supplies two elements.
    const Case cases[] = {
        {R"({"objects": [{"components": [{"type": "Picky"}]}]})",
         "objects[0].components[0]: field \"Picky.picks\" must be set, with at least 2 element(s)"},
        {R"({"objects": [{"components": [{"type": "Picky", "picks": [4]}]}]})",
         "objects[0].components[0].picks: field \"Picky.picks\": expected at least 2 element(s), got 1"},
        {R"({"objects": [{"template": "templates/picky.json",
             "overrides": {"p": {"components": {"Picky": {"picks": []}}}}}]})",
         "expected at least 2 element(s), got 0"},
        {R"({"objects": [{"components": [{"type": "Picky", "picks": [4, 5]}]}]})", ""},
        {R"({"objects": [{"template": "templates/picky.json"}]})", ""},
    };
    for (const Case& c : cases) {
        std::ofstream(dir.path() / "scenes/x.json") << c.text;
        SceneDocument doc;
        std::vector<std::string> errors;
        const bool read = loader_->ReadScene("x", doc, errors);
        // An accepted file has no message to look for, so the search below is skipped.
        if (std::string(c.message).empty()) {
            EXPECT_TRUE(read) << c.text << "\n got: " << (errors.empty() ? "" : errors.front());
            continue;
        }
        EXPECT_FALSE(read) << c.text;
        bool found = false;
        for (const std::string& e : errors) found |= e.find(c.message) != std::string::npos;
        EXPECT_TRUE(found) << c.text << "\n got: " << (errors.empty() ? "(nothing)" : errors.front());
    }
}

// A reader as slow as a busy disk: the load still lands on the frame after the request, whatever the
// machine's speed, because the frame waits for it.
TEST(AsyncLoad, ALoadLandsOnTheNextFrameHoweverSlowTheReaderIs) {
    class SlowScene : public PreparedScene {
    public:
        // Creates the object only when the prepared scene is built into the engine, so finding
        // Arrived shows that activation took place and not just preparation.
        void Build(Scene& into) override { into.engine().CreateObject("Arrived"); }
    };
    class SlowLoader : public SceneLoader {
    public:
        // Ignores the requested name and leaves the error text alone. The delay must stay longer
        // than one frame takes, or the pass without joining would find the scene already loaded.
        std::unique_ptr<PreparedScene> Prepare(const std::string&, std::string&) override {
            std::this_thread::sleep_for(std::chrono::milliseconds(60));
            return std::make_unique<SlowScene>();
        }
    };
    // The pass without joining is the control: it shows that the frame really does finish ahead of
    // the reader, so the joined pass can succeed only by waiting.
    for (const bool join : {true, false}) {
        EngineSettings settings;
        settings.fixedFrameTime = true;
        settings.joinLoadsEachFrame = join;
        Engine engine(settings);
        engine.SetSceneLoader(std::make_shared<SlowLoader>());
        engine.LoadSceneAsync("Slow");
        engine.RunFrame();
        // Comparing with join covers both directions: Slow must be active when loads are joined
        // and must not be active when they are not.
        EXPECT_EQ(engine.activeScene().name() == "Slow", join) << (join ? "joined" : "not joined");
        EXPECT_EQ(engine.FindPath("Arrived") != nullptr, join);
    }
}

}  // namespace
}  // namespace Zarno
