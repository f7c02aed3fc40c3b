/*
 * Turns a finished rollout into script text and script text back into a setup with its lines.
 * Writing puts the flags first, then the played lines, then queries with the answers the replay
 * must give. Reading drops those answers but keeps the queries and "#" comments among the lines,
 * so a script read back still asks for the end state.
 */
#include "solver/SolutionScript.h"

#include <sstream>

#include "platform/automation/Console.h"

namespace Zarno {

std::string SolutionScript::Write(const RolloutSetup& setup, const std::string& header,
                                  const RolloutResult& result) {
    std::ostringstream out;
    out << setup.FlagsLine() << "\n";
    if (!header.empty()) out << "# " << header << "\n";
    for (const std::string& line : result.lines) {
        out << line << "\n";
        // Only clicks get an expected answer here; the other lines are written without one.
        if (line.rfind("click ", 0) == 0) out << "#> {\"ok\": true}\n";
    }
    out << "get LevelScene LevelScene.levelWon\n#> {\"value\": " << (result.won ? "true" : "false") << "}\n";
    out << "get LevelScene LevelScene.currentStars\n#> {\"value\": " << result.hudStars << "}\n";
    out << "get LevelScene LevelScene.currentCoins\n#> {\"value\": " << result.coins << "}\n";
    if (result.won && !result.recordKey.empty()) {
        out << "prefs get " << result.recordKey << "\n#> {\"value\": {\"eatStars\": " << result.stars
            << ", \"status\": 2}}\n";
    }
    return out.str();
}

bool SolutionScript::Read(const std::string& text, SolutionScript& out, std::string& error) {
    std::istringstream in(text);
    std::string line;
    // The flags line must come first, since the whole setup is read from it.
    if (!std::getline(in, line) || line.rfind("#!", 0) != 0) {
        error = "the first line gives no flags (#! --level ...)";
        return false;
    }
    std::vector<std::string> words;
    if (!Console::Tokenize(line.substr(2), words, error)) return false;
    out = SolutionScript{};
    // Flags are taken in pairs, but an unknown word is skipped alone: in "--headless --level X"
    // the first word moves on by one, and "--level" then takes X. The bound leaves out a last word
    // with no value.
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        const std::string& flag = words[i];
        const std::string& value = words[i + 1];
        try {
            if (flag == "--level") {
                out.setup.level = value;
            } else if (flag == "--seed") {
                out.setup.seed = std::stoull(value);
            } else if (flag == "--dt") {
                out.setup.frameTime = std::stof(value);
            } else if (flag == "--assets") {
                out.setup.assetsDir = value;
            } else if (flag == "--size") {
                const std::size_t x = value.find('x');
                out.setup.width = std::stoi(value.substr(0, x));
                out.setup.height = std::stoi(value.substr(x + 1));
            } else {
                continue;
            }
        } catch (const std::exception&) {
            error = flag + ": cannot read \"" + value + "\"";
            return false;
        }
        ++i;
    }
    if (out.setup.level.empty()) {
        error = "the flags start no level (--level NAME)";
        return false;
    }
    while (std::getline(in, line)) {
        if (line.rfind("#>", 0) == 0 || line.rfind("#=", 0) == 0) continue;
        out.lines.push_back(line);
    }
    return true;
}

}  // namespace Zarno
