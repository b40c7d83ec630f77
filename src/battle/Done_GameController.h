#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/AllTransformer.h"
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
class FormDefeatBoss;
class FormDefeatDailyChallenger;
class FormEndless;
class FormInGame;
class FormMenuHome;
class FormRate5Star;
class FormVictoryDaillyChallenger;
class ControlSkin;
class Control_VipSystem;
class Done_DestroyByContact1;
class FormDailyChalenger;
class FormDefeat;
class FormEarnGift;
class FormHack;
class FormHackDailyChallenger;
class FormParameterCampaign;
class FormPause;
class FormResult;
class FormShowX2Coin;
class FormTilleCoinAndGem;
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
class ShootPlayer3_1;
class Shoot_Player1_1;
class Shoot_Player2;
class Shoot_Player3;
class Shoot_Player5;
class Shoot_Player6;
class Shoot_Player7;
class SystemEffectVip;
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

    // Prompts and tuning.
    int RandomRate = 0;
    bool isNewProbability = false;
    float xSBP = 0.0f;
    float speedBgrIngame = 1.0f;
    float width = 0.0f;
    float height = 0.0f;
    float tileManhinh = 0.0f;
    bool hasfocus = false;

    // Containers and level data.
    std::array<platform::Ref<platform::GameObject>, kGroups> groupenemy;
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

    // Menu and battle scene objects.
    platform::Ref<platform::GameObject> Dark_ground_ingame;
    platform::Ref<platform::GameObject> RayCastTarget_NoColor;
    platform::Ref<platform::GameObject> shopInGame;
    std::vector<platform::Ref<platform::Text>> Star_Campaign;

    // Screens and services.
    platform::Ref<PopupPaper> language;
    platform::Ref<FormParameterCampaign> formParameterCampaign;
    platform::Ref<FormTilleCoinAndGem> formCoinGem;
    platform::Ref<FormPause> formPause;
    platform::Ref<FormDefeat> formDefeat;
    platform::Ref<FormWinCampaign> formWinCampaign;
    platform::Ref<FormWinBoss> formWinBoss;
    platform::Ref<FormResult> formResult;
    platform::Ref<FormShowX2Coin> formShowX2Coin;
    platform::Ref<FormDailyChalenger> formDailyChalenger;
    platform::Ref<FormEarnGift> formEarnGift;
    platform::Ref<FormHack> formHack;
    platform::Ref<FormHackDailyChallenger> formHackDailyChallenger;
    platform::Ref<UIcontroler> UIcontrol;
    platform::Ref<Canhbao> canhbao;
    platform::Ref<SystemEffectVip> effectSystem;
    platform::Ref<Control_VipSystem> VipSystem;
    platform::Ref<watchtoEarnCoins> watchToEarnCoin;
    platform::Ref<TutorialUpgradeFighter1> tutorialUpgradeFighter1;

    // End buttons and after-level prompts.
    platform::Ref<platform::GameObject> Campaign;
    platform::Ref<platform::GameObject> MainCamera;
    platform::Ref<platform::GameObject> BTN_UpgradeTutorial;
    platform::Ref<platform::Transform> tranNextLevelCampaign;
    platform::Ref<FormAllButon> formAllButon;
    platform::Ref<FormInGame> formInGame;
    platform::Ref<FormEndless> formEndless;
    platform::Ref<FormDefeatBoss> formDefeatBoss;
    platform::Ref<FormDefeatDailyChallenger> formDefeatDailyChallenger;
    platform::Ref<FormVictoryDaillyChallenger> formVictoryChallenger;
    platform::Ref<FormMenuHome> formMenuHome;
    platform::Ref<FormCampaign> formCampaign;
    platform::Ref<FormRate5Star> formRate5Star;
    platform::Ref<CheckOffer> checkOffer;
    // An upgrade tutorial is on: no interstitial meanwhile.
    bool isTutorial = false;
    bool isShowRate = false;
    bool isShowPush = false;
    // Levels started since launch, and since the rate counting began.
    int countToPush = 0;
    int counttoRate = 0;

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
    platform::Ref<platform::AudioSource> coins;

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

    // Wave sequencing and the wave end.
    void TruEnemy();
    void UpdateRound();
    void StopStation();

    // Victory and level rewards.
    void hienthiVictory();

    // Defeat and the revive offer.
    void SauKhiChet();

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
    void FinishBuild(bool levelTexts);
    enum class ReaderBuild { endless, testFighter, testWave };
    // The endless and test builders: the reader's records copied untuned.
    void BuildFromReader(LevelXmlReader& table, InfoLevel& level, int waves, ReaderBuild kind);
    void BindFormation(int kind, platform::GameObject* formation, float timeRun, int typeElectric,
                       int typeOption);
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

    platform::RoutineHandle levelTimer_;
    // Whether HandleEvent listens to the current animation state of each fighter's skeleton.
    std::array<bool, kFighters> listening_{};
};
