#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Zarno {

struct UrlOpenerSettings {
    // Schemes that may be opened, compared without regard to case. Everything else (file:, javascript:,
    // data:, custom handlers) is refused.
    std::vector<std::string> schemes = {"http", "https", "market", "mailto"};
    // The desktop's opener, found on PATH.
    std::string program = "xdg-open";
};

// Opens an address (store page, privacy policy, mail) with the system's handler.
//
// The address is passed as one argument to the opener, started with posix_spawnp and no shell, so no
// character in it can run a command. Before that it must pass CheckAddress(): an allowed scheme, no
// leading '-' (which the opener would read as an option), and nothing but the characters RFC 3986
// allows in an address (no blanks, control characters, quotes, '\' or '`'; percent-encode the rest),
// because openers hand the address on to further programs whose quoting we do not control.
//
// The opener gets /dev/null as standard input and output (they carry the automation console) and
// keeps standard error for its diagnostics. Each child is reaped by a detached thread that waits for
// it: xdg-open may run as long as the browser it starts, and the game must neither wait for it nor
// leave a zombie behind; the reaper logs an opener that fails.
class UrlOpener {
public:
    explicit UrlOpener(UrlOpenerSettings settings = {});

    // True when the opener was started; false, with the reason logged, when the address is refused or
    // the spawn failed. The opener's own verdict comes later, in the log.
    bool Open(std::string_view address);

    // Empty when the address may be opened, else why not.
    std::string CheckAddress(std::string_view address) const;

    // Waits until every opener started by this object has ended, at most timeout; true when none runs.
    // For orderly shutdown and tests; the game never needs it.
    bool WaitForChildren(std::chrono::milliseconds timeout) const;

private:
    struct Children;
    UrlOpenerSettings settings_;
    std::shared_ptr<Children> children_;
};

}  // namespace Zarno
