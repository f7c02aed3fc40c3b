#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/cloud/RemoteConfigBackend.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/References.h"

namespace Zarno {
class Analytics;
class ComponentFactory;
struct FetchCompletion;
class RemoteConfig;
class SocialEventLogger;
}  // namespace Zarno

namespace Fendrik {

// The game's gateway to the cloud service: the start-up of remote configuration (dependency check,
// defaults, one fetch), the typed reads of remote settings, and the analytics events. Lives from the
// splash scene for the whole run.
class CloudStat : public Zarno::Component {
public:
    // Registers the component's type, fields and handlers with the factory.
    static void Register(Zarno::ComponentFactory& factory);

    // Remote settings: keys and built-in defaults, registered in this order.
    static constexpr const char* RCKEY_NS_AD_BANNER_ID = "ns_ad_banner_id";
    static constexpr const char* RCKEY_NS_AD_REWARDED_ID = "ns_ad_rewarded_id";
    static constexpr const char* RCKEY_NS_RATE_TITLE = "ns_rate_title";
    static constexpr const char* RCKEY_NS_RATE_TEXT = "ns_rate_text";
    static constexpr const char* RCKEY_NS_RATE_APP_STARTED_NUM = "ns_rate_app_started_number";
    static constexpr const char* RCKEY_NS_RATE_APP_MIN_SCORE = "ns_rate_app_min_score";
    static constexpr const char* RCKEY_NS_NOTI_ENABLED = "ns_noti_enabled";
    static constexpr const char* RCKEY_NS_AD_ADMANAGER_IMPL = "ns_ad_admanager_impl";
    static constexpr const char* RCKEY_NS_GAME_GLOBAL_DIFFICULTY = "ns_game_global_difficulty";
    static constexpr const char* RCKEY_NS_GAME_REVIVE_MAX = "ns_game_revive_max";
    static constexpr const char* RCKEY_NS_GAME_FREE_COIN_MIN = "ns_game_free_coin_min";
    static constexpr const char* RCKEY_NS_GAME_REVIVE_GEMS = "ns_game_revive_gems";
    static constexpr const char* RCKEY_NS_GAME_REVIVE_SESSION_REWARD_TIMES =
        "ns_game_revive_session_reward_times";
    static constexpr const char* RCKEY_NS_GAME_SHOW_CHEST_CHANCE = "ns_game_show_chest_chance";

    static const char* const RCVAL_NS_AD_BANNER_ID;
    static const char* const RCVAL_NS_AD_REWARDED_ID;
    static constexpr const char* RCVAL_NS_RATE_TITLE = "Rate Us";
    static constexpr const char* RCVAL_NS_RATE_TEXT = "Please give us 5 star rating!";
    static constexpr int RCVAL_NS_RATE_APP_STARTED_NUM = 5;
    static constexpr int RCVAL_NS_RATE_APP_MIN_SCORE = 4;
    static constexpr int RCVAL_NS_NOTI_ENABLED = 1;
    // The network ad implementation's identifier.
    static constexpr const char* RCVAL_NS_AD_ADMANAGER_IMPL = "network";
    static constexpr int RCVAL_NS_GAME_GLOBAL_DIFFICULTY = 100;
    static constexpr int RCVAL_NS_GAME_REVIVE_MAX = 2;
    static constexpr int RCVAL_NS_GAME_FREE_COIN_MIN = 240;
    static constexpr int RCVAL_NS_GAME_REVIVE_GEMS = 1;
    static constexpr int RCVAL_NS_GAME_REVIVE_SESSION_REWARD_TIMES = 3;
    static constexpr int RCVAL_NS_GAME_SHOW_CHEST_CHANCE = 20;

    // Analytics event names.
    static constexpr const char* EVENT_NS_AD_IMPRESSION = "ns_ad_impression";
    static constexpr const char* EVENT_NS_AD_CLICK = "ns_ad_click";
    static constexpr const char* EVENT_NS_AD_SHOW_REWARDED = "ns_ad_show_rewarded";
    static constexpr const char* EVENT_NS_AD_EARN_REWARDED = "ns_ad_earn_rewarded";
    static constexpr const char* EVENT_NS_RATE_PROMPT = "ns_rate_prompt";
    static constexpr const char* EVENT_NS_RATE_CANCEL = "ns_rate_cancel";
    static constexpr const char* EVENT_NS_RATE_OK = "ns_rate_ok";
    static constexpr const char* EVENT_NS_GAME_START_LEVEL = "ns_game_start_level";
    static constexpr const char* EVENT_NS_GAME_END_LEVEL = "ns_game_end_level";
    static constexpr const char* EVENT_NS_GAME_SKIP_LEVEL_OPEN = "ns_game_skip_level_open";
    static constexpr const char* EVENT_NS_GAME_SKIP_LEVEL_REWARDED = "ns_game_skip_level_rewarded";
    static constexpr const char* EVENT_NS_GAME_CHEST_PROMPT = "ns_game_chest_prompt";
    static constexpr const char* EVENT_NS_GAME_CHEST_REWARDED = "ns_game_chest_rewarded";
    static constexpr const char* EVENT_NS_GAME_CHEST_OPEN = "ns_game_chest_open";
    static constexpr const char* EVENT_NS_GAME_START_BONUS_LEVEL = "ns_game_start_bonus_level";
    static constexpr const char* EVENT_NS_GAME_END_BONUS_LEVEL = "ns_game_end_bonus_level";
    static constexpr const char* EVENT_NS_GAME_BONUS_MULTIPLY_PROMPT = "ns_game_bonus_multiply_prompt";
    static constexpr const char* EVENT_NS_GAME_BONUS_MULTIPLY_OPEN = "ns_game_bonus_multiply_open";
    static constexpr const char* EVENT_NS_GAME_BONUS_MULTIPLY_REWARDED = "ns_game_bonus_multiply_rewarded";
    static constexpr const char* EVENT_NS_GAME_REVIVE_PROMPT = "ns_game_revive_prompt";
    static constexpr const char* EVENT_NS_GAME_REVIVE_OPEN = "ns_game_revive_open";
    static constexpr const char* EVENT_NS_GAME_REVIVE_REWARDED = "ns_game_revive_rewareded";
    static constexpr const char* EVENT_NS_GAME_HIGHEST_PASSED_LEVEL = "ns_game_highest_passed_level";
    static constexpr const char* EVENT_NS_GAME_UNLOCK_ITEM = "ns_game_unlock_item";
    static constexpr const char* EVENT_NS_GAME_UNLOCK_THEME = "ns_game_unlock_theme";
    static constexpr const char* EVENT_NS_GAME_DAILY_REWARDED = "ns_game_daily_rewarded";
    static constexpr const char* EVENT_NS_NOTI_RECEIVED = "ns_noti_received";
    static constexpr const char* EVENT_NS_NOTI_OPEN = "ns_noti_open";
    static constexpr const char* EVENT_NS_CONFIG_SUCCESS = "ns_config_success";
    static constexpr const char* EVENT_NS_CONFIG_FAILED = "ns_config_failed";

    // Set once the remote-configuration cycle has ended, whatever its outcome; never cleared. Written
    // from the cloud client's worker thread, read by the splash screen; shared with the client's
    // callbacks, which may outlive this component (a run that ends during the splash).
    std::shared_ptr<std::atomic<bool>> cloudInitialized = std::make_shared<std::atomic<bool>>(false);
    // Set when the cycle ended with a successful fetch whose values now apply; never cleared. Set
    // before cloudInitialized, so that whoever sees the cycle ended also sees how it ended.
    std::shared_ptr<std::atomic<bool>> cloudConfigured = std::make_shared<std::atomic<bool>>(false);

    static CloudStat* Instance(Zarno::Engine& engine);

    void OnCreate() override;
    void OnResume() override;

    void MyStart();
    void InitCloud();
    void FetchDataAsync();
    void FetchComplete(const Zarno::FetchCompletion& fetch);

    // The current text of a remote setting (applied server value, else default, else empty).
    static std::string GetValueStr(Zarno::Engine& engine, std::string_view key);
    // The text, or nothing when the key has neither a value nor a default.
    static std::optional<std::string> FindValueStr(Zarno::Engine& engine, std::string_view key);
    // True only for the text "1". A text other than "1" or "0" is logged (once per key per run).
    static bool GetValueBoolean(Zarno::Engine& engine, std::string_view key);
    // The text as a decimal 32-bit integer; 0 when it is not one, which is logged (once per key per
    // run).
    static std::int32_t GetValueInt(Zarno::Engine& engine, std::string_view key);

    // Analytics; each builds the event's parameters in the documented order.
    void LogStartLevel();
    void LogFinishLevel(int coins, int stars, int seconds, bool result);
    void LogSkipLevel(const std::string& events);
    void LogMaxPassLevel(int lv);
    void LogChest(const std::string& events);
    void LogBonusLevel(const std::string& events, int coins, int seconds);
    void LogEndBonusLevel(int coins, int seconds);
    void LogRevive(const std::string& events, const std::string& payType, int amount);
    void LogUnlockItem(const std::string& itemId, const std::string& payType, int amount);
    void LogSimpleEvent(const std::string& s);
    void LogNormalEvent(const std::string& events, const std::string& key, const std::string& val);

    void activateSocialAnalytics();

    // Every remote setting's key and built-in default, in table order.
    static Zarno::ConfigValues Defaults();

private:
    // The steps that may run on the cloud client's worker thread: they touch only the flags, the two
    // clients (owned by the cloud service, which stops its work before it goes) and the log.
    using Flag = std::shared_ptr<std::atomic<bool>>;
    struct Flags {
        Flag initialized;
        Flag configured;
    };
    Flags CycleFlags() const { return {cloudInitialized, cloudConfigured}; }
    static void InitCloudWith(Zarno::RemoteConfig* config, Zarno::Analytics* events, const Flags& flags);
    static void FetchDataWith(Zarno::RemoteConfig* config, const Flags& flags);
    static void FetchCompleteWith(Zarno::RemoteConfig* config, const Flags& flags,
                                  const Zarno::FetchCompletion& fetch);
    // Logs, once per key, a text that a typed read could not use and what it read instead.
    static void NoteUnreadable(Zarno::Engine& engine, std::string_view key, const std::string& text,
                               const char* readAs);

    Zarno::RemoteConfig* Config() const;
    Zarno::Analytics* Events() const;
    Zarno::SocialEventLogger* Social() const;
};

}  // namespace Fendrik
