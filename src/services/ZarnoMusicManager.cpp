/*
 * Follows the active scene by polling: each frame sets the volume and compares the scene's name
 * with the last one seen, and a change asks TrackFor for a path and plays it. DuckUnder stands
 * apart from this and lowers the music on request from ZarnoSoundManager.
 */
#include "services/ZarnoMusicManager.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace Fendrik {

namespace {

constexpr std::string_view kLevelPrefix = "Level_";

}  // namespace

ZarnoMusicManager* ZarnoMusicManager::Instance(Zarno::Engine& engine) {
    return engine.FindCached<ZarnoMusicManager>();
}

void ZarnoMusicManager::OnCreate() {
    engine().MarkPersistent(&object());
}

void ZarnoMusicManager::OnFrame() {
    auto* audio = engine().GetSystem<Zarno::AudioSystem>();
    // scene_ is left untouched here, so the track is still asked for once an audio system is
    // present.
    if (audio == nullptr) return;
    // Set on each frame, so a changed volume field takes effect without a setter.
    audio->SetMusicVolume(volume);
    const std::string& scene = engine().activeScene().name();
    // Loading a scene of the same name again does not ask for the track a second time.
    if (scene == scene_) return;
    scene_ = scene;
    audio->PlayMusic(TrackFor(scene));
}

std::string ZarnoMusicManager::TrackFor(const std::string& sceneName) {
    if (!sceneName.starts_with(kLevelPrefix)) return menuTrack.path;
    // "Level_Forest_012" gives "Forest", the text between the prefix and the next underscore.
    // Without that underscore the rest of the name is the theme.
    const std::size_t end = sceneName.find('_', kLevelPrefix.size());
    const std::string theme = sceneName.substr(
        kLevelPrefix.size(), end == std::string::npos ? std::string::npos : end - kLevelPrefix.size());
    std::string track = levelTrack;
    if (const std::size_t at = track.find("{0}"); at != std::string::npos) track.replace(at, 3, theme);
    const auto* audio = engine().GetSystem<Zarno::AudioSystem>();
    if (theme.empty() || audio == nullptr || !audio->AssetExists(track)) {
        // Remembers the last theme warned about, so asking for it again does not repeat the
        // message.
        if (theme != warnedTheme_) {
            warnedTheme_ = theme;
            Zarno::Log::Warning("ZarnoMusicManager: no music for the theme \"", theme, "\" (assets/", track,
                                "); the menus' track plays");
        }
        return menuTrack.path;
    }
    return track;
}

void ZarnoMusicManager::DuckUnder(float seconds) {
    if (auto* audio = engine().GetSystem<Zarno::AudioSystem>())
        audio->DuckMusic(duckDb, seconds, duckReleaseSeconds);
}

void ZarnoMusicManager::Register(Zarno::ComponentFactory& factory) {
    factory.Register<ZarnoMusicManager>("ZarnoMusicManager")
        .Field("menuTrack", &ZarnoMusicManager::menuTrack)
        .Field("levelTrack", &ZarnoMusicManager::levelTrack)
        .Field("volume", &ZarnoMusicManager::volume)
        .Field("duckDb", &ZarnoMusicManager::duckDb)
        .Field("duckReleaseSeconds", &ZarnoMusicManager::duckReleaseSeconds)
        .Handler("DuckUnder", &ZarnoMusicManager::DuckUnder);
}

}  // namespace Fendrik
