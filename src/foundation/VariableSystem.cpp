/*
 * Moves values between the static fields and the key-value store, and holds the rules around them.
 * Start loads the mirrored fields; afterwards each setter changes field and key together. Stars
 * and the per-level counters are read from the store each time, while boosts are written to the
 * store first and then reloaded into their fields. Day checks and the unlimited-time period take
 * the time from GetNow, so one stored flag decides which clock they follow.
 */
#include "foundation/VariableSystem.h"

#include <chrono>
#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/net/CheatResistantClock.h"
#include "platform/net/HttpRequest.h"
#include "platform/resources/Resources.h"
#include "platform/settings/Settings.h"
#include "platform/store/Store.h"

using namespace platform;

int VariableSystem::Int(const std::string& key, int def) { return Store::GetInt(key, def); }

void VariableSystem::SetInt(const std::string& key, int value) { Store::SetInt(key, value); }

std::string VariableSystem::Text(const std::string& key, const std::string& def) { return Store::GetString(key, def); }

// Tells a missing key from a stored empty text, which Text with an empty default cannot.
std::optional<std::string> VariableSystem::OptionalText(const std::string& key) {
    if (!Store::HasKey(key)) return std::nullopt;
    return Store::GetString(key);
}

void VariableSystem::SetText(const std::string& key, const std::string& value) { Store::SetString(key, value); }

void VariableSystem::AddAbsolute(const std::string& key, int value) {
    // The sign is dropped: a stored 10 and an amount of -3 give 13.
    Store::SetInt(key, Store::GetInt(key) + std::abs(value));
}

// Mirrored values.

void VariableSystem::IdStory(int value) {
    idStory = value;
    SetInt(KeyData::keyStory, value);
}

void VariableSystem::Heart(int value) {
    _heart = value;
    SetInt(KeyData::keyHeart, value);
}

void VariableSystem::Vip(int value) {
    _vip = value;
    SetInt("VipCurrent_", value);
}

void VariableSystem::Coins(int value) {
    _coins = value;
    SetInt(KeyData::keyCoin, value);
    // Coins are flushed at once, unlike hearts or the high score, whose setters leave the flush to
    // a later save.
    Store::Save();
}

void VariableSystem::HighScore(int value) {
    _highScore = value;
    SetInt("highScoreInGame", value);
}

void VariableSystem::LevelMax(int value) {
    levelMax = value;
    SetInt(KeyData::levelMax, value);
}

void VariableSystem::UserId(const std::string& value) {
    userId = value;
    SetText(KeyData::keyUserId, value);
    Store::Save();
}

void VariableSystem::CountMatchShowAds(int value) {
    _countMatchShowAds = value;
    SetInt("CountMatchShowAds", value);
}

// Per-level counters.

void VariableSystem::SetCountLevelLose(int _level, int _value) {
    // Each level has a key of its own: the prefix followed by the level number.
    SetInt(KeyData::keyCountLevelLose + std::to_string(_level), _value);
}

int VariableSystem::GetCountLevelLose(int _level) { return Int(KeyData::keyCountLevelLose + std::to_string(_level), 0); }

void VariableSystem::SetCountWatchVideoFreeBooster(int _level, int _value) {
    SetInt(KeyData::keyCountWatchVideoFreeBooster + std::to_string(_level), _value);
}

int VariableSystem::GetCountWatchVideoFreeBooster(int _level) {
    return Int(KeyData::keyCountWatchVideoFreeBooster + std::to_string(_level), 0);
}

// Stars.

void VariableSystem::AddStar(int _value) {
    TotalStar(TotalStar() + std::abs(_value));
    Log::Info("===========> Add star= ", _value, "/ total star= ", TotalStar());
}

void VariableSystem::SpendStar(int _value) {
    const int total = TotalStar() - std::abs(_value);
    // Spending stops at zero: 3 stars less 5 leave 0.
    TotalStar(total < 0 ? 0 : total);
    Log::Info("===========> Spend star= ", _value, "/ total star= ", TotalStar());
}

// Time.

DateTime VariableSystem::CheatResistantNow() {
    using namespace std::chrono;
    const auto now = World::Current().Module<CheatResistantClock>().Now();
    const int64_t ms = duration_cast<milliseconds>(now.time_since_epoch()).count();
    // The clock's milliseconds are counted from the Unix epoch in UTC, then turned to local time
    // so that days change at the player's midnight.
    return DateTime(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc).AddTicks(ms * DateTime::kTicksPerMillisecond).ToLocalTime();
}

DateTime VariableSystem::GetNow() {
    return Int(KeyData::keyUseCheatTime, 1) > 0 ? CheatResistantNow() : DateTime::Now();
}

int VariableSystem::DayOfYear() { return GetNow().dayOfYear(); }

int VariableSystem::GetDay() { return GetNow().day(); }

int VariableSystem::GetDayOfWeek() { return GetNow().dayOfWeek(); }

// Tests for a different day, not a later one, so the step from day 365 to day 1 counts as new.
bool VariableSystem::CheckANewDayPack() { return DayOfYear() != DayOfYearPack(); }

bool VariableSystem::DailyChallengeCheckNewDay() {
    return Int(KeyData::keyDailyChallengeDayOfYear, -1) != DayOfYear();
}

void VariableSystem::DailyChallengeCheckNewDay(bool value) {
    if (value) SetInt(KeyData::keyDailyChallengeDayOfYear, DayOfYear());
}

void VariableSystem::ListPVPDone(const std::vector<bool>& value) {
    // One key per index; a shorter list leaves the keys of higher indexes as they were.
    for (size_t i = 0; i < value.size(); ++i) SetInt(KeyData::keyPVPDone + std::to_string(i), value[i] ? 1 : 0);
}

// Hearts.

void VariableSystem::RestoreHeart() {
    Heart(maxOfHeart);
    Log::Info("restoreHeart: ", Heart());
}

int VariableSystem::GetHeart() {
    // The cap is applied on reading and written back, so a count of 7 becomes 5 in the store too.
    if (Heart() > maxOfHeart) Heart(maxOfHeart);
    Log::Info("getHeart: ", Heart());
    return Heart();
}

void VariableSystem::SpendHeart(int value) {
    // Nothing is taken when no heart is left or while the limited-time flag is on.
    if (Heart() <= 0 || isLimitedTime) return;
    Heart(Heart() - value);
    Log::Info("heart: ", Heart());
}

// Boosts.

void VariableSystem::ReloadBoosts() {
    // Some keys differ from their fields: ShowThreeBall is read from "ThreeBallShow" and rainbow
    // from "RainBow".
    ThreeBallsBoost = Int("ThreeBallsBoost", 0);
    FiveBallsBoost = Int("FiveBallsBoost", 0);
    TenBallsBoost = Int("TenBallsBoost", 0);
    ShowMoreWay = Int("ShowMoreWay", 0);
    ShowThreeBall = Int("ThreeBallShow", 0);
    LockDevil = Int("LockDevil", 0);
    LockDead = Int("LockDead", 0);
    rainbow = Int("RainBow", 0);
    dragon = Int("Dragon", 0);
    LocksubHolo = Int("LocksubHolo", 0);
}

void VariableSystem::AddBoost(BoostType boostType, int count) {
    if (boostType == BoostType::UnLimitTimePlay) {
        // For this type the count is a number of minutes, not of items.
        AddUnlimitedTime(count);
        return;
    }
    if (boostType == BoostType::Gold) return;
    const std::string key = BoostTypeName(boostType);
    // The type's name is the key, so it must match a literal in ReloadBoosts for the new count to
    // reach a field.
    SetInt(key, Int(key, 0) + count);
    Store::Save();
    ReloadBoosts();
}

int VariableSystem::GetBoosterNumber(BoostType _type) {
    switch (_type) {
        case BoostType::TenBallsBoost: return TenBallsBoost;
        case BoostType::ThreeBallShow: return ShowThreeBall;
        case BoostType::ShowMoreWay: return ShowMoreWay;
        case BoostType::LockDevil: return LockDevil;
        case BoostType::LockDead: return LockDead;
        case BoostType::RainBow: return rainbow;
        case BoostType::Dragon: return dragon;
        case BoostType::LocksubHolo: return LocksubHolo;
        // -1 marks a type that has no count here, as opposed to 0 for none owned.
        default: return -1;
    }
}

void VariableSystem::SetActiveBoosterFree(BoostType _type, bool _value) {
    switch (_type) {
        case BoostType::ThreeBallShow: IsUseThreeBallsFree = _value; break;
        case BoostType::ShowMoreWay: IsUseShowMoreWayFree = _value; break;
        case BoostType::ThreeBallsBoost: IsUseThreeBallsBoostFree = _value; break;
        case BoostType::LockDevil: IsUseLockDevilFree = _value; break;
        case BoostType::LockDead: IsUseLockDeadFree = _value; break;
        case BoostType::LocksubHolo: IsUseLockHoloFree = _value; break;
        default: break;
    }
}

void VariableSystem::ResetUseBoosterFree() {
    IsUseThreeBallsFree = IsUseShowMoreWayFree = IsUseThreeBallsBoostFree = false;
    IsUseLockDevilFree = IsUseLockDeadFree = IsUseLockHoloFree = false;
}

std::map<BoostType, bool> VariableSystem::GetBoostType(const std::vector<int>& _indexs) {
    std::map<BoostType, bool> boosts;
    // Below level 13 the list is ignored and the result is the single None entry.
    if (levelCurrent < 13) {
        boosts.emplace(BoostType::None, false);
        return boosts;
    }
    for (int index : _indexs) {
        BoostType boost;
        // The magnitude picks the boost and the sign its flag: -3 gives LockDevil with true, 5
        // gives ThreeBallShow with false.
        switch (std::abs(index)) {
            case 2: boost = BoostType::ShowMoreWay; break;
            case 3: boost = BoostType::LockDevil; break;
            case 4: boost = BoostType::LockDead; break;
            case 5: boost = BoostType::ThreeBallShow; break;
            case 6: boost = BoostType::LocksubHolo; break;
            case 9: boost = BoostType::ThreeBallsBoost; break;
            // Several unknown indexes share one None entry; continue keeps them away from the
            // duplicate check below.
            default: boosts.emplace(BoostType::None, false); continue;
        }
        if (!boosts.emplace(boost, index < 0).second) {
            Log::Error("Boost list names ", BoostTypeName(boost), " twice (index ", index,
                       "); the entries after it are left out");
            // With 2, -2, 3 the result holds only ShowMoreWay with false.
            break;
        }
    }
    return boosts;
}

// Unlimited time. The end is kept in the invariant general text form, written and read alike
// on every device, whatever its culture.

void VariableSystem::AddUnlimitedTime(int minutes) {
    const std::string& key = KeyData::keyUnlimitedTime;
    // A first use stores an end one day back, so the period below counts as over.
    if (!Store::HasKey(key)) SetText(key, CheatResistantNow().AddDays(-1).ToText());
    const DateTime now = GetNow();
    const std::string stored = Text(key, "");
    const std::optional<DateTime> end = DateTime::ParseText(stored, DateTimeKind::Local);
    if (!end) {
        Log::Error("Stored \"", key, "\" holds \"", stored, "\", which is no date-time; the unlimited time is unchanged");
        return;
    }
    const auto overSeconds = static_cast<int64_t>(now.SecondsSince(*end));
    // With 30 minutes to add at 10:20, an end of 10:00 gives 10:50 and an end of 10:30 gives
    // 11:00. The cast drops fractions, so an end less than a second ahead counts as over.
    const DateTime newEnd = overSeconds >= 0 ? GetNow().AddMinutes(minutes) : end->AddMinutes(minutes);
    SetText(key, newEnd.ToText());
}

void VariableSystem::SaveData() {
    if (language) SetText(KeyData::keyLanguage, *language);
}

void VariableSystem::LoadScene(const std::string& name) {
    if (name == "game") SpendHeart(1);
    // One load at a time: a request made while the last one is still running starts nothing.
    if (!async || async->isDone()) async = Resources::LoadSceneAsync(name);
}

Routine VariableSystem::CheckInternetConnection(std::function<void(bool)> action) {
    HttpRequest request = HttpRequest::Get(Settings::GetString("internet_check_url", kInternetCheckUrl));
    request.SetTimeout(kInternetCheckTimeout);
    co_await request;
    // The callback was taken by value, so it lives in the coroutine's frame until the request is
    // done.
    if (action) action(request.result().ok());
}

void VariableSystem::Start() {
    devMode = false;
    racerTournamentLimit = 29;
    levelLimited = 880;
    linkGame = Settings::GetString("store_web_host_url");
    SetInt(KeyData::keyNoel, 0);
    for (const std::string* key : {&KeyData::keyPartner0, &KeyData::keyPartner1, &KeyData::keyPartner2,
                                   &KeyData::keyPartner3}) {
        // Seeds only missing keys, so flags set in earlier sessions survive a restart.
        if (!Store::HasKey(*key)) SetInt(*key, 0);
    }
    if (!Store::HasKey(KeyData::keyUseCheatTime)) SetInt(KeyData::keyUseCheatTime, 1);
    // Loading through the setter also writes the default back, so the key exists from here on.
    IdStory(Int(KeyData::keyStory, 0));
    Coins(Int(KeyData::keyCoin, 0));
    _highScore = Int("highScoreInGame", 0);
    SetInt("highScoreInGame", _highScore);
    _vip = Int("VipCurrent_", 0);
    SetInt("VipCurrent_", _vip);
    Heart(Int(KeyData::keyHeart, 0));
    ReloadBoosts();
    const int launched = Int("Lauched", 0);
    language = Text(KeyData::keyLanguage, "English");
    if (launched == 0) {
        SetText(KeyData::keyLanguage, *language);
        SetInt("Lauched", 1);
    }
    DateOfExit = Text("DateOfExit", "");
    RestLifeTimer = Store::GetFloat("RestLifeTimer", 0.0f);
    UserId(Text(KeyData::keyUserId, ""));
    LevelMax(Int(KeyData::levelMax, 1));
    // Must follow LevelMax, which has just loaded the value.
    levelCurrent = levelMax;
    _countMatchShowAds = Int("CountMatchShowAds", 0);
    SetInt("CountMatchShowAds", _countMatchShowAds);
}
