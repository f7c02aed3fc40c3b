/*
 * Reads the startup file below the asset root and takes the name of the first scene from it.
 * Opening, parsing and shape are checked in turn, and the output is written only after all three
 * pass.
 */
#include "app/StartupSettings.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/JsonReader.h"

namespace Zarno {

bool StartupSettings::Read(const std::filesystem::path& assetRoot, StartupSettings& out, std::string& error) {
    std::ifstream in(assetRoot / kFile);
    if (!in) {
        error = std::string("assets/") + kFile + ": cannot read";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    nlohmann::json j;
    if (!JsonReader::Parse(text.str(), j, error)) {
        // Puts the file's name in front of the parser's own message.
        error = std::string("assets/") + kFile + ": " + error;
        return false;
    }
    // The order matters: the key is looked up only in an object, and its type tested only once it
    // is known to exist.
    if (!j.is_object() || !j.contains("startScene") || !j["startScene"].is_string()) {
        error = std::string("assets/") + kFile + ": expected {\"startScene\": name}";
        return false;
    }
    out.startScene = j["startScene"].get<std::string>();
    return true;
}

}  // namespace Zarno
