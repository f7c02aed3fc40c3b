/*
 * Loads scenes from a fixture tree with deliberate faults and checks two things for each: the
 * error that is logged, and what the engine holds afterwards. The fixture points both the asset
 * service and the scene loader at that tree. Each test captures the log before loading, so that
 * the messages of the load are caught.
 */
#include <gtest/gtest.h>

#include "app/ComponentRegistry.h"
#include "platform/core/AssetFiles.h"
#include "platform/core/Log.h"
#include "platform/core/SceneFileLoader.h"
#include "progress/ZarnoDataManager.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

namespace Zarno {
namespace {

// Loading the broken asset tree that `zarno --validate` is tested on, with every shipped component
// type: each problem is logged with its file and place, and the game goes on.
class BrokenAssets : public Zarno::Test::EngineFixture {
protected:
    void SetUp() override {
        const auto root = Zarno::Test::SourceDir() / "tests/fixtures/broken-assets";
        RegisterAllComponents(engine_.factory());
        engine_.AddService(std::make_shared<AssetFiles>(root));
        engine_.SetSceneLoader(std::make_shared<SceneFileLoader>(engine_, root));
    }
    // Runs one frame after the request, so the tests look at the engine as it stands once a frame
    // has passed.
    void Load(const std::string& name) {
        engine_.LoadScene(name);
        engine_.RunFrame();
    }
};

TEST_F(BrokenAssets, TemplatesThatIncludeThemselvesLoadWithoutTheCopyThatClosesTheCycle) {
    LogCapture log;
    Load("Cycles");
    // Stops the test here if the scene did not load, as the paths below exist only in it.
    ASSERT_EQ(engine_.activeScene().name(), "Cycles");
    EXPECT_NE(engine_.FindPath("Canvas/Kept"), nullptr);
    // The logged chain starts and ends with the same template, for a direct inclusion as for one
    // through a second template.
    for (const char* chain : {"templates/SelfSlot.json → templates/SelfSlot.json",
                              "templates/CycleA.json → templates/CycleB.json → templates/CycleA.json"}) {
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("includes itself: ") + chain)) << chain;
    }
    // The first copy stays and the one nested in it is left out. In the longer cycle CycleA keeps
    // its CycleB, and only the CycleA inside that is missing.
    EXPECT_NE(engine_.FindPath("Canvas/Self/SelfSlot"), nullptr);
    EXPECT_EQ(engine_.FindPath("Canvas/Self/SelfSlot/SelfSlot"), nullptr);
    EXPECT_NE(engine_.FindPath("Canvas/Cycle/CycleA/CycleB"), nullptr);
    EXPECT_EQ(engine_.FindPath("Canvas/Cycle/CycleA/CycleB/CycleA"), nullptr);
}

TEST_F(BrokenAssets, ScenesThatCannotBeReadLeaveTheCurrentSceneRunning) {
    {
        LogCapture cycles;  // the starting scene's own problems, tested above
        Load("Cycles");
    }
    struct Case {
        const char* scene;
        const char* message;
    };
    // Three kinds of failure: a file that cannot be read, a number outside its range (1e300
    // against a limit of 1e6) and nesting beyond 256 levels.
    const Case cases[] = {
        {"Folder", "assets/scenes/Folder.json: cannot read"},
        {"Far",
         "assets/scenes/Far.json: objects[0].position: expected vector3 [x, y, z] within ±1e6, got "
         "[1e+300,0,0]"},
        {"Deep", "assets/scenes/Deep.json: nested deeper than 256 levels at line 1, column 322"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so a message from an earlier load cannot satisfy this one.
        LogCapture log;
        Load(c.scene);
        // The name alone could outlive the objects, so an object of the old scene is looked up
        // too.
        EXPECT_EQ(engine_.activeScene().name(), "Cycles") << c.scene;
        EXPECT_NE(engine_.FindPath("Canvas/Kept"), nullptr) << c.scene;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.message)) << c.scene;
    }
}

TEST_F(BrokenAssets, AnUnreadableCatalogueIsLoggedWithItsPlaceAndLeftEmpty) {
    LogCapture log;
    Load("Catalogue");
    ASSERT_EQ(engine_.activeScene().name(), "Catalogue");
    auto* data = engine_.FindFirst<Fendrik::ZarnoDataManager>();
    ASSERT_NE(data, nullptr);
    // The scene and its data manager are there in spite of the bad file; only the list has no
    // entries.
    EXPECT_TRUE(data->achievements.empty());
    EXPECT_TRUE(
        log.Contains(LogLevel::Error,
                     "ZarnoDataManager: assets/data/achievements.json: not valid JSON at line 3, column 2: "
                     "syntax error while parsing array - unexpected '{'; expected ']'"));
}

}  // namespace
}  // namespace Zarno
