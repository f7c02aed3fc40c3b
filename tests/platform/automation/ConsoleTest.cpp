/*
 * Drives the automation console with command lines and checks its JSON answers, the changes made
 * to the engine and the number of frames run. The fixture registers the Everything component,
 * loads the Arena scene through the console itself and offers Ask, which executes one line and
 * parses the answer. Single commands go through Execute, while whole scripts go through Run with
 * string streams. Two helpers raise a shared stop flag from inside a run, one while input is being
 * read and one at the start of a frame, to show how soon the console gives up.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <sstream>
#include <stdexcept>
#include <streambuf>

#include "platform/automation/Console.h"
#include "platform/core/EngineSystem.h"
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
    // Inside quotes a backslash escapes a quote or another backslash, and # is plain text; outside
    // them # ends the line. A pair of quotes with nothing between is still a token, an empty one,
    // whereas a line holding only a comment gives no tokens and no error.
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
        // The component type has to be known to the factory before the scene is loaded, since
        // objects in Arena carry it.
        Everything::Register(engine_.factory());
        auto loader =
            std::make_shared<SceneFileLoader>(engine_, Zarno::Test::SourceDir() / "tests/fixtures/assets");
        engine_.SetSceneLoader(loader);
        console_ = std::make_unique<Console>(engine_);
        Ask("load Arena");
    }
    // Does not look at "ok", so it serves failing commands too. The line must start with the
    // command word: everything before the first space, or the whole line without one, is compared
    // with "cmd".
    json Ask(const std::string& line) {
        auto answer = console_->Execute(line);
        EXPECT_TRUE(answer.has_value()) << line;
        json j = json::parse(*answer);
        EXPECT_EQ(j["cmd"], line.substr(0, line.find(' ')));
        return j;
    }
    // Works on the fixture's engine; being a member of the derived class, it is destroyed before
    // the engine is.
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
    // A struct is set from a JSON object, and a reference inside it is given as a path, just as it
    // is read.
    EXPECT_TRUE(Ask(R"(set Arena/First Everything.main {"id":"blue","anchor":"Last"})")["ok"]);

    EXPECT_TRUE(Ask("set Arena/First Everything.count 12")["ok"]);
    EXPECT_TRUE(Ask("set Arena/First Everything.label \"two words\"")["ok"]);
    EXPECT_TRUE(Ask("set Arena/First Everything.label 42")["ok"]) << "a number typed for a text is its text";
    EXPECT_TRUE(Ask("set Arena/First Everything.target Last")["ok"]);
    EXPECT_TRUE(Ask("set Arena/First Everything.offset [0,1,2]")["ok"]);
    // Read straight from the component, so that a mistake shared by the console's get and set
    // cannot hide. The label holds the later of its two writes.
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

    // Arrays compare in order, so these checks fix the order of the results as well as their
    // content.
    EXPECT_EQ(Ask("find tag Coin")["value"], json::parse(R"(["Arena/First","Arena/Second","Last"])"));
    EXPECT_EQ(Ask("find type Everything")["value"], json::parse(R"(["Arena/First","Arena/Second","Last"])"));
    EXPECT_EQ(Ask("find name Second")["value"], json::parse(R"(["Arena/Second"])"));
    EXPECT_EQ(Ask("scene")["value"]["active"], "Arena");
}

TEST_F(ConsoleCommands, FrameStatsCountTheFramesRunSinceTheLastReset) {
    Ask("framestats reset");
    Ask("frames 3");
    json stats = Ask("framestats");
    EXPECT_EQ(stats["value"]["frames"], 3);
    // Holds whatever the machine's speed, because the last frame is among those the maximum is
    // taken over.
    EXPECT_GE(stats["value"]["maxMs"].get<double>(), stats["value"]["lastMs"].get<double>());
    EXPECT_EQ(Ask("framestats reset")["ok"], true);
    EXPECT_EQ(Ask("framestats")["value"]["frames"], 0);
    EXPECT_EQ(Ask("framestats now")["ok"], false);
}

TEST_F(ConsoleCommands, FailuresSayWhyAndChangeNothing) {
    struct Case {
        const char* line;
        const char* error;
    };
    // Each error is a fragment to look for in the answer. 1000001 is the first frame count past
    // the limit; seconds are held to the same limit once turned into frames, and 1e9 s at 60
    // frames a second would be 6e10 of them.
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
        {"frames 1000001", "1000001 frames is more than 1000000"},
        {"seconds 1e9", "frames is more than 1000000"},
        {"seconds 1e300", "more than 1000000"},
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
    // The values the scene was loaded with: the refused set commands left both fields alone, and
    // the failed load left Arena active.
    auto* e = engine_.FindPath("Arena/First")->GetComponent<Everything>();
    EXPECT_EQ(e->count, 7);
    EXPECT_EQ(e->target.Get(), engine_.FindPath("Arena/Second"));
    EXPECT_EQ(engine_.activeScene().name(), "Arena");
}

TEST_F(ConsoleCommands, ScriptRunsToItsEndPastFailures) {
    // Seven lines but four answers: the blank line and the comment give none, and quit answers and
    // then ends the run before the last line.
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

// Answers to lines a hostile or broken script can hold: each is one JSON line (bytes that are not UTF-8
// come back as U+FFFD), and a command that throws answers ok:false instead of ending the run.
TEST_F(ConsoleCommands, BadLinesAnswerAsJsonAndNeverThrow) {
    // Returns its arguments as they arrive, without the command's name, to show what the tokenizer
    // made of the line.
    console_->Register("echo", [](const std::vector<std::string>& a) {
        return ConsoleReply::Ok(nlohmann::ordered_json(a));
    });
    console_->Register("throw", [](const std::vector<std::string>& a) -> ConsoleReply {
        throw std::runtime_error(a.empty() ? "boom" : a[0]);
    });
    // An int is not a std::exception and carries no text, so its answer can say no more than
    // "internal error".
    console_->Register("throwint", [](const std::vector<std::string>&) -> ConsoleReply { throw 42; });
    const std::string fffd = "\xEF\xBF\xBD";
    struct Case {
        // A std::string and not a char pointer, because one line holds a zero byte.
        std::string line;
        bool ok;
        std::string cmd;    // expected "cmd"
        std::string error;  // fragment of "error", or the dump of "value" when ok
    };
    // When a line cannot be split, "cmd" is the whole line; otherwise it is the first token. Each
    // invalid byte becomes one U+FFFD, so \xfe\xff gives two. An escaped quote does not close the
    // text, which leaves "a\" open, while a backslash outside quotes stands for itself.
    const Case cases[] = {
        {"say \"\xff", false, "say \"" + fffd, "unterminated quote"},
        {"echo \"a\\\"", false, "echo \"a\\\"", "unterminated quote"},
        {"echo \"\\", false, "echo \"\\", "unterminated quote"},
        {"\xfe\xff go", false, fffd + fffd, "unknown command \"" + fffd + fffd + "\""},
        {"echo \"\xff\" b\xc3", true, "echo", "[\"" + fffd + "\",\"b" + fffd + "\"]"},
        {"echo \"\" \\", true, "echo", R"(["","\\"])"},
        {std::string("echo a\0b", 8), true, "echo", R"(["a\u0000b"])"},
        {"\"\"", false, "", "unknown command \"\""},
        {"throw", false, "throw", "internal error: boom"},
        {"throw \xff", false, "throw", "internal error: " + fffd},
        {"throwint", false, "throwint", "internal error"},
    };
    for (const Case& c : cases) {
        std::optional<std::string> answer;
        ASSERT_NO_THROW(answer = console_->Execute(c.line)) << c.line;
        ASSERT_TRUE(answer.has_value()) << c.line;
        // With exceptions turned off, bad JSON comes back as a discarded value, which the next
        // check reports along with the answer.
        const json j = json::parse(*answer, nullptr, false);
        ASSERT_FALSE(j.is_discarded()) << *answer;
        EXPECT_EQ(j["ok"], c.ok) << *answer;
        EXPECT_EQ(j["cmd"], c.cmd) << *answer;
        if (c.ok) {
            EXPECT_EQ(j["value"].dump(), c.error) << *answer;
        } else {
            EXPECT_NE(j["error"].get<std::string>().find(c.error), std::string::npos) << *answer;
        }
    }
    std::istringstream in("throwint\nsay \"\xff\nframes 1\n");
    std::ostringstream out;
    console_->Run(in, out);
    EXPECT_NE(out.str().find(R"({"cmd":"frames","ok":true})"), std::string::npos)
        << "the script goes on past them: " << out.str();
}

// A line up to the limit runs; a longer one is answered as an error and skipped to its end, and the
// lines after it still run.
TEST_F(ConsoleCommands, OverlongLinesAreRefusedAndSkipped) {
    // The prefix "frames 1 #" is 10 bytes long, so this line is exactly at the limit and the next
    // one 10 bytes over. The padding sits in a comment and does not change the command.
    const std::string longest = "frames 1 #" + std::string(Console::kMaxLineBytes - 10, 'x');
    const std::string tooLong = "frames 1 #" + std::string(Console::kMaxLineBytes, 'x');
    // The last line is too long and has no line end either, so its skip has to finish at the end
    // of the input.
    std::istringstream in(longest + "\n" + tooLong + "\nframes 2\n" + tooLong);
    std::ostringstream out;
    const auto before = engine_.time().FrameCount();
    console_->Run(in, out);
    // The start of the long line is kept, which is how the answer can still name the command.
    const std::string refused =
        R"({"cmd":"frames","ok":false,"error":"line longer than 65536 bytes, skipped"})";
    EXPECT_EQ(out.str(), R"({"cmd":"frames","ok":true})"
                         "\n" +
                             refused + "\n" + R"({"cmd":"frames","ok":true})" + "\n" + refused + "\n");
    // One frame from the longest line and two from the short one; the refused lines run none.
    EXPECT_EQ(engine_.time().FrameCount() - before, 3u);
}

// Bytes without a line end, as from /dev/zero: 64 KiB at a time, up to `total`, raising `stop` once
// `stopAfter` bytes have been read (a signal arriving while the console skips the line).
class EndlessLine : public std::streambuf {
public:
    EndlessLine(std::size_t total, std::size_t stopAfter, std::atomic<bool>& stop)
        : chunk_(64 * 1024, '\0'), total_(total), stopAfter_(stopAfter), stop_(stop) {}
    std::size_t served() const { return served_; }

protected:
    // Called when the buffer is used up. The flag is raised before the next chunk is handed out,
    // and that chunk is still served, so the reader meets the flag with data waiting and not at
    // the end of the input.
    int_type underflow() override {
        if (served_ >= stopAfter_) stop_.store(true);
        if (served_ >= total_) return traits_type::eof();
        // Counts bytes handed to the stream, whether or not the console has consumed them yet.
        served_ += chunk_.size();
        setg(chunk_.data(), chunk_.data(), chunk_.data() + chunk_.size());
        return traits_type::to_int_type(chunk_[0]);
    }

private:
    std::string chunk_;
    std::size_t total_, stopAfter_, served_ = 0;
    std::atomic<bool>& stop_;
};

TEST_F(ConsoleCommands, AnEndlessLineIsAnsweredAtOnceAndTheStopFlagEndsItsSkip) {
    std::atomic<bool> stop{false};
    console_->SetStopFlag(&stop);
    // The flag rises after 4 MiB, or 64 chunks. The 16 MiB total is a backstop: a console that
    // ignored the flag would reach the end and fail the check on served() instead of running
    // forever.
    EndlessLine endless(16u << 20, 4u << 20, stop);
    std::istream in(&endless);
    std::ostringstream out;
    console_->Run(in, out);
    // rfind from position 0 tests whether the output starts with this text. The line is all zero
    // bytes, so "cmd" begins with their JSON escape.
    EXPECT_EQ(out.str().rfind(R"({"cmd":"\u0000)", 0), 0u) << out.str().substr(0, 200);
    EXPECT_NE(out.str().find("line longer than 65536 bytes"), std::string::npos) << out.str().substr(0, 200);
    // The 65th chunk goes out with the flag already up, which makes 4 MiB + 64 KiB; a 66th would
    // reach the bound and fail.
    EXPECT_LT(endless.served(), (4u << 20) + 2 * Console::kMaxLineBytes) << "the skip stops with the flag";
}

// Raises a stop flag at the start of the frame numbered `at` (as a signal arriving during that frame).
class RaiseAtFrame : public EngineSystem {
public:
    explicit RaiseAtFrame(std::atomic<bool>& flag) : flag_(flag) {}
    void At(std::uint64_t frame) { at_ = frame; }
    void FrameBegin(Engine& engine) override {
        // Once the frame is reached, every later one raises the flag again, so At has to be given
        // a new frame before the next run.
        if (engine.time().FrameCount() >= at_) flag_.store(true);
    }

private:
    std::atomic<bool>& flag_;
    // The largest value, so no frame raises the flag until At is called.
    std::uint64_t at_ = ~std::uint64_t{0};
};

// Every console loop that runs frames ends within one frame of the stop flag, and no further line is
// read.
TEST_F(ConsoleCommands, TheStopFlagEndsEveryFrameLoopWithinAFrame) {
    std::atomic<bool> stop{false};
    console_->SetStopFlag(&stop);
    auto* raise = engine_.AddSystem(std::make_unique<RaiseAtFrame>(stop));
    for (const char* line : {"frames 100000", "seconds 1000", "wait 5"}) {
        stop.store(false);
        const auto before = engine_.time().FrameCount();
        // The frame count already includes the running frame when FrameBegin is called. From 10,
        // frames 11 and 12 run freely, 13 raises the flag and is finished, and the loop ends after
        // three.
        raise->At(before + 3);
        // A loop cut short by the flag still answers ok.
        EXPECT_TRUE(json::parse(*console_->Execute(line))["ok"]) << line;
        EXPECT_EQ(engine_.time().FrameCount() - before, 3u) << line;
    }
    std::istringstream in("frames 1\nframes 1\n");
    std::ostringstream out;
    console_->Run(in, out);
    EXPECT_EQ(out.str(), "") << "a raised flag reads no line";
    // Position 0 shows that the input was not touched, not merely that nothing was answered.
    EXPECT_EQ(in.tellg(), 0);
}

}  // namespace
}  // namespace Zarno
