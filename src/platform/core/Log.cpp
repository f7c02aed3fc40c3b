/*
 * Keeps one process-wide log state behind a mutex: a bounded ring of recent lines and running
 * totals that mark positions in the stream. TakeNew and LogCapture each remember such a total and
 * turn it into a ring offset when they read, so dropping old lines does not upset them. The mutex
 * is not recursive, so code holding it must not call another Log function.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace Zarno {
namespace {

struct LogState {
    std::mutex mutex;
    std::deque<LogLine> ring;
    // Total lines ever written; the ring holds the last kRingCapacity of them.
    std::size_t written = 0;
    // The value of `written` at the last TakeNew.
    std::size_t taken = 0;
    bool echo = true;
};

LogState& State() {
    // Built on first use, so logging works even during static initialisation elsewhere.
    static LogState state;
    return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    // Held while printing too, so echoed lines keep the ring's order.
    std::lock_guard lock(s.mutex);
    if (s.echo) {
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
    }
    s.ring.push_back(LogLine{level, std::string(text)});
    if (s.ring.size() > kRingCapacity) {
        s.ring.pop_front();
    }
    ++s.written;
}

std::vector<LogLine> Log::TakeNew() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // The stream position of the oldest line kept. After 2500 lines it is 500: a reader that
    // stopped at 2400 gets the last 100, one that stopped at 300 gets all 2000 and misses 200.
    const std::size_t firstInRing = s.written - s.ring.size();
    const std::size_t from = s.taken > firstInRing ? s.taken : firstInRing;
    std::vector<LogLine> lines(s.ring.begin() + static_cast<std::ptrdiff_t>(from - firstInRing),
                               s.ring.end());
    s.taken = s.written;
    return lines;
}

std::vector<LogLine> Log::Recent() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    return {s.ring.begin(), s.ring.end()};
}

void Log::SetEchoToStderr(bool echo) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
}

bool Log::EchoToStderr() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    return s.echo;
}

// The old echo setting is read in the initialiser, before the body locks the same mutex. Nested
// captures must end in reverse order to restore it correctly.
LogCapture::LogCapture() : previousEcho_(Log::EchoToStderr()) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    start_ = s.written;
    s.echo = false;
}

LogCapture::~LogCapture() {
    Log::SetEchoToStderr(previousEcho_);
}

// Leaves `taken` alone, so captured lines still reach TakeNew. Lines from all threads are
// included, and those already pushed out of the ring are gone.
std::vector<LogLine> LogCapture::Lines() const {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    const std::size_t firstInRing = s.written - s.ring.size();
    const std::size_t from = start_ > firstInRing ? start_ : firstInRing;
    return {s.ring.begin() + static_cast<std::ptrdiff_t>(from - firstInRing), s.ring.end()};
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    for (const LogLine& line : Lines()) {
        if (line.level == level && line.text.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (const LogLine& line : Lines()) {
        if (line.text.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::size_t LogCapture::Count(LogLevel level) const {
    std::size_t n = 0;
    for (const LogLine& line : Lines()) {
        n += line.level == level ? 1 : 0;
    }
    return n;
}

}  // namespace Zarno
