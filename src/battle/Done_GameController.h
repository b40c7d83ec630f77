#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/AllTransformer.h"
#include "battle/Point_Instantiate.h"
#include "leveldata/ImportXML.h"
#include "battle/TypePlay.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"

class Canhbao;
class CheckOffer;
class FormAllButon;
class FormCampaign;
class FormNotification;
class FormDefeatBoss;
class FormDefeatDailyChallenger;
class FormEndless;
class FormInGame;
class FormMenuHome;
class FormRate5Star;
class FormAchievementGoogle;
class FormVictoryDaillyChallenger;
class ControlSkin;
class Control_VipSystem;
class Done_DestroyByContact1;
class FormDailyChalenger;
class FormAllButon;
class FormDefeat;
class FormDefeatBoss;
class FormDefeatDailyChallenger;
class FormEndless;
class FormInGame;
class FormSaveMe;
class FormVictoryDaillyChallenger;
class ShowVictoryStep1;
class FormEarnGift;
class FormOpenBoxOrCard;
class FormCardTransform;
class FormBuyMoreCardTransformer;
class FormHack;
class FormHackDailyChallenger;
class FormInGame;
class FormParameterCampaign;
class FormPause;
class FormResult;
class FormShowX2Coin;
class FormTilleCoinAndGem;
class FormVictoryDaillyChallenger;
class FormWinBoss;
class FormWinCampaign;
class ImportXML;
class ImportXMLParent;
class ImportXMLTest;
class LevelXmlReader;
struct InfoLevel;
struct Basic;
struct Meteorite;
struct BOSSEX;
struct EachDifficulty;
class EnemyLevel1_2;
class taothienthach;
class PlayerControll;
class PopupPaper;
class SetupColorToEnemy;
struct XEPCHUAN;
class ShootPlayer3_1;
class Shoot_Player1_1;
class Shoot_Player2;
class Shoot_Player3;
class Shoot_Player5;
class Shoot_Player6;
class Shoot_Player7;
class SystemEffectVip;
class TutorialUpgrade;
class TutorialUpgradeFighter1;
class Turn_Off_Fire;
class Type_Of_Wave;
class UIcontroler;
class watchtoEarnCoins;

// The battle controller: runs a battle from the choice of a level to its end and is the hub
// the other battle components reach through `Current`. Its source is split by topic: state
// and start-up, level choice, bullet level and power mode, score and timers.
class Done_GameController : public platform::Behaviour<Done_GameController> {
public:
    static constexpr int kFighters = 7;
    static constexpr int kGroups = 5;
    static constexpr int kCampaignLevels = 60;

    // The controller of the scene; the first one keeps the place.
    static inline Done_GameController* Current = nullptr;
    static inline float ScaleAllEnemy = 0.8f;
    // 1.7778 / (screen height / screen width): scales every formation coordinate.
    static inline float heSoTiLeManHinh = 1.0f;
    static inline std::array<platform::Vector3, kGroups> positionOfGroupEachEnemy{};

    // The looks of a formation kind's placements.
    struct XEP {
        std::shared_ptr<std::vector<Point_Instantiate>> CachXepEnemy;
    };

    // Mode and level.
    TypePlay typePlay = TypePlay::campaign;
    int mandangchon = 0;
    int difficulty = 0;
    bool ChosenLvCampaign = false;
    std::vector<int> listSecondsCount = std::vector<int>(kCampaignLevels, 4);
    std::vector<int> StarRequestHard = std::vector<int>(kCampaignLevels, 0);
    std::vector<int> StarRequestHell = std::vector<int>(kCampaignLevels, 0);

    // The running level.
    bool Game_state = false;
    int state_Idle_Win_Lost = 0;
    platform::Ref<platform::GameObject> Lv;
    std::vector<platform::Ref<platform::GameObject>> ParentWave = std::vector<platform::Ref<platform::GameObject>>(200);
    platform::Ref<Type_Of_Wave> thisWave;
    int soHieuWave = 0;
    int sohieuROUND = 0;
    int soLuongEnemy = 0;
    bool DontGetSohieuWave = false;
    int cheat = 0;
    // The wave being ended: its container and that container's child 1.
    platform::Ref<platform::GameObject> Child1;
    platform::Ref<platform::GameObject> Child2;
    platform::Ref<platform::Text> HackDeBug;  // debug label of the wave count
    platform::Ref<platform::GameObject> atomBoom;  // the developer bomb's template
    platform::Ref<platform::Transform> ParentOfBuletPlayer;  // the player's shots
    platform::Ref<platform::AudioSource> fly;
    platform::Ref<platform::AudioSource> nosieumanh;

    // The ship, lives, bullet level and power mode.
    platform::Ref<platform::GameObject> player;
    platform::Ref<PlayerControll> playerControll;
    platform::Ref<Done_DestroyByContact1> doneDestroyByContactPlayer;
    int mang = 0;
    int dan = 0;
    int loaibaybay = 0;
    bool power = false;
    bool IsPowBuy = false;
    float timeOutPow = 0.0f;
    bool playerdied = false;
    int solandunghoisinh2 = 0;
    int solandunghoisinh = 0;
    // The revive countdown: running, seconds left and the last value shown.
    bool CountingTimeLost = false;
    int countDown = 0;
    int countDown2 = 0;
    platform::Tween movePlayer1;
    platform::Tween movePlayer2;
    bool isPlayerDie = false;
    // The tutorial slow motion is armed (straight movers near the ship slow the clock).
    bool isTimeScaleByTutorial = false;
    std::array<platform::Ref<::Turn_Off_Fire>, kFighters> TurnOf;
    platform::Ref<Shoot_Player1_1> game1_1;
    platform::Ref<Shoot_Player2> game2;
    platform::Ref<Shoot_Player3> game3;
    platform::Ref<ShootPlayer3_1> game3_1;
    platform::Ref<Shoot_Player5> game5;
    platform::Ref<Shoot_Player6> game6;
    platform::Ref<Shoot_Player7> game7;
    platform::Ref<platform::Transform> allImgagePlayer;
    std::array<platform::Ref<platform::GameObject>, kFighters> ImagePlayerCurrentOld;
    AllTransformer allTransformer;
    platform::Ref<platform::GameObject> showPow;

    // Score, rewards and timers.
    int campaignScore = 0;
    int BonusCoin = 0;
    int time_level = 0;
    bool is_check_time = true;
    float SoGiayDemDeRaQua = 4.0f;
    bool isDangRaQua = false;
    // A power-up has dropped since wave 1 or wave 6 began.
    bool isHanCheRaP = false;
    // The lifetime kill count at which a kill drops a power-up.
    int CountEnemytoSpawPow = 0;
    // Health of every boss of the level put together.
    float TongMauBoss = 0.0f;
    platform::RoutineHandle DemGiay;
    float time = 0.0f;
    // The level's coin reward, the base reward of the boss difficulty won and whether the
    // last reward was for a newly won level.
    int tiencong = 0;
    int tienbac = 0;
    bool isNewLevel = false;

    // Prompts and tuning.
    int countToPush = 0;
    int RandomRate = 0;
    // Levels started since counting towards the rate prompt was switched on.
    int counttoRate = 0;
    bool isCountRate = false;
    bool isNewProbability = false;
    float xSBP = 0.0f;
    float speedBgrIngame = 1.0f;
    float width = 0.0f;
    float height = 0.0f;
    float tileManhinh = 0.0f;
    bool hasfocus = false;
    // An upgrade tutorial is showing: no interstitial after the level.
    bool isTutorial = false;

    // Containers and level data.
    std::array<platform::Ref<platform::GameObject>, kGroups> groupenemy;
    platform::Ref<platform::GameObject> Parent_of_group_enemy;  // the main group: the five groups' parent
    std::vector<std::string> SpriteAllBulletEnemy;             // enemy bullet pictures
    platform::Ref<platform::Transform> ParentOfPatternBullets;
    platform::Ref<platform::Transform> ParentOfBuletEnemy;  // drops and enemy bullets
    platform::Ref<platform::Transform> ParentOfEffect;      // explosions
    platform::Ref<platform::GameObject> GemEfect;
    platform::Ref<ImportXML> thongtinwave;
    platform::Ref<ImportXML> Boss;
    platform::Ref<ImportXMLParent> thongtinwave2;
    platform::Ref<ImportXMLTest> Xml_TestFighter;
    platform::Ref<ImportXMLParent> waveTest;
    platform::Ref<platform::Transform> parent_of_level_map;

    // Working values of the campaign builder's tuning; each keeps the last value computed.
    float TypeOfWave9_fireRate = 1.0f;
    float TypeOfWave9_Speed = 1.0f;
    float hesoBoom = 1.0f;
    float heSoDuoi = 1.0f;
    float HesoSoluongEnemy = 1.0f;
    float timeRunTypeOption = 0.0f;
    platform::Ref<SetupColorToEnemy> setupColor;
    platform::Ref<SetupColorToEnemy> instantSetupColor;
    // Looks by formation kind for the endless and test levels (index 0 unused).
    std::vector<XEP> xepmau;

    // Menu and battle scene objects.
    platform::Ref<platform::GameObject> Dark_ground_ingame;
    platform::Ref<platform::GameObject> RayCastTarget_NoColor;
    platform::Ref<platform::GameObject> shopInGame;
    platform::Ref<platform::GameObject> Campaign;
    // The battle-side campaign object shown at a level's start, the dark layer over the map
    // while the pre-level shop is up, and the hints beside the not-enough-gold popup.
    platform::Ref<platform::GameObject> campaign2;
    platform::Ref<platform::GameObject> darkChosenLevel;
    platform::Ref<platform::GameObject> FreeBtnFAQ;
    platform::Ref<platform::GameObject> ShopBtnFAQ;
    platform::Ref<platform::GameObject> tutorialUpgradePanel;
    std::vector<platform::Ref<platform::Text>> Star_Campaign;
    platform::Ref<platform::GameObject> LevelMap;
    platform::Vector3 Position_LevelMap;
    // The buy-more prompt of the battle.
    platform::Ref<platform::GameObject> buymore2;
    // Where the end buttons stand on each result screen.
    platform::Ref<platform::Transform> tranUpgradeCampaign;
    platform::Ref<platform::Transform> tranUpgradeBoss;
    platform::Ref<platform::Transform> tranUpgradeResult;
    platform::Ref<platform::Transform> tranReplayResult;
    platform::Ref<platform::Transform> tranNextLevelCampaign;
    platform::Ref<platform::Transform> tranNextLevelBoss;
    platform::Ref<platform::Transform> ReplayBossLost;
    platform::Ref<platform::Transform> ReplayCampaign;

    // Screens and services.
    platform::Ref<PopupPaper> language;
    platform::Ref<FormParameterCampaign> formParameterCampaign;
    platform::Ref<FormTilleCoinAndGem> formCoinGem;
    platform::Ref<FormInGame> formInGame;
    platform::Ref<FormPause> formPause;
    platform::Ref<FormDefeat> formDefeat;
    platform::Ref<FormDefeatBoss> formDefeatBoss;
    platform::Ref<FormSaveMe> formSaveMe;
    platform::Ref<FormAllButon> formAllButon;
    platform::Ref<ShowVictoryStep1> showVictoryStep1;
    platform::Ref<FormVictoryDaillyChallenger> formVictoryChallenger;
    platform::Ref<FormDefeatDailyChallenger> formDefeatDailyChallenger;
    platform::Ref<FormEndless> formEndless;
    platform::Ref<FormWinCampaign> formWinCampaign;
    platform::Ref<FormWinBoss> formWinBoss;
    platform::Ref<FormResult> formResult;
    platform::Ref<FormShowX2Coin> formShowX2Coin;
    platform::Ref<FormDailyChalenger> formDailyChalenger;
    platform::Ref<FormEarnGift> formEarnGift;
    platform::Ref<FormOpenBoxOrCard> formOpenBoxOrCard;
    platform::Ref<FormCardTransform> formCardTransform;
    platform::Ref<FormBuyMoreCardTransformer> formBuyMoreCardTransformer;
    platform::Ref<FormHack> formHack;
    platform::Ref<FormHackDailyChallenger> formHackDailyChallenger;
    platform::Ref<UIcontroler> UIcontrol;
    platform::Ref<Canhbao> canhbao;
    platform::Ref<SystemEffectVip> effectSystem;
    platform::Ref<Control_VipSystem> VipSystem;
    platform::Ref<watchtoEarnCoins> watchToEarnCoin;
    platform::Ref<TutorialUpgradeFighter1> tutorialUpgradeFighter1;
    platform::Ref<TutorialUpgrade> tutorialUpgradeScript;

    // End buttons and after-level prompts.
    platform::Ref<platform::GameObject> MainCamera;
    platform::Ref<platform::GameObject> BTN_UpgradeTutorial;
    platform::Ref<FormMenuHome> formMenuHome;
    platform::Ref<FormCampaign> formCampaign;
    platform::Ref<FormNotification> formNotification;
    platform::Ref<FormRate5Star> formRate5Star;
    // The world-rank overlay the result screens place.
    platform::Ref<FormAchievementGoogle> formAchievementGoogle;
    platform::Ref<CheckOffer> checkOffer;
    bool isShowRate = false;
    bool isShowPush = false;

    // Sounds.
    platform::Ref<platform::AudioSource> Enemy_Die;
    platform::Ref<platform::AudioSource> thienthach_die;
    platform::Ref<platform::AudioSource> satvun;
    platform::Ref<platform::AudioSource> P_or_B;
    platform::Ref<platform::AudioSource> openDoor;
    platform::Ref<platform::AudioSource> click;
    platform::Ref<platform::AudioSource> nomanh;
    platform::Ref<platform::AudioSource> nomanh2;
    platform::Ref<platform::AudioSource> killBOSS;
    platform::Ref<platform::AudioSource> player_die;
    platform::Ref<platform::AudioSource> defeat;
    platform::Ref<platform::AudioSource> coins;
    platform::Ref<platform::AudioSource> warning;
    platform::Ref<platform::AudioSource> fly2;
    platform::Ref<platform::AudioSource> victory;
    platform::Ref<platform::AudioSource> GemBossEndLess;
    platform::Ref<platform::AudioSource> OpenBox1;
    platform::Ref<platform::AudioSource> OpenBoxOrCardTranformer;
    platform::Ref<platform::AudioSource> dailyTaskthanhcong;
    platform::Ref<platform::AudioSource> dailyGiftxuathien;

    // Reward pictures of the reward popup.
    std::string gol, gems, nomarlBox, CountEpicBox, CountSuperRareBox, CountMysticBox, CountUniqueBox;
    std::array<std::string, 11> Present;  // "Present0" .. "Present10"
    std::string skin2, skin4, skin6, vipPoint;
    // The level music, the boss music and the numbered mini-boss musics.
    platform::Ref<platform::AudioSource> Music_Ingame;
    platform::Ref<platform::AudioSource> Music_Boss;
    std::vector<platform::Ref<platform::AudioSource>> Music_MiniBoss;
    // The sounds of the mini-bosses, and the walls the small bosses of mini-boss 3 bounce on.
    platform::Ref<platform::AudioSource> MiniBoss1_Fire, MiniBoss1_rotate;
    platform::Ref<platform::AudioSource> MiniBoss2_dantrum, MiniBoss2_trieuhoi, MiniBoss2_phi;
    platform::Ref<platform::AudioSource> sound_MiniBoss3_cuctac, sound_MiniBoss3_vavaonhau, sound_MiniBoss3_vavaoTuong;
    platform::Ref<platform::AudioSource> sound_MiniBoss4_nem, MiniBoss4_lauch;
    platform::Ref<platform::AudioSource> MiniBoss5_xoay, sound_MiniBoss5_xepbai, sound_MiniBoss5_phibai,
        sound_MiniBoss5_phibai_all, sound_MiniBoss5_phibai_all_nguoc, sound_MiniBoss5_chiabai;
    platform::Ref<platform::AudioSource> MiniBoss6_bandantrum, MiniBoss6_morong, MiniBoss6_thuhep, MiniBoss6_thabom;
    platform::Ref<platform::AudioSource> MiniBoss7_xoaychuanbi, MiniBoss7_thaBom, MiniBoss7_bandanchum;
    platform::Ref<platform::AudioSource> MiniBoss8_dan, MiniBoss8_timmuctieu, MiniBoss8__trieuhoi, MiniBoss8_laugh;
    platform::Ref<platform::AudioSource> MiniBoss9_dandon, sound_MiniBoss9_laze;
    platform::Ref<platform::AudioSource> sound_MiniBoss10_xoay, sound_MiniBoss10_nem, sound_MiniBoss10_return;
    platform::Ref<platform::GameObject> Physical_interaction_miniBoss_3;
    // The sounds of the laser mini-bosses 11 to 14.
    platform::Ref<platform::AudioSource> sound_Mini11_maybay, sound_Mini11_maybay1, Mini11_Laze, MiniBoss11_dan;
    platform::Ref<platform::AudioSource> Tulaze1, Banlaze1, Tulaze2, Banlaze2;
    platform::Ref<platform::AudioSource> MiniBoss12Laze, MiniBoss12_Dantrum_Move, MiniBoss12_Dantrum_toa;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;
    void OnDestroy() override;

    // State and start-up.
    void Default_State();
    void OpenShopInGame();
    void Update_Star_Campaign();
    void ResetPosition();
    void Reset_text();
    void Destroy_item_bullet();

    // Mode and level choice, and the level start.
    void luachontenman(int a);
    void Khoidong();
    platform::Routine ShowTutorial(int type);

    // The level builders: the whole wave tree of level `mandangchon` from a table.
    void SinhWave(ImportXML& table);
    void SinhWaveEndLess(ImportXMLParent& table);
    void SinhWaveTestFighter(ImportXMLTest& table);
    void SinhWaveTest(ImportXMLParent& table);

    // The campaign builder's tuning of a wave entry not written by hand (i: its list index).
    void TuneBasic(const ImportXML& table, ImportXML::InfoLevel::Basic& e, int m, float t, int i);
    void TuneMeteorite(ImportXML::InfoLevel::Meteorite& e, int m, float t);
    // The formation run time into `timeRunTypeOption`, written back into a zero `e.timeRun`.
    void FormationRunTime(ImportXML::InfoLevel::Basic& e, int m, float t);
    // The boss difficulty a campaign, boss-mode or daily-challenge boss gets.
    int BossDifficulty(int m, int idBoss) const;

    // Wave titles, enemy looks and formation binding.
    void SetName(platform::Text& mytext, int lv, int wave, int sowave);
    void SetNameBoss(platform::Text& mytext, int lv, int wave, int sowave, int NoBoss);
    void SetSound(platform::GameObject& title, int lv, int wave, int sowave);
    void SetAnimationByLevelAndWave(EnemyLevel1_2& SinhGa, int Level, int wave);
    void SetAnimationMeteorite(taothienthach& SinhGa, int Level, int wave);
    void SetSkinToEnemy(EnemyLevel1_2& SinhGa, int sohieu);
    // The formation component of kind `a` (1..50) on `wave`, kept in `thisWave`; for any
    // other `a`, the one kept last.
    Type_Of_Wave* interfaceWave(int a, platform::GameObject* wave);
    void BeGinCounttoRate();
    bool GetNew() const;
    int GetCoin() const;

    // Bullet level, power mode and fighter switching.
    void Addition_Bullet(int newScoreValue);
    void Updatedan();
    void Translate_Type_Player(int chon);
    void Turn_On_StatePow();
    void OnPow();
    void DoimaybaykhidangPow();
    void Change_Status();
    void Turn_Off_Fire();
    void SetAnimCharacter(int noCharacter, int NoNameAnimation);
    void SetAnimation(int noCharacter, int NoNameAnimation, bool isLoop);
    void HandleEvent(platform::TrackEntry& entry, const platform::SkeletonEvent& e);
    void HideImagePlayer();
    void ShowImagePlayer(int a);
    void SetSkeletonTransform(int a);

    // Score, coins, timers and counters.
    void AddScore(int newScoreValue);
    void AddScore(int newScoreValue, bool isga, bool dan);
    void AddCoinBonus(int cong);
    void HieuUngNhanTien(const std::vector<std::string>& loaiquanhan, const std::vector<int>& soluong);
    void QuestOfEndless(int a);
    void ThucHienDemGiay();
    platform::Routine DemGiayRaQua();
    platform::Routine Time_On_Level();
    // Starts the level timer; a timer already running stops, so seconds never count twice.
    void StartCountTime();
    void SetUpRandomRate();
    void ShowGemEgect();
    platform::Routine ShowGEMM();

    // Kills, lives and the ship's death.
    void congmang(int a);
    void hoisinh();

    // The ship's entrance: where it flies in from and to, and the ids of its two moves, which
    // the steering kills when the player takes over.
    static constexpr int kEntranceMoveIn = 123;
    static constexpr int kEntranceMoveOut = 456;
    static inline const platform::Vector3 kShipStart{0.0f, -4.0f, 0.0f};
    static inline const platform::Vector3 kShipEntry{0.0f, -1.0f, 0.0f};
    platform::Routine waitspaw();

    // Wave sequencing and the wave end.
    void TruEnemy();
    void CheckExceptionNotNextWave();
    void Tach1();
    void Tach2();
    void UpdateRound();
    void StopStation();
    // The developer bomb and the developer panel's wave clear and win.
    void DestroyByNewAtomBoom();
    platform::Routine Nomanh();
    void HackDestroy();
    void HackWinNextLv();

    // Victory and level rewards.
    void hienthiVictory();
    void AutoChoise3();
    // The reward of level `mandangchon` at the current difficulty; stores `isNewLevel`.
    int Addmonney(bool isnew);
    int Addmonney(bool isnew, int difficulty);
    int Tiendanhboss(int capdo);
    platform::Routine Wait_for_victory();
    platform::Routine Wait_for_victory_boss();

    // Defeat and the revive offer.
    void SauKhiChet();
    void CountTimeLost();
    void CountTimeLost2();
    void OnContinueCountTime();
    void CheckVideocalPlay();
    platform::Routine Time_On_Lost();
    void TuChoiHoiSinh();
    platform::Routine Wait_for_defeat();
    platform::Routine wait_for_defeat_boss();
    void WatchAdsToAddturn();
    void BuyMore();

    // End buttons, replay, next level and home.
    void HomeBtn();
    void Before_Replay_this_level();
    void CheckIsBoss();
    platform::Routine replay_with_boss();
    void Play_again();
    void Next_Level();
    void NextLevel_BOSS();
    void PressEndlessBtn();
    void Khieuchienboss(int capdo);
    void Disable_levelmap();
    void RecicleAfterSecond();
    void DontBuyOffer(platform::GameObject* myPanel);
    // The end bar's campaign next-level button at its anchor; hidden after the last level,
    // which has no next one. The campaign victory sequence calls it.
    void ShowNextLevelCampaignButton();

    // After-level prompts and interstitial pacing.
    void ShowAds();
    void ShowAdsOnBack();
    void Show_Prioritize_rate_push_offer();
    void Rate();
    void SetTutorialUpgrade();
    void BeginTutorialUpgrade(int type);
    void LuckyWheelResult(int a);
    void ReceivedPush();

    // Plays a sound of the controller; a missing one is skipped.
    void PlaySound(const platform::Ref<platform::AudioSource>& sound);

    // True while a level timer counts.
    bool levelTimerRunning() const { return levelTimer_.IsRunning(); }

private:
    // The builders' shared steps; false when the tree could not be started.
    bool SpawnLevel(platform::GameObject* parentLV, platform::GameObject* parentWave, int waves);
    platform::GameObject* SpawnChild(platform::GameObject* prefab, int w, const char* what);
    platform::GameObject* SpawnTitle(platform::GameObject* prefab, int w);
    // A spawned child's component `T`; null, with the data error logged, when it has none.
    template <class T>
    T* SpawnPart(platform::GameObject* prefab, int w, const char* what, const char* component);
    void FinishBuild(bool levelTexts, bool bossGrid);
    // A title of the endless or test levels: the entry's own name, or the level's wave text.
    void ReaderTitle(platform::GameObject* prefab, int w, int W, int id, const std::string& name, bool endless);
    enum class ReaderBuild { endless, testFighter, testWave };
    // The endless and test builders: the reader's records copied untuned.
    void BuildFromReader(LevelXmlReader& table, InfoLevel& level, int waves, ReaderBuild kind);
    // Times the formation just built through `interfaceWave`; a kind or formation that does
    // not match is logged and left untimed.
    void TimeFormation(int kind, platform::GameObject* formation, float timeRun, int typeElectric,
                       int typeOption);
    // The looks of wave `wave` of level `level`; null, logged, when the table lacks them.
    const XEPCHUAN* WaveLooks(int level, int wave) const;
    // The text table's name of a boss; empty, logged, without one.
    std::string BossName(int boss) const;
    const EachDifficulty& Preset() const;

    bool TransformedLook(int fighter) const;
    int BulletLimit() const;
    void ShowParticles(int fighter, bool shown);
    // Counts one more of a stored counter through the currency helper.
    static void CountUp(const std::string& key);
    void RefreshCoinBar();

    // Texts of the text table that the titles are made of.
    std::string LevelTitle(int level) const;
    std::string ShopLevelText(int level) const;
    std::string ShopWaveText(int waves) const;
    std::string EndlessText() const;
    std::string BossTitle(int boss) const;
    std::string CombatPowerText() const;
    // Empty for a difficulty without a name.
    std::string ModeText(int difficulty, bool& named) const;
    std::string TimeText(int seconds) const;

    // The victory and defeat steps shared by both of their sequences.
    void BossVictory();
    void ShowAfterLevelPrompts();
    void FlyOff();
    void PlaceEndButton(const platform::Ref<platform::GameObject>& button, const platform::Ref<platform::Transform>& at);
    void StartCountdown();
    bool ReviveOfferShown() const;

    platform::RoutineHandle levelTimer_;
    // The one revive countdown; a new start replaces it, so no second one counts along.
    platform::RoutineHandle countdown_;
    // Whether HandleEvent listens to the current animation state of each fighter's skeleton.
    std::array<bool, kFighters> listening_{};
};
