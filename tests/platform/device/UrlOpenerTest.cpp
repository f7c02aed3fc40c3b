/*
 * Runs UrlOpener against real child processes. SetUp writes a shell script named xdg-open into a
 * temporary directory, puts it first on PATH and makes that directory current, so an accepted
 * address travels from Open through the spawned script into the record file. Record reads that
 * file back, which is sound only once WaitForChildren has returned true, because the script writes
 * it from another process. Refusals are judged by the logged reason and by a record that was never
 * written.
 */
#include "platform/device/UrlOpener.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "support/TestPaths.h"

namespace Zarno {
namespace {

namespace fs = std::filesystem;

// Puts a fake xdg-open first on PATH that appends its argument count and each argument, bracketed, to a
// record file, and runs from a scratch directory, so that anything a shell would have run shows up there.
class UrlOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path bin = dir_.path() / "bin";
        fs::create_directory(bin);
        record_ = dir_.path() / "record";
        // The stream is a temporary, so the script is flushed and closed at the end of this
        // statement. A file still open for writing cannot be executed on Linux.
        std::ofstream(bin / "xdg-open")
            << "#!/bin/sh\n"
               "printf '%s\\n' \"$#\" >> \"$ZARNO_OPEN_RECORD\"\n"
               "for a in \"$@\"; do printf '[%s]\\n' \"$a\" >> \"$ZARNO_OPEN_RECORD\"; done\n";
        // A file made by a stream has no execute permission, and a PATH search needs it.
        fs::permissions(bin / "xdg-open", fs::perms::owner_all);
        // The value is copied at once, because the pointer from getenv may go stale when setenv
        // changes PATH below.
        if (const char* path = getenv("PATH")) {
            oldPath_ = path;
        }
        // The old directories stay behind the fake one, so that ordinary programs, such as the
        // false used further down, are still found.
        setenv("PATH", (bin.string() + ":" + oldPath_.value_or("/usr/bin:/bin")).c_str(), 1);
        setenv("ZARNO_OPEN_RECORD", record_.c_str(), 1);
        oldCwd_ = fs::current_path();
        fs::current_path(dir_.path());
    }
    void TearDown() override {
        // Leaves the scratch directory while dir_ still exists: the fixture's members are
        // destroyed only after TearDown.
        fs::current_path(oldCwd_);
        if (oldPath_) {
            setenv("PATH", oldPath_->c_str(), 1);
        }
        unsetenv("ZARNO_OPEN_RECORD");
    }
    // A file that does not exist reads as an empty string, so "" means that the opener never ran.
    std::string Record() const {
        std::ifstream in(record_);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Every file in the scratch directory besides the fake opener and its record.
    std::vector<std::string> Strays() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(dir_.path())) {
            const std::string name = entry.path().filename().string();
            if (name != "bin" && name != "xdg-open" && name != "record") {
                found.push_back(name);
            }
        }
        return found;
    }

    Zarno::Test::TempDir dir_;
    fs::path record_;
    std::optional<std::string> oldPath_;
    fs::path oldCwd_;
};

TEST_F(UrlOpenerTest, PassesAnAcceptedAddressAsOneArgumentWithoutAShell) {
    const char* addresses[] = {
        "https://play.example.com/store/apps/details?id=com.fendrik.zarno&hl=en",
        "HTTP://Example.com/",
        "market://details?id=com.fendrik.zarno",
        "mailto:support@example.com?subject=Zarno%20feedback",
        // Characters a shell would act on, all legal in an address.
        "https://x/$(touch$IFS'pwned');touch$IFS'pwned2'&&true",
    };
    for (const char* address : addresses) {
        SCOPED_TRACE(address);
        // The script appends, so the record of the previous address has to go first. On the first
        // round there is nothing to remove, which is no error.
        fs::remove(record_);
        UrlOpener opener;
        ASSERT_TRUE(opener.Open(address));
        ASSERT_TRUE(opener.WaitForChildren(std::chrono::seconds(10)));
        EXPECT_EQ(Record(), "1\n[" + std::string(address) + "]\n");
    }
    EXPECT_EQ(Strays(), std::vector<std::string>{});
}

TEST_F(UrlOpenerTest, RefusesHostileAndMalformedAddressesWithoutSpawning) {
    // Each address is paired with a piece of the error it must log. The scheme is reported in
    // lower case, so "JavaScript" is expected as "javascript".
    const std::pair<const char*, const char*> cases[] = {
        {"", "empty"},
        {"-https://x", "starts with '-'"},
        {"--help", "starts with '-'"},
        {"https://x/$(touch pwned);rm -rf ~", "percent-encoded"},
        {"https://x/\"quoted\"", "percent-encoded"},
        {"https://x/a\\b", "percent-encoded"},
        {"https://x/`id`", "percent-encoded"},
        {"https://x/\nLog: forged", "control character"},
        {"https://x/\x7f", "control character"},
        {"https://例え.jp/", "percent-encoded"},
        {"file:///etc/passwd", "scheme \"file\" is not allowed"},
        {"javascript:alert(1)", "scheme \"javascript\" is not allowed"},
        {"JavaScript:alert(1)", "scheme \"javascript\" is not allowed"},
        {"data:text/html,hi", "not allowed"},
        {"intent://x#Intent;end", "not allowed"},
        {"//example.com/", "no scheme"},
        {"example.com", "no scheme"},
        {"1https://x", "no scheme"},
        {"ht~tp://x", "no scheme"},
        {"https:", "no host"},
        {"https:x", "no host"},
        {"https:///path", "no host"},
        {"mailto:", "only a scheme"},
    };
    UrlOpener opener;
    for (const auto& [address, reason] : cases) {
        SCOPED_TRACE(address);
        // A fresh capture for each address, so that a reason logged for an earlier one cannot
        // satisfy this check.
        LogCapture capture;
        EXPECT_FALSE(opener.Open(address));
        EXPECT_TRUE(capture.Contains(LogLevel::Error, reason));
        EXPECT_FALSE(capture.Contains("\n")) << "an address must not forge log lines";
    }
    const std::string nul("https://x/\0tail", 15);
    EXPECT_NE(opener.CheckAddress(nul), "");
    EXPECT_NE(opener.CheckAddress("https://x/" + std::string(5000, 'a')), "");
    // A wait of zero seconds succeeds only because no child was started.
    EXPECT_TRUE(opener.WaitForChildren(std::chrono::seconds(0)));
    EXPECT_EQ(Record(), "");
}

TEST_F(UrlOpenerTest, ReportsAnOpenerThatCannotStartOrFails) {
    LogCapture capture;
    UrlOpener missing({.program = "zarno-no-such-opener"});
    EXPECT_FALSE(missing.Open("https://example.com/"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "cannot start zarno-no-such-opener"));

    // This program does start, so Open succeeds; its exit status becomes known only when the child
    // is waited for, and is logged as a warning rather than an error.
    UrlOpener failing({.program = "false"});
    EXPECT_TRUE(failing.Open("https://example.com/"));
    ASSERT_TRUE(failing.WaitForChildren(std::chrono::seconds(10)));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "false ended with status 1"));
}

TEST_F(UrlOpenerTest, TheSchemeListIsASetting) {
    // The given list replaces the default one, since mailto was accepted above and is refused
    // here, and its entries match regardless of case.
    UrlOpener opener({.schemes = {"HTTPS"}});
    EXPECT_EQ(opener.CheckAddress("https://example.com/"), "");
    EXPECT_NE(opener.CheckAddress("mailto:a@example.com"), "");
}

}  // namespace
}  // namespace Zarno
