#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/UrlOpener.h"

namespace Fendrik::Test {

// An address opener whose program only writes down each address it is given, one a line, in `dir`:
// the game's real opener, with its checks, in front of a fake browser.
class RecordingOpener {
public:
    explicit RecordingOpener(const std::filesystem::path& dir) : record_(dir / "opened") {
        const std::filesystem::path program = dir / "open-and-record";
        std::ofstream(program) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << record_.string() << "'\n";
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        Zarno::UrlOpenerSettings settings;
        settings.program = program.string();
        opener = std::make_shared<Zarno::UrlOpener>(settings);
    }

    // The addresses opened so far, once every opener started has ended.
    std::vector<std::string> Opened() const {
        opener->WaitForChildren(std::chrono::seconds(10));
        std::vector<std::string> lines;
        std::ifstream in(record_);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    std::shared_ptr<Zarno::UrlOpener> opener;

private:
    std::filesystem::path record_;
};

}  // namespace Fendrik::Test
