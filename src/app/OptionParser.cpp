#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>
#include <sstream>
#include <string_view>

#include "app/Options.h"

namespace Zarno {
namespace {

bool ParseInt(const std::string& text, long long min, long long max, long long& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && out >= min && out <= max;
}

bool ParseFloat(const std::string& text, float& out) {
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    in >> out;
    return !in.fail() && in.eof();
}

// The fixed frame time's sane range, seconds: below it a console "seconds" runs absurdly many frames;
// above it one frame jumps over more than a second of play.
constexpr float kMinFrameTime = 1e-4f;
constexpr float kMaxFrameTime = 1.0f;

// What one flag's value does to the options, given the flag's name for messages; false with `error`
// set refuses it.
using Apply =
    std::function<bool(const std::string& flag, const std::string& value, Options& o, std::string& error)>;

struct Flag {
    const char* names;  // CLI11 form: "--scene", or "-h,--help"
    const char* value;  // the value's placeholder in the help text; nullptr for a switch
    const char* help;
    Apply apply;
};

Apply Switch(bool Options::*member) {
    return [member](const std::string&, const std::string&, Options& o, std::string&) {
        o.*member = true;
        return true;
    };
}

// `allowEmpty` false: a path or name flag given an empty text (an unset shell variable, say) is refused
// instead of silently meaning its default: `--data-dir ""` would otherwise write the player's own progress.
Apply Text(std::string Options::*member, bool allowEmpty = false) {
    return
        [member, allowEmpty](const std::string& flag, const std::string& v, Options& o, std::string& error) {
            if (v.empty() && !allowEmpty) {
                error = flag + ": expected a value, got an empty text";
                return false;
            }
            o.*member = v;
            return true;
        };
}

// One of a few words: "expected none, fake or house".
Apply Choice(std::string Options::*member, std::vector<std::string> words) {
    return [member, words](const std::string& flag, const std::string& v, Options& o, std::string& error) {
        if (std::find(words.begin(), words.end(), v) == words.end()) {
            std::string list;
            for (std::size_t i = 0; i < words.size(); ++i)
                list += (i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + words[i];
            error = flag + ": expected " + list + ", got \"" + v + "\"";
            return false;
        }
        o.*member = v;
        return true;
    };
}

// A whole number in [min, max]; `expected` words the range for the message.
Apply Integer(long long min, long long max, const char* expected,
              std::function<void(Options&, long long)> set) {
    return [=](const std::string& flag, const std::string& v, Options& o, std::string& error) {
        long long n = 0;
        if (!ParseInt(v, min, max, n)) {
            error = flag + ": expected " + expected + ", got \"" + v + "\"";
            return false;
        }
        set(o, n);
        return true;
    };
}

// Every flag, in the order of the help text.
const std::vector<Flag>& Flags() {
    static const std::vector<Flag> flags = {
        {"--headless", nullptr, "run without a window, GPU or audio device, at a fixed frame time",
         Switch(&Options::headless)},
        {"--script", "FILE", "read console commands from FILE (\"-\" for standard input)",
         Text(&Options::script)},
        {"--data-dir", "DIR", "where progress is stored (default $XDG_DATA_HOME/zarno)",
         Text(&Options::dataDir)},
        {"--assets", "DIR", "asset root (default: the repository's assets/)", Text(&Options::assetsDir)},
        {"--seed", "N", "seed of the random source",
         Integer(0, 1ll << 62, "a non-negative integer",
                 [](Options& o, long long n) {
                     o.seed = static_cast<std::uint64_t>(n);
                     o.seedSet = true;
                 })},
        {"--dt", "SECONDS", "fixed frame time of headless runs (0.0001 to 1, default 1/60)",
         [](const std::string& flag, const std::string& v, Options& o, std::string& error) {
             if (!ParseFloat(v, o.frameTime) ||
                 !(o.frameTime >= kMinFrameTime && o.frameTime <= kMaxFrameTime)) {
                 error = flag + ": expected seconds from 0.0001 to 1, got \"" + v + "\"";
                 return false;
             }
             return true;
         }},
        {"--size", "WxH", "window size in pixels (default 540x960)",
         [](const std::string& flag, const std::string& v, Options& o, std::string& error) {
             const std::size_t x = v.find('x');
             long long w = 0, h = 0;
             if (x == std::string::npos || !ParseInt(v.substr(0, x), 64, 16384, w) ||
                 !ParseInt(v.substr(x + 1), 64, 16384, h)) {
                 error = flag + ": expected WxH in pixels (64..16384), got \"" + v + "\"";
                 return false;
             }
             o.width = static_cast<int>(w);
             o.height = static_cast<int>(h);
             return true;
         }},
        {"--scene", "NAME", "start in that scene", Text(&Options::scene)},
        {"--level", "NAME",
         "start in that level as the level select would, with progress (the managers first)",
         Text(&Options::level)},
        {"--cloud", "none|fake|URL", "remote configuration and analytics back end (default none)",
         [](const std::string& flag, const std::string& v, Options& o, std::string& error) {
             if (v != "none" && v != "fake" && !v.starts_with("https://") && !v.starts_with("http://") &&
                 !v.starts_with("file:")) {
                 error = flag +
                         ": expected none, fake or an https:, http: (loopback) or file: address, got \"" + v +
                         "\"";
                 return false;
             }
             o.cloud = v;
             return true;
         }},
        {"--ads", "none|fake|house", "rewarded-video back end (default house)",
         Choice(&Options::ads, {"none", "fake", "house"})},
        {"--notifications", "none|fake|desktop", "local notifications (default desktop; fake when headless)",
         Choice(&Options::notifications, {"none", "fake", "desktop"})},
        {"--lang", "NAME", "language instead of the system's (English, ChineseSimplified, ...)",
         Text(&Options::lang, true)},
        {"--safe-area-bottom", "PX", "simulate a phone's bottom safe-area inset",
         Integer(0, 10000, "pixels (0..10000)",
                 [](Options& o, long long n) { o.safeAreaBottom = static_cast<int>(n); })},
        {"--screenshot", "FILE", "write a rendered frame as PNG (with --frames N: after N frames)",
         Text(&Options::screenshot)},
        {"--frames", "N", "frames to run before the screenshot, then quit",
         Integer(1, 100000000, "a positive integer",
                 [](Options& o, long long n) { o.frames = static_cast<int>(n); })},
        {"--deliver-reminder", "ID", "show the stored reminder ID and start the game if it is clicked",
         Integer(0, 1000000, "a reminder id",
                 [](Options& o, long long n) { o.deliverReminder = static_cast<int>(n); })},
        {"--opened-from-reminder", "ID", "the game is started from a click on reminder ID",
         Integer(0, 1000000, "a reminder id",
                 [](Options& o, long long n) { o.openedFromReminder = static_cast<int>(n); })},
        {"--validate", nullptr, "check every scene, template and asset reference, then exit",
         Switch(&Options::validate)},
        {"--solve", "LEVEL", "search for a winning input of LEVEL and print it as a console script",
         Text(&Options::solve)},
        {"--stars", "N", "with --solve: the star count to aim for (0..3, default 3)",
         Integer(0, 3, "0 to 3", [](Options& o, long long n) { o.stars = static_cast<int>(n); })},
        {"--budget", "SECONDS", "with --solve: wall-clock seconds to search (default 60)",
         [](const std::string& flag, const std::string& v, Options& o, std::string& error) {
             if (!ParseFloat(v, o.budget) || !(o.budget > 0.0f && o.budget <= 86400.0f)) {
                 error = flag + ": expected seconds from 0 to 86400, got \"" + v + "\"";
                 return false;
             }
             return true;
         }},
        {"--jobs", "N", "with --solve or --difficulty: games played side by side (default one per core)",
         Integer(1, 256, "1 to 256", [](Options& o, long long n) { o.jobs = static_cast<int>(n); })},
        {"--difficulty", "SCRIPT", "replay a level's solution with a person's noise and print its win share",
         Text(&Options::difficulty)},
        {"--trials", "N", "with --difficulty: noisy replays (default 200)",
         Integer(1, 100000, "1 to 100000", [](Options& o, long long n) { o.trials = static_cast<int>(n); })},
        {"-h,--help", nullptr, "this text", Switch(&Options::help)},
    };
    return flags;
}

// The keys a desktop player has beside the mouse, in the order of the help text.
const std::vector<std::pair<const char*, const char*>>& Keys() {
    static const std::vector<std::pair<const char*, const char*>> keys = {
        {"Escape", "back: closes the top popup, pauses or resumes a level, leaves a screen"},
        {"F11", "full screen on and off"},
        {"F1", "developer overlay (frame time, draw calls, objects, navigation mesh)"},
    };
    return keys;
}

// The help text's layout: each flag with its value's placeholder, the help line from column 27 (or
// three blanks after a longer name), then the keys in the same columns.
std::string Help(const CLI::App* app, std::string, CLI::AppFormatMode) {
    std::string out = "usage: zarno [flags]\n\n";
    for (const CLI::Option* opt : app->get_options()) {
        std::string name = "  " + opt->get_name();
        if (!opt->get_type_name().empty()) name += " " + opt->get_type_name();
        name.resize(std::max(name.size() + 3, std::size_t{26}), ' ');
        out += name + opt->get_description() + "\n";
    }
    out += "\nkeys (in a window):\n";
    for (const auto& [key, what] : Keys()) {
        std::string name = "  " + std::string(key);
        name.resize(26, ' ');
        out += name + what + "\n";
    }
    return out;
}

// CLI11 tokenises the command line (which words are flags, which are their values) and keeps the
// values as written; the options are set from them here, in the order given, so the first bad value is
// the one reported.
class Parser {
public:
    Parser() {
        app_.set_help_flag();
        app_.allow_extras();
        app_.formatter_fn(Help);
        for (const Flag& f : Flags()) {
            CLI::Option* opt = f.value == nullptr ? app_.add_flag(f.names, f.help)->disable_flag_override()
                                                  : app_.add_option(f.names, f.help)->type_name(f.value);
            opt->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
            apply_[opt] = &f.apply;
        }
    }

    std::optional<Options> Parse(const std::vector<std::string>& args, std::string& error) {
        std::vector<std::string> reversed(args.rbegin(), args.rend());
        try {
            app_.parse(reversed);
        } catch (const CLI::ParseError& e) {
            error = Describe(e.what());
            return std::nullopt;
        }
        if (const std::vector<std::string> unknown = app_.remaining(); !unknown.empty()) {
            error = "unknown flag \"" + unknown.front() + "\" (see --help)";
            return std::nullopt;
        }
        Options o;
        std::map<const CLI::Option*, std::size_t> used;
        for (const CLI::Option* opt : app_.parse_order()) {
            const std::size_t k = used[opt]++;
            if (k >= opt->results().size()) continue;  // one result per parsed word; guarded all the same
            if (!(*apply_.at(opt))(opt->get_name(), opt->results()[k], o, error)) return std::nullopt;
        }
        if (!o.level.empty() && !o.scene.empty()) {
            error = "--level and --scene both name the first scene; give one";
            return std::nullopt;
        }
        if (!o.solve.empty() && !o.difficulty.empty()) {
            error = "--solve and --difficulty are two different runs; give one";
            return std::nullopt;
        }
        return o;
    }

    std::string HelpText() const { return app_.help(); }

private:
    // CLI11's messages in ours: "--script: 1 required FILE missing" is a flag with no value after it, and
    // "headless was given a disallowed flag override" a switch written as --headless=VALUE.
    static std::string Describe(const std::string& what) {
        const std::size_t colon = what.find(": ");
        if (colon != std::string::npos && what.find(" required ", colon) != std::string::npos &&
            what.ends_with(" missing")) {
            return what.substr(0, colon) + ": missing value";
        }
        constexpr std::string_view kOverride = " was given a disallowed flag override";
        if (what.ends_with(kOverride))
            return "--" + what.substr(0, what.size() - kOverride.size()) + ": takes no value";
        return what + " (see --help)";
    }

    CLI::App app_{"", "zarno"};
    std::map<const CLI::Option*, const Apply*> apply_;
};

}  // namespace

std::string OptionParser::HelpText() {
    return Parser().HelpText();
}

std::optional<Options> OptionParser::Parse(const std::vector<std::string>& args, std::string& error) {
    return Parser().Parse(args, error);
}

}  // namespace Zarno
