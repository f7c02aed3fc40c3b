// The automatic player's scripts: gestures inside the play area, noise within a person's bounds, and
// solution files that read back as they were written.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "solver/DifficultyTrials.h"
#include "solver/SolutionScript.h"
#include "solver/SolverAction.h"

namespace Zarno {
namespace {

// Endpoints in pixels and the count n of a drag line; one step of the drag is its length divided
// by n + 1.
struct Drag {
    double x0, y0, x1, y1;
    int n;
};

// Needs all five numbers to parse; otherwise the test is marked failed but runs on, with the
// unread fields left at zero.
Drag ReadDrag(const std::string& line) {
    Drag d{};
    EXPECT_EQ(std::sscanf(line.c_str(), "drag %lf %lf %lf %lf %d", &d.x0, &d.y0, &d.x1, &d.y1, &d.n), 5)
        << line;
    return d;
}

TEST(SolverActions, DragsStayInThePlayAreaAndLongFlicksKeepTheirStrength) {
    const SolverScreen screen;
    struct Case {
        float angle, step;
        int steps;
    };
    // The fourth case asks for 20 px times 40 steps, 800 px, while the play area is only 0.64 *
    // 960 = 614 px high, so steps have to be dropped.
    for (const Case c :
         {Case{0, 90, 5}, Case{90, 90, 5}, Case{-135, 60, 9}, Case{180, 20, 40}, Case{30, 10, 3}}) {
        SolverAction a;
        a.angle = c.angle;
        a.step = c.step;
        a.steps = c.steps;
        const Drag d = ReadDrag(a.GestureLines(screen).at(0));
        // On a 540 by 960 screen the area runs from 21.6 to 518.4 across and from 288 to 902.4
        // down, with one pixel of slack.
        for (const double x : {d.x0, d.x1})
            EXPECT_TRUE(x >= 0.04 * 540 - 1 && x <= 0.96 * 540 + 1) << c.angle;
        for (const double y : {d.y0, d.y1})
            EXPECT_TRUE(y >= 0.30 * 960 - 1 && y <= 0.94 * 960 + 1) << c.angle;
        const double length = std::hypot(d.x1 - d.x0, d.y1 - d.y0);
        // Fewer steps first: the step (a flick's strength) stays as asked (two steps always fit here).
        EXPECT_NEAR(length / (d.n + 1), c.step, 1.0) << c.angle;
        // The x difference goes in first, so 0 degrees points along growing y and 90 along growing
        // x.
        const double angle = std::atan2(d.x1 - d.x0, d.y1 - d.y0) * 180.0 / 3.141592653589793;
        // Wraps the difference: a drag measured at -180 degrees for a requested 180 differs by
        // -360, which becomes 0.
        EXPECT_NEAR(std::remainder(angle - c.angle, 360.0), 0.0, 1.0) << c.angle;
    }
}

TEST(DifficultyNoise, DragsTurnAndStretchAndWaitsShiftWithinBoundsAfterPlayOnly) {
    const std::vector<std::string> lines = {"frames 2",
                                            "click Canvas/startMenu/panel/play",
                                            "frames 30",
                                            "# 1. flick",
                                            "drag 270 300 270 640 3",
                                            "frames 100",
                                            "tap 270 595",
                                            "frames 1"};
    const PersonNoise noise;
    bool anyChange = false;
    for (int trial = 1; trial <= 200; ++trial) {
        const std::vector<std::string> out = DifficultyTrials::Perturb(lines, noise, 7, trial);
        ASSERT_EQ(out.size(), lines.size());
        EXPECT_EQ(out[0], "frames 2");  // before Play: the level's own start
        EXPECT_EQ(out[1], lines[1]);
        EXPECT_EQ(out[3], lines[3]);
        EXPECT_EQ(out[6], lines[6]);
        const Drag d = ReadDrag(out[4]);
        EXPECT_EQ(d.n, 3);
        const double length = std::hypot(d.x1 - d.x0, d.y1 - d.y0);
        // The drag goes from y 300 to 640, 340 px, so a stretch of up to a tenth gives 306 to 374
        // px.
        EXPECT_GE(length, 340 * 0.9 - 0.2);
        EXPECT_LE(length, 340 * 1.1 + 0.2);
        // The input drag has the same x at both ends and thus an angle of 0, so the measured angle
        // is itself the turn.
        EXPECT_LE(std::abs(std::atan2(d.x1 - d.x0, d.y1 - d.y0)) * 180 / 3.141592653589793,
                  3.0 + 0.02);  // endpoints are written to 0.1 px
        int waits[3];
        ASSERT_EQ(std::sscanf(out[2].c_str(), "frames %d", &waits[0]), 1);
        ASSERT_EQ(std::sscanf(out[5].c_str(), "frames %d", &waits[1]), 1);
        ASSERT_EQ(std::sscanf(out[7].c_str(), "frames %d", &waits[2]), 1);
        EXPECT_LE(std::abs(waits[0] - 30), 2);
        EXPECT_LE(std::abs(waits[1] - 100), 2);
        // This wait starts at one frame, so a shift of -2 would give -1 without a lower limit.
        EXPECT_GE(waits[2], 1);  // never a wait of no frames
        anyChange = anyChange || out != lines;
        // The same trial draws the same noise.
        EXPECT_EQ(out, DifficultyTrials::Perturb(lines, noise, 7, trial));
    }
    // The bounds above would also hold if the lines came back untouched; this demands a change in
    // at least one trial.
    EXPECT_TRUE(anyChange);
    EXPECT_EQ(DifficultyTrials::Perturb(lines, PersonNoise{0, 0, 0}, 7, 1)[5], "frames 100");
    // The drag and the tap count; the click on Play, the waits and the note do not.
    EXPECT_EQ(DifficultyTrials::CountActions(lines), 2);
}

TEST(SolutionScripts, AWrittenSolutionReadsBackWithItsSetupAndLines) {
    RolloutSetup setup;
    setup.level = "Level_meadow_002";
    setup.seed = 42;
    RolloutResult result;
    result.won = true;
    result.stars = 2;
    result.coins = 3;
    result.recordKey = "level_data_meadow1";
    result.lines = {"frames 2", "click Canvas/startMenu/panel/play", "frames 30", "drag 1 2 3 4 5",
                    "frames 9"};
    const std::string text = SolutionScript::Write(setup, "found", result);
    EXPECT_NE(text.find("prefs get level_data_meadow1\n#> {\"value\": {\"eatStars\": 2, \"status\": 2}}"),
              std::string::npos);
    SolutionScript read;
    std::string error;
    ASSERT_TRUE(SolutionScript::Read(text, read, error)) << error;
    EXPECT_EQ(read.setup.level, "Level_meadow_002");
    EXPECT_EQ(read.setup.seed, 42u);
    // The lines replay the game, the expectations are left out.
    ASSERT_GE(read.lines.size(), result.lines.size() + 1);
    // The title passed to Write comes first as a comment, which moves the result's lines down by
    // one.
    EXPECT_EQ(read.lines[0], "# found");
    for (std::size_t i = 0; i < result.lines.size(); ++i) EXPECT_EQ(read.lines[i + 1], result.lines[i]);
    for (const std::string& line : read.lines) EXPECT_NE(line.rfind("#>", 0), 0u) << line;

    // In turn: no header line, a header without a level, and a seed that is not a number.
    for (const char* bad :
         {"frames 2\n", "#! --scene Level_meadow_001\n", "#! --level Level_x --seed many\n"}) {
        EXPECT_FALSE(SolutionScript::Read(bad, read, error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace Zarno
