#include "enemies/EnemyDifficulty.h"

#include "services/CloudStat.h"

namespace Fendrik {

float EnemyDifficultyFactor(std::optional<DifficultyLevel> chosen, int remotePercent) {
    if (!chosen) return 1.0f;
    const float g = static_cast<float>(remotePercent) / 100.0f;
    switch (*chosen) {
        case DifficultyLevel::EASY:
            return 0.8f * g;
        case DifficultyLevel::MEDIUM:
            return g;
        default:
            return 1.2f * g;
    }
}

bool EnemyStaysAfterRoll(float factor, int roll) {
    return !(factor * 100.0f < static_cast<float>(roll));
}

int RemoteDifficultyPercent(Zarno::Engine& engine) {
    // Without a configuration holding the key (a test run, a tool) the reader would answer 0 and every
    // monster would leave; the setting's own default is what the game means then.
    if (!CloudStat::FindValueStr(engine, CloudStat::RCKEY_NS_GAME_GLOBAL_DIFFICULTY))
        return CloudStat::RCVAL_NS_GAME_GLOBAL_DIFFICULTY;
    return CloudStat::GetValueInt(engine, CloudStat::RCKEY_NS_GAME_GLOBAL_DIFFICULTY);
}

}  // namespace Fendrik
