#include "app/SoundCommands.h"

#include "platform/audio/AudioSystem.h"
#include "platform/automation/Console.h"

namespace Zarno {

void RegisterSoundCommands(Console& console, AudioSystem& audio) {
    console.Register("sounds", [&audio](const std::vector<std::string>& args) {
        if (args.size() == 1 && args[0] == "clear") {
            audio.ClearPlayedSounds();
            return ConsoleReply::Ok();
        }
        if (!args.empty()) return ConsoleReply::Fail("usage: sounds [clear]");
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const PlayedSound& s : audio.PlayedSounds())
            list.push_back({{"clip", s.clip}, {"time", s.time}});
        return ConsoleReply::Ok(std::move(list));
    });
}

}  // namespace Zarno
