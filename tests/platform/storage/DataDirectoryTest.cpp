/*
 * Covers how the data directory is picked and how it is made ready on disk. Choose is checked as a
 * table of inputs and expected paths, while Resolve works on real temporary directories, including
 * ones it cannot create.
 */
#include "platform/storage/DataDirectory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/core/Log.h"
#include "support/TestPaths.h"

namespace Zarno {
namespace {

// A null pointer stands for an unset variable and "" for one set to nothing; an expected nullopt
// means no directory can be chosen.
struct ChooseCase {
    const char* overrideDir;
    const char* xdgDataHome;
    const char* home;
    std::optional<std::filesystem::path> expected;
};

TEST(DataDirectory, ChoosesTheOverrideThenXdgThenHome) {
    const ChooseCase cases[] = {
        {"/data/override", "/xdg", "/home/p", "/data/override"},
        {"relative/dir", nullptr, nullptr, "relative/dir"},
        {"", "/xdg", "/home/p", "/xdg/zarno"},
        {"", "", "/home/p", "/home/p/.local/share/zarno"},
        // The XDG rules say to ignore a relative XDG_DATA_HOME.
        {"", "xdg", "/home/p", "/home/p/.local/share/zarno"},
        {"", nullptr, "/home/p", "/home/p/.local/share/zarno"},
        {"", nullptr, "", std::nullopt},
        {"", nullptr, nullptr, std::nullopt},
    };
    for (const ChooseCase& c : cases) {
        EXPECT_EQ(DataDirectory::Choose(c.overrideDir, c.xdgDataHome, c.home), c.expected)
            << "override '" << c.overrideDir << "'";
    }
}

TEST(DataDirectory, ResolveCreatesAnOwnerOnlyDirectory) {
    Zarno::Test::TempDir dir;
    const std::filesystem::path wanted = dir.path() / "a" / "b" / "zarno";
    ASSERT_EQ(DataDirectory::Resolve(wanted), wanted);
    struct stat info {};
    ASSERT_EQ(::stat(wanted.c_str(), &info), 0);
    // The mask drops the file type bits from st_mode, leaving the permissions to compare.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(DataDirectory::Resolve(wanted), wanted);  // an existing one is fine
}

TEST(DataDirectory, ResolveFailsWhenAFileIsInTheWay) {
    Zarno::Test::TempDir dir;
    const std::filesystem::path blocker = dir.path() / "file";
    // The temporary stream closes at the end of the statement, so the file exists before Resolve
    // runs. It is then tried as the directory itself and as a parent.
    std::ofstream(blocker) << "x";
    LogCapture capture;
    EXPECT_EQ(DataDirectory::Resolve(blocker), std::nullopt);
    EXPECT_EQ(DataDirectory::Resolve(blocker / "zarno"), std::nullopt);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "cannot create"));
}

}  // namespace
}  // namespace Zarno
