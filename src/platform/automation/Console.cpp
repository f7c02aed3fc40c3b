/*
 * Runs text commands against the engine and answers in JSON. Step reads one line, Execute turns it
 * into at most one answer, and Run repeats Step until the input ends or a stop is asked for.
 * Answer splits the line into words and looks the first up among the registered commands, then
 * among the subsystem names, so that a command whose subsystem is absent is told apart from a
 * misspelt one. The built-in commands run frames, load scenes, and reach components through their
 * type's fields and handlers. The loops that run frames test Stopping before each one, so a quit
 * ends them early.
 */
#include "platform/automation/Console.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <istream>
#include <ostream>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"

namespace Zarno {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// Console references name objects by path; templates and assets by their paths.
class PathResolver : public ReferenceResolver {
public:
    explicit PathResolver(Engine& engine) : engine_(engine) {}
    bool Object(const json& value, ObjectHandle& out, std::string& error) override {
        if (!value.is_string()) {
            error = "expected an object path";
            return false;
        }
        GameObject* o = engine_.FindPath(value.get<std::string>());
        if (o == nullptr) {
            error = "no object at " + value.dump();
            return false;
        }
        out = ObjectHandle(o);
        return true;
    }
    // Takes the first component, in the object's own order, that the field accepts; a field with
    // no accept test takes the object's first component whatever its type. An object without a
    // match is an error and leaves `out` untouched.
    bool ComponentOf(const json& value, const FieldInfo& field, Handle<Component>& out,
                     std::string& error) override {
        ObjectHandle o;
        if (!Object(value, o, error)) return false;
        for (const auto& c : o->components()) {
            if (!field.accepts || field.accepts(*c)) {
                out = Handle<Component>(c.get());
                return true;
            }
        }
        error = "object " + value.dump() + " has no matching component";
        return false;
    }
    bool Template(const json& value, TemplateRef& out, std::string& error) override {
        error = "templates cannot be set from the console";
        (void)value;
        (void)out;
        return false;
    }
    bool Asset(const json& value, AssetRef& out, std::string& error) override {
        if (!value.is_string()) {
            error = "expected an asset path";
            return false;
        }
        // The path is stored as typed; whether an asset exists there is not checked here.
        out.path = value.get<std::string>();
        return true;
    }

private:
    Engine& engine_;
};

// Accepts what JSON calls a number and nothing else: "1e3" gives 1000, while "+5", ".5" and "0x10"
// fail. Exceptions are turned off in the parse, so bad text comes back as a discarded value
// instead of a throw.
bool ParseNumber(const std::string& text, double& out) {
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_number()) return false;
    out = j.get<double>();
    return std::isfinite(out);
}

ordered_json Vector(const Vec3& v) {
    return ordered_json::array({v.x, v.y, v.z});
}

// Answers are one JSON line each; bytes that are not UTF-8 (typed, or read from a broken file) come out
// as U+FFFD instead of failing the dump.
std::string Dump(const ordered_json& answer) {
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

// What an answer names as its command when the line cannot be run: its first word, at most 64 bytes.
std::string FirstWord(std::string_view line) {
    // Both searches give npos when nothing is found, so each is clamped to the line's size: a
    // blank line then yields an empty word instead of an out-of-range substr. For "  frames 3"
    // start is 2 and end is 8, which gives "frames".
    const std::size_t start = std::min(line.find_first_not_of(" \t\r"), line.size());
    const std::size_t end = std::min(line.find_first_of(" \t\r", start), line.size());
    return std::string(line.substr(start, std::min<std::size_t>(end - start, 64)));
}

ConsoleReply TooManyFrames(double frames) {
    char text[64];
    // Prints whole counts of up to 15 digits plainly, as in 2000000, where std::to_string on a
    // double would give 2000000.000000.
    std::snprintf(text, sizeof text, "%.15g", frames);
    return ConsoleReply::Fail(std::string(text) + " frames is more than " +
                              std::to_string(Console::kMaxFramesPerCommand) +
                              ", the most one command may run");
}

std::string FailureAnswer(const std::string& cmd, const std::string& error) {
    ordered_json answer;
    answer["cmd"] = cmd;
    answer["ok"] = false;
    answer["error"] = error;
    return Dump(answer);
}

}  // namespace

Console::Console(Engine& engine) : engine_(engine) {
    // Maps a command name to what the failure message calls its subsystem: "drag" answers "input
    // not available" for as long as no command of that name is registered. Answer searches
    // commands_ first, so registering the command is enough to replace this message.
    subsystems_ = {{"touch", "input"},
                   {"drag", "input"},
                   {"tap", "input"},
                   {"click", "ui"},
                   {"prefs", "storage"},
                   {"clock", "device clock"},
                   {"remote", "cloud"},
                   {"ads", "ads"},
                   {"events", "analytics"},
                   {"sounds", "audio"},
                   {"music", "audio"},
                   {"screenshot", "renderer"},
                   {"notifications", "notifications"}};
    RegisterBuiltins();
}

// A second registration under the same name replaces the first, built-in commands included.
void Console::Register(const std::string& name, Command command) {
    commands_[name] = std::move(command);
}

// Splits a line into words at blanks. A quote or a # is special only where a word would start:
// `a#b` is one word, and `say "x y" # note` gives `say` and `x y`. A closing quote ends its word
// at once, so `"a"b` gives two words, and `""` gives an empty one. On an unterminated quote the
// result is false, and `out` keeps the words found before it.
bool Console::Tokenize(std::string_view line, std::vector<std::string>& out, std::string& error) {
    out.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        if (c == '#') break;
        std::string token;
        if (c == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char d = line[i++];
                if (d == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    token += line[i++];
                } else if (d == '"') {
                    closed = true;
                    break;
                } else {
                    token += d;
                }
            }
            if (!closed) {
                error = "unterminated quote";
                return false;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' &&
                   line[i] != '\n') {
                token += line[i++];
            }
        }
        out.push_back(std::move(token));
    }
    return true;
}

// Text that does not parse as JSON becomes a JSON string, which lets plain words be typed without
// inner quotes. The parse error is dropped for that reason.
json Console::ParseValue(const std::string& text) {
    json j;
    std::string notJson;
    return JsonReader::Parse(text, j, notJson) ? j : json(text);
}

ordered_json Console::Describe(GameObject& o) {
    ordered_json d;
    d["path"] = o.Path();
    d["name"] = o.name();
    d["tag"] = o.tag();
    // Two separate flags are reported: the first is the object's state within its hierarchy, the
    // second its own switch, so a tester can tell which of them keeps an object off.
    d["active"] = o.activeInHierarchy();
    d["activeSelf"] = o.activeSelf();
    d["position"] = Vector(o.position());
    d["rotation"] = Vector(o.eulerAngles());
    d["scale"] = Vector(o.localScale());
    ordered_json components = ordered_json::array();
    for (const auto& c : o.components()) components.push_back(c->type().name);
    d["components"] = components;
    return d;
}

// The outer net: a command's own exceptions are caught in Answer, so what arrives here was thrown
// around it, for instance while building the reply. The parsed name is lost by then, hence
// FirstWord. An empty result is passed on and means that nothing is to be printed.
std::optional<std::string> Console::Execute(std::string_view line) {
    try {
        return Answer(line);
    } catch (const std::exception& e) {
        return FailureAnswer(FirstWord(line), std::string("internal error: ") + e.what());
    } catch (...) {
        return FailureAnswer(FirstWord(line), "internal error");
    }
}

std::optional<std::string> Console::Answer(std::string_view line) {
    std::vector<std::string> args;
    std::string error;
    ordered_json answer;
    if (!Tokenize(line, args, error)) {
        // No reliable word list exists after a failed split, so the whole line stands in for the
        // command name.
        answer["cmd"] = std::string(line);
        answer["ok"] = false;
        answer["error"] = error;
        return Dump(answer);
    }
    if (args.empty()) return std::nullopt;
    // Copied before the erase, which shifts the remaining words down over the first; commands
    // receive their arguments only.
    const std::string name = args.front();
    args.erase(args.begin());
    ConsoleReply reply;
    auto it = commands_.find(name);
    if (it != commands_.end()) {
        // Caught here as well as in Execute, so that the answer still carries the command name as
        // it was parsed, without quotes.
        try {
            reply = it->second(args);
        } catch (const std::exception& e) {
            reply = ConsoleReply::Fail(std::string("internal error: ") + e.what());
        } catch (...) {
            reply = ConsoleReply::Fail("internal error");
        }
    } else if (auto sub = subsystems_.find(name); sub != subsystems_.end()) {
        reply = ConsoleReply::Fail(sub->second + " not available");
    } else {
        reply = ConsoleReply::Fail("unknown command \"" + name + "\"");
    }
    answer["cmd"] = name;
    answer["ok"] = reply.ok;
    if (!reply.ok) answer["error"] = reply.error;
    if (reply.hasValue) answer["value"] = reply.value;
    // Merged last, so a key in `extra` that matches one set above replaces it.
    for (auto& [k, v] : reply.extra.items()) answer[k] = v;
    return Dump(answer);
}

// True once the quit command has run, the engine was asked to quit, or the outside flag is set.
// That flag is optional and may be null.
bool Console::Stopping() const {
    return quit_ || engine_.quitRequested() || (stopFlag_ != nullptr && stopFlag_->load());
}

// Reads byte by byte from the stream buffer so that memory stays bounded, which std::getline would
// not ensure. A last line without a newline still counts as a line; End is returned only when no
// byte was read.
Console::LineRead Console::ReadLine(std::istream& in, std::string& line) const {
    line.clear();
    std::streambuf* buffer = in.rdbuf();
    if (buffer == nullptr || !in.good()) return LineRead::End;
    for (bool any = false;; any = true) {
        const int c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            // Reading from the buffer directly bypasses the stream's own state, so the end is
            // recorded by hand; the next call then stops at the good() test.
            in.setstate(std::ios::eofbit);
            return any ? LineRead::Line : LineRead::End;
        }
        if (c == '\n') return LineRead::Line;
        // Tested after the newline, so a line of exactly kMaxLineBytes bytes is still accepted. On
        // TooLong, `line` holds the first kMaxLineBytes bytes, and the byte after them has already
        // been consumed.
        if (line.size() == kMaxLineBytes) return LineRead::TooLong;
        line.push_back(static_cast<char>(c));
    }
}

void Console::SkipLine(std::istream& in) const {
    std::streambuf* buffer = in.rdbuf();
    // An endless line (/dev/zero) is skipped until the input ends or the run is stopped.
    for (std::size_t skipped = 1;; ++skipped) {
        // The stop test runs once per kMaxLineBytes bytes rather than for each byte.
        if (skipped % kMaxLineBytes == 0 && Stopping()) return;
        const int c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            return;
        }
        if (c == '\n') return;
    }
}

// Handles one line and returns whether to go on. A failed command or an over-long line still
// returns true; only a stop or the end of the input returns false.
bool Console::Step(std::istream& in, std::ostream& out) {
    if (Stopping()) return false;
    std::string line;
    switch (ReadLine(in, line)) {
        case LineRead::End:
            return false;
        case LineRead::TooLong:
            // Answered before the rest is skipped, so that a tester sees why a run seems to hang.
            out << FailureAnswer(FirstWord(line),
                                 "line longer than " + std::to_string(kMaxLineBytes) + " bytes, skipped")
                << '\n'
                << std::flush;
            SkipLine(in);
            // The input now stands at the start of the next line, unless it ended or a stop was
            // asked for, and the next Step notices either.
            return true;
        case LineRead::Line:
            break;
    }
    // Flushed after each answer, so that a program driving the console through a pipe can wait for
    // it before sending the next line. Blank and comment lines print nothing.
    if (auto answer = Execute(line)) out << *answer << '\n' << std::flush;
    return true;
}

void Console::Run(std::istream& in, std::ostream& out) {
    while (Step(in, out)) {
    }
}

// With a fixed frame time the duration becomes a frame count worked out beforehand: 0.5 seconds at
// 0.02 a frame is 25 frames. Otherwise frames run until the engine's unscaled clock has advanced
// by `seconds`.
void Console::RunSeconds(double seconds) {
    const double frameTime = static_cast<double>(engine_.settings().frameTime);
    if (engine_.settings().fixedFrameTime) {
        // Rounded, not truncated, since a quotient just under a whole number would lose a frame:
        // in double, 0.3 / 0.1 comes out slightly below 3.
        const double wanted = std::round(seconds / frameTime);
        // The cap is applied while the value is still a double, because converting one too large
        // for a long is undefined.
        const long frames =
            wanted > 0 ? static_cast<long>(std::min(wanted, double(kMaxFramesPerCommand))) : 0;
        for (long i = 0; i < frames && !Stopping(); ++i) engine_.RunFrame();
        return;
    }
    const double end = engine_.time().UnscaledTime() + seconds;
    // The frame cap ends the loop even if the clock hardly advances.
    for (long i = 0; i < kMaxFramesPerCommand && engine_.time().UnscaledTime() < end && !Stopping(); ++i) {
        engine_.RunFrame();
    }
}

void Console::RegisterBuiltins() {
    // Setting quit_ makes Stopping true at once, without relying on the engine. The reply to this
    // command is still printed, as Step tests for a stop only before reading a line.
    Register("quit", [this](const std::vector<std::string>&) {
        quit_ = true;
        engine_.RequestQuit();
        return ConsoleReply::Ok();
    });
    Register("frames", [this](const std::vector<std::string>& a) {
        double n = 0;
        if (a.size() != 1 || !ParseNumber(a[0], n) || n < 0 || n != std::floor(n)) {
            return ConsoleReply::Fail("usage: frames N (a whole number of frames)");
        }
        // Compared as a double, before the cast to long below could overflow. A run cut short by a
        // stop still answers ok.
        if (n > static_cast<double>(kMaxFramesPerCommand)) return TooManyFrames(n);
        for (long i = 0; i < static_cast<long>(n) && !Stopping(); ++i) engine_.RunFrame();
        return ConsoleReply::Ok();
    });
    Register("seconds", [this](const std::vector<std::string>& a) {
        double s = 0;
        if (a.size() != 1 || !ParseNumber(a[0], s) || s < 0) return ConsoleReply::Fail("usage: seconds S");
        // Windowed runs have no fixed frame time; the configured one still bounds their frame count.
        const double frameTime = static_cast<double>(engine_.settings().frameTime);
        // The same rounding as in RunSeconds, so with a fixed frame time a request that passes
        // this test is not clipped there.
        const double frames = std::round(s / frameTime);
        if (frames > static_cast<double>(kMaxFramesPerCommand)) return TooManyFrames(frames);
        RunSeconds(s);
        return ConsoleReply::Ok();
    });
    Register("wait", [this](const std::vector<std::string>& a) {
        double s = 0;
        if (a.size() != 1 || !ParseNumber(a[0], s) || s < 0 || s > 3600)
            return ConsoleReply::Fail("usage: wait S");
        // Frames keep running while work on other threads finishes; a short sleep between frames keeps
        // a headless run from spinning a core (and bounds the frames to 200 a second).
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(s);
        // The deadline is tested after a frame, so `wait 0` still runs one frame unless a stop is
        // already pending.
        while (!Stopping()) {
            engine_.RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            if (std::chrono::steady_clock::now() >= end) break;
        }
        return ConsoleReply::Ok();
    });
    Register("load", [this](const std::vector<std::string>& a) {
        if (a.size() != 1) return ConsoleReply::Fail("usage: load NAME");
        engine_.LoadScene(a[0]);
        // One frame runs before the error and the active scene are read, so a load that the engine
        // carries out within its frame is reflected in the answer.
        engine_.RunFrame();
        if (!engine_.lastLoadError().empty()) return ConsoleReply::Fail(engine_.lastLoadError());
        return ConsoleReply::Ok(engine_.activeScene().name());
    });
    Register("scene", [this](const std::vector<std::string>&) {
        ordered_json v;
        v["active"] = engine_.activeScene().name();
        ordered_json loaded = ordered_json::array();
        for (const Scene* s : engine_.LoadedScenes()) loaded.push_back(s->name());
        v["loaded"] = loaded;
        ordered_json persistent = ordered_json::array();
        // Only the root objects are listed, not their children.
        for (GameObject* root : engine_.persistentScene().Roots()) persistent.push_back(root->Path());
        v["persistent"] = persistent;
        return ConsoleReply::Ok(v);
    });
    Register("framestats", [this](const std::vector<std::string>& a) {
        // `reset` counts only as the sole argument; any other argument, or one more after it, gets
        // the usage message.
        if (a.size() == 1 && a[0] == "reset") {
            engine_.ResetFrameWork();
            return ConsoleReply::Ok();
        }
        if (!a.empty()) return ConsoleReply::Fail("usage: framestats [reset]");
        const Engine::FrameWork& w = engine_.frameWork();
        ordered_json v;
        v["frames"] = w.frames;
        v["lastMs"] = w.lastMs;
        v["maxMs"] = w.maxMs;
        v["maxFrame"] = w.maxFrame;
        v["over2Ms"] = w.over2Ms;
        return ConsoleReply::Ok(v);
    });
    Register("log", [](const std::vector<std::string>&) {
        // With no new lines the answer is an empty array, not a failure.
        ordered_json lines = ordered_json::array();
        for (const LogLine& l : Log::TakeNew()) {
            ordered_json line;
            line["level"] = LogLevelName(l.level);
            line["text"] = l.text;
            lines.push_back(line);
        }
        return ConsoleReply::Ok(lines);
    });
    Register("get", [this](const std::vector<std::string>& a) { return Get(a); });
    Register("set", [this](const std::vector<std::string>& a) { return Set(a); });
    Register("call", [this](const std::vector<std::string>& a) { return Call(a); });
    Register("find", [this](const std::vector<std::string>& a) { return Find(a); });
}

// The shared first half of get, set and call: finds the object, splits `member` at its first dot
// and finds the component. "Door.isOpen" gives type "Door" and name "isOpen"; "Door", ".isOpen"
// and "Door." are refused. Whether the member exists is left to the caller, which knows if it
// wants a field or a handler. On success `object` and `component` are not null; on failure the
// outputs may be partly filled.
bool Console::ResolveMember(const std::string& path, const std::string& member, GameObject*& object,
                            Component*& component, std::string& name, std::string& error) {
    object = engine_.FindPath(path);
    if (object == nullptr) {
        error = "no object at \"" + path + "\"";
        return false;
    }
    const std::size_t dot = member.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == member.size()) {
        error = "expected Component.member, got \"" + member + "\"";
        return false;
    }
    const std::string typeName = member.substr(0, dot);
    name = member.substr(dot + 1);
    // Checked before the object is searched, so a misspelt type gets a different message from a
    // known type the object lacks.
    if (engine_.factory().Find(typeName) == nullptr) {
        error = "unknown component type \"" + typeName + "\"";
        return false;
    }
    component = object->FindComponent(typeName);
    if (component == nullptr) {
        error = "\"" + path + "\" has no " + typeName;
        return false;
    }
    return true;
}

// A path alone describes the whole object; with a second word, only that field is read.
ConsoleReply Console::Get(const std::vector<std::string>& a) {
    if (a.size() == 1) {
        GameObject* o = engine_.FindPath(a[0]);
        if (o == nullptr) return ConsoleReply::Fail("no object at \"" + a[0] + "\"");
        return ConsoleReply::Ok(Describe(*o));
    }
    if (a.size() != 2) return ConsoleReply::Fail("usage: get PATH [Component.field]");
    GameObject* o = nullptr;
    Component* c = nullptr;
    std::string field, error;
    if (!ResolveMember(a[0], a[1], o, c, field, error)) return ConsoleReply::Fail(error);
    const FieldInfo* f = c->type().FindField(field);
    if (f == nullptr) return ConsoleReply::Fail(c->type().name + " has no field \"" + field + "\"");
    return ConsoleReply::Ok(FieldCodec::Read(*f, *c));
}

ConsoleReply Console::Set(const std::vector<std::string>& a) {
    if (a.size() != 3) return ConsoleReply::Fail("usage: set PATH Component.field VALUE");
    GameObject* o = nullptr;
    Component* c = nullptr;
    std::string field, error;
    if (!ResolveMember(a[0], a[1], o, c, field, error)) return ConsoleReply::Fail(error);
    const FieldInfo* f = c->type().FindField(field);
    if (f == nullptr) return ConsoleReply::Fail(c->type().name + " has no field \"" + field + "\"");
    // The tokenizer has already removed the outer quotes, so a value with blanks has to be quoted:
    // "[1, 2, 3]" arrives here as one word, but unquoted it would be three and fail the count
    // above.
    json value = ParseValue(a[2]);
    // A quoted word that is not JSON stays text; a number typed for a text field becomes its text.
    if (f->kind == FieldKind::String && !value.is_string()) value = a[2];
    PathResolver resolver(engine_);
    if (!FieldCodec::Write(*f, *c, value, resolver, error)) {
        return ConsoleReply::Fail(c->type().name + "." + field + ": " + error);
    }
    // Reads the field back instead of repeating the input, so the answer shows what the component
    // holds after the conversion.
    return ConsoleReply::Ok(FieldCodec::Read(*f, *c));
}

// Converts the typed word to the kind of argument the handler declares, then invokes it. All
// checks come before the invoke, so a refused call has no effect on the component.
ConsoleReply Console::Call(const std::vector<std::string>& a) {
    if (a.size() != 2 && a.size() != 3) return ConsoleReply::Fail("usage: call PATH Component.Handler [ARG]");
    GameObject* o = nullptr;
    Component* c = nullptr;
    std::string handlerName, error;
    if (!ResolveMember(a[0], a[1], o, c, handlerName, error)) return ConsoleReply::Fail(error);
    const HandlerInfo* h = c->type().FindHandler(handlerName);
    if (h == nullptr) return ConsoleReply::Fail(c->type().name + " has no handler \"" + handlerName + "\"");
    HandlerArg arg;
    arg.kind = h->arg;
    const bool hasArg = a.size() == 3;
    // Equal in exactly the two wrong cases: the handler takes nothing but a word was given (true,
    // true), or it needs an argument and none was given (false, false).
    if ((h->arg == ArgKind::None) == hasArg) {
        return ConsoleReply::Fail(h->arg == ArgKind::None
                                      ? handlerName + " takes no argument"
                                      : handlerName + " needs an argument (" + ArgKindName(h->arg) + ")");
    }
    double number = 0;
    switch (h->arg) {
        case ArgKind::None:
            break;
        case ArgKind::Int:
            // 3.0 passes as 3 and 3.5 is refused. The bound on the absolute value keeps the cast
            // to int within range.
            if (!ParseNumber(a[2], number) || number != std::floor(number) ||
                std::abs(number) > 2147483647.0) {
                return ConsoleReply::Fail("expected int, got \"" + a[2] + "\"");
            }
            arg.intValue = static_cast<int>(number);
            break;
        case ArgKind::Float:
            if (!ParseNumber(a[2], number)) return ConsoleReply::Fail("expected float, got \"" + a[2] + "\"");
            arg.floatValue = static_cast<float>(number);
            break;
        case ArgKind::String:
            // Passed as typed, without JSON parsing, so 5 reaches the handler as the text "5".
            arg.stringValue = a[2];
            break;
        case ArgKind::Object: {
            GameObject* target = engine_.FindPath(a[2]);
            if (target == nullptr) return ConsoleReply::Fail("no object at \"" + a[2] + "\"");
            arg.objectValue = ObjectHandle(target);
            break;
        }
    }
    h->invoke(*c, arg);
    return ConsoleReply::Ok();
}

// Answers with object paths. Finding nothing is a success with an empty array; an unknown
// component type is a failure, so a typo does not look like an empty result.
ConsoleReply Console::Find(const std::vector<std::string>& a) {
    if (a.size() != 2) return ConsoleReply::Fail("usage: find tag|name|type VALUE");
    ordered_json paths = ordered_json::array();
    if (a[0] == "tag") {
        for (GameObject* o : engine_.FindWithTag(a[1])) paths.push_back(o->Path());
    } else if (a[0] == "name") {
        for (const Scene* s : engine_.LoadedScenes()) {
            for (const auto& o : s->objects()) {
                // The name must match exactly, and inactive objects are left out.
                if (o->activeInHierarchy() && o->name() == a[1]) paths.push_back(o->Path());
            }
        }
    } else if (a[0] == "type") {
        const TypeInfo* type = engine_.factory().Find(a[1]);
        if (type == nullptr) return ConsoleReply::Fail("unknown component type \"" + a[1] + "\"");
        GameObject* last = nullptr;
        for (Component* c : engine_.FindAllOfType(*type)) {
            // An object with several matching components is listed once. Only the previous entry
            // is compared, so this drops repeats that follow each other: components on A, A, B
            // give the paths of A and B.
            if (&c->object() == last) continue;
            last = &c->object();
            paths.push_back(last->Path());
        }
    } else {
        return ConsoleReply::Fail("usage: find tag|name|type VALUE");
    }
    return ConsoleReply::Ok(paths);
}

}  // namespace Zarno
