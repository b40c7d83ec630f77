/*
 * Assembles a battle as one object tree under "Battle" and stores a pointer to nearly each piece
 * in the Done_GameController it returns. That controller is the shared state: the other scene
 * builders take it as an argument, read the pieces already stored in it and add their own. The
 * order of the steps therefore matters. The ship, weapons, menus and screens come first, then the
 * builders that extend them. The controller's and the menus' objects are created inactive and
 * switched on at the end, when their references are filled.
 */
#include "scene/BattleScene.h"
#include "scene/BeamScene.h"
#include "scene/PickupScene.h"
#include "scene/SceneParts.h"
#include "scene/ContactScene.h"
#include "scene/DeveloperScene.h"
#include "scene/EndScene.h"
#include "scene/ProgressionScene.h"
#include "scene/ResultScene.h"
#include "scene/ServicesScene.h"
#include "scene/ShipScene.h"
#include "scene/WaveFlowScene.h"
#include "scene/WaveScene.h"
#include "scene/WeaponScene.h"
#include "scene/screens/ScreensScene.h"

#include <memory>
#include <string>

#include "battle/Done_DestroyByContact1.h"
#include "battle/Done_GameController.h"
#include "battle/GivePresentToIntroduce.h"
#include "battle/PlayerControll.h"
#include "battle/SetupColorToEnemy.h"
#include "battle/DeveloperSwitch.h"
#include "enemies/Canhbao.h"
#include "foundation/PopupPaper.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Text.h"
#include "progression/ControlSkin.h"
#include "progression/watchtoEarnCoins.h"
#include "screens/FormBoss.h"
#include "screens/FormChosenFighterDailyChallenger.h"
#include "screens/FormChosenLevel.h"
#include "screens/FormDailyChalenger.h"
#include "screens/FormDefeat.h"
#include "screens/FormMiniShop.h"
#include "screens/FormParameterCampaign.h"
#include "screens/FormPause.h"
#include "screens/FormResult.h"
#include "screens/FormTilleCoinAndGem.h"
#include "screens/FormShowX2Coin.h"
#include "screens/FormWinBoss.h"
#include "screens/FormWinCampaign.h"
#include "screens/SystemEffectVip.h"
#include "screens/TutorialUpgradeFighter1.h"
#include "screens/UIcontroler.h"
#include "screens/controler_spin_levelmap.h"
#include "weapons/ShootPlayer3_1.h"
#include "weapons/Shoot_Player1_1.h"
#include "weapons/Shoot_Player2.h"
#include "weapons/Shoot_Player3.h"
#include "weapons/Shoot_Player5.h"
#include "weapons/Shoot_Player6.h"
#include "weapons/Shoot_Player7.h"

using namespace platform;

namespace scene {
namespace {

// Drop cooldown in seconds per campaign level: long early on, when pickups teach the game,
// shorter as the levels fill with enemies.
int DropCooldown(int level) { return level <= 10 ? 5 : level <= 30 ? 4 : 3; }

// Stars needed to open hard and hell: one level's worth behind the frontier, from level 3 on.
int HardStars(int level) { return level < 3 ? 0 : level + 2; }
// Levels 1 and 2 ask for nothing. From level 3 the count rises by two a level, so level 3 gives 11
// and level 10 gives 25, against 5 and 12 for hard.
int HellStars(int level) { return level < 3 ? 0 : 2 * level + 5; }

// A fighter: idle, the change into its transformer (ending in "chuyen_2"), the transformer's
// idle, the power change (ending in "chuyen_4"), the power idle and a spare idle.
std::shared_ptr<const SkeletonData> FighterSkeleton(int fighter) {
    // `fighter` counts from 0 and indexes kFighterSprites directly, so it must lie inside that
    // table. The data is filled here through a mutable pointer and leaves as a pointer to const,
    // so the skeletons that use it can't change it.
    auto data = std::make_shared<SkeletonData>();
    // Names count from 1 while indices count from 0: fighter 0 becomes "fighter_1" with the skins
    // "nm_1_01" and "nm_1_02".
    const std::string n = std::to_string(fighter + 1);
    data->name = "fighter_" + n;
    data->sprite = kFighterSprites[static_cast<size_t>(fighter)];
    data->size = Vector2(1.4f, 1.4f);
    // The two change clips carry their marker just short of their own length, 0.75 against 0.8 and
    // 0.55 against 0.6. A marker moved past its clip's length would no longer fall inside the
    // clip.
    data->animations = {
        {"idle_1", 1.0f, {}, AnimationPose::Idle},
        {"idle_2", 0.8f, {{"chuyen_2", 0.75f}}, AnimationPose::Attack},
        {"idle_3", 1.0f, {}, AnimationPose::Idle},
        {"idle_4", 0.6f, {{"chuyen_4", 0.55f}}, AnimationPose::Attack},
        {"idle_5", 0.5f, {}, AnimationPose::Idle},
        {"idle_6", 1.0f, {}, AnimationPose::Idle},
    };
    // Build picks the first of these by its name as the starting skin, so the "nm_N_01" pattern
    // has to stay the same in both places.
    data->skins = {{"nm_" + n + "_01", Color::white()}, {"nm_" + n + "_02", Color(1.0f, 0.85f, 0.4f)}};
    // The gun bone names root as its parent and sits 0.6 above it.
    data->bones = {{"root", "", Vector2()}, {"gun", "root", Vector2(0.0f, 0.6f)}};
    return data;
}

}  // namespace

// `language` may be null, as it is by default. It is handed on untested to the display, the defeat
// screen, the controller and two of the builders. The returned reference points at a component
// that belongs to an object of `world`.
Done_GameController& BattleScene::Build(World& world, PopupPaper* language) {
    GameObject& root = world.CreateObject("Battle");

    // The controller comes up last, once everything it reads at its creation exists.
    GameObject& controllerObject = Child(world, "GameController", root, false);
    auto& c = controllerObject.AddComponent<Done_GameController>();
    // Levels count from 1 and the three tables from 0, so level 1 fills slot 0. The drop cooldown
    // is 5 up to level 10, 4 from 11 to 30 and 3 from 31 on.
    for (int level = 1; level <= Done_GameController::kCampaignLevels; ++level) {
        c.listSecondsCount[level - 1] = DropCooldown(level);
        c.StarRequestHard[level - 1] = HardStars(level);
        c.StarRequestHell[level - 1] = HellStars(level);
    }

    // The ship and its weapons.
    GameObject& ship = Child(world, "Player", root, false);
    ship.SetTag("Player");
    // ContactScene::Build dereferences this pointer without a test, and the contact component on
    // the ship as well, so both must be in place before that call.
    c.player = &ship;
    c.playerControll = &ship.AddComponent<PlayerControll>();
    auto& contact = ship.AddComponent<Done_DestroyByContact1>();
    // The shield object is created bare and off. ContactScene::Build later reaches it through this
    // field to give it its tag, box collider and sprite.
    contact.battu = &Child(world, "Shield", ship, false);
    c.doneDestroyByContactPlayer = &contact;
    GameObject& weapons = Child(world, "Weapons", ship);
    c.game1_1 = &Child(world, "Shoot_Player1_1", weapons).AddComponent<Shoot_Player1_1>();
    c.game2 = &Child(world, "Shoot_Player2", weapons).AddComponent<Shoot_Player2>();
    c.game3 = &Child(world, "Shoot_Player3", weapons).AddComponent<Shoot_Player3>();
    c.game3_1 = &Child(world, "ShootPlayer3_1", weapons).AddComponent<ShootPlayer3_1>();
    // BeamScene::Build hangs the beam on this weapon and does nothing at all when the field is
    // null.
    c.game5 = &Child(world, "Shoot_Player5", weapons).AddComponent<Shoot_Player5>();
    c.game6 = &Child(world, "Shoot_Player6", weapons).AddComponent<Shoot_Player6>();
    c.game7 = &Child(world, "Shoot_Player7", weapons).AddComponent<Shoot_Player7>();

    // The seven fighters: a picture and a skeleton each, with the transformer's effects.
    GameObject& pictures = Child(world, "AllImagePlayer", ship);
    GameObject& skeletons = Child(world, "AllSkeleton", ship);
    // The controller gets the two holders rather than the single fighters, so a fighter is found
    // as a child. The loop below adds them in index order, which makes child i the figure of
    // fighter i.
    c.allImgagePlayer = &pictures.transform();
    c.allTransformer.AllSkeleton = &skeletons.transform();
    for (int i = 0; i < Done_GameController::kFighters; ++i) {
        const std::string n = std::to_string(i);
        Child(world, "ImagePlayer" + n, pictures, false).AddComponent<SpriteRenderer>("fighter " + n);
        GameObject& figure = Child(world, "Fighter" + n, skeletons, false);
        auto& skeleton = figure.AddComponent<SkeletonAnimation>();
        skeleton.skeletonData = FighterSkeleton(i);
        // Must name a skin that FighterSkeleton(i) defines. For i = 0 both give "nm_1_01",
        // although the picture and figure objects of that fighter are called "ImagePlayer0" and
        // "Fighter0".
        skeleton.initialSkinName = "nm_" + std::to_string(i + 1) + "_01";
        skeleton.startingAnimation = "idle_1";
        skeleton.startingLoop = true;
        auto& effect = Child(world, "HeroEffect", figure, false).AddComponent<ParticleSystem>();
        // The effect list of each fighter starts with this one particle system, which hangs under
        // the fighter's own figure and so can't show while the figure is off.
        c.allTransformer.effFighterOrTransformers[i].particleSystemsHero.push_back(&effect);
        // Each fighter gets two tints, a blue one for the field without a skin and a gold one for
        // the field with a skin. All seven share the same pair.
        c.allTransformer.colorNoSkin[i] = Color(0.5f, 0.8f, 1.0f);
        c.allTransformer.colorsHasSkin[i] = Color(1.0f, 0.75f, 0.3f);
    }
    c.showPow = &Child(world, "ShowPow", ship, false);

    // Enemy groups, bullet containers and effects.
    GameObject& groups = Child(world, "Parent_of_group_enemy", root);
    for (int i = 0; i < 5; ++i) {
        GameObject& group = Child(world, "GroupEnemy" + std::to_string(i), groups);
        // The five groups all start at the same point, two units above the origin.
        group.transform().SetPosition(Vector3(0.0f, 2.0f, 0.0f));
        c.groupenemy[i] = &group;
    }
    GameObject& patternBullets = Child(world, "ParentOfPatternBullets", root);
    Child(world, "PatternBullets", patternBullets);
    // The field takes the outer holder, not the "PatternBullets" child created in it.
    c.ParentOfPatternBullets = &patternBullets.transform();
    c.GemEfect = &Child(world, "GemEfect", root, false);
    c.setupColor = &Child(world, "SetupColorToEnemy", root, false).AddComponent<SetupColorToEnemy>();
    c.Dark_ground_ingame = &Child(world, "Dark_ground_ingame", root, false);
    c.shopInGame = &Child(world, "ShopInGame", root, false);
    GameObject& warnings = Child(world, "Canhbao", root);
    auto& canhbao = warnings.AddComponent<Canhbao>();
    for (int i = 0; i < 5; ++i) canhbao.nguyhiemObj[i] = &Child(world, "Warning" + std::to_string(i), warnings, false);
    // The warnings and the controller point at each other: the back pointer is set here, the
    // forward one once the warning objects are filled in.
    canhbao.controller = &c;
    canhbao.warningObject = &Child(world, "WarningSign", warnings, false);
    canhbao.warningObject->AddComponent<SpriteRenderer>("warning sign");
    c.canhbao = &canhbao;
    // The flag is static, so it outlives a battle built earlier in the same run. Without this
    // reset a new battle would start with whatever value the last one left.
    GivePresentToIntroduce::isGiven = false;
    // ContactScene::Build fills the gift tables through GivePresentToIntroduce::Current and skips
    // them when that is null, so this component has to exist before it runs.
    Child(world, "GivePresentToIntroduce", root).AddComponent<GivePresentToIntroduce>();

    // Sounds.
    GameObject& sounds = Child(world, "Sounds", root);
    c.Enemy_Die = Sound(world, "Enemy_Die", sounds);
    c.warning = Sound(world, "warning", sounds);
    c.thienthach_die = Sound(world, "thienthach_die", sounds);
    c.satvun = Sound(world, "satvun", sounds);
    c.P_or_B = Sound(world, "P_or_B", sounds);
    c.openDoor = Sound(world, "openDoor", sounds);
    c.click = Sound(world, "click", sounds);

    // Screens.
    GameObject& canvas = Child(world, "BattleCanvas", root);
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<CanvasScaler>();
    c.RayCastTarget_NoColor = &Child(world, "RayCastTarget_NoColor", canvas, false);

    // The battle display, the shop and the map are laid out with the other screens.
    auto& display = MakeForm<FormParameterCampaign>(world, "FormParameterCampaign", canvas);
    display.language = language;
    c.formParameterCampaign = &display;
    auto& shop = MakeForm<FormMiniShop>(world, "FormMiniShop", canvas);
    // Unlike the forms around it, the map hangs on the battle root and not on the canvas.
    auto& map = Child(world, "FormChosenLevel", root).AddComponent<FormChosenLevel>();

    // The menu wiring prepares the menus at its creation, once the scene is whole.
    GameObject& uiObject = Child(world, "UIcontroler", canvas, false);
    auto& ui = uiObject.AddComponent<UIcontroler>();
    ui.formMiniShop = &shop;
    ui.formChosenLevel = &map;
    ui.formBoss = &MakeForm<FormBoss>(world, "FormBoss", canvas);
    ui.formChosenFighterDailyChallenger =
        &MakeForm<FormChosenFighterDailyChallenger>(world, "FormChosenFighterDailyChallenger", canvas);
    // The developer panel copies this pointer when it is built, so the menus must be stored before
    // DeveloperScene::Build runs.
    c.UIcontrol = &ui;

    auto& win = MakeForm<FormWinCampaign>(world, "FormWinCampaign", canvas);
    c.formWinCampaign = &win;
    auto& defeat = MakeForm<FormDefeat>(world, "FormDefeat", canvas);
    defeat.language = language;
    c.formDefeat = &defeat;
    auto& winBoss = MakeForm<FormWinBoss>(world, "FormWinBoss", canvas);
    c.formWinBoss = &winBoss;
    auto& result = MakeForm<FormResult>(world, "FormResult", canvas);
    c.formResult = &result;
    auto& x2 = MakeForm<FormShowX2Coin>(world, "FormShowX2Coin", canvas);
    c.formShowX2Coin = &x2;
    c.formPause = &MakeForm<FormPause>(world, "FormPause", canvas);
    c.formDailyChalenger = &MakeForm<FormDailyChalenger>(world, "FormDailyChalenger", canvas);
    auto& tutorial = Child(world, "TutorialUpgradeFighter1", canvas).AddComponent<TutorialUpgradeFighter1>();
    c.tutorialUpgradeFighter1 = &tutorial;
    // ContactScene::Build copies this field into the ship's contact component. Setting it after
    // that call would leave the ship with the old value.
    c.effectSystem = &Child(world, "SystemEffectVip", canvas).AddComponent<SystemEffectVip>();
    c.language = language;
    c.Star_Campaign.push_back(Label(world, "Star_Campaign", canvas));
    c.formCoinGem = &Child(world, "FormTilleCoinAndGem", canvas).AddComponent<FormTilleCoinAndGem>();

    // Services and progression the controller reads.
    GameObject& services = Child(world, "Services", root);
    c.watchToEarnCoin = &services.AddComponent<watchtoEarnCoins>();
    // Runs ahead of ContactScene::Build and DeveloperScene::Build, both of which copy c.VipSystem
    // as it stands at that moment.
    ProgressionScene::Build(world, c, services, canvas, language);
    services.AddComponent<ControlSkin>();

    // Needs c.player, its contact component and the shield. It also sets up the containers for
    // enemy bullets and effects in the controller.
    ContactScene::Build(world, c);
    ShipScene::Build(world, c);
    ResultScene::Build(world, c);
    WaveScene::Build(world, c);
    WaveFlowScene::Build(world, c);
    EndScene::Build(world, c, canvas);
    WeaponScene::Build(world, c);
    BeamScene::Build(world, c);
    ServicesScene::Build(world, c, services, canvas, language);
    ScreensScene::Build(world, c, canvas);
    // With the switch off the call is discarded at compile time, so no developer object is created
    // and the program links without a definition of DeveloperScene::Build. The switch must be a
    // constant expression.
    if constexpr (DeveloperSwitch::enabled()) DeveloperScene::Build(world, c, canvas);
    // Binds the battle display's bomb button, so it comes after the screens.
    PickupScene::Build(world, c);
    ProgressionScene::Link(c);

    // Switching objects on lets their start-up code run, so it has to follow the last builder. The
    // menus' object is switched on ahead of the controller's.
    ui.gameObject().SetActive(true);
    controllerObject.SetActive(true);
    uiObject.SetActive(true);
    return c;
}

}  // namespace scene
