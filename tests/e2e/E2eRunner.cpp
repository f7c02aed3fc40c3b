// Runs the zarno binary on a console script and checks its answers.
//
// A script is a console script with expectations in comments:
//   #! --scene Plain --assets tests/fixtures/assets    flags for zarno (first line; --headless is implied;
//                                                      @tmpdir stands for a fresh empty directory)
//   find tag Coin
//   #> {"ok": true, "value": ["Coin"]}                  what the previous command must answer
// An expectation matches when every key it names has the expected value (objects compared key by key,
// arrays element by element, numbers within 1e-4; an object expected where the answer is a text holding
// JSON, such as a stored level record, is matched against that text's JSON). Paths in flags are
// relative to the source tree.
#include <sys/wait.h>
#include <unistd.h>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

bool Matches(const json& expected, const json& actual, std::string& why, const std::string& at) {
    if (expected.is_object() && actual.is_string()) {
        const json parsed = json::parse(actual.get<std::string>(), nullptr, false);
        if (!parsed.is_discarded()) return Matches(expected, parsed, why, at);
    }
    if (expected.is_object()) {
        if (!actual.is_object()) {
            why = at + ": expected an object, got " + actual.dump();
            return false;
        }
        for (const auto& [key, value] : expected.items()) {
            if (!actual.contains(key)) {
                why = at + "." + key + ": missing";
                return false;
            }
            if (!Matches(value, actual[key], why, at + "." + key)) return false;
        }
        return true;
    }
    if (expected.is_array()) {
        if (!actual.is_array() || actual.size() != expected.size()) {
            why = at + ": expected " + expected.dump() + ", got " + actual.dump();
            return false;
        }
        for (std::size_t i = 0; i < expected.size(); ++i) {
            if (!Matches(expected[i], actual[i], why, at + "[" + std::to_string(i) + "]")) return false;
        }
        return true;
    }
    if (expected.is_number() && actual.is_number()) {
        if (std::abs(expected.get<double>() - actual.get<double>()) <= 1e-4) return true;
    } else if (expected == actual) {
        return true;
    }
    why = at + ": expected " + expected.dump() + ", got " + actual.dump();
    return false;
}

// A fresh directory for the run's data ("@tmpdir" in the flags), left behind for inspection.
std::string TempDir() {
    std::string pattern = "/tmp/zarno-e2e-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) return "/tmp";
    return pattern;
}

std::vector<std::string> SplitFlags(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: e2e_runner ZARNO SOURCE_DIR SCRIPT\n";
        return 2;
    }
    const std::string zarno = argv[1], source = argv[2], scriptPath = argv[3];
    std::ifstream in(scriptPath);
    if (!in) {
        std::cerr << "cannot read " << scriptPath << "\n";
        return 2;
    }
    std::vector<std::string> flags = {"--headless", "--script", scriptPath};
    struct Expectation {
        std::size_t answer;  // index of the answer it checks
        json value;
        int line;
    };
    std::vector<Expectation> expectations;
    std::size_t commands = 0;
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos) continue;
        const std::string text = line.substr(start);
        if (text.rfind("#!", 0) == 0) {
            for (std::string f : SplitFlags(text.substr(2))) {
                if (f.rfind("tests/", 0) == 0 || f.rfind("assets", 0) == 0) f = source + "/" + f;
                if (f == "@tmpdir") f = TempDir();
                flags.push_back(f);
            }
        } else if (text.rfind("#>", 0) == 0) {
            json value = json::parse(text.substr(2), nullptr, false);
            if (value.is_discarded() || commands == 0) {
                std::cerr << scriptPath << ":" << lineNo << ": bad expectation\n";
                return 2;
            }
            expectations.push_back({commands - 1, value, lineNo});
        } else if (text[0] != '#') {
            ++commands;
        }
    }

    // Run zarno with the script, reading its standard output.
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return 2;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        std::vector<char*> args;
        args.push_back(const_cast<char*>(zarno.c_str()));
        for (std::string& f : flags) args.push_back(f.data());
        args.push_back(nullptr);
        execv(zarno.c_str(), args.data());
        _exit(127);
    }
    close(pipeFds[1]);
    std::string output;
    std::array<char, 4096> buffer;
    for (ssize_t n; (n = read(pipeFds[0], buffer.data(), buffer.size())) > 0;)
        output.append(buffer.data(), n);
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);

    std::vector<json> answers;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        json j = json::parse(line, nullptr, false);
        if (j.is_discarded()) {
            std::cerr << "not a JSON answer: " << line << "\n";
            return 1;
        }
        answers.push_back(j);
    }
    int failures = 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::cerr << "zarno exited with status " << status << "\n";
        ++failures;
    }
    if (answers.size() != commands) {
        std::cerr << "expected " << commands << " answers, got " << answers.size() << "\n";
        ++failures;
    }
    for (const Expectation& e : expectations) {
        std::string why;
        if (e.answer >= answers.size()) {
            std::cerr << scriptPath << ":" << e.line << ": no answer\n";
            ++failures;
        } else if (!Matches(e.value, answers[e.answer], why, "answer")) {
            std::cerr << scriptPath << ":" << e.line << ": " << why
                      << "\n  answer: " << answers[e.answer].dump() << "\n";
            ++failures;
        }
    }
    std::cout << expectations.size() << " expectations checked, " << failures << " failures\n";
    return failures == 0 ? 0 : 1;
}
