#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Zarno {

class Engine;
class GameObject;
class Component;
struct FieldInfo;

// What a console command answers: ok with an optional value, or an error. Extra fields go into the
// answer line beside "value".
struct ConsoleReply {
    bool ok = true;
    bool hasValue = false;  // whether the answer carries "value" (which may be null)
    nlohmann::ordered_json value;
    std::string error;
    nlohmann::ordered_json extra = nlohmann::ordered_json::object();

    static ConsoleReply Ok() { return ConsoleReply(); }
    static ConsoleReply Ok(nlohmann::ordered_json value) {
        ConsoleReply r;
        r.hasValue = true;
        r.value = std::move(value);
        return r;
    }
    static ConsoleReply Fail(std::string error) {
        ConsoleReply r;
        r.ok = false;
        r.error = std::move(error);
        return r;
    }
};

// The automation console: one command a line in, one JSON line out. The engine's own commands are built
// in; each subsystem registers its commands (prefs, clock, touch, click, ...). A known command whose
// subsystem is missing answers "<subsystem> not available".
class Console {
public:
    using Command = std::function<ConsoleReply(const std::vector<std::string>& args)>;

    // The most frames one command may run (frames N, seconds S at the frame time): a typo such as
    // "seconds 1e9" is refused instead of holding the run for days.
    static constexpr long kMaxFramesPerCommand = 1000000;
    // The longest script line read, in bytes; a longer one is answered as an error and skipped, so
    // that a script without line ends (/dev/zero) never fills memory.
    static constexpr std::size_t kMaxLineBytes = 64 * 1024;

    explicit Console(Engine& engine);

    void Register(const std::string& name, Command command);
    bool Has(const std::string& name) const { return commands_.count(name) != 0; }

    // Once `flag` reads true (set by a signal handler, say), every line and frame loop of the console
    // ends: the current command stops after its running frame and no further line is read. The flag
    // must outlive the console.
    void SetStopFlag(const std::atomic<bool>* flag) { stopFlag_ = flag; }

    // The answer line, or nothing for a blank or comment line. Never throws: a command that throws
    // answers "ok": false with the reason, and bytes that are not UTF-8 are answered as U+FFFD.
    std::optional<std::string> Execute(std::string_view line);
    // Reads one line of `in` (at most kMaxLineBytes) and writes its answer, if any, to `out`. False
    // when the input has ended or the run is stopping.
    bool Step(std::istream& in, std::ostream& out);
    // Runs every line of `in`, writing each answer to `out`, until the input ends, `quit`, the engine
    // quits or the stop flag is raised.
    void Run(std::istream& in, std::ostream& out);
    bool quitRequested() const { return quit_; }
    // Whether the console's loops should end now (quit, engine quit or stop flag).
    bool Stopping() const;

    // Splits a line into arguments: blanks separate, double quotes group, \" and \\ escape inside
    // quotes, '#' outside quotes starts a comment.
    static bool Tokenize(std::string_view line, std::vector<std::string>& out, std::string& error);
    // A console value: JSON where it parses as JSON, else the text itself.
    static nlohmann::json ParseValue(const std::string& text);
    // The state of an object as `get PATH` answers it.
    static nlohmann::ordered_json Describe(GameObject& object);

    // Runs frames until `seconds` of unscaled frame time have passed (at least one when seconds > 0),
    // at most kMaxFramesPerCommand, and no more once the console is stopping.
    void RunSeconds(double seconds);

private:
    enum class LineRead { Line, TooLong, End };
    // One line without its end, or TooLong once it passes kMaxLineBytes (the rest still unread).
    LineRead ReadLine(std::istream& in, std::string& line) const;
    // Discards the rest of the line.
    void SkipLine(std::istream& in) const;
    std::optional<std::string> Answer(std::string_view line);
    void RegisterBuiltins();
    ConsoleReply Get(const std::vector<std::string>& args);
    ConsoleReply Set(const std::vector<std::string>& args);
    ConsoleReply Call(const std::vector<std::string>& args);
    ConsoleReply Find(const std::vector<std::string>& args);
    // "Type.member" on the object at a path.
    bool ResolveMember(const std::string& path, const std::string& member, GameObject*& object,
                       Component*& component, std::string& name, std::string& error);

    Engine& engine_;
    std::map<std::string, Command> commands_;
    std::map<std::string, std::string> subsystems_;  // command -> subsystem that provides it
    bool quit_ = false;
    const std::atomic<bool>* stopFlag_ = nullptr;
};

}  // namespace Zarno
