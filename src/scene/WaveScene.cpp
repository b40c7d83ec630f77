#include "scene/WaveScene.h"
#include "scene/BeamScene.h"
#include "scene/SceneParts.h"
#include "scene/PhysicsLayers.h"
#include "scene/bosses/BossTemplates.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/Done_DestroyByContact.h"
#include "battle/Done_GameController.h"
#include "battle/EnemyLevel1_2.h"
#include "battle/EnemyLevel2.h"
#include "battle/MoveInLine.h"
#include "battle/SetupColorToEnemy.h"
#include "battle/taothienthach.h"
#include "bosses/BossId.h"
#include "enemies/BOSS.h"
#include "enemies/FormationKind.h"
#include "enemies/Type1.h"
#include "enemies/Type2_1.h"
#include "scene/EnemyFireScene.h"
#include "scene/HazardScene.h"
#include "foundation/ObjectPool.h"
#include "leveldata/ImportXML.h"
#include "leveldata/ImportXMLParent.h"
#include "leveldata/ImportXMLTest.h"
#include "leveldata/Level_Of_Difficulty.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/Controler_Alpha.h"
#include "screens/FormParameterCampaign.h"
#include "screens/FormVictoryDaillyChallenger.h"
#include "weapons/DestroyAfterTime.h"

using namespace platform;

namespace scene {
namespace {

constexpr int kKinds = 50;
constexpr int kBossRow = 39;  // the readers' boss waves take their member row from here

// Pool sizes: a level's containers and titles, a few of everything else.
constexpr int kWaveObjects = 12;
// A meteorite shower may have more than 20 of a kind falling at once.
constexpr int kFalling = 26;

// Seconds between two groups of kind 20: the last group is in place by 5 s plus the wave's
// time value, before the option at 7 s.
constexpr float kType20Wait = 1.0f;

// Above the top edge of the screen: where a wave's members are placed before they fly in.
constexpr Vector3 kGroupWait{0.0f, 8.0f, 0.0f};

// Members per group of each formation kind 1..50, as many as each kind's figure fills.
const std::vector<int> kMembers[kKinds + 1] = {
    {},
    {6, 6, 6, 6, 6}, {20, 15}, {18, 12}, {20}, {16},            // 1..5
    {10, 10}, {10}, {12, 7, 12}, {12}, {10, 18},                // 6..10
    {35}, {10, 10}, {8, 8, 8}, {20, 20}, {20, 20},              // 11..15
    {10, 10, 5, 5}, {12, 12, 12}, {36}, {5, 5, 5, 5, 10}, {10, 10, 10, 10},  // 16..20
    {5, 5, 5, 5, 10}, {5, 5, 5, 5, 5}, {35}, {30}, {25},        // 21..25
    {25}, {25}, {35}, {40}, {3},                                // 26..30
    {43}, {43}, {40}, {30}, {15, 18},                           // 31..35
    {40}, {30}, {40}, {35}, {12, 12, 12},                       // 36..40
    {12, 18}, {6, 6, 11, 5}, {30}, {28}, {32},                  // 41..45
    {30}, {32}, {28}, {24}, {32},                               // 46..50
};

// Seconds a kind takes to bring its members into place, before they dive or fire.
float SettleSeconds(int kind) {
    switch (kind) {
        case 1: return Type1::kSettle;  // the last row is in place by 11.75 s
        case 4: case 5: case 6: case 7: case 12: case 28: case 49: return 3.0f;  // endless loops
        // Kinds 3 and 20 to 38 (28 loops, above): the wait each sets before its option.
        case 3: return Type3::kSettle;
        case 20: return Type20::kSettle;
        case 21: return Type21::kSettle;
        case 22: return Type22::kSettle;
        case 23: return Type23::kSettle;
        case 24: return Type24::kSettle;
        case 25: return Type25::kSettle;
        case 26: return Type26::kSettle;
        case 27: return Type27::kSettle;
        case 29: return Type29::kSettle;
        case 30: return Type30::kSettle;
        case 31: return Type31::kSettle;
        case 32: return Type32::kSettle;
        case 33: return Type33::kSettle;
        case 34: return Type34::kSettle;
        case 35: return Type35::kSettle;
        case 36: return Type36::kSettle;
        case 37: return Type37::kSettle;
        case 38: return Type38::kSettle;
        case 2: return 7.5f;                            // the right block is complete at 7.2 s
        case 8: case 9: case 10: return 2.5f;           // 2 s moves (kinds 9 and 10: time value + 2)
        case 11: case 39: return 5.0f;                  // glides of 4 s, the last column 0.6 s late
        case 13: return 8.5f;                           // 8 a group: the last climb ends at 8.05 s
        case 14: return 4.0f;
        case 15: return 4.5f;
        case 16: return 11.5f;                          // the last side-block member at 11.35 s
        case 17: case 40: return 3.0f;                  // the last group is out by 2.8 s
        case 18: return 14.5f;                          // the sixth column settles at 14.05 s
        case 19: return 11.0f;                          // groups 2 and 3 last, by 10.6 s
        case 41: return 8.0f;                           // group 1's last member at 7.85 s
        case 42: return Type42::kSettle;  // the top row is complete at 7.5 s
        case 43: return Type43::kSettle;  // the last pair is in at 4.5 s
        case 44: return Type44::kSettle;  // the last column is in at 3.46 s
        case 45: return Type45::kSettle;  // the last pair is in at 7.2 s
        case 46: return Type46::kSettle;  // the last pair is in at 7.2 s
        case 47: return Type47::kSettle;  // the last member is in at 10 s
        case 48: return Type48::kSettle;  // the heart is complete at 6 s
        case 50: return Type50::kSettle;  // the last member is in at 10 s
        default: return 6.0f;
    }
}

// The enemy colours; each has the explosion of the same index.
const char* const kColours[] = {"red", "blue", "green", "yellow", "purple", "orange", "pink", "white"};
constexpr int kColourCount = 8;
const char* const kExplosions[] = {"explosion orange", "explosion blue", "explosion green", "explosion purple"};
constexpr int kExplosionCount = 4;

std::shared_ptr<const SkeletonData> Chicken(const std::string& colour) {
    auto data = std::make_shared<SkeletonData>();
    data->name = "chicken " + colour;
    data->sprite = "chicken " + colour;
    data->size = Vector2(0.9f, 0.9f);
    data->animations = {
        {"idle", 1.0f, {}, AnimationPose::Idle},
        {"idle2", 0.3f, {{"idle", 0.25f}}, AnimationPose::Attack},
        {"dies", 0.4f, {{"dies", 0.35f}}, AnimationPose::Death},
    };
    data->skins = {{"default", Color::white()}, {"dark", Color(0.7f, 0.7f, 0.75f)}, {"gold", Color(1.0f, 0.85f, 0.4f)}};
    return data;
}

std::shared_ptr<const SkeletonData> Egg() {
    auto data = std::make_shared<SkeletonData>();
    data->name = "egg white";
    data->sprite = "egg white";
    data->size = Vector2(0.6f, 0.75f);
    data->animations = {{"idle", 1.0f, {}, AnimationPose::Idle}, {"dies", 0.3f, {{"dies", 0.25f}}, AnimationPose::Death}};
    data->skins = {{"default", Color::white()}};
    return data;
}

// The chicken figures by colour, made once per scene.
struct Figures {
    std::array<std::shared_ptr<const SkeletonData>, kColourCount> chickens;
    Figures() {
        for (int i = 0; i < kColourCount; ++i) chickens[i] = Chicken(kColours[i]);
    }
    // Skins darken in the middle of the campaign and turn gold towards its end.
    static const char* Skin(int band) { return band < 2 ? "default" : band < 4 ? "dark" : "gold"; }
    Point_Instantiate Look(int colour, int band) const {
        Point_Instantiate p;
        p.animationName = "idle";
        p.mySkinName = Skin(band);
        p.type_enemy = chickens[colour % kColourCount];
        p.TypeExplosion = colour % kExplosionCount;
        return p;
    }
};

// One record per group of a member row: the whole group wears one colour, neighbouring groups
// alternate between two colours, so a formation reads as its groups.
std::shared_ptr<std::vector<Point_Instantiate>> Placements(const Figures& figures, const std::vector<int>& row,
                                                           int colour, int band) {
    auto looks = std::make_shared<std::vector<Point_Instantiate>>();
    for (size_t g = 0; g < row.size(); ++g) {
        Point_Instantiate p = figures.Look(colour + static_cast<int>(g % 2) * 3, band);
        for (int member = 0; member < row[g]; ++member) {
            p.x.push_back(member);
            p.y.push_back(static_cast<int>(g));
        }
        looks->push_back(std::move(p));
    }
    return looks;
}

// The looks of every wave of every campaign level, from the formation each wave flies.
std::vector<EachLevel> LevelLooks(const Figures& figures, const ImportXML& campaign, const Point_Instantiate& egg) {
    std::vector<EachLevel> levels;
    const int count = static_cast<int>(campaign.infomationlevel.size());
    for (int m = 0; m < count; ++m) {
        EachLevel level;
        level.Levelname = "Level " + std::to_string(m + 1);
        const auto& L = campaign.infomationlevel[m];
        if (!L) {
            levels.push_back(std::move(level));  // keeps the later levels at their indexes
            continue;
        }
        const int waves = m < static_cast<int>(campaign.countWaveEachLV.size()) ? campaign.countWaveEachLV[m] : 0;
        // Boss-mode and daily levels use these indexes too; each has at least one wave.
        for (int w = 0; w < std::max(waves, 1); ++w) {
            const int colour = (3 * m + 5 * w) % kColourCount;
            const int band = m / 12;
            XEPCHUAN x;
            x.Wave = "Wave " + std::to_string(w + 1);
            x.SetToMeteorite = figures.Look(colour, band);
            x.SetToMeteoriteIfEgg = figures.Look(colour + 1, band);
            x.CachXepEnemy = std::make_shared<std::vector<Point_Instantiate>>();
            x.SetToEgg = x.CachXepEnemy;
            for (const auto& e : L->basic) {
                if (!e || e->ID != w || e->TypeOfWave < 1 || e->TypeOfWave > kKinds) continue;
                const std::vector<int> row =
                    e->soluongType30 != 0 ? std::vector<int>{e->soluongType30} : kMembers[e->TypeOfWave];
                x.SetToEgg = Placements(figures, row, colour, band);
                x.CachXepEnemy = x.SetToEgg;
                x.isTrung = e->istrung;
                if (e->istrung) {
                    x.CachXepEnemy = std::make_shared<std::vector<Point_Instantiate>>(*x.SetToEgg);
                    for (Point_Instantiate& p : *x.CachXepEnemy) {
                        p.animationName = egg.animationName;
                        p.mySkinName = egg.mySkinName;
                        p.type_enemy = egg.type_enemy;
                    }
                }
                break;
            }
            level.Wave.push_back(std::move(x));
        }
        levels.push_back(std::move(level));
    }
    return levels;
}

GameObject& Explosion(World& world, Transform& box, const std::string& sprite) {
    GameObject& o = Node(world, sprite, &box, false);
    o.AddComponent<SpriteRenderer>(sprite);
    o.AddComponent<DestroyAfterTime>().OldTimeToLive = 0.6f;
    // A copy back from the pool lives four seconds, so a busy wave keeps many out at once.
    Pool(o, 30);
    return o;
}

// A meteorite-wave or boss body sharing the enemy template's explosion, drops and coin.
Done_DestroyByContact& Body(World& world, Transform& box, const std::string& name, const std::string& sprite,
                            float radius, const Done_DestroyByContact* enemy) {
    GameObject& o = Node(world, name, &box, false);
    o.SetTag("Enemy");
    o.SetLayer(layers::kEnemy);
    o.AddComponent<SpriteRenderer>(sprite);
    HitGlow(world, Child(world, "Glow", o));
    auto& circle = o.AddComponent<CircleCollider2D>();
    circle.SetRadius(radius);
    circle.SetTrigger(true);
    auto& health = o.AddComponent<Done_DestroyByContact>();
    if (enemy) {
        health.phatno = enemy->phatno;
        health.type = enemy->type;
        health.VitQuay = enemy->VitQuay;
    }
    return health;
}

}  // namespace

void WaveScene::Build(World& world, Done_GameController& c) {
    GameObject& root = Node(world, "Waves", nullptr);
    Transform& box = Node(world, "WaveTemplates", &root.transform()).transform();

    // The wave tree hangs under the battle canvas, so the titles sit in screen space.
    Transform* canvas = c.formParameterCampaign ? c.formParameterCampaign->transform().parent() : nullptr;
    c.parent_of_level_map = &Node(world, "parent_of_level_map", canvas ? canvas : &root.transform()).transform();

    // The enemy template of the contact scene.
    Done_DestroyByContact* enemy = nullptr;
    if (c.ParentOfEffect && c.ParentOfEffect->parent())
        if (Transform* templates = c.ParentOfEffect->parent()->Find("Templates"))
            if (Transform* t = templates->Find("chickenDone")) enemy = t->gameObject().GetComponent<Done_DestroyByContact>();
    if (!enemy) Log::Error("Wave scene: the enemy template \"chickenDone\" is missing; waves place no enemies");

    // The five groups wait above the screen, so placed members stay unseen until their
    // formation flies them in; their parent is the main group the options sway.
    for (int g = 0; g < Done_GameController::kGroups; ++g)
        if (c.groupenemy[g]) c.groupenemy[g]->transform().SetPosition(kGroupWait);
    if (c.groupenemy[0] && c.groupenemy[0]->transform().parent())
        c.Parent_of_group_enemy = &c.groupenemy[0]->transform().parent()->gameObject();
    EnemyFireScene::Build(world, c);

    // Sounds.
    GameObject& sounds = Node(world, "WaveSounds", &root.transform());
    auto sound = [&](const std::string& name) { return &Node(world, name, &sounds.transform()).AddComponent<AudioSource>(name); };
    c.fly2 = sound("fly2");
    Ref<AudioSource> ready = sound("Ready");
    Ref<AudioSource> go = sound("Go");

    // The battle display's two layouts and the daily victory screen's boss line.
    if (FormParameterCampaign* display = c.formParameterCampaign) {
        display->gridCampaign = &Node(world, "gridCampaign", &display->transform(), false);
        display->gridBoss = &Node(world, "gridBoss", &display->transform(), false);
    }
    if (FormVictoryDaillyChallenger* dailyWin = c.formVictoryChallenger)
        dailyWin->yourReward = &Node(world, "yourReward", &dailyWin->transform()).AddComponent<Text>();

    // Wave templates.
    GameObject& parentLV = Node(world, "Parent", &box, false);
    Pool(parentLV, 2);
    GameObject& parentWave = Node(world, "Wave", &box, false);
    parentWave.AddComponent<EnemyLevel2>();
    Pool(parentWave, kWaveObjects);

    GameObject& title = Node(world, "Title", &box, false);
    // One line across the screen: "Level 12 - WAVE 1/8: " and a boss's name.
    RectTransform::Of(title).SetSizeDelta({1000.0f, 120.0f});
    auto& label = title.AddComponent<Text>();
    label.SetFontSize(40);
    label.SetResizeTextForBestFit(true);
    label.SetResizeTextMaxSize(40);
    label.SetAlignment(TextAlign::MiddleCenter);
    label.SetColor(Color(1.0f, 0.9f, 0.3f));
    title.AddComponent<CanvasGroup>();
    title.AddComponent<Controler_Alpha>();
    HazardScene::Build(world, box, c, title, enemy ? &enemy->gameObject() : nullptr);
    Pool(title, kWaveObjects);

    Figures figures;
    Point_Instantiate egg;
    egg.animationName = "idle";
    egg.mySkinName = "default";
    egg.type_enemy = Egg();

    GameObject& taoga = Node(world, "Taoga", &box, false);
    auto& spawner = taoga.AddComponent<EnemyLevel1_2>();
    for (int i = 0; i < kExplosionCount; ++i) {
        spawner.Explosion.push_back(&Explosion(world, box, kExplosions[i]));
        spawner.scaleExplosion.push_back(0.6f + 0.1f * static_cast<float>(i % 2));
    }
    spawner.warning = &Node(world, "warning", &taoga.transform()).AddComponent<AudioSource>("warning");
    spawner.egg_example = egg;
    Pool(taoga, kWaveObjects);

    // Meteorite waves: a rock and a falling chicken, neither counted as a wave enemy. Both
    // fly on their straight mover, which the shower sets going, and go back to the pool once
    // past the screen: the shower ends only when none is left.
    auto straight = [](GameObject& o) {
        o.AddComponent<MoveInLine>();
        o.AddComponent<DestroyAfterTime>();
    };
    Done_DestroyByContact& rock = Body(world, box, "thienthach", "meteorite brown", 0.4f, enemy);
    rock.isEnemy = false;
    rock.scoreValue = 50;
    straight(rock.gameObject());
    Pool(rock.gameObject(), kFalling);
    Done_DestroyByContact* falling = nullptr;
    if (enemy) {
        GameObject& copy = Clone(enemy->gameObject(), &box);
        copy.SetName("gaRoi");
        falling = copy.GetComponent<Done_DestroyByContact>();
        falling->isEnemy = false;
        straight(copy);
        Pool(copy, kFalling);
    }
    GameObject& taoThienthach = Node(world, "TaoThienthach", &box, false);
    auto& rocks = taoThienthach.AddComponent<taothienthach>();
    rocks.DoneEnemy = {&rock, falling};
    for (const char* picture : {"meteorite brown", "meteorite gray", "rock orange"})
        rocks.anh.push_back(Sprite::Named(picture));
    Pool(taoThienthach, 4);

    // Formations: kind 0 is the boss entrance, 1..50 the numbered kinds.
    std::vector<Ref<GameObject>> kinds(kKinds + 1);
    GameObject& entrance = Node(world, "BossEntrance", &box, false);
    entrance.AddComponent<BOSS>().y = 3.2f;
    kinds[0] = &entrance;
    Pool(entrance, 1);
    for (int kind = 1; kind <= kKinds; ++kind) {
        GameObject& formation = Node(world, "Type" + std::to_string(kind), &box, false);
        LV1_W1_ALL* flight = AddFormationKind(formation, kind);
        // The template's own run time and option wait; the builders' timing replaces them.
        if (flight && kind == 1) {
            flight->timerun = 0.7f;
            flight->delay1 = Type1::kSettle;
        }
        // Kind 20's pause between its groups' entries.
        if (auto* crossing = formation.GetComponent<Type20>()) crossing->time_wait = kType20Wait;
        // Option -1 waits the object's delay1 before it takes its swing targets: with the
        // later uses' 8 s a fresh copy swings about the grid too, not the parking places.
        if (flight && kind == 2) {
            flight->timerun = 0.7f;
            flight->delay1 = Type2::kSettle;
        }
        // The rings of kind 49 turn about a point of the upper half.
        if (auto* rings = formation.GetComponent<Type49>()) rings->Center_circle = Vector3(0.0f, 1.4f, 0.0f);
        kinds[kind] = &formation;
        Pool(formation, 1);
    }

    // The side-entrance grid that sways after 10 s; no number selects it, a template carries it.
    GameObject& grid = Node(world, "Type2_1", &box, false);
    grid.AddComponent<Type2_1>().timerun = 0.7f;
    Pool(grid, 1);

    // Bosses: each id's own template, or the minimal body until the boss brings its own.
    auto bossDone = MakeSharedArray<Ref<Done_DestroyByContact>>();
    std::vector<Ref<GameObject>> bossObjects;
    auto waveBoss = MakeSharedArray<WaveBoss>();
    BossTemplates bosses(world, box, c, enemy);
    for (int id = 0; id < BossId::kCount; ++id) {
        const bool mini = id >= BossId::MiniBoss1;
        Done_DestroyByContact& boss = bosses.Build(id);
        bossDone->push_back(&boss);
        bossObjects.push_back(&boss.gameObject());
        // Mini-bosses come in faster and settle a little lower.
        waveBoss->push_back({mini ? 2.5f : 3.5f, 1.0f, mini ? 3.0f : 3.2f});
    }
    auto chickenDone = MakeSharedArray<Ref<Done_DestroyByContact>>();
    chickenDone->push_back(enemy);

    std::vector<float> delays(70, 6.0f);
    for (int kind = 1; kind <= kKinds; ++kind) delays[kind] = SettleSeconds(kind);

    // The editor tables: the campaign and the boss and daily levels.
    auto editorTable = [&](const char* name, const char* file, int levels) -> ImportXML& {
        GameObject& o = Node(world, name, &root.transform(), false);
        auto& t = o.AddComponent<ImportXML>();
        t._FileName = file;
        t.isCanBeReadXML = true;
        t.tongsolv = levels;
        t.parentLV = &parentLV;
        t.parentWave = &parentWave;
        t.Title = &title;
        t.Taoga = &taoga;
        t.TaoThienthach = &taoThienthach;
        t.typeMoveEnemy = kinds;
        t.countenemy.assign(kKinds + 1, ImportXML::Count{});
        for (int kind = 1; kind <= kKinds; ++kind) t.countenemy[kind].moinhom = kMembers[kind];
        t.DelayByTypeLevel = delays;
        t.waveBoss = waveBoss;
        t.BossDone = bossDone;
        t.chickenDone = chickenDone;
        t.Ready = ready;
        t.Go = go;
        o.SetActive(true);
        return t;
    };
    ImportXML& campaign = editorTable("thongtinwave", "CampaignLevels.xml", Done_GameController::kCampaignLevels);
    c.thongtinwave = &campaign;
    c.Boss = &editorTable("Boss", "BossLevels.xml", 30);

    // The packaged XML tables: the endless and wave-test levels, and the fighter trial.
    auto readerRows = MakeSharedArray<Count>(kKinds + 1);
    for (int kind = 1; kind <= kKinds; ++kind) (*readerRows)[kind].moinhom = kMembers[kind];
    (*readerRows)[kBossRow].moinhom = {1};
    GameObject& mainObject = Node(world, "thongtinwave2", &root.transform(), false);
    auto& main = mainObject.AddComponent<ImportXMLParent>();
    main.controller = &c;
    main.Bosss = bossObjects;
    main.waveBoss = waveBoss;
    main.chickenDone = chickenDone;
    main.typeMoveEnemy = std::make_shared<std::vector<Ref<GameObject>>>(kinds);
    main.countenemy = readerRows;
    main.parentLV = &parentLV;
    main.parentWave = &parentWave;
    main.Title = &title;
    main.Taoga = &taoga;
    main.TaoThienthach = &taoThienthach;
    mainObject.SetActive(true);
    c.thongtinwave2 = &main;
    c.waveTest = &main;

    GameObject& trialObject = Node(world, "Xml_TestFighter", &root.transform(), false);
    auto& trial = trialObject.AddComponent<ImportXMLTest>();
    trial.InfoOfEndless = &main;
    trial.parentLV = &parentLV;
    trial.parentWave = &parentWave;
    trial.Title = &title;
    trial.Taoga = &taoga;
    trial.TaoThienthach = &taoThienthach;
    trialObject.SetActive(true);
    c.Xml_TestFighter = &trial;

    Node(world, "Level_Of_Difficulty", &root.transform()).AddComponent<Level_Of_Difficulty>();

    // Looks: by level and wave for the campaign builder, by formation kind for the others.
    if (c.setupColor) c.setupColor->eachLevel = LevelLooks(figures, campaign, egg);
    c.xepmau.assign(kKinds + 1, Done_GameController::XEP{});
    for (int kind = 1; kind <= kKinds; ++kind)
        c.xepmau[kind].CachXepEnemy = Placements(figures, (*readerRows)[kind].moinhom, kind % kColourCount, kind / 12);
}

}  // namespace scene
