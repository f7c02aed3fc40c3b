/*
 * Combines remote settings and analytics in one persistent component, reaching both through a
 * cloud service that is looked up at each use. OnCreate registers the built-in defaults; MyStart
 * checks the dependencies, then enables collection and fetches; the completion raises the shared
 * flags and activates the values of a successful fetch. That path runs through static functions
 * that receive the client, the analytics and the flags as arguments, so that a completion on the
 * worker thread touches no component. The getters parse the client's texts, and the Log methods
 * build parameter lists that are dropped when the service is absent.
 */
#include "services/CloudStat.h"

#include "platform/core/ComponentFactory.h"
#include "platform/core/Engine.h"

#include <ctime>

#include "platform/cloud/CloudService.h"
#include "platform/cloud/RemoteConfigBackend.h"
#include "platform/cloud/SocialEventLogger.h"
#include "platform/core/Log.h"
#include "progress/ZarnoDataManager.h"
#include "services/AdsManagerParam.h"
#include "services/RemoteValueText.h"

namespace Fendrik {

using Zarno::EventParam;
using Zarno::Log;

// Both ids point at the constants in AdsManagerParam, so the default registered with the client
// and the fallback passed to getAdUnitId are the same text.
const char* const CloudStat::RCVAL_NS_AD_BANNER_ID = AdsManagerParam::banner;
const char* const CloudStat::RCVAL_NS_AD_REWARDED_ID = AdsManagerParam::rewarded;

namespace {

const char* DifficultyName(DifficultyLevel d) {
    switch (d) {
        case DifficultyLevel::EASY:
            return "EASY";
        case DifficultyLevel::MEDIUM:
            return "MEDIUM";
        case DifficultyLevel::HARD:
            return "HARD";
    }
    // Reached for a value that no case names. Leaving out a default label lets the compiler warn
    // when an enumerator is added without a text.
    return "MEDIUM";
}

// Server texts for the log: bounded, control characters replaced.
std::string Printable(std::string_view text) {
    // The limit counts bytes of the input, before the dots are added: a text of 80 stays whole,
    // while one of 81 becomes its first 80 followed by "...", 83 in all.
    constexpr std::size_t kMax = 80;
    std::string out;
    // The cast in the test matters where char is signed: bytes from 0x80 up, as in UTF-8 text,
    // would otherwise be negative, count as below 0x20 and turn into question marks.
    for (char c : text.substr(0, kMax))
        out.push_back(static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c);
    if (text.size() > kMax) out += "...";
    return out;
}

std::string LocalTimeText(std::chrono::system_clock::time_point t) {
    const std::time_t secs = std::chrono::system_clock::to_time_t(t);
    std::tm local{};
    // Fills the caller's own buffer. The plain localtime returns shared static storage, which
    // would not do here, as the fetch completion formats times on a worker thread.
    localtime_r(&secs, &local);
    // The format gives 19 characters for a four-digit year, so the text and its terminator fit.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

}  // namespace

CloudStat* CloudStat::Instance(Zarno::Engine& engine) {
    return engine.FindCached<CloudStat>();
}

Zarno::RemoteConfig* CloudStat::Config() const {
    // The service can be missing, so callers have to check the result for null; the same holds for
    // Events and Social.
    auto* cloud = engine().GetService<Zarno::CloudService>();
    return cloud != nullptr ? &cloud->remoteConfig() : nullptr;
}

Zarno::Analytics* CloudStat::Events() const {
    auto* cloud = engine().GetService<Zarno::CloudService>();
    return cloud != nullptr ? &cloud->analytics() : nullptr;
}

Zarno::SocialEventLogger* CloudStat::Social() const {
    return engine().GetService<Zarno::SocialEventLogger>();
}

void CloudStat::OnCreate() {
    object().SetName("CloudStat");
    engine().MarkPersistent(&object());
    // The built-in defaults are known to the client from the start, so that every read has its
    // default even when the service turns out to be unavailable (no revives, no chests and a global
    // difficulty of 0 otherwise). InitCloud registers the same values again.
    if (Zarno::RemoteConfig* config = Config()) config->SetDefaults(Defaults());
    activateSocialAnalytics();
}

void CloudStat::OnResume() {
    activateSocialAnalytics();
}

void CloudStat::MyStart() {
    Zarno::RemoteConfig* config = Config();
    if (config == nullptr) {
        Log::Error("CloudStat: Could not resolve all cloud dependencies: no cloud service");
        // This flag means that the start-up attempt is over, not that it succeeded. It is raised
        // here because no completion will follow to do it.
        cloudInitialized->store(true);
        return;
    }
    // The completion runs on the client's worker thread and captures no component.
    config->CheckDependencies(
        [config, events = Events(), flags = CycleFlags()](const Zarno::DependencyCheck& check) {
            if (check.available) {
                // The initialized flag is not raised on this path yet. FetchCompleteWith does it,
                // so that whoever waits for the flag does not go on before the fetch has ended.
                InitCloudWith(config, events, flags);
            } else {
                Log::Error("CloudStat: Could not resolve all cloud dependencies: ", check.detail);
                flags.initialized->store(true);
            }
        });
}

// Runs the same sequence as MyStart but without the dependency check, on the calling thread.
void CloudStat::InitCloud() {
    InitCloudWith(Config(), Events(), CycleFlags());
}

void CloudStat::InitCloudWith(Zarno::RemoteConfig* config, Zarno::Analytics* events, const Flags& flags) {
    Log::Info("Enabling data collection.");
    if (events != nullptr) events->SetCollectionEnabled(true);
    if (config != nullptr) config->SetDefaults(Defaults());
    FetchDataWith(config, flags);
    // The fetch has only been started at this point, so this line can appear in the log before the
    // server's answer is in.
    Log::Info("RemoteConfig configured and ready!");
}

// Every value is handed over as text, numbers through std::to_string, because the getters parse
// texts whether they come from here or from the server. A key missing from this list has no value
// until the server sends one, and GetValueInt reads it as 0 until then.
Zarno::ConfigValues CloudStat::Defaults() {
    return {
        {RCKEY_NS_AD_BANNER_ID, RCVAL_NS_AD_BANNER_ID},
        {RCKEY_NS_AD_REWARDED_ID, RCVAL_NS_AD_REWARDED_ID},
        {RCKEY_NS_RATE_TITLE, RCVAL_NS_RATE_TITLE},
        {RCKEY_NS_RATE_TEXT, RCVAL_NS_RATE_TEXT},
        {RCKEY_NS_RATE_APP_STARTED_NUM, std::to_string(RCVAL_NS_RATE_APP_STARTED_NUM)},
        {RCKEY_NS_RATE_APP_MIN_SCORE, std::to_string(RCVAL_NS_RATE_APP_MIN_SCORE)},
        {RCKEY_NS_NOTI_ENABLED, std::to_string(RCVAL_NS_NOTI_ENABLED)},
        {RCKEY_NS_AD_ADMANAGER_IMPL, RCVAL_NS_AD_ADMANAGER_IMPL},
        {RCKEY_NS_GAME_GLOBAL_DIFFICULTY, std::to_string(RCVAL_NS_GAME_GLOBAL_DIFFICULTY)},
        {RCKEY_NS_GAME_REVIVE_MAX, std::to_string(RCVAL_NS_GAME_REVIVE_MAX)},
        {RCKEY_NS_GAME_FREE_COIN_MIN, std::to_string(RCVAL_NS_GAME_FREE_COIN_MIN)},
        {RCKEY_NS_GAME_REVIVE_GEMS, std::to_string(RCVAL_NS_GAME_REVIVE_GEMS)},
        {RCKEY_NS_GAME_REVIVE_SESSION_REWARD_TIMES,
         std::to_string(RCVAL_NS_GAME_REVIVE_SESSION_REWARD_TIMES)},
        {RCKEY_NS_GAME_SHOW_CHEST_CHANCE, std::to_string(RCVAL_NS_GAME_SHOW_CHEST_CHANCE)},
    };
}

void CloudStat::FetchDataAsync() {
    FetchDataWith(Config(), CycleFlags());
}

void CloudStat::FetchDataWith(Zarno::RemoteConfig* config, const Flags& flags) {
    Log::Info("Fetching data...");
    if (config == nullptr) {
        // Without a client there will be no completion, and a caller waiting for the flag would
        // wait for ever.
        flags.initialized->store(true);
        return;
    }
    // flags is a reference parameter, so the lambda takes a copy; a captured reference could be
    // dangling by the time the completion runs.
    config->Fetch(std::chrono::seconds(0), [config, flags](const Zarno::FetchCompletion& fetch) {
        FetchCompleteWith(config, flags, fetch);
    });
}

void CloudStat::FetchComplete(const Zarno::FetchCompletion& fetch) {
    FetchCompleteWith(Config(), CycleFlags(), fetch);
}

// Works from two records that can differ. The client's current state decides the configured flag
// and the activation, while this fetch's own result decides only which completion message is
// logged. With no client, the fetch's own info takes the place of the current state.
void CloudStat::FetchCompleteWith(Zarno::RemoteConfig* config, const Flags& flags,
                                  const Zarno::FetchCompletion& fetch) {
    // What the client knows now, which a later fetch may have overtaken (pending).
    const Zarno::FetchInfo info = config != nullptr ? config->Info() : fetch.info;
    // Raised before initialized, so that a thread that sees initialized set and then reads
    // configured finds the outcome of this fetch. Nothing here lowers it after a failure.
    if (info.status == Zarno::FetchInfo::Status::Success) flags.configured->store(true);
    // Raised on success and failure alike, as a failed fetch also ends the wait.
    flags.initialized->store(true);
    // The end state of this fetch itself: only a fetch that brought the server's answer completed
    // successfully; refused, unreadable, throttled and timed-out fetches ended in an error.
    if (fetch.state == Zarno::FetchCompletion::State::Completed &&
        fetch.info.status == Zarno::FetchInfo::Status::Success) {
        Log::Info("Fetch completed successfully!");
    } else {
        Log::Warning("Fetch encountered an error.");
    }
    if (config == nullptr) return;
    switch (info.status) {
        // Another fetch is still under way, so activation is left to the completion of that one.
        case Zarno::FetchInfo::Status::Pending:
            Log::Info("Latest Fetch call still pending.");
            return;
        // Nothing is activated after a failure; a throttled client also tells until when it
        // refuses, and that time goes to the log.
        case Zarno::FetchInfo::Status::Failure:
            if (info.reason == Zarno::FetchInfo::FailureReason::Throttled) {
                Log::Warning("Fetch throttled until ", LocalTimeText(info.throttledUntil));
            } else if (info.reason == Zarno::FetchInfo::FailureReason::Error) {
                Log::Warning("Fetch failed for unknown reason");
            }
            return;
        case Zarno::FetchInfo::Status::Success:
            config->Activate();
            Log::Info("Remote data loaded and ready (last fetch time ", LocalTimeText(info.lastSuccessTime),
                      ").");
            return;
        case Zarno::FetchInfo::Status::NoFetchYet:
            return;
    }
}

// An empty key and a missing service both give an empty text. A caller that must tell these from a
// setting whose text is empty uses FindValueStr.
std::string CloudStat::GetValueStr(Zarno::Engine& engine, std::string_view key) {
    if (key.empty()) return "";
    auto* cloud = engine.GetService<Zarno::CloudService>();
    return cloud != nullptr ? cloud->remoteConfig().GetString(key) : "";
}

// No value means an empty key, a missing service or a key the client does not know. A known key
// gives its text even when that is empty, which is why getAdUnitId can limit its fallback to
// missing settings.
std::optional<std::string> CloudStat::FindValueStr(Zarno::Engine& engine, std::string_view key) {
    auto* cloud = engine.GetService<Zarno::CloudService>();
    if (key.empty() || cloud == nullptr) return std::nullopt;
    const auto value = cloud->remoteConfig().Find(key);
    if (!value) return std::nullopt;
    return value->text;
}

bool CloudStat::GetValueBoolean(Zarno::Engine& engine, std::string_view key) {
    const std::string text = GetValueStr(engine, key);
    // This check only feeds the warning; the result comes from ToBoolean, which gets the same text
    // whether or not it is readable.
    if (!RemoteValueText::IsBoolean(text)) NoteUnreadable(engine, key, text, "off");
    return RemoteValueText::ToBoolean(text);
}

std::int32_t CloudStat::GetValueInt(Zarno::Engine& engine, std::string_view key) {
    const std::string text = GetValueStr(engine, key);
    const std::optional<std::int32_t> value = RemoteValueText::ParseInt(text);
    if (!value) NoteUnreadable(engine, key, text, "0");
    // Unreadable text becomes 0 and not the built-in default, so the caller cannot tell it from a
    // setting that really holds 0.
    return value.value_or(0);
}

void CloudStat::NoteUnreadable(Zarno::Engine& engine, std::string_view key, const std::string& text,
                               const char* readAs) {
    auto* cloud = engine.GetService<Zarno::CloudService>();
    // A key in neither the defaults nor the server's set is the caller's matter, not bad content.
    if (cloud == nullptr || key.empty() || !cloud->remoteConfig().Find(key)) return;
    if (!cloud->remoteConfig().FirstUnreadable(key)) return;
    // Key and value both go through Printable, since a line break in a server text would otherwise
    // split the log entry.
    Log::Warning("CloudStat: the remote setting ", Printable(key), " holds \"", Printable(text),
                 "\", which it cannot read; reading it as ", readAs);
}

namespace {

// theme, level, local_difficulty, global_difficulty
void AddLevelContext(Zarno::Engine& engine, std::vector<EventParam>& p, bool difficulty) {
    // Missing data is replaced instead of left out, so an event keeps the same parameters: an
    // empty theme, level 0 and medium difficulty. Levels are sent counting from one, so
    // SelectedLevel 0 is reported as 1.
    ZarnoDataManager* data = ZarnoDataManager::Instance(engine);
    ThemeData* theme = data != nullptr ? data->CurrentTheme() : nullptr;
    p.push_back(EventParam::Text("theme", theme != nullptr ? theme->name : ""));
    p.push_back(EventParam::Int("level", data != nullptr ? data->SelectedLevel + 1 : 0));
    // Chest, bonus and revive events stop here with two parameters; start, finish and skip events
    // go on to four.
    if (!difficulty) return;
    p.push_back(EventParam::Text(
        "local_difficulty", DifficultyName(data != nullptr ? data->Difficulty() : DifficultyLevel::MEDIUM)));
    p.push_back(EventParam::Int("global_difficulty",
                                CloudStat::GetValueInt(engine, CloudStat::RCKEY_NS_GAME_GLOBAL_DIFFICULTY)));
}

// The list is taken by value and moved on to the client, so a caller that passes it with std::move
// avoids a copy and must not use it afterwards.
void Send(Zarno::Analytics* events, const std::string& name, std::vector<EventParam> params) {
    if (events != nullptr) events->LogEvent(name, std::move(params));
}

}  // namespace

void CloudStat::LogStartLevel() {
    std::vector<EventParam> p;
    AddLevelContext(engine(), p, true);
    Send(Events(), EVENT_NS_GAME_START_LEVEL, std::move(p));
}

// The level context comes first, then the four results, which makes eight parameters. The result
// is sent as a word, not as a flag.
void CloudStat::LogFinishLevel(int coins, int stars, int seconds, bool result) {
    std::vector<EventParam> p;
    AddLevelContext(engine(), p, true);
    p.push_back(EventParam::Int("coins", coins));
    p.push_back(EventParam::Int("stars", stars));
    p.push_back(EventParam::Int("time", seconds));
    p.push_back(EventParam::Text("result", result ? "win" : "fail"));
    Send(Events(), EVENT_NS_GAME_END_LEVEL, std::move(p));
}

// Despite its plural name, the argument is the name of a single event. The caller chooses it, and
// the parameters are those of a level start.
void CloudStat::LogSkipLevel(const std::string& events) {
    std::vector<EventParam> p;
    AddLevelContext(engine(), p, true);
    Send(Events(), events, std::move(p));
}

// Builds the list itself instead of calling AddLevelContext, because the level is the one passed
// in and not the selected one. No one is added to lv, so the caller passes the number as it should
// appear in the report.
void CloudStat::LogMaxPassLevel(int lv) {
    ZarnoDataManager* data = ZarnoDataManager::Instance(engine());
    std::vector<EventParam> p;
    p.push_back(EventParam::Int("level", lv));
    p.push_back(EventParam::Text(
        "local_difficulty", DifficultyName(data != nullptr ? data->Difficulty() : DifficultyLevel::MEDIUM)));
    p.push_back(EventParam::Int("global_difficulty", GetValueInt(engine(), RCKEY_NS_GAME_GLOBAL_DIFFICULTY)));
    Send(Events(), EVENT_NS_GAME_HIGHEST_PASSED_LEVEL, std::move(p));
}

void CloudStat::LogChest(const std::string& events) {
    std::vector<EventParam> p;
    AddLevelContext(engine(), p, false);
    Send(Events(), events, std::move(p));
}

void CloudStat::LogBonusLevel(const std::string& events, int, int) {
    std::vector<EventParam> p;
    AddLevelContext(engine(), p, false);
    Send(Events(), events, std::move(p));
}

// Sends theme, level, coins and time; the difficulties are left out, as in the other bonus events.
void CloudStat::LogEndBonusLevel(int coins, int seconds) {
    std::vector<EventParam> p;
    AddLevelContext(engine(), p, false);
    p.push_back(EventParam::Int("coins", coins));
    p.push_back(EventParam::Int("time", seconds));
    Send(Events(), EVENT_NS_GAME_END_BONUS_LEVEL, std::move(p));
}

void CloudStat::LogRevive(const std::string& events, const std::string& payType, int amount) {
    std::vector<EventParam> p;
    AddLevelContext(engine(), p, false);
    p.push_back(EventParam::Text("type", payType));
    p.push_back(EventParam::Int("amount", amount));
    Send(Events(), events, std::move(p));
}

// Carries no level context: the item's id, the kind of payment and the amount are the whole event.
void CloudStat::LogUnlockItem(const std::string& itemId, const std::string& payType, int amount) {
    Send(Events(), EVENT_NS_GAME_UNLOCK_ITEM,
         {EventParam::Text("item_id", itemId), EventParam::Text("type", payType),
          EventParam::Int("amount", amount)});
}

void CloudStat::LogSimpleEvent(const std::string& s) {
    Send(Events(), s, {});
    Zarno::SocialEventLogger* social = Social();
    // An event that comes before the social logger is initialised goes to analytics alone and is
    // not kept for later.
    if (social == nullptr || !social->IsInitialized()) return;
    // s is a std::string, so this compares the characters and not addresses. Names other than the
    // two tested here are not passed on.
    if (s == EVENT_NS_RATE_OK) social->LogAppEvent(Zarno::SocialEventLogger::kRatedEvent, 1.0);
    if (s == EVENT_NS_AD_CLICK) social->LogAppEvent("ns_ad_click", 1.0);
}

void CloudStat::LogNormalEvent(const std::string& events, const std::string& key, const std::string& val) {
    Send(Events(), events, {EventParam::Text(key, val)});
}

void CloudStat::activateSocialAnalytics() {
    Zarno::SocialEventLogger* social = Social();
    if (social == nullptr) return;
    // Called at creation and again at each resume. An initialised logger records the launch at
    // once; otherwise the launch is recorded by the callback when initialisation ends.
    if (social->IsInitialized()) {
        social->LogAppLaunch();
        return;
    }
    // The logger may finish later; its callback needs only the logger itself.
    social->Initialize([social] { social->LogAppLaunch(); });
}

// The strings are independent of the C++ names, so renaming a method leaves the name it is
// registered under unchanged.
void CloudStat::Register(Zarno::ComponentFactory& factory) {
    factory.Register<CloudStat>("CloudStat")
        .Handler("MyStart", &CloudStat::MyStart)
        .Handler("LogSimpleEvent", &CloudStat::LogSimpleEvent)
        .Handler("LogStartLevel", &CloudStat::LogStartLevel);
}

}  // namespace Fendrik
