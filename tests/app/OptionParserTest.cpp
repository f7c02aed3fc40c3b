/*
 * Feeds word lists to the option parser and checks the parsed fields or the error text. A good
 * list gives a value that converts to true and is read through a pointer-like result; a bad one
 * gives none and fills the error string. The help text is checked as plain text, for the flags it
 * names and the layout of its key list.
 */
#include <gtest/gtest.h>

#include "app/Options.h"

namespace Zarno {
namespace {

// One call with many flags shows that they do not disturb each other: words with a value, such as
// "--size 720x1280", stand among switches that take none.
TEST(OptionParserTest, ReadsEveryFlag) {
    std::string error;
    auto o = OptionParser::Parse(
        {"--headless", "--script",        "-",     "--data-dir", "/tmp/d",  "--assets",
         "a",          "--seed",          "7",     "--dt",       "0.02",    "--size",
         "720x1280",   "--scene",         "Start", "--cloud",    "fake",    "--ads",
         "fake",       "--notifications", "none",  "--lang",     "English", "--safe-area-bottom",
         "80",         "--frames",        "3",     "--validate"},
        error);
    // Must stop the test on failure, as the lines below read through the result.
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->script, "-");
    EXPECT_EQ(o->seed, 7u);
    EXPECT_FLOAT_EQ(o->frameTime, 0.02f);
    EXPECT_EQ(o->width, 720);
    EXPECT_EQ(o->height, 1280);
    EXPECT_EQ(o->cloud, "fake");
    EXPECT_EQ(o->safeAreaBottom, 80);
    EXPECT_EQ(o->frames, 3);
    EXPECT_TRUE(o->validate);
}

TEST(OptionParserTest, RejectsBadValuesNamingTheFlag) {
    struct Case {
        std::vector<std::string> args;
        const char* fragment;
    };
    // The frame times 0.00009 and 1.01 lie just outside the range of 0.0001 to 1, and "nan" is
    // refused although number parsers commonly accept it. Empty values are refused as well as
    // missing ones.
    for (const Case& c :
         {Case{{"--dt", "abc"}, "--dt"}, Case{{"--dt", "0"}, "--dt"}, Case{{"--dt", "0.00009"}, "--dt"},
          Case{{"--dt", "1.01"}, "--dt"}, Case{{"--dt", "nan"}, "--dt"},
          Case{{"--data-dir", ""}, "--data-dir: expected a value"}, Case{{"--assets", ""}, "--assets"},
          Case{{"--scene", ""}, "--scene"}, Case{{"--script", ""}, "--script"},
          Case{{"--screenshot", ""}, "--screenshot"}, Case{{"--size", "540"}, "--size"},
          Case{{"--seed", "-1"}, "--seed"}, Case{{"--ads", "network"}, "--ads"},
          Case{{"--cloud", "ftp://x"}, "--cloud"}, Case{{"--script"}, "missing value"},
          Case{{"--bogus"}, "unknown flag"}}) {
        std::string error;
        EXPECT_FALSE(OptionParser::Parse(c.args, error)) << c.args[0];
        // Checks a fragment, not the full wording: for a bad value it is the flag's name, so the
        // user learns which one to correct.
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    }
}

// A value is the next word whatever it looks like, and a repeated flag keeps its last value.
TEST(OptionParserTest, ValuesAreTheNextWordAndTheLastOneCounts) {
    std::string error;
    auto o = OptionParser::Parse({"--lang", "--headless", "--script", "-", "--seed", "1", "--seed", "9",
                                  "--ads", "fake", "--ads", "none", "--validate", "--validate"},
                                 error);
    ASSERT_TRUE(o) << error;
    // "--headless" is taken as the language here, so the switch of that name stays off.
    EXPECT_EQ(o->lang, "--headless");
    EXPECT_FALSE(o->headless);
    EXPECT_EQ(o->script, "-");
    EXPECT_EQ(o->seed, 9u);
    EXPECT_EQ(o->ads, "none");
    EXPECT_TRUE(o->validate);
    // The first bad value in the order given is the one reported.
    EXPECT_FALSE(OptionParser::Parse({"--frames", "x", "--seed", "-2"}, error));
    EXPECT_EQ(error, "--frames: expected a positive integer, got \"x\"");
    // The first "--seed" is good, so the error is about its second value, which still comes before
    // the bad "--frames". Swapping the flags between the two calls shows that the order given
    // decides, not a fixed order of flags.
    EXPECT_FALSE(OptionParser::Parse({"--seed", "1", "--seed", "-2", "--frames", "x"}, error));
    EXPECT_EQ(error, "--seed: expected a non-negative integer, got \"-2\"");
}

TEST(OptionParserTest, FrameTimeRangeIsInclusive) {
    // Both ends of the range are themselves accepted; the values just beyond them are refused in
    // the test of bad values.
    for (const char* dt : {"0.0001", "1"}) {
        std::string error;
        EXPECT_TRUE(OptionParser::Parse({"--dt", dt}, error)) << dt << ": " << error;
    }
}

TEST(OptionParserTest, HelpListsEveryFlag) {
    const std::string help = OptionParser::HelpText();
    for (const char* flag : {"--headless", "--script", "--data-dir", "--assets", "--seed", "--dt", "--size",
                             "--scene", "--cloud", "--ads", "--notifications", "--lang", "--safe-area-bottom",
                             "--screenshot", "--frames", "--validate", "--help"}) {
        EXPECT_NE(help.find(flag), std::string::npos) << flag;
    }
    // The keys, after the flags, one a line in the flags' columns.
    const std::size_t keys = help.find("\nkeys (in a window):\n");
    ASSERT_NE(keys, std::string::npos);
    for (const char* line :
         {"\n  Escape                  back: closes the top popup, pauses or resumes a level",
          "\n  F11                     full screen on and off\n",
          "\n  F1                      developer overlay"}) {
        // Searches from the heading on, so a match among the flags above does not count. The
        // leading newline and the spaces pin the columns, and the F11 entry also pins where its
        // line ends.
        EXPECT_NE(help.find(line, keys), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace Zarno
