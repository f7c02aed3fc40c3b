/*
 * Checks what happens when templates copy other templates as they are created, in a cycle or in a
 * very long chain. Each case writes numbered template files and a scene into a temporary
 * directory, reads the scene for its errors, then loads it through the engine and counts the
 * nested copies. Both stages matter, because the reader reports cycles while the engine has to
 * stop copying by itself.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Log.h"
#include "platform/core/SceneFileLoader.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

namespace Zarno {
namespace {

// Copies its template as its only child when created, as the UI's template slots do.
class CopyOnCreate : public Component {
public:
    TemplateRef templ;
    // The copy goes under this object, and a component of the same type on the copy runs this
    // method in turn. Nesting therefore grows by recursion within creation, and it ends when a
    // template has no such component or when Instantiate refuses.
    void OnCreate() override { engine().Instantiate(templ, &object()); }
};

class TemplateCopies : public Zarno::Test::EngineFixture {
protected:
    void SetUp() override {
        engine_.factory()
            .Register<CopyOnCreate>("CopyOnCreate")
            .Field("template", &CopyOnCreate::templ)
            .CopiedAtCreation();
        std::filesystem::create_directories(dir_.path() / "scenes");
        std::filesystem::create_directories(dir_.path() / "templates");
        loader_ = std::make_shared<SceneFileLoader>(engine_, dir_.path());
        engine_.SetSceneLoader(loader_);
    }
    static std::string Copying(int next) {
        // Copying(1) gives {"type": "CopyOnCreate", "template": {"template":
        // "templates/t1.json"}}. The outer key is the registered field and the inner one is the
        // form of a template reference.
        return R"({"type": "CopyOnCreate", "template": {"template": "templates/t)" + std::to_string(next) +
               R"(.json"}})";
    }
    // templates/t<i>.json copies templates/t<next[i]>.json when created (none for -1); the scene
    // holds one object that copies t0, and one that copies nothing.
    void Write(const std::vector<int>& next) {
        for (std::size_t i = 0; i < next.size(); ++i) {
            std::ofstream(dir_.path() / ("templates/t" + std::to_string(i) + ".json"))
                << R"({"name": "t)" << i << R"(", "components": [)" << (next[i] < 0 ? "" : Copying(next[i]))
                << "]}";
        }
        std::ofstream(dir_.path() / "scenes/s.json") << R"({"objects": [{"name": "Slot", "components": [)"
                                                     << Copying(0) << R"(]}, {"name": "Kept"}]})";
    }
    // How many copies are nested under the scene's slot.
    int CopyDepth() {
        int depth = 0;
        // Following the first child is enough because each copy adds a single child. The count
        // ends at the first object without children.
        for (GameObject* o = engine_.FindPath("Slot"); o != nullptr && !o->children().empty();
             o = o->children().front()) {
            ++depth;
        }
        return depth;
    }
    Zarno::Test::TempDir dir_;
    std::shared_ptr<SceneFileLoader> loader_;
};

TEST_F(TemplateCopies, CyclesAreReportedAndCopiesStopAtTheCycleOrTheDepthBound) {
    // As long a chain as the loader reads (templates naming templates 16 deep), one copy more than
    // the engine makes.
    std::vector<int> chain(Engine::kMaxCopyDepth + 1);
    // Links each template to the next and ends with -1. With a bound of 16 the list has 17
    // entries, 1 to 16 and then -1, so t0 to t15 are copied and t16 is the one refused.
    for (std::size_t i = 0; i < chain.size(); ++i)
        chain[i] = i + 1 < chain.size() ? static_cast<int>(i) + 1 : -1;
    struct Case {
        const char* name;
        std::vector<int> next;
        const char* readError;  // empty: none
        const char* copyError;
        int depth;
    };
    // The depth counts the copies made before the refusal. In the self case the slot copies t0 and
    // t0 may not copy itself, giving 1; with two files t0 and t1 are both copied before t0 comes
    // round again, giving 2.
    const Case cases[] = {
        {"self",
         {0},
         "assets/templates/t0.json: includes itself: templates/t0.json → templates/t0.json",
         "cannot copy template 'templates/t0.json': it includes itself: templates/t0.json → "
         "templates/t0.json",
         1},
        {"two files",
         {1, 0},
         "assets/templates/t0.json: includes itself: templates/t0.json → templates/t1.json → "
         "templates/t0.json",
         "it includes itself: templates/t0.json → templates/t1.json → templates/t0.json",
         2},
        {"long chain", chain, "",
         "cannot copy template 'templates/t16.json': copies nest too deep: templates/t0.json → "
         "templates/t1.json",
         static_cast<int>(Engine::kMaxCopyDepth)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases reuse the same file names, so a template kept from the case before would hide
        // the newly written t0.json.
        loader_->templates().Clear();
        Write(c.next);
        SceneDocument doc;
        std::vector<std::string> errors;
        // A cycle is reported but does not refuse the scene, so this holds even for the cases that
        // expect an error.
        EXPECT_TRUE(loader_->ReadScene("s", doc, errors));
        if (*c.readError == '\0') {
            EXPECT_TRUE(errors.empty()) << errors.front();
        } else {
            // Compares the whole list, so the cycle has to be reported exactly once.
            EXPECT_EQ(errors, std::vector<std::string>{c.readError});
        }

        // Starts after the direct read, so the messages checked below come from the engine's own
        // load.
        LogCapture log;
        engine_.LoadScene("s");
        engine_.RunFrame();
        EXPECT_EQ(engine_.activeScene().name(), "s");
        EXPECT_NE(engine_.FindPath("Kept"), nullptr) << "the rest of the scene loads";
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.copyError));
        if (*c.readError != '\0') {
            EXPECT_TRUE(log.Contains(LogLevel::Error, c.readError));
        }
        EXPECT_EQ(CopyDepth(), c.depth);
    }
}

}  // namespace
}  // namespace Zarno
