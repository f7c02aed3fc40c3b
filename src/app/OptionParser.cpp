#include <charconv>
#include <sstream>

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

bool OneOf(const std::string& value, std::initializer_list<const char*> choices) {
    for (const char* c : choices) {
        if (value == c) return true;
    }
    return false;
}

}  // namespace

std::string OptionParser::HelpText() {
    return R"(usage: zarno [flags]

  --headless              run without a window, GPU or audio device, at a fixed frame time
  --script FILE           read console commands from FILE ("-" for standard input)
  --data-dir DIR          where progress is stored (default $XDG_DATA_HOME/zarno)
  --assets DIR            asset root (default: the repository's assets/)
  --seed N                seed of the random source
  --dt SECONDS            fixed frame time of headless runs (0.0001 to 1, default 1/60)
  --size WxH              window size in pixels (default 540x960)
  --scene NAME            start in that scene
  --cloud none|fake|URL   remote configuration and analytics back end (default none)
  --ads none|fake|house   rewarded-video back end (default house)
  --notifications none|fake|desktop   local notifications (default desktop)
  --lang NAME             language instead of the system's (English, ChineseSimplified, ...)
  --safe-area-bottom PX   simulate a phone's bottom safe-area inset
  --screenshot FILE       write a rendered frame as PNG (with --frames N: after N frames)
  --frames N              frames to run before the screenshot, then quit
  --validate              check every scene, template and asset reference, then exit
  --help                  this text
)";
}

std::optional<Options> OptionParser::Parse(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = flag + ": missing value";
                return false;
            }
            out = args[++i];
            return true;
        };
        // A path or name flag given an empty text (an unset shell variable, say) is refused instead of
        // silently meaning its default: `--data-dir ""` would otherwise write the player's own progress.
        auto text = [&](std::string& out) {
            if (!value(out)) return false;
            if (out.empty()) error = flag + ": expected a value, got an empty text";
            return !out.empty();
        };
        std::string v;
        long long n = 0;
        if (flag == "--headless") {
            o.headless = true;
        } else if (flag == "--validate") {
            o.validate = true;
        } else if (flag == "--help" || flag == "-h") {
            o.help = true;
        } else if (flag == "--script") {
            if (!text(o.script)) return std::nullopt;
        } else if (flag == "--data-dir") {
            if (!text(o.dataDir)) return std::nullopt;
        } else if (flag == "--assets") {
            if (!text(o.assetsDir)) return std::nullopt;
        } else if (flag == "--scene") {
            if (!text(o.scene)) return std::nullopt;
        } else if (flag == "--lang") {
            if (!value(o.lang)) return std::nullopt;
        } else if (flag == "--screenshot") {
            if (!text(o.screenshot)) return std::nullopt;
        } else if (flag == "--seed") {
            if (!value(v)) return std::nullopt;
            if (!ParseInt(v, 0, (1ll << 62), n)) {
                error = "--seed: expected a non-negative integer, got \"" + v + "\"";
                return std::nullopt;
            }
            o.seed = static_cast<std::uint64_t>(n);
            o.seedSet = true;
        } else if (flag == "--frames") {
            if (!value(v)) return std::nullopt;
            if (!ParseInt(v, 1, 100000000, n)) {
                error = "--frames: expected a positive integer, got \"" + v + "\"";
                return std::nullopt;
            }
            o.frames = static_cast<int>(n);
        } else if (flag == "--safe-area-bottom") {
            if (!value(v)) return std::nullopt;
            if (!ParseInt(v, 0, 10000, n)) {
                error = "--safe-area-bottom: expected pixels (0..10000), got \"" + v + "\"";
                return std::nullopt;
            }
            o.safeAreaBottom = static_cast<int>(n);
        } else if (flag == "--dt") {
            if (!value(v)) return std::nullopt;
            if (!ParseFloat(v, o.frameTime) ||
                !(o.frameTime >= kMinFrameTime && o.frameTime <= kMaxFrameTime)) {
                error = "--dt: expected seconds from 0.0001 to 1, got \"" + v + "\"";
                return std::nullopt;
            }
        } else if (flag == "--size") {
            if (!value(v)) return std::nullopt;
            const std::size_t x = v.find('x');
            long long w = 0, h = 0;
            if (x == std::string::npos || !ParseInt(v.substr(0, x), 64, 16384, w) ||
                !ParseInt(v.substr(x + 1), 64, 16384, h)) {
                error = "--size: expected WxH in pixels (64..16384), got \"" + v + "\"";
                return std::nullopt;
            }
            o.width = static_cast<int>(w);
            o.height = static_cast<int>(h);
        } else if (flag == "--cloud") {
            if (!value(o.cloud)) return std::nullopt;
            if (!OneOf(o.cloud, {"none", "fake"}) && o.cloud.rfind("https://", 0) != 0 &&
                o.cloud.rfind("http://", 0) != 0 && o.cloud.rfind("file:", 0) != 0) {
                error =
                    "--cloud: expected none, fake or an https:, http: (loopback) or file: address, got \"" +
                    o.cloud + "\"";
                return std::nullopt;
            }
        } else if (flag == "--ads") {
            if (!value(o.ads)) return std::nullopt;
            if (!OneOf(o.ads, {"none", "fake", "house"})) {
                error = "--ads: expected none, fake or house, got \"" + o.ads + "\"";
                return std::nullopt;
            }
        } else if (flag == "--notifications") {
            if (!value(o.notifications)) return std::nullopt;
            if (!OneOf(o.notifications, {"none", "fake", "desktop"})) {
                error = "--notifications: expected none, fake or desktop, got \"" + o.notifications + "\"";
                return std::nullopt;
            }
        } else {
            error = "unknown flag \"" + flag + "\" (see --help)";
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace Zarno
