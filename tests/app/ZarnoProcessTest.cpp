// The zarno executable as a player's shell or a test harness starts it: exit codes, refusals, signals.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/storage/PreferenceStore.h"
#include "support/TestPaths.h"

namespace Zarno {
namespace {

using Clock = std::chrono::steady_clock;
using Test::TempDir;

// One zarno process with its standard output and error in files of `dir`, its data (even an
// accidental default) kept inside `dir`, and standard input from `stdinFd` (-1: /dev/null).
class ZarnoProcess {
public:
    ZarnoProcess(const std::filesystem::path& dir, std::vector<std::string> args, int stdinFd = -1)
        : out_(dir / "stdout"), err_(dir / "stderr") {
        std::string binary = (Test::BinaryDir() / "zarno").string();
        std::vector<std::string> env = {"HOME=" + (dir / "home").string(),
                                        "XDG_DATA_HOME=" + (dir / "home/data").string()};
        for (char** e = environ; *e != nullptr; ++e) {
            const std::string entry = *e;
            if (entry.rfind("HOME=", 0) != 0 && entry.rfind("XDG_DATA_HOME=", 0) != 0) env.push_back(entry);
        }
        std::vector<char*> argv{binary.data()}, envp;
        for (std::string& a : args) argv.push_back(a.data());
        for (std::string& e : env) envp.push_back(e.data());
        argv.push_back(nullptr);
        envp.push_back(nullptr);
        const int in = stdinFd >= 0 ? stdinFd : open("/dev/null", O_RDONLY);
        const int out = open(out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in, STDIN_FILENO);
            dup2(out, STDOUT_FILENO);
            dup2(err, STDERR_FILENO);
            execve(binary.c_str(), argv.data(), envp.data());
            _exit(127);
        }
        if (stdinFd < 0) close(in);
        close(out);
        close(err);
    }
    ~ZarnoProcess() {
        if (pid_ > 0 && !status_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    // The exit status (WEXITSTATUS, or 1000 + the signal that killed it), or nothing if the process
    // is still running after `seconds` (it is then killed).
    std::optional<int> Wait(double seconds) {
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        int status = 0;
        while (waitpid(pid_, &status, WNOHANG) == 0) {
            if (Clock::now() > end) {
                kill(pid_, SIGKILL);
                waitpid(pid_, nullptr, 0);
                status_ = -1;
                return std::nullopt;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
        return status_;
    }
    // Waits until standard output holds `fragment`; false after `seconds`.
    bool WaitForOutput(const std::string& fragment, double seconds) const {
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (Out().find(fragment) == std::string::npos) {
            if (Clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }
    void Signal(int signal) const { kill(pid_, signal); }
    std::string Out() const { return Read(out_); }
    std::string Err() const { return Read(err_); }

private:
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path out_, err_;
    pid_t pid_ = -1;
    std::optional<int> status_;
};

// Runs that cannot do what was asked refuse at once with a message and exit code 2, instead of
// playing on with a default (an empty scene, the player's own data, a frame time of microseconds).
TEST(ZarnoProcess, RefusesWhatCannotStart) {
    TempDir dir;
    const std::string data = (dir.path() / "data").string();
    struct Case {
        std::vector<std::string> args;
        const char* fragment;
        bool needsDisplay = false;
    };
    const Case cases[] = {
        {{"--headless", "--data-dir", data, "--scene", "Nope", "--frames", "1"}, "\"Nope\""},
        {{"--headless", "--data-dir", data, "--assets", data + "/missing", "--frames", "1"}, "--assets"},
        {{"--headless", "--data-dir", "", "--frames", "1"}, "--data-dir"},
        {{"--headless", "--data-dir", data, "--dt", "0.00001", "--frames", "1"}, "--dt"},
        {{"--data-dir", data, "--scene", "Nope", "--screenshot", data + "/shot.png", "--frames", "1"},
         "\"Nope\"",
         true},
    };
    for (const Case& c : cases) {
        std::string shown = "zarno";
        for (const std::string& a : c.args) shown += " " + a;
        if (c.needsDisplay && std::getenv("DISPLAY") == nullptr) {
            std::cout << "[ SKIPPED  ] " << shown << ": no display for a window\n";
            continue;
        }
        // A window run loads the GL driver, whose allocations the sanitizer cannot name once the driver is
        // unloaded at exit: leaks are not checked there, as in every display test.
        const char* before = std::getenv("LSAN_OPTIONS");
        const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
        if (c.needsDisplay) setenv("LSAN_OPTIONS", "detect_leaks=0", 1);
        ZarnoProcess zarno(dir.path(), c.args);
        if (saved) {
            setenv("LSAN_OPTIONS", saved->c_str(), 1);
        } else {
            unsetenv("LSAN_OPTIONS");
        }
        EXPECT_EQ(zarno.Wait(60), 2) << shown << "\n" << zarno.Err();
        EXPECT_NE(zarno.Err().find(c.fragment), std::string::npos) << shown << "\n" << zarno.Err();
    }
    EXPECT_FALSE(std::filesystem::exists(data + "/shot.png"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "home/data/zarno")) << "no default data directory used";
}

// SIGTERM or SIGINT while a long console command runs ends the run within about a frame: the command
// stops, no further line runs, the preference store flushes what was set, and the exit code tells of
// the signal (128 + its number). Standard input waiting for a line is no exception.
TEST(ZarnoProcess, SignalsEndALongCommandPromptlyAndKeepTheStore) {
    struct Case {
        const char* command;
        int signal;
        bool fromStdin;
    };
    // 960,000 frames of a level take many seconds; the wait ten minutes.
    for (const Case& c :
         {Case{"seconds 16000", SIGTERM, false}, Case{"wait 600", SIGINT, false}, Case{"", SIGTERM, true}}) {
        TempDir dir;
        const std::string script = (dir.path() / "long.zs").string();
        std::ofstream(script) << "prefs set kept int 42\n" << c.command << "\nprefs set late int 1\n";
        int pipeFds[2] = {-1, -1};
        if (c.fromStdin) {
            ASSERT_EQ(pipe(pipeFds), 0);
            ASSERT_EQ(write(pipeFds[1], "prefs set kept int 42\n", 22), 22);
        }
        ZarnoProcess zarno(dir.path(),
                           {"--headless", "--data-dir", dir.path().string(), "--scene", "Level_meadow_001",
                            "--script", c.fromStdin ? "-" : script},
                           pipeFds[0]);
        if (c.fromStdin) close(pipeFds[0]);  // the child holds its own copy
        ASSERT_TRUE(zarno.WaitForOutput(R"({"cmd":"prefs","ok":true)", 60)) << zarno.Err();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const auto signalled = Clock::now();
        zarno.Signal(c.signal);
        const std::optional<int> status = zarno.Wait(5);
        const double took = std::chrono::duration<double>(Clock::now() - signalled).count();
        if (c.fromStdin) close(pipeFds[1]);
        ASSERT_TRUE(status.has_value()) << c.command << ": still running 5 s after the signal";
        EXPECT_EQ(*status, 128 + c.signal) << c.command << "\n" << zarno.Err();
        EXPECT_LT(took, 2.0) << c.command;
        PreferenceStoreSettings settings;
        settings.file = dir.path() / PreferenceStore::kFileName;
        PreferenceStore store(settings);
        EXPECT_EQ(store.GetInt("kept", 0), 42) << c.command << ": the store flushed as the run ended";
        EXPECT_FALSE(store.HasKey("late")) << c.command << ": no line after the signal";
    }
}

}  // namespace
}  // namespace Zarno
