/*
 * Checks an address against a list of allowed schemes and hands it to an external program as a
 * single argument, without a shell. Open() runs CheckAddress(), spawns the program with its own
 * signal and descriptor setup, and returns without waiting for it in the normal case. A detached
 * thread per child collects the exit status and lowers a counter in Children, on which
 * WaitForChildren() waits. That block is shared by pointer, so a thread can finish after the
 * opener is gone.
 */
#include "platform/device/UrlOpener.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/core/Log.h"

extern char** environ;

namespace Zarno {
namespace {

constexpr std::size_t kMaxLength = 4096;

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// RFC 3986: unreserved, reserved and '%'.
bool IsAddressCharacter(char c) {
    // The test for '\0' is needed because strchr also finds the terminator of its string and would
    // accept a NUL byte.
    return IsAsciiLetter(c) || IsDigit(c) ||
           (c != '\0' && std::strchr("-._~:/?#[]@!$&'()*+,;=%", c) != nullptr);
}

// The address as it can be shown in the log: bytes outside printable ASCII as \xNN, so that a hostile
// address cannot forge log lines, and long ones shortened.
std::string Printable(std::string_view address) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    // The limit counts bytes of the address, not of the output, where an escaped byte takes four
    // characters.
    for (const char c : address.substr(0, 200)) {
        const auto byte = static_cast<unsigned char>(c);
        // The backslash is escaped as well, so that the text "\x0a" in an address cannot be
        // mistaken for an escaped newline.
        if (byte >= 0x20 && byte < 0x7f && c != '\\') {
            out += c;
        } else {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        }
    }
    if (address.size() > 200) {
        out += "...";
    }
    return out;
}

}  // namespace

// mutex guards running, the number of started children not yet collected; ended is signalled after
// each decrease.
struct UrlOpener::Children {
    std::mutex mutex;
    std::condition_variable ended;
    int running = 0;
};

UrlOpener::UrlOpener(UrlOpenerSettings settings)
    : settings_(std::move(settings)), children_(std::make_shared<Children>()) {}

// Returns the reason for a refusal, or an empty string when the address is accepted. The order
// matters: the empty case goes first because front() needs a character, and the character test
// comes before the scheme is quoted in a message.
std::string UrlOpener::CheckAddress(std::string_view address) const {
    if (address.empty()) {
        return "the address is empty";
    }
    if (address.size() > kMaxLength) {
        return "the address is longer than 4096 characters";
    }
    // The program could take such an argument for an option.
    if (address.front() == '-') {
        return "the address starts with '-'";
    }
    for (const char c : address) {
        if (!IsAddressCharacter(c)) {
            // As a signed char, a byte from 0x80 up would be negative and pass for a control
            // character.
            const auto byte = static_cast<unsigned char>(c);
            return byte < 0x20 || byte == 0x7f ? "the address holds a control character"
                                               : "the address holds a character that must be percent-encoded";
        }
    }
    // scheme = ALPHA *( ALPHA / DIGIT / "+" / "-" / "." ), then ':'.
    const std::size_t colon = address.find(':');
    if (colon == std::string_view::npos || colon == 0 || !IsAsciiLetter(address[0])) {
        return "the address has no scheme";
    }
    std::string scheme;
    for (const char c : address.substr(0, colon)) {
        if (!IsAsciiLetter(c) && !IsDigit(c) && c != '+' && c != '-' && c != '.') {
            return "the address has no scheme";
        }
        scheme += Lower(c);
    }
    bool allowed = false;
    // Both sides are lowered, so "HTTPS:" matches an entry "https". Entries are written without
    // the colon, and an empty list refuses every address.
    for (const std::string& each : settings_.schemes) {
        std::string lower;
        for (const char c : each) {
            lower += Lower(c);
        }
        allowed = allowed || lower == scheme;
    }
    if (!allowed) {
        return "the scheme \"" + scheme + "\" is not allowed";
    }
    const std::string_view rest = address.substr(colon + 1);
    if ((scheme == "http" || scheme == "https") &&
        (!rest.starts_with("//") || rest.size() == 2 || rest[2] == '/')) {
        return "the address has no host";
    }
    if (rest.empty()) {
        return "the address is only a scheme";
    }
    return {};
}

// True means that the program was started, not that it showed the address; a bad exit is only
// logged later by the reaper.
bool UrlOpener::Open(std::string_view address) {
    if (const std::string refusal = CheckAddress(address); !refusal.empty()) {
        Log::Error("Open address: refused \"", Printable(address), "\": ", refusal);
        return false;
    }
    // The view need not end in a NUL, which argv requires, and the copy must live until the spawn
    // returns.
    const std::string argument(address);
    char* argv[] = {settings_.program.data(), const_cast<char*>(argument.c_str()), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
    // The game's own descriptors (database, sockets, pipes) stay with the game.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
#endif
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // A child inherits the signal mask of the calling thread, so signals blocked here would stay
    // blocked in the program.
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    // Dispositions the game may have changed for itself; ignored ones would be inherited through exec.
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int signal : {SIGPIPE, SIGXFSZ, SIGCHLD, SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        sigaddset(&defaults, signal);
    }
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    // Without these flags the mask and the defaults set above are ignored.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = -1;
    // The error number is the return value, not errno. The p variant searches PATH when the
    // program's name has no slash.
    const int rc = posix_spawnp(&pid, settings_.program.c_str(), &actions, &attributes, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (rc != 0) {
        Log::Error("Open address: cannot start ", settings_.program, " for \"", Printable(address),
                   "\": ", std::strerror(rc));
        return false;
    }

    {
        std::lock_guard lock(children_->mutex);
        // Counted before the reaper starts, since a quick child could otherwise be subtracted
        // before it was added.
        ++children_->running;
    }
    // Captures copies and not this, because the detached thread may outlive the opener.
    const auto reap = [children = children_, pid, program = settings_.program] {
        int status = 0;
        pid_t waited;
        do {
            waited = ::waitpid(pid, &status, 0);
        } while (waited < 0 && errno == EINTR);
        if (waited == pid && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
            Log::Warning("Open address: ", program, " ended with ", WIFEXITED(status) ? "status " : "signal ",
                         WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status));
        }
        std::lock_guard lock(children->mutex);
        --children->running;
        children->ended.notify_all();
    };
    try {
        std::thread(reap).detach();
    } catch (const std::system_error& error) {
        // No thread to spare: wait here instead, since a zombie would stay until the game ends.
        Log::Warning("Open address: no reaper thread (", error.what(), "); waiting for ", settings_.program);
        // The thread never started, so this is the only run of reap and running goes down once.
        reap();
    }
    return true;
}

bool UrlOpener::WaitForChildren(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(children_->mutex);
    // Returns at once when no child is running, and false if some still are at the timeout; they
    // are left running. The wait releases the mutex, which the reapers need to lower the count.
    return children_->ended.wait_for(lock, timeout, [this] { return children_->running == 0; });
}

}  // namespace Zarno
