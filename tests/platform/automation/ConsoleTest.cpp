#include <gtest/gtest.h>

#include <sstream>

#include "platform/automation/Console.h"
#include "platform/core/SceneFileLoader.h"
#include "support/EngineFixture.h"
#include "support/Everything.h"
#include "support/TestPaths.h"

namespace Zarno {
namespace {

using nlohmann::json;
using Zarno::Test::Everything;

TEST(ConsoleTokenize, SplitsQuotesEscapesAndComments) {
    struct Case {
        const char* line;
        std::vector<std::string> tokens;
    };
    const Case cases[] = {
        {"frames 3", {"frames", "3"}},
        {"  set  a/b  X.y   \"two words\"  ", {"set", "a/b", "X.y", "two words"}},
        {R"(say "a \"quoted\" \\ word")", {"say", R"(a "quoted" \ word)"}},
        {"tap 1 2 # a comment", {"tap", "1", "2"}},
        {"# only a comment", {}},
        {R"(x "#not a comment")", {"x", "#not a comment"}},
        {R"(x "")", {"x", ""}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> out;
        std::string error;
        ASSERT_TRUE(Console::Tokenize(c.line, out, error)) << c.line;
        EXPECT_EQ(out, c.tokens) << c.line;
    }
    std::vector<std::string> out;
    std::string error;
    EXPECT_FALSE(Console::Tokenize("say \"open", out, error));
    EXPECT_EQ(error, "unterminated quote");
}

class ConsoleCommands : public Zarno::Test::EngineFixture {
protected:
    void SetUp() override {
        Everything::Register(engine_.factory());
        auto loader =
            std::make_shared<SceneFileLoader>(engine_, Zarno::Test::SourceDir() / "tests/fixtures/assets");
        engine_.SetSceneLoader(loader);
        console_ = std::make_unique<Console>(engine_);
        Ask("load Arena");
    }
    json Ask(const std::string& line) {
        auto answer = console_->Execute(line);
        EXPECT_TRUE(answer.has_value()) << line;
        json j = json::parse(*answer);
        EXPECT_EQ(j["cmd"], line.substr(0, line.find(' ')));
        return j;
    }
    std::unique_ptr<Console> console_;
};

TEST_F(ConsoleCommands, GetSetCallAndFindGoThroughTheDescriptions) {
    json obj = Ask("get Arena/First");
    ASSERT_TRUE(obj["ok"]) << obj.dump();
    EXPECT_EQ(obj["value"]["tag"], "Coin");
    EXPECT_EQ(obj["value"]["position"], json::parse("[1.0, 2.0, 3.0]"));
    EXPECT_EQ(obj["value"]["components"], json::parse(R"(["Everything"])"));
    EXPECT_EQ(Ask("get Arena/First Everything.target")["value"], "Arena/Second")
        << "references read as paths";
    EXPECT_EQ(Ask("get Arena/First Everything.numbers")["value"], json::parse("[1,2,3]"));
    EXPECT_EQ(
        Ask("get Arena/First Everything.entries")["value"][0],
        json::parse(R"({"id":"red","price":250,"model":"templates/Spark.json","anchor":"Arena/Second"})"));
    EXPECT_TRUE(Ask(R"(set Arena/First Everything.main {"id":"blue","anchor":"Last"})")["ok"]);

    EXPECT_TRUE(Ask("set Arena/First Everything.count 12")["ok"]);
    EXPECT_TRUE(Ask("set Arena/First Everything.label \"two words\"")["ok"]);
    EXPECT_TRUE(Ask("set Arena/First Everything.label 42")["ok"]) << "a number typed for a text is its text";
    EXPECT_TRUE(Ask("set Arena/First Everything.target Last")["ok"]);
    EXPECT_TRUE(Ask("set Arena/First Everything.offset [0,1,2]")["ok"]);
    auto* e = engine_.FindPath("Arena/First")->GetComponent<Everything>();
    EXPECT_EQ(e->count, 12);
    EXPECT_EQ(e->label, "42");
    EXPECT_EQ(e->target.Get(), engine_.FindPath("Last"));
    EXPECT_EQ(e->offset, Vec3(0, 1, 2));
    EXPECT_EQ(e->main.id, "blue");
    EXPECT_EQ(e->main.anchor.Get(), engine_.FindPath("Last"));

    EXPECT_TRUE(Ask("call Arena/First Everything.Bump 3")["ok"]);
    EXPECT_TRUE(Ask("call Arena/First Everything.Say \"hello there\"")["ok"]);
    EXPECT_TRUE(Ask("call Arena/First Everything.Point Arena/Second")["ok"]);
    EXPECT_TRUE(Ask("call Arena/First Everything.Scale 0.5")["ok"]);
    EXPECT_EQ(e->bumps, 3);
    EXPECT_EQ(e->lastText, "hello there");
    EXPECT_EQ(e->lastObject.Get(), engine_.FindPath("Arena/Second"));

    EXPECT_EQ(Ask("find tag Coin")["value"], json::parse(R"(["Arena/First","Arena/Second","Last"])"));
    EXPECT_EQ(Ask("find type Everything")["value"], json::parse(R"(["Arena/First","Arena/Second","Last"])"));
    EXPECT_EQ(Ask("find name Second")["value"], json::parse(R"(["Arena/Second"])"));
    EXPECT_EQ(Ask("scene")["value"]["active"], "Arena");
}

TEST_F(ConsoleCommands, FailuresSayWhyAndChangeNothing) {
    struct Case {
        const char* line;
        const char* error;
    };
    const Case cases[] = {
        {"get Nowhere", "no object at \"Nowhere\""},
        {"get Arena/First Nope.x", "unknown component type \"Nope\""},
        {"get Arena/First Everything.nothing", "Everything has no field \"nothing\""},
        {"set Arena/First Everything.count abc", "expected int, got \"abc\""},
        {"set Arena/First Everything.target Nowhere", "no object at \"Nowhere\""},
        {"call Arena/First Everything.Bump", "needs an argument (int)"},
        {"call Arena/First Everything.Reset 1", "takes no argument"},
        {"call Arena/First Everything.Bump 1.5", "expected int"},
        {"call Arena/First Everything.Fly", "no handler \"Fly\""},
        {"frames x", "usage: frames N"},
        {"prefs get x", "storage not available"},
        {"ads ready on", "ads not available"},
        {"fly away", "unknown command \"fly\""},
        {"load Missing", "assets/scenes/Missing.json"},
    };
    for (const Case& c : cases) {
        json j = Ask(c.line);
        EXPECT_FALSE(j["ok"]) << c.line;
        EXPECT_NE(j["error"].get<std::string>().find(c.error), std::string::npos)
            << c.line << " -> " << j.dump();
    }
    auto* e = engine_.FindPath("Arena/First")->GetComponent<Everything>();
    EXPECT_EQ(e->count, 7);
    EXPECT_EQ(e->target.Get(), engine_.FindPath("Arena/Second"));
    EXPECT_EQ(engine_.activeScene().name(), "Arena");
}

TEST_F(ConsoleCommands, ScriptRunsToItsEndPastFailures) {
    std::istringstream in("frames 2\n\n# comment\nbogus\nseconds 0.5\nquit\nframes 1\n");
    std::ostringstream out;
    const auto before = engine_.time().FrameCount();
    console_->Run(in, out);
    std::istringstream lines(out.str());
    std::vector<json> answers;
    for (std::string line; std::getline(lines, line);) answers.push_back(json::parse(line));
    ASSERT_EQ(answers.size(), 4u) << out.str();
    EXPECT_FALSE(answers[1]["ok"]);
    EXPECT_EQ(answers[3]["cmd"], "quit");
    EXPECT_EQ(engine_.time().FrameCount() - before, 2u + 30u)
        << "0.5 s at 1/60 s per frame; nothing after quit";
}

}  // namespace
}  // namespace Zarno
