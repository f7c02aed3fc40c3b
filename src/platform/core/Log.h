#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace Zarno {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
};

// The engine log. Lines go to standard error and into a bounded ring that the console reads with
// TakeNew(). It is the one process-wide service of the engine: workers, loaders and stores log from
// any thread without being handed a context. Thread-safe.
class Log {
public:
    static void Write(LogLevel level, std::string_view text);

    // Concatenates its arguments with operator<< into one line.
    template <class... Parts>
    static void Info(const Parts&... parts) {
        Write(LogLevel::Info, Join(parts...));
    }
    template <class... Parts>
    static void Warning(const Parts&... parts) {
        Write(LogLevel::Warning, Join(parts...));
    }
    template <class... Parts>
    static void Error(const Parts&... parts) {
        Write(LogLevel::Error, Join(parts...));
    }

    // Lines written since the previous call (at most the ring's capacity, oldest first).
    static std::vector<LogLine> TakeNew();
    // The most recent lines, whether taken or not (at most the ring's capacity).
    static std::vector<LogLine> Recent();

    // Whether lines are echoed to standard error (on by default; tests that expect errors turn it off).
    static void SetEchoToStderr(bool echo);
    static bool EchoToStderr();

    static constexpr std::size_t kRingCapacity = 2000;

    template <class... Parts>
    static std::string Join(const Parts&... parts) {
        std::ostringstream out;
        (out << ... << parts);
        return out.str();
    }
};

// Collects the lines written during its lifetime and keeps them off standard error: for tests that
// provoke errors on purpose.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    // True when some captured line of that level contains the fragment.
    bool Contains(LogLevel level, std::string_view fragment) const;
    bool Contains(std::string_view fragment) const;
    std::size_t Count(LogLevel level) const;

private:
    bool previousEcho_;
    std::size_t start_;
};

}  // namespace Zarno
