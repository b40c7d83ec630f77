/*
 * Offers static accessors over the store so that key names and defaults are spelled in one class.
 * Mirrored values are read from a field and written to field and store together. Stored values
 * have no field, so each read goes to the store and sees the latest write. The remaining public
 * fields are plain memory, and assigning one saves nothing. Start has to run before the mirrored
 * values are used, since until then they hold zeros or empty values whatever the store contains.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/BoostType.h"
#include "foundation/KeyData.h"
#include "foundation/Rank.h"
#include "platform/core/Routine.h"
#include "platform/store/DateTime.h"

namespace platform {
// A declaration is enough here because the class only holds a shared pointer to it; code that
// calls its members needs the full type.
class SceneLoadOperation;
}

// A static wrapper of the key-value store with a key vocabulary of its own (KeyData): hearts
// and a scene loader that spends them, a purse, stars, boosts by name, packs, a race
// tournament, a seasonal event, dialogue flags and five buildings. Nothing else in the game
// shares its keys. The mirrored values live in static fields and are loaded by Start.
class VariableSystem {
public:
    // Start sets this to false, so a value assigned earlier is lost.
    static inline bool devMode = false;
    // Empty until Start, which falls back to "English". Changing it does not store it; SaveData
    // does, and skips it while it is empty.
    static inline std::optional<std::string> language;
    // Filled by Start from the settings, not from the store.
    static inline std::optional<std::string> linkGame;
    static inline int levelMinShowRateCoin = 0;
    static inline bool isRandomLevelMin = false;
    static inline bool isShowRateNormal = false;
    // Assign through Heart(value); writing the field directly leaves the store with the old count
    // until the setter next runs.
    static inline int _heart = 0;
    // The ceiling used by RestoreHeart and GetHeart. The plain setter does not apply it.
    static inline int maxOfHeart = 5;
    static inline int _vip = 0;
    // Change it through Coins(value), which also writes the key and flushes the store.
    static inline int _coins = 0;
    static inline int _highScore = 0;
    // Zero until Start sets 880, so a comparison made earlier would see a limit of 0.
    static inline int levelLimited = 0;
    static inline int racerTournamentLimit = 0;
    // Set to the highest level by Start. GetBoostType reads it to decide whether boosts apply at
    // all, so set it before that call.
    static inline int levelCurrent = 0;
    static inline bool isWinningMatch = false;
    // Empty only before Start; afterwards it holds a text, which is "" when no id was stored.
    static inline std::optional<std::string> userId;
    // While this is true, SpendHeart takes nothing, so LoadScene("game") costs no heart.
    static inline bool isLimitedTime = false;
    // Read from the store once, by Start; assigning it later leaves the stored value untouched.
    static inline float RestLifeTimer = 0.0f;
    static inline std::string DateOfExit;
    static inline platform::DateTime today, DateOfRestLife;
    static inline std::optional<std::string> timeForReps;
    static inline bool isSound = true, isMusic = true, isEnableNotify = true;
    static inline bool KeepPop = false;
    static inline int numbFail = 0;
    static inline bool isHaveBottomItem = false;
    // Start loads this field directly and then writes the key, with the same result as calling the
    // setter.
    static inline int _countMatchShowAds = 0;
    // The last scene load started by LoadScene.
    static inline std::shared_ptr<platform::SceneLoadOperation> async;
    // Boost counts, loaded by ReloadBoosts.
    static inline int ThreeBallsBoost = 0, FiveBallsBoost = 0, TenBallsBoost = 0, ShowMoreWay = 0,
                      ShowThreeBall = 0, LockDevil = 0, LockDead = 0, rainbow = 0, dragon = 0, LocksubHolo = 0;
    // Separate from the "Free" flags below: SetActiveBoosterFree and ResetUseBoosterFree leave
    // these alone.
    static inline bool IsUseThreeBalls = false, IsUseShowMoreWay = false, IsUseThreeBallsBoost = false,
                       IsUseLockDevil = false, IsUseLockDead = false, IsUseLockHolo = false;
    // Two names are easy to confuse: BoostType::ThreeBallShow drives IsUseThreeBallsFree, while
    // BoostType::ThreeBallsBoost drives IsUseThreeBallsBoostFree.
    static inline bool IsUseThreeBallsFree = false, IsUseShowMoreWayFree = false,
                       IsUseThreeBallsBoostFree = false, IsUseLockDevilFree = false, IsUseLockDeadFree = false,
                       IsUseLockHoloFree = false;
    // Held in memory only, so it is false again after a restart.
    static inline bool IsOnSpecialPack = false;
    static inline int NumberOfTimesPlayLevel = 0;

    // Where the internet check looks, unless the settings name another address.
    static constexpr const char* kInternetCheckUrl = "https://www.wikipedia.org/";
    // Given to the request before it is awaited, so that a silent network cannot hold the routine
    // without end.
    static constexpr double kInternetCheckTimeout = 10.0;

    // Mirrored values: the getter answers the field, the setter sets it and writes the key.
    static int IdStory() { return idStory; }
    // The overload tells the direction: IdStory() reads and IdStory(3) writes.
    static void IdStory(int value);
    static int Heart() { return _heart; }
    // Takes any number: Heart(9) stores 9, and the next GetHeart brings it down to 5.
    static void Heart(int value);
    static int Vip() { return _vip; }
    static void Vip(int value);
    static int Coins() { return _coins; }
    // Replaces the balance instead of adding to it, so a caller that awards coins passes Coins()
    // plus the amount.
    static void Coins(int value);
    static int HighScore() { return _highScore; }
    // Does not compare with the old score: writing 50 over 80 lowers it, so the caller checks
    // first.
    static void HighScore(int value);
    static int LevelMax() { return levelMax; }
    // Also overwrites without comparing, and leaves levelCurrent where it is.
    static void LevelMax(int value);
    // Returns a reference to the field itself, so a kept reference shows later changes.
    static const std::optional<std::string>& UserId() { return userId; }
    static void UserId(const std::string& value);
    static int CountMatchShowAds() { return _countMatchShowAds; }
    static void CountMatchShowAds(int value);
    static int TargetCounter2() { return TargetCounter; }
    // Not stored despite its place among the mirrored values; it starts from 0 in each session.
    static void TargetCounter2(int value) { TargetCounter = value; }

    // Stored integers: the key's value, or the default when it is missing.
    static int IslandPack() { return Int(KeyData::keyIslandPack, 0); }
    // Like the other stored integers it only sets the key; nothing here flushes the store.
    static void IslandPack(int value) { SetInt(KeyData::keyIslandPack, value); }
    static int SeaPack() { return Int(KeyData::keySeaPack, 0); }
    static void SeaPack(int value) { SetInt(KeyData::keySeaPack, value); }
    static int OceanPack() { return Int(KeyData::keyOceanPack, 0); }
    static void OceanPack(int value) { SetInt(KeyData::keyOceanPack, value); }
    static int SpecialPack() { return Int(KeyData::keySpecialPack, 0); }
    static void SpecialPack(int value) { SetInt(KeyData::keySpecialPack, value); }
    static int RaceTournament() { return Int(KeyData::keyRaceTournament, 0); }
    // Independent of IsDoneRaceTournament, so setting one does not change the other.
    static void RaceTournament(int value) { SetInt(KeyData::keyRaceTournament, value); }
    static int UserRankRaceTournament() { return Int(KeyData::keyUserRankRaceTournament, 0); }
    static void UserRankRaceTournament(int value) { SetInt(KeyData::keyUserRankRaceTournament, value); }
    static int NoelAddUnlimitedTime() { return Int("NoelAddUnlimitedTime", 0); }
    // This key is a literal and not a KeyData constant, so the getter and the setter must keep the
    // same spelling.
    static void NoelAddUnlimitedTime(int value) { SetInt("NoelAddUnlimitedTime", value); }
    static int NoelEasterEggsPack() { return Int(KeyData::keyNoelEasterEggsPack, 0); }
    static void NoelEasterEggsPack(int value) { SetInt(KeyData::keyNoelEasterEggsPack, value); }
    static int NoelGiftPack() { return Int(KeyData::keyNoelGiftPack, 0); }
    static void NoelGiftPack(int value) { SetInt(KeyData::keyNoelGiftPack, value); }
    static int HeroSkin() { return Int(KeyData::keyHeroSkin, 0); }
    // The seasonal skin is not one of these numbers; HeroNoelSkin keeps it as a flag of its own.
    static void HeroSkin(int value) { SetInt(KeyData::keyHeroSkin, value); }
    static int LoginSecondTimes() { return Int(KeyData::keyLoginSecondTimes, 0); }
    static void LoginSecondTimes(int value) { SetInt(KeyData::keyLoginSecondTimes, value); }
    static int NumberClickPackShop() { return Int(KeyData::keyNumberClickPackShop, 0); }
    static void NumberClickPackShop(int value) { SetInt(KeyData::keyNumberClickPackShop, value); }
    static int CountSpendCoin() { return Int(KeyData::keyCountSpendCoin, 0); }
    // Coins does not update this count, so whoever spends coins has to write it as well.
    static void CountSpendCoin(int value) { SetInt(KeyData::keyCountSpendCoin, value); }
    static int LightHouseLevel() { return Int(KeyData::keyLightHouseLevel, 0); }
    // The five building levels read as 0 until first written, and no upper limit is applied.
    static void LightHouseLevel(int value) { SetInt(KeyData::keyLightHouseLevel, value); }
    static int GoldmineLevel() { return Int(KeyData::keyGoldmineLevel, 0); }
    static void GoldmineLevel(int value) { SetInt(KeyData::keyGoldmineLevel, value); }
    static int ForestLevel() { return Int(KeyData::keyForestLevel, 0); }
    static void ForestLevel(int value) { SetInt(KeyData::keyForestLevel, value); }
    static int PlayGroundLevel() { return Int(KeyData::keyPlayGroundLevel, 0); }
    static void PlayGroundLevel(int value) { SetInt(KeyData::keyPlayGroundLevel, value); }
    static int CastleLevel() { return Int(KeyData::keyCastleLevel, 0); }
    static void CastleLevel(int value) { SetInt(KeyData::keyCastleLevel, value); }
    static int TelescopeLighthouse() { return Int(KeyData::keyTelescopeLightHouse, 0); }
    // Replaces the stored amount; AddTelescopeLighthouse raises it. The other building rewards
    // come in the same pairs.
    static void TelescopeLighthouse(int value) { SetInt(KeyData::keyTelescopeLightHouse, value); }
    static int GoldLighthouse() { return Int(KeyData::keyGoldLightHouse, 0); }
    static void GoldLighthouse(int value) { SetInt(KeyData::keyGoldLightHouse, value); }
    static int SuperSwapForest() { return Int(KeyData::keySuperSwapForest, 0); }
    static void SuperSwapForest(int value) { SetInt(KeyData::keySuperSwapForest, value); }
    static int GoldForest() { return Int(KeyData::keyGoldForest, 0); }
    static void GoldForest(int value) { SetInt(KeyData::keyGoldForest, value); }
    static int UnlimitedTimeCastle() { return Int(KeyData::keyUnlimitedTimeCastle, 0); }
    // Only a stored amount: writing it does not lengthen the unlimited-time period, which needs
    // AddUnlimitedTime.
    static void UnlimitedTimeCastle(int value) { SetInt(KeyData::keyUnlimitedTimeCastle, value); }
    static int GoldCastle() { return Int(KeyData::keyGoldCastle, 0); }
    static void GoldCastle(int value) { SetInt(KeyData::keyGoldCastle, value); }
    static int GoldGoldmine() { return Int(KeyData::keyGoldGoldmine, 0); }
    // Its adder is called AddGoldmine, without the repeated word.
    static void GoldGoldmine(int value) { SetInt(KeyData::keyGoldGoldmine, value); }
    static int TotalStar() { return Int(KeyData::keyTotalStar, 0); }
    // Has no floor of its own; the stop at zero belongs to SpendStar.
    static void TotalStar(int value) { SetInt(KeyData::keyTotalStar, value); }
    static int FriendNumberAppInstallToLink() { return Int(KeyData::keyNumberFriendAppInstallToLink, 0); }
    static void FriendNumberAppInstallToLink(int value) { SetInt(KeyData::keyNumberFriendAppInstallToLink, value); }
    static int DayOfYearPack() { return Int(KeyData::keyDayOfYearPack, -1); }
    // Write DayOfYear() here once the day has been handled, or CheckANewDayPack keeps answering
    // true. The default of -1 equals no real day, so a fresh store starts with a new day.
    static void DayOfYearPack(int value) { SetInt(KeyData::keyDayOfYearPack, value); }
    static int DayOfYearLoginFacebook() { return Int(KeyData::keyDayOfYearLoginFacebook, -1); }
    static void DayOfYearLoginFacebook(int value) { SetInt(KeyData::keyDayOfYearLoginFacebook, value); }
    static int NoelDayOfYear() { return Int(KeyData::keyNoelDayOfYear, -1); }
    // Holds the day number alone, without its year.
    static void NoelDayOfYear(int value) { SetInt(KeyData::keyNoelDayOfYear, value); }
    static int StepShowAdsFull() { return Int(KeyData::keyStepShowAdsFull, -1); }
    // The default of -1 lets a caller tell a key that was never written from a stored 0.
    static void StepShowAdsFull(int value) { SetInt(KeyData::keyStepShowAdsFull, value); }
    static int DailyChallengeLevel() { return Int(KeyData::keyDailyChallengeLevel, -1); }
    static void DailyChallengeLevel(int value) { SetInt(KeyData::keyDailyChallengeLevel, value); }
    static int DailyChallenge() { return Int(KeyData::keyDailyChallenge, -2); }
    // A missing key reads as -2 here, not -1 as in DailyChallengeLevel, so a test for "not stored"
    // has to use the right one.
    static void DailyChallenge(int value) { SetInt(KeyData::keyDailyChallenge, value); }
    static int RaceTournamentFlagLevel() { return Int(KeyData::keyFlagLevelRaceTournament, 23); }
    // Shares its default of 23 with BeginLevelRaceTournament but has its own key, so moving one
    // level leaves the other.
    static void RaceTournamentFlagLevel(int value) { SetInt(KeyData::keyFlagLevelRaceTournament, value); }
    static int BeginLevelRaceTournament() { return Int(KeyData::keyBeginLevelRaceTournament, 23); }
    static void BeginLevelRaceTournament(int value) { SetInt(KeyData::keyBeginLevelRaceTournament, value); }

    // Flags, written as 1 or 0 and set above 0.
    static bool IsPartner0() { return Int(KeyData::keyPartner0, 0) > 0; }
    // Start writes 0 for a missing partner key; the getter answers false either way.
    static void IsPartner0(bool value) { SetInt(KeyData::keyPartner0, value ? 1 : 0); }
    static bool IsPartner1() { return Int(KeyData::keyPartner1, 0) > 0; }
    static void IsPartner1(bool value) { SetInt(KeyData::keyPartner1, value ? 1 : 0); }
    static bool IsPartner2() { return Int(KeyData::keyPartner2, 0) > 0; }
    static void IsPartner2(bool value) { SetInt(KeyData::keyPartner2, value ? 1 : 0); }
    static bool IsPartner3() { return Int(KeyData::keyPartner3, 0) > 0; }
    static void IsPartner3(bool value) { SetInt(KeyData::keyPartner3, value ? 1 : 0); }
    static bool IsJackAndAlfredSaid4() { return Int(KeyData::keyJackAndAlfredSaid4, 0) > 0; }
    // Passing false stores 0 and keeps the key, so the key's presence does not show that the
    // dialogue was played.
    static void IsJackAndAlfredSaid4(bool value) { SetInt(KeyData::keyJackAndAlfredSaid4, value ? 1 : 0); }
    static bool IsJackAndAlfredSaid5() { return Int(KeyData::keyJackAndAlfredSaid5, 0) > 0; }
    static void IsJackAndAlfredSaid5(bool value) { SetInt(KeyData::keyJackAndAlfredSaid5, value ? 1 : 0); }
    static bool IsJackAndCurlySaid7() { return Int(KeyData::keyJackAndCurlySaid7, 0) > 0; }
    static void IsJackAndCurlySaid7(bool value) { SetInt(KeyData::keyJackAndCurlySaid7, value ? 1 : 0); }
    static bool IsJackAndCurlySaid8() { return Int(KeyData::keyJackAndCurlySaid8, 0) > 0; }
    static void IsJackAndCurlySaid8(bool value) { SetInt(KeyData::keyJackAndCurlySaid8, value ? 1 : 0); }
    static bool IsJackAndMermewSaid14() { return Int(KeyData::keyJackAndMermewSaid14, 0) > 0; }
    static void IsJackAndMermewSaid14(bool value) { SetInt(KeyData::keyJackAndMermewSaid14, value ? 1 : 0); }
    static bool IsJackAndMermewSaid15() { return Int(KeyData::keyJackAndMermewSaid15, 0) > 0; }
    static void IsJackAndMermewSaid15(bool value) { SetInt(KeyData::keyJackAndMermewSaid15, value ? 1 : 0); }
    static bool IsJackAndArthurSaid17() { return Int(KeyData::keyJackAndArthurSaid17, 0) > 0; }
    static void IsJackAndArthurSaid17(bool value) { SetInt(KeyData::keyJackAndArthurSaid17, value ? 1 : 0); }
    static bool IsJackAndArthurSaid18() { return Int(KeyData::keyJackAndArthurSaid18, 0) > 0; }
    static void IsJackAndArthurSaid18(bool value) { SetInt(KeyData::keyJackAndArthurSaid18, value ? 1 : 0); }
    static bool IsDoneRaceTournament() { return Int(KeyData::keyDoneRaceTournament, 0) > 0; }
    static void IsDoneRaceTournament(bool value) { SetInt(KeyData::keyDoneRaceTournament, value ? 1 : 0); }
    static bool IsPVP() { return Int(KeyData::keyPVP, 0) > 0; }
    // Not tied to the per-index keys written by ListPVPDone.
    static void IsPVP(bool value) { SetInt(KeyData::keyPVP, value ? 1 : 0); }
    static bool IsLastWeekPush() { return Int(KeyData::keyLastWeekPush, 0) > 0; }
    static void IsLastWeekPush(bool value) { SetInt(KeyData::keyLastWeekPush, value ? 1 : 0); }
    static bool IsNoel() { return Int(KeyData::keyNoel, 0) > 0; }
    // Start writes 0 to this key, so a true value lasts until the next Start and must be set again
    // after it.
    static void IsNoel(bool value) { SetInt(KeyData::keyNoel, value ? 1 : 0); }
    static bool NoelEasterEggsPackDelivered() { return Int(KeyData::keyNoelEasterEggsPackDelivered, 0) > 0; }
    // Kept apart from the number in NoelEasterEggsPack, so a delivery has to update both if both
    // should change.
    static void NoelEasterEggsPackDelivered(bool value) { SetInt(KeyData::keyNoelEasterEggsPackDelivered, value ? 1 : 0); }
    static bool NoelGiftPackDelivered() { return Int(KeyData::keyNoelGiftPackDelivered, 0) > 0; }
    static void NoelGiftPackDelivered(bool value) { SetInt(KeyData::keyNoelGiftPackDelivered, value ? 1 : 0); }
    static bool RecruitGiftBox1Received() { return Int(KeyData::keyRecruitGiftBox1Received, 0) > 0; }
    // The five boxes are independent keys; no order between them is enforced here.
    static void RecruitGiftBox1Received(bool value) { SetInt(KeyData::keyRecruitGiftBox1Received, value ? 1 : 0); }
    static bool RecruitGiftBox2Received() { return Int(KeyData::keyRecruitGiftBox2Received, 0) > 0; }
    static void RecruitGiftBox2Received(bool value) { SetInt(KeyData::keyRecruitGiftBox2Received, value ? 1 : 0); }
    static bool RecruitGiftBox3Received() { return Int(KeyData::keyRecruitGiftBox3Received, 0) > 0; }
    static void RecruitGiftBox3Received(bool value) { SetInt(KeyData::keyRecruitGiftBox3Received, value ? 1 : 0); }
    static bool RecruitGiftBox4Received() { return Int(KeyData::keyRecruitGiftBox4Received, 0) > 0; }
    static void RecruitGiftBox4Received(bool value) { SetInt(KeyData::keyRecruitGiftBox4Received, value ? 1 : 0); }
    static bool RecruitGiftBox5Received() { return Int(KeyData::keyRecruitGiftBox5Received, 0) > 0; }
    static void RecruitGiftBox5Received(bool value) { SetInt(KeyData::keyRecruitGiftBox5Received, value ? 1 : 0); }
    static bool HeroNoelSkin() { return Int(KeyData::keyHeroSkinNoel, 0) > 0; }
    // Changing this flag does not alter the number in HeroSkin.
    static void HeroNoelSkin(bool value) { SetInt(KeyData::keyHeroSkinNoel, value ? 1 : 0); }
    static bool IsNormalClaimDailyGift() { return Int(KeyData::keyNormalClaimDailyGift, 0) > 0; }
    static void IsNormalClaimDailyGift(bool value) { SetInt(KeyData::keyNormalClaimDailyGift, value ? 1 : 0); }
    static bool IsDailyGiftClaimed() { return Int(KeyData::keyDailyGiftClaimed, 0) > 0; }
    // Nothing in this class clears it when the day changes; the caller resets it, for example
    // after a new-day check.
    static void IsDailyGiftClaimed(bool value) { SetInt(KeyData::keyDailyGiftClaimed, value ? 1 : 0); }
    static bool DailyChallengeReplay() { return Int(KeyData::keyDailyChallengeX3, 0) > 0; }
    // The key constant ends in X3, unlike the accessor, which matters when tracing who reads the
    // stored value.
    static void DailyChallengeReplay(bool value) { SetInt(KeyData::keyDailyChallengeX3, value ? 1 : 0); }
    static bool BackgroundAddressableLoaded() { return Int(KeyData::keyBackgroundAddressable, 0) > 0; }
    static void BackgroundAddressableLoaded(bool value) { SetInt(KeyData::keyBackgroundAddressable, value ? 1 : 0); }
    // A missing key reads as set; both names are one flag.
    static bool UseCheatTime() { return Int(KeyData::keyUseCheatTime, 1) > 0; }
    // Takes effect at the next GetNow call; false moves the day checks to the device's clock.
    static void UseCheatTime(bool value) { SetInt(KeyData::keyUseCheatTime, value ? 1 : 0); }
    static bool OpenPushLog() { return Int(KeyData::keyUseCheatTime, 1) > 0; }
    // Writing this therefore also changes the clock that GetNow uses.
    static void OpenPushLog(bool value) { SetInt(KeyData::keyUseCheatTime, value ? 1 : 0); }

    // Tri-state flags: 1 set, -1 cleared, missing reads as cleared.
    static bool FirstCreateDailyChallenge() { return Int(KeyData::keyFirstCreateDailyChallenge, -1) > 0; }
    // Clearing writes -1, yet a stored 0 would read as cleared too, because the getter tests for
    // above 0.
    static void FirstCreateDailyChallenge(bool value) { SetInt(KeyData::keyFirstCreateDailyChallenge, value ? 1 : -1); }
    static bool EventSpendCoin300() { return Int(KeyData::keyEventSpendCoin300, -1) > 0; }
    // Each threshold has its own flag, which the caller sets; none is worked out from
    // CountSpendCoin.
    static void EventSpendCoin300(bool value) { SetInt(KeyData::keyEventSpendCoin300, value ? 1 : -1); }
    static bool EventSpendCoin450() { return Int(KeyData::keyEventSpendCoin450, -1) > 0; }
    static void EventSpendCoin450(bool value) { SetInt(KeyData::keyEventSpendCoin450, value ? 1 : -1); }
    static bool EventSpendCoin700() { return Int(KeyData::keyEventSpendCoin700, -1) > 0; }
    static void EventSpendCoin700(bool value) { SetInt(KeyData::keyEventSpendCoin700, value ? 1 : -1); }
    static bool EventSpendCoin900() { return Int(KeyData::keyEventSpendCoin900, -1) > 0; }
    static void EventSpendCoin900(bool value) { SetInt(KeyData::keyEventSpendCoin900, value ? 1 : -1); }
    static bool EventSpendCoin1400() { return Int(KeyData::keyEventSpendCoin1400, -1) > 0; }
    static void EventSpendCoin1400(bool value) { SetInt(KeyData::keyEventSpendCoin1400, value ? 1 : -1); }
    // Stored inverted: 0 means set, so a missing key reads as set.
    static bool FirstRaceTournament() { return Int(KeyData::keyFirstRaceTournament, 0) <= 0; }
    // True writes 0 and false writes 1, the reverse of the flags above, so do not set this key
    // through a shared helper.
    static void FirstRaceTournament(bool value) { SetInt(KeyData::keyFirstRaceTournament, value ? 0 : 1); }

    // Adders: each adds the amount's absolute value.
    static void AddTelescopeLighthouse(int _value) { AddAbsolute(KeyData::keyTelescopeLightHouse, _value); }
    // Cannot lower the amount: -50 adds 50. To take gold out, pass the new total to
    // GoldLighthouse.
    static void AddGoldLighthouse(int _value) { AddAbsolute(KeyData::keyGoldLightHouse, _value); }
    static void AddSuperSwapForest(int _value) { AddAbsolute(KeyData::keySuperSwapForest, _value); }
    static void AddGoldForest(int _value) { AddAbsolute(KeyData::keyGoldForest, _value); }
    static void AddUnlimitedTimeCastle(int _value) { AddAbsolute(KeyData::keyUnlimitedTimeCastle, _value); }
    static void AddGoldCastle(int _value) { AddAbsolute(KeyData::keyGoldCastle, _value); }
    static void AddGoldmine(int _value) { AddAbsolute(KeyData::keyGoldGoldmine, _value); }

    // Stored texts.
    static std::string MiniGameMode() { return Text(KeyData::keyMiniGameMode, ""); }
    // A missing key and a stored empty text look the same to the getter, unlike the two recruit
    // times below.
    static void MiniGameMode(const std::string& value) { SetText(KeyData::keyMiniGameMode, value); }
    static std::optional<std::string> RecruitFriendFirstTime() { return OptionalText(KeyData::keyRecruitFriendFirstTime); }
    // Once written, even with "", the getter returns a value and no longer an empty optional.
    static void RecruitFriendFirstTime(const std::string& value) { SetText(KeyData::keyRecruitFriendFirstTime, value); }
    static std::optional<std::string> RecruitFriendLastTime() { return OptionalText(KeyData::keyRecruitFriendLastTime); }
    static void RecruitFriendLastTime(const std::string& value) { SetText(KeyData::keyRecruitFriendLastTime, value); }

    // Per-level counters.
    static void SetCountLevelLose(int _level, int _value);
    // A level that was never lost reads as 0, so callers can add one without checking for the key.
    static int GetCountLevelLose(int _level);
    static void SetCountWatchVideoFreeBooster(int _level, int _value);
    // Counted per level, so moving on to another level starts from that level's own number.
    static int GetCountWatchVideoFreeBooster(int _level);

    static void AddStar(int _value);
    // The amount's sign is ignored, so 2 and -2 both take two stars.
    static void SpendStar(int _value);

    // The cheat-resistant clock unless "keyUseCheatTime" is 0 or below, then the device's.
    static platform::DateTime GetNow();
    // This and the two getters below ask GetNow afresh, so calls on either side of midnight can
    // disagree; read GetNow once when the parts must match.
    static int DayOfYear();
    static int GetDay();
    static int GetDayOfWeek();
    // Only compares; it does not mark the day as seen.
    static bool CheckANewDayPack();
    static bool DailyChallengeCheckNewDay();
    // Passing true stores today's number, after which the check above answers false until the day
    // changes. Passing false does nothing.
    static void DailyChallengeCheckNewDay(bool value);

    static bool IsFacebookConnected() { return true; }
    static std::string KeyTimeRaceTournament() { return KeyData::keyTimeRaceTournament; }
    static std::vector<Rank> RankRaceTournament() { return {}; }
    static void RankRaceTournament(const std::vector<Rank>& /*value*/) {}
    static std::vector<bool> ListPVPDone() { return {}; }
    static void ListPVPDone(const std::vector<bool>& value);

    static void RestoreHeart();
    // Can write to the store when the count is above the maximum, whereas Heart() only reads the
    // field.
    static int GetHeart();
    static void SpendHeart(int value);

    // Call this after writing a boost key by other means than AddBoost, or the fields keep the old
    // counts.
    static void ReloadBoosts();
    static void AddBoost(BoostType boostType, int count);
    // Answers from the fields, so it reflects the last ReloadBoosts and not a later store write.
    static int GetBoosterNumber(BoostType _type);
    static void SetActiveBoosterFree(BoostType _type, bool _value);
    // Clears all six free-use flags and leaves the counts alone.
    static void ResetUseBoosterFree();
    // The flag is true for an index that was negative. The map is ordered by boost type, so the
    // order of the input list is not kept.
    static std::map<BoostType, bool> GetBoostType(const std::vector<int>& _indexs);

    // Extends the unlimited-time period by `minutes`, from now when it is over.
    static void AddUnlimitedTime(int minutes);
    static void SaveData();
    // The name "game" is special: it spends a heart before the load is requested.
    static void LoadScene(const std::string& name);
    // A routine for the caller to start: calls `action` once, with whether the internet answered.
    static platform::Routine CheckInternetConnection(std::function<void(bool)> action);
    // Reads the store and the settings, so both must be ready. It restores the mirrored values and
    // resets the session's limits.
    static void Start();

private:
    // Private, so outside code has to use IdStory and LevelMax and cannot change the field without
    // the key.
    static inline int idStory = 0;
    static inline int levelMax = 0;
    static inline int TargetCounter = 0;

    // Does not create the key: a missing one stays missing after the default is returned.
    static int Int(const std::string& key, int def);
    static void SetInt(const std::string& key, int value);
    static std::string Text(const std::string& key, const std::string& def);
    static std::optional<std::string> OptionalText(const std::string& key);
    static void SetText(const std::string& key, const std::string& value);
    // Reads and writes the store in one call and keeps no field, so the getters see the new sum at
    // once.
    static void AddAbsolute(const std::string& key, int value);
    // Ignores the flag that GetNow obeys; AddUnlimitedTime uses it directly to seed its first end
    // time.
    static platform::DateTime CheatResistantNow();
};
