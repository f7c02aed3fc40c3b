/*
 * Lets console scripts inspect the audio system: one command lists or clears the record of played
 * sounds, the other describes the music channel. Both turn the audio system's own data into
 * ordered JSON, which keeps the fields in the order written here. The handlers hold a reference to
 * the audio system, so it must outlive them.
 */
#include "app/SoundCommands.h"

#include <filesystem>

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
        // Starts as an explicit array so that an empty record is answered with [] and not null.
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const PlayedSound& s : audio.PlayedSounds())
            list.push_back({{"clip", s.clip}, {"time", s.time}});
        return ConsoleReply::Ok(std::move(list));
    });
    console.Register("music", [&audio](const std::vector<std::string>& args) {
        if (!args.empty()) return ConsoleReply::Fail("usage: music");
        const MusicState m = audio.Music();
        // Reduces a path to its file stem, so "music/theme.ogg" becomes "theme"; an empty path
        // becomes null.
        auto stem = [](const std::string& path) {
            return path.empty() ? nlohmann::ordered_json(nullptr)
                                : nlohmann::ordered_json(std::filesystem::path(path).stem().string());
        };
        return ConsoleReply::Ok(nlohmann::ordered_json{{"track", stem(m.track)},
                                                       {"playing", stem(m.playing)},
                                                       {"loading", m.loading},
                                                       {"muted", m.paused},
                                                       {"ducked", m.Ducked()},
                                                       {"duckDb", m.duckDb},
                                                       {"fade", m.fade},
                                                       {"volume", m.volume}});
    });
}

}  // namespace Zarno
