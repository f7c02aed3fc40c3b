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
// relative to the source tree. An answer's value can be kept and compared with later ones:
//   get BallHolder/Ball
//   #= spawn position                                  keeps value.position as "spawn" (a dotted path
//                                                      into the value; none keeps the whole value)
//   #> ~0.05 {"value": {"position": "$spawn"}}         "$name" stands for a kept value ("$name+N" for
//                                                      a kept number plus N); ~T compares numbers
//                                                      within T instead of 1e-4
#include <sys/wait.h>
#include <unistd.h>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

bool Matches(const json& expected, const json& actual, std::string& why, const std::string& at,
             double tolerance) {
    if (expected.is_object() && actual.is_string()) {
        const json parsed = json::parse(actual.get<std::string>(), nullptr, false);
        if (!parsed.is_discarded()) return Matches(expected, parsed, why, at, tolerance);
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
            if (!Matches(value, actual[key], why, at + "." + key, tolerance)) return false;
        }
        return true;
    }
    if (expected.is_array()) {
        if (!actual.is_array() || actual.size() != expected.size()) {
            why = at + ": expected " + expected.dump() + ", got " + actual.dump();
            return false;
        }
        for (std::size_t i = 0; i < expected.size(); ++i) {
            if (!Matches(expected[i], actual[i], why, at + "[" + std::to_string(i) + "]", tolerance))
                return false;
        }
        return true;
    }
    if (expected.is_number() && actual.is_number()) {
        if (std::abs(expected.get<double>() - actual.get<double>()) <= tolerance) return true;
    } else if (expected == actual) {
        return true;
    }
    why = at + ": expected " + expected.dump() + ", got " + actual.dump();
    return false;
}

// `value` with every "$name" text replaced by the kept value of that name, and "$name+N" ("$name-N")
// by a kept number plus (minus) N; false names an unknown value or a sum that is no number.
bool Substitute(json& value, const std::map<std::string, json>& kept, std::string& why) {
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (text.size() < 2 || text[0] != '$') return true;
        const std::size_t sign = text.find_first_of("+-", 1);
        const std::string name = text.substr(1, sign == std::string::npos ? std::string::npos : sign - 1);
        const auto found = kept.find(name);
        if (found == kept.end()) {
            why = "nothing kept as \"" + name + "\"";
            return false;
        }
        if (sign == std::string::npos) {
            value = found->second;
            return true;
        }
        const json offset = json::parse(text.substr(sign + 1), nullptr, false);
        if (!found->second.is_number() || !offset.is_number()) {
            why = "\"" + text + "\" is no sum of numbers";
            return false;
        }
        const double sum =
            found->second.get<double>() + (text[sign] == '+' ? 1.0 : -1.0) * offset.get<double>();
        value = sum;
        return true;
    }
    if (!value.is_structured()) return true;
    for (auto& item : value) {
        if (!Substitute(item, kept, why)) return false;
    }
    return true;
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
        std::size_t answer;  // index of the answer it checks (or keeps a value of)
        json value;          // what it expects; for a keep, the dotted path as a text
        int line;
        double tolerance = 1e-4;
        std::string keepAs;  // set for a keep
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
            std::string body = text.substr(2);
            double tolerance = 1e-4;
            const std::size_t tilde = body.find_first_not_of(' ');
            if (tilde != std::string::npos && body[tilde] == '~') {
                std::size_t used = 0;
                tolerance = std::stod(body.substr(tilde + 1), &used);
                body = body.substr(tilde + 1 + used);
            }
            json value = json::parse(body, nullptr, false);
            if (value.is_discarded() || commands == 0) {
                std::cerr << scriptPath << ":" << lineNo << ": bad expectation\n";
                return 2;
            }
            expectations.push_back({commands - 1, value, lineNo, tolerance, ""});
        } else if (text.rfind("#=", 0) == 0) {
            const std::vector<std::string> words = SplitFlags(text.substr(2));
            if (words.empty() || words.size() > 2 || commands == 0) {
                std::cerr << scriptPath << ":" << lineNo << ": bad keep (#= NAME [PATH])\n";
                return 2;
            }
            expectations.push_back({commands - 1, words.size() == 2 ? words[1] : "", lineNo, 0.0, words[0]});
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
    std::map<std::string, json> kept;
    int checked = 0;
    for (const Expectation& e : expectations) {
        std::string why;
        if (e.answer >= answers.size()) {
            std::cerr << scriptPath << ":" << e.line << ": no answer\n";
            ++failures;
            continue;
        }
        if (!e.keepAs.empty()) {
            json value = answers[e.answer].value("value", json());
            std::istringstream path(e.value.get<std::string>());
            for (std::string key; std::getline(path, key, '.');) {
                value = value.is_object() && value.contains(key) ? value[key] : json();
            }
            kept[e.keepAs] = value;
            continue;
        }
        ++checked;
        json expected = e.value;
        if (!Substitute(expected, kept, why) ||
            !Matches(expected, answers[e.answer], why, "answer", e.tolerance)) {
            std::cerr << scriptPath << ":" << e.line << ": " << why
                      << "\n  answer: " << answers[e.answer].dump() << "\n";
            ++failures;
        }
    }
    std::cout << checked << " expectations checked, " << failures << " failures\n";
    return failures == 0 ? 0 : 1;
}
