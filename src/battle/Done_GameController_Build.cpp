// The level builders: a level's records become its wave tree.
#include <algorithm>

#include "battle/Done_GameController.h"
#include "battle/DeveloperSwitch.h"
#include "devtools/FormHackDailyChallenger.h"
#include "foundation/PopupPaper.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"
#include "screens/FormVictoryDaillyChallenger.h"
#include "battle/EnemyLevel1_2.h"
#include "battle/EnemyLevel2.h"
#include "battle/taothienthach.h"
#include "enemies/BOSS.h"
#include "enemies/Canhbao.h"
#include "enemies/Type30.h"
#include "enemies/Type_Of_Wave.h"
#include "foundation/ObjectPool.h"
#include "platform/store/Store.h"
#include "leveldata/ImportXMLParent.h"
#include "leveldata/ImportXMLTest.h"
#include "leveldata/Level_Of_Difficulty.h"
#include "screens/FormDailyChalenger.h"
#include "screens/FormMiniShop.h"
#include "screens/FormParameterCampaign.h"
#include "screens/UIcontroler.h"

using namespace platform;

namespace {

constexpr const char* kWho = "Level builder: ";
// The daily bosses' tables hold ten difficulty steps.
constexpr int kDailyBossDifficulties = 10;

// The label of a title; null, logged, when the title has none.
Text* LabelOf(GameObject* title) {
    if (!title) return nullptr;
    auto* label = title->GetComponent<Text>();
    if (!label) Log::Error(kWho, "the title \"", title->name(), "\" has no text label; the wave shows no title");
    return label;
}

// An index is accepted from 0 up to size - 1, so -1 and size itself both fail. The size is cast to
// int because comparing a negative index with an unsigned size would turn -1 into a huge number.
template <class V>
bool InRange(const V& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size());
}

// The result points at the entry's mypresent array but shares ownership of the whole entry,
// through shared_ptr's aliasing constructor. Nothing is copied: the entry stays alive as long as a
// spawner holds its weights, and a later change to the array is seen by both. The entry must not
// be null, which the builders ensure by skipping null entries first.
template <class T>
std::shared_ptr<std::array<float, 9>> SharedWeights(const std::shared_ptr<T>& entry) {
    return std::shared_ptr<std::array<float, 9>>(entry, &entry->mypresent);
}

// The dive, volley and tail-shot settings a spawner takes from its entry as they stand.
template <class Spawner, class Entry>
void CopyFireSettings(Spawner& s, const Entry& e) {
    // Only settings that need no difficulty factor may go through here. The ordinary waves of
    // SinhWave copy the same fields by hand, because several of them, such as timespace and
    // bulletSpeed, are multiplied by the preset on the way.
    s.isdanduoi = e.findAndKill.isdanduoi;
    s.isfindPlayer = e.findAndKill.isfindPlayer;
    s.typeOfFindPlayer = e.findAndKill.typeOfFindPlayer;
    s.timespace = e.findAndKill.timespace;
    s.waitForFly = e.findAndKill.waitForFly;
    s.timeBegin = e.findAndKill.timeBegin;
    s.bulletnum = e.mutibullet.bulletnum;
    s.bulletSpeed = e.mutibullet.bulletSpeed;
    s.wayNum = e.mutibullet.wayNum;
    s.giancach = e.mutibullet.giancach;
    s._BulletNum = e.Setdanduoi._BulletNum;
    s._BulletSpeed = e.Setdanduoi._BulletSpeed;
    s._AccelerationSpeed = e.Setdanduoi._AccelerationSpeed;
    s._AutoReleaseTime = e.Setdanduoi._AutoReleaseTime;
    s._BetweenDelay = e.Setdanduoi._BetweenDelay;
}

// A boss formation's entrance from the table's settings of boss `id`.
void SetEntrance(BOSS& entrance, const SharedArray<WaveBoss>& waveBoss, int id) {
    // The table pointer is tested before it is dereferenced for the range check. A boss without a
    // row is logged and its entrance keeps the values it was spawned with, so the wave is still
    // built.
    if (!waveBoss || !InRange(*waveBoss, id)) {
        Log::Error(kWho, "boss ", id, " has no entrance settings");
        return;
    }
    const WaveBoss& settings = (*waveBoss)[id];
    entrance.timerun1 = settings.timeRun;
    entrance.scalebiendo = settings.ScaleBiendo;
    entrance.y = settings.y;
}

}  // namespace

// Lays out the empty tree that the builders fill: one level object under the map and one container
// per wave, recorded in ParentWave by zero-based wave number. It must succeed before SpawnChild is
// used, since that looks up its parent in ParentWave; on false the builders return at once and
// FinishBuild is not reached.
bool Done_GameController::SpawnLevel(GameObject* parentLV, GameObject* parentWave, int waves) {
    if (!parentLV || !parentWave) {
        Log::Error(kWho, "the level or wave container template is missing; no level is built");
        return false;
    }
    // ParentWave limits how many waves a level can have. A count of 0 passes and gives a level
    // without containers. Slots from the wave count upwards are not cleared, which is why
    // FinishBuild checks the parent of the first container before waking it.
    if (waves < 0 || waves > static_cast<int>(ParentWave.size())) {
        Log::Error(kWho, waves, " waves do not fit the ", ParentWave.size(), " wave containers; no level is built");
        return false;
    }
    GameObject* level = ObjectPool::Spawn(parentLV, parent_of_level_map.get());
    if (!level) return false;
    level->transform().SetLocalScale(Vector3(1, 1, 1));
    Lv = level;
    for (int w = 0; w < waves; ++w) {
        GameObject* container = ObjectPool::Spawn(parentWave, &level->transform(), true);
        ParentWave[w] = container;
        if (auto* order = container ? container->GetComponent<EnemyLevel2>() : nullptr) order->khoangtrong = 1.0f;
        else Log::Error(kWho, "wave container ", w, " has no wave order");
    }
    return true;
}

// The wave number w counts from zero, as ParentWave does, while the log shows w + 1. A missing
// template costs only this one object; the caller decides whether the entry can go on without it.
GameObject* Done_GameController::SpawnChild(GameObject* prefab, int w, const char* what) {
    if (!prefab) {
        Log::Error(kWho, "the ", what, " template of wave ", w + 1, " is missing; the entry is skipped");
        return nullptr;
    }
    return ObjectPool::Spawn(prefab, &ParentWave[w]->transform(), true);
}

// Null means either that nothing was spawned or that the object lacks the component; both cases
// are already logged, so callers simply go on to the next entry. In the second case the spawned
// object stays in the wave container.
template <class T>
T* Done_GameController::SpawnPart(GameObject* prefab, int w, const char* what, const char* component) {
    GameObject* o = SpawnChild(prefab, w, what);
    T* part = o ? o->GetComponent<T>() : nullptr;
    if (o && !part) Log::Error(kWho, "the ", what, " of wave ", w + 1, " has no ", component, "; the entry is skipped");
    return part;
}

// May return null, and the builders then carry on: a wave without a title still gets its spawner
// and formation. The position is local to the wave container.
GameObject* Done_GameController::SpawnTitle(GameObject* prefab, int w) {
    GameObject* title = SpawnChild(prefab, w, "title");
    if (title) title->transform().SetLocalPosition(Vector3(0, 200, 0));
    return title;
}

// Finds the formation's timing interface by its kind, then hands it the run time and the two type
// values. Because interfaceWave's answer may belong to another object, the owner is compared with
// the formation passed in, and a mismatch is logged instead of timed.
void Done_GameController::TimeFormation(int kind, GameObject* formation, float timeRun, int typeElectric,
                                        int typeOption) {
    Type_Of_Wave* wave = interfaceWave(kind, formation);
    // Only the formation just built is timed, never a previous wave's.
    auto* component = dynamic_cast<Component*>(wave);
    // A dynamic_cast of a null pointer gives null, so one test covers a missing interface as well
    // as one that is no Component. The component must be known to be non-null before its owner is
    // compared, which fixes the order of these conditions.
    if (!wave || !formation || !component || &component->gameObject() != formation) {
        Log::Error(kWho, "the formation \"", formation ? formation->name() : std::string("(none)"),
                   "\" carries no formation of kind ", kind, "; its run time is not set");
        return;
    }
    wave->SetTime(timeRun, typeElectric, typeOption);
}

namespace {
// Without its preset a level still plays: every factor 1, the boss at its lowest difficulty.
EachDifficulty UnscaledPreset() {
    // The ones are matched to the factors by position: thirteen for ordinary waves, nine for
    // meteorites. A factor added to either struct needs another 1 here, or it falls back to its
    // default and may multiply a setting down to zero.
    EachDifficulty p;
    p.difficultyBasic = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    p.difficultyMeteorite = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    return p;
}
}  // namespace

// Returns a reference, not a copy, and SinhWave keeps it for the whole build, so the preset table
// must not be replaced or resized meanwhile. The fallback is a static built on first use and stays
// valid between calls. A missing preset is logged on each call, so again for each boss that asks
// through BossDifficulty.
const EachDifficulty& Done_GameController::Preset() const {
    static const EachDifficulty kUnscaled = UnscaledPreset();
    const Level_Of_Difficulty* presets = Level_Of_Difficulty::Curent.get();
    if (!presets || !InRange(presets->eachDifficulty, difficulty)) {
        Log::Error(kWho, "no difficulty preset ", difficulty, "; the waves keep their table values");
        return kUnscaled;
    }
    return presets->eachDifficulty[difficulty];
}

int Done_GameController::BossDifficulty(int m, int idBoss) const {
    if (typePlay == TypePlay::dailyChallengerFree || typePlay == TypePlay::dailyChallengerPaid) {
        // The developer switch overrides the stored level completely. Without the form to type
        // into, the difficulty is 0.
        if (DeveloperSwitch::GetInt("HackChosenBoss") == 1)
            return formHackDailyChallenger ? formHackDailyChallenger->TypedDifficulty(kDailyBossDifficulties) : 0;
        // Integer division gives one step per five levels, starting at level 5. Stored level 37
        // gives 37 / 5 - 1 = 6, and a daily form whose result is not free lowers that to 4.
        int d = Store::GetInt("level_name") / 5 - 1;
        if (formDailyChalenger && formDailyChalenger->typeResult != FormDailyChalenger::TypeResult::free) d -= 2;
        // Clamping comes after the subtraction because both ends can be overrun: level 3 gives 0 -
        // 1 = -1 and becomes 0, while level 60 gives 11 and becomes 9, the last of the ten steps.
        return std::clamp(d, 0, kDailyBossDifficulties - 1);
    }
    int d = Preset().difficultyBoss.dokhoBoss;
    // Since m counts from zero, the extra three steps start at level 31, and only for boss ids
    // from 16 up. A preset of 2 then gives 5.
    if (m >= 30 && idBoss >= 16) d += 3;
    return d;
}

// The last step of a build, run once the waves are in place. The level is prepared before its
// first container is switched on, and that is the only container activated here. Either flag may
// be false: levelTexts skips the shop and title texts, bossGrid picks which of the two grids is
// shown.
void Done_GameController::FinishBuild(bool levelTexts, bool bossGrid) {
    if (Lv) EnemyLevel1_2::PrepareLevel(Lv->transform());
    // A level without waves has no first container; the slot may still name an earlier level's.
    if (ParentWave[0] && Lv && ParentWave[0]->transform().parent() == &Lv->transform()) ParentWave[0]->SetActive(true);
    if (formParameterCampaign) {
        formParameterCampaign->Open();
        const Ref<GameObject>& grid = bossGrid ? formParameterCampaign->gridBoss : formParameterCampaign->gridCampaign;
        if (grid) grid->SetActive(true);
    }
    // The endless build stops here, as it belongs to no numbered level. The other builds show
    // mandangchon + 1, because the stored index counts from zero.
    if (!levelTexts) return;
    if (UIcontrol && UIcontrol->formMiniShop) UIcontrol->formMiniShop->UpdateLevel(ShopLevelText(mandangchon + 1));
    if (formParameterCampaign) formParameterCampaign->UpdatetxtLevel_title(LevelTitle(mandangchon + 1));
}

// Each wave scans the full entry lists and takes the entries whose ID equals its number, so a wave
// can hold several entries of several kinds, and list order matters only within a wave. The
// entries are not read-only: tuning, score, scale and meteorite timing are written back into the
// table.
void Done_GameController::SinhWave(ImportXML& T) {
    const int m = mandangchon;
    if (!InRange(T.infomationlevel, m) || !T.infomationlevel[m] || !InRange(T.countWaveEachLV, m)) {
        Log::Error(kWho, "the table has no level ", m + 1, "; no level is built");
        return;
    }
    ImportXML::InfoLevel& L = *T.infomationlevel[m];
    const int W = T.countWaveEachLV[m];
    if (!SpawnLevel(T.parentLV.get(), T.parentWave.get(), W)) return;
    const EachDifficulty& P = Preset();
    const DifficultyBasic& PB = P.difficultyBasic;
    const DifficultyMeteorite& PM = P.difficultyMeteorite;
    // The table's count and the list's real length are both upper limits: a count of 12 with 8
    // entries builds 8, and a level without a count row builds none. The explicit int is needed
    // because the two arguments differ in type.
    const int basics = std::min<int>(InRange(T.soluongbasic, m) ? T.soluongbasic[m] : 0, L.basic.size());
    const int rocks = std::min<int>(InRange(T.soluongmeterite, m) ? T.soluongmeterite[m] : 0, L.meteorite.size());
    const int bosses = std::min<int>(InRange(T.soluongBoss, m) ? T.soluongBoss[m] : 0, L.Boss.size());

    for (int w = 0; w < W; ++w) {
        const float t = static_cast<float>(w);
        for (int i = 0; i < basics; ++i) {
            const auto& ep = L.basic[i];
            if (!ep || ep->ID != w) continue;
            auto& e = *ep;
            // Both tables are indexed by the formation kind further down, so the check comes
            // before anything is spawned; a rejected entry then leaves no title or spawner behind.
            if (!InRange(T.typeMoveEnemy, e.TypeOfWave) || !InRange(T.countenemy, e.TypeOfWave)) {
                Log::Error(kWho, "level ", m + 1, " wave ", w + 1, ": formation kind ", e.TypeOfWave,
                           " is not in the tables; the entry is skipped");
                continue;
            }
            GameObject* title = SpawnTitle(T.Title.get(), w);
            if (canhbao) canhbao->sohieu = e.TypeOfWave;
            if (Text* label = LabelOf(title)) SetName(*label, m, w, W);
            if (title) SetSound(*title, m, w, W);
            auto* s = SpawnPart<EnemyLevel1_2>(T.Taoga.get(), w, "spawner", "wave spawner");
            if (!s) continue;
            s->sothutuWave = w + 1;
            s->Done = T.chickenDone && !T.chickenDone->empty() ? (*T.chickenDone)[0] : Ref<Done_DestroyByContact>();
            s->IsBossOnSpaw = false;
            // Tuning works on the entry itself and must come before the copying below, so that its
            // changes reach the spawner. Entries marked isWriteByInspector keep their own values
            // here, though the preset factors still apply to them.
            if (!e.isWriteByInspector) TuneBasic(T, e, m, t, i);

            s->isfindPlayer = e.findAndKill.isfindPlayer;
            s->typeOfFindPlayer = e.findAndKill.typeOfFindPlayer;
            s->timeBegin = e.findAndKill.timeBegin;
            s->isdanduoi = e.findAndKill.isdanduoi;
            s->timespace = e.findAndKill.timespace * PB.timespace;
            s->waitForFly = e.findAndKill.waitForFly * PB.waitForFly;
            s->isnhim = e.isnhim;
            s->istrung = e.istrung;
            // The cast drops the fraction instead of rounding: 5 with a factor of 1.5 gives 7.
            s->soluongGai = static_cast<int>(e.soluonggai * PB.soluonggai);
            s->bulletnum = e.mutibullet.bulletnum;
            s->bulletSpeed = e.mutibullet.bulletSpeed * PB.bulletSpeed;
            s->wayNum = static_cast<int>(e.mutibullet.wayNum * PB.waveNum);
            s->giancach = e.mutibullet.giancach * PB.giancach;
            s->k = T.countenemy[e.TypeOfWave].moinhom;
            // A nonzero soluongType30 replaces the group sizes of the formation kind with one
            // single group; 12, for example, makes k = {12}. It has to follow the line that loads
            // the kind's own groups.
            if (e.soluongType30 != 0) {
                s->k = {e.soluongType30};
                s->SoLuongType30 = e.soluongType30;
            }
            s->xaxsuat_raqua = SharedWeights(ep);
            s->xacSuatRaQua = e.xacSuatRaQua;
            s->xacSuatRaBP = e.xacSuatRaBP;
            // Formation kinds 31 and 32 get 70 percent of the entry's health: 100 becomes 70
            // before the preset factor, and other kinds keep 100.
            const float k = e.TypeOfWave == 31 || e.TypeOfWave == 32 ? 0.7f : 1.0f;
            s->health = static_cast<int>((k * e.health) * PB.health);
            // The base grows by 10 per level from 100, so m = 4 gives 140 before the factor. The
            // result is also stored in the entry, keeping record and spawner in agreement.
            s->score = static_cast<int>((100 + 10 * m) * PB.score);
            e.score = s->score;
            s->scale = heSoTiLeManHinh * 0.72f;
            e.scale = s->scale;
            s->min = e.veloboom.min * PB.veloboom_min;
            s->max = e.veloboom.max * PB.voloboom_max;
            s->isall = e.veloboom.isall;
            // Only the second and third levels take this flag from the entry; elsewhere the
            // spawner keeps the value it was spawned with.
            if (m == 1 || m == 2) s->israndom = e.veloboom.israndom;
            s->delay = e.veloboom.delay * PB.delay;
            s->firerate = e.veloboom.fireRate * PB.fireRate;
            s->speed = e.veloboom.speed * PB.speed;
            s->IsFindPlayer = e.veloboom.IsFindPlayer;
            s->timeTobeginFire = e.veloboom.timeTobeginFire;
            s->kieuquydao = e.TypeOfWave;
            SetAnimationByLevelAndWave(*s, m, w);

            GameObject* formation = SpawnChild(T.typeMoveEnemy[e.TypeOfWave].get(), w, "formation");
            // The run time is passed on through the member timeRunTypeOption and not as a return
            // value, so this call must come directly before TimeFormation. Swapped, the formation
            // would be timed with the value left by an earlier entry.
            FormationRunTime(e, m, t);
            TimeFormation(e.TypeOfWave, formation, timeRunTypeOption, e.typeElectric, e.typeOption);
        }
        for (int j = 0; j < rocks; ++j) {
            const auto& ep = L.meteorite[j];
            if (!ep || ep->ID != w) continue;
            auto& e = *ep;
            GameObject* title = SpawnTitle(T.Title.get(), w);
            if (title) SetSound(*title, m, w, W);
            if (Text* label = LabelOf(title)) SetName(*label, m, w, W);
            auto* s = SpawnPart<taothienthach>(T.TaoThienthach.get(), w, "meteorite spawner", "meteorite shower");
            if (!s) continue;
            s->sothutuWave = w + 1;
            s->isRock = e.isRock;
            // The table's own timeOnturn is overwritten with 20 for each meteorite entry. This
            // happens before TuneMeteorite, which receives the entry from the fifth level on and
            // so starts from 20.
            e.timeOnturn = 20;
            if (m >= 4 && !e.isWriteByInspector) TuneMeteorite(e, m, t);
            SetAnimationMeteorite(*s, m, w);
            // With istrung set, the two health values change places: health_of_rock takes
            // healthOfEgg, and the spawner's HealthOfEgg takes the entry's health. With health 50,
            // healthOfEgg 20 and a factor of 1, the spawner gets 20 and 50; without istrung,
            // health_of_rock is 50 and HealthOfEgg is left alone.
            s->health_of_rock = static_cast<int>((e.istrung ? e.healthOfEgg : e.health) * PM.health);
            if (e.istrung) s->HealthOfEgg = static_cast<int>(e.health * PM.health);
            s->delay = e.timeOnturn * PM.timeOnturn;
            s->fireRate = e.fireRate * PM.fireRate;
            s->kmin = e.kmin * PM.kmin;
            s->kmax = e.kmax * PM.kmax;
            s->speedy = e.speedy * PM.speedy;
            s->speedx = e.speedx;
            s->Electric = e.typeElectric;
            s->istrung = e.istrung;
            s->isnhim = e.isnhim;
            s->soluongGai = e.soluonggai;
            CopyFireSettings(*s, e);
            s->xaxsuat_raqua = SharedWeights(ep);
            s->xacSuatRaQua = e.xacSuatRaQua;
            s->xacSuatRaBP = e.xacSuatRaBP;
            // The veloboom settings are copied only for entries that are not rocks; a rock's
            // spawner keeps its own.
            if (!e.isRock) {
                s->israndom = e.veloboom.israndom;
                s->min = e.veloboom.min * PM.veloboom_min;
                s->max = e.veloboom.max * PM.veloboom_max;
                s->isall = e.veloboom.isall;
                s->delay_bullet = e.veloboom.delay;
                s->firerate = e.veloboom.fireRate;
                // Up to level 41 (m = 40) the speed is taken in full, beyond that at 80 percent: 5
                // becomes 4 before the preset factor.
                s->speed = (m <= 40 ? 1.0f : 0.8f) * e.veloboom.speed * PM.veloboom_speed;
                s->IsFindPlayer = e.veloboom.IsFindPlayer;
                // Has to stay behind the copies of israndom and isall above, which would otherwise
                // switch the flags on again.
                if (e.typeElectric == 1) s->israndom = s->isall = false;
            }
            s->isEndLevel = w == W - 1;
        }
        for (int b = 0; b < bosses; ++b) {
            const auto& ep = L.Boss[b];
            if (!ep || ep->ID != w) continue;
            auto& e = *ep;
            // The formation kind and the boss id index different tables, and both are checked
            // before the first object of the entry is spawned.
            if (!InRange(T.typeMoveEnemy, e.TypeOfWave) || !T.BossDone || !InRange(*T.BossDone, e.ID_BOSS)) {
                Log::Error(kWho, "level ", m + 1, " wave ", w + 1, ": boss ", e.ID_BOSS, " in formation kind ",
                           e.TypeOfWave, " is not in the tables; the entry is skipped");
                continue;
            }
            GameObject* title = SpawnTitle(T.Title.get(), w);
            if (title) SetSound(*title, m, w, W);
            auto* s = SpawnPart<EnemyLevel1_2>(T.Taoga.get(), w, "spawner", "wave spawner");
            if (!s) continue;
            s->sothutuWave = w + 1;
            // Bosses use the full screen ratio, without the 0.72 of ordinary enemies, and their
            // score is not multiplied by the preset.
            s->scale = heSoTiLeManHinh;
            s->score = 100 + 10 * m;
            e.score = s->score;
            s->Done = (*T.BossDone)[e.ID_BOSS];
            const std::string bossName = BossName(e.ID_BOSS);
            if (formVictoryChallenger) formVictoryChallenger->SetNameBoss(bossName);
            s->dokhoBoss = BossDifficulty(m, e.ID_BOSS);
            Text* label = LabelOf(title);
            // In the daily modes the title is the bare boss name, and the campaign form shows it
            // too, with the colour tag closed before the name so that only the caption is tinted.
            // Other modes leave the title to SetNameBoss.
            if (typePlay == TypePlay::dailyChallengerFree || typePlay == TypePlay::dailyChallengerPaid) {
                if (label) label->SetText(bossName);
                if (formParameterCampaign) {
                    const std::string named = language ? language->NameBossInGame : std::string();
                    formParameterCampaign->SetModeBoss("<color=\"#00D2D9\">" + named + "</color>" + bossName);
                }
            } else if (label) {
                SetNameBoss(*label, m, w, W, e.ID_BOSS);
            }
            s->IsBossOnSpaw = true;
            GameObject* formation = SpawnChild(T.typeMoveEnemy[e.TypeOfWave].get(), w, "boss formation");
            if (auto* entrance = formation ? formation->GetComponent<BOSS>() : nullptr) {
                s->k = {1};
                SetEntrance(*entrance, T.waveBoss, e.ID_BOSS);
            }
            // Runs after the entrance check so that its group of two wins if a formation carries
            // both components. A formation with neither leaves k as the spawner had it.
            if (formation && formation->GetComponent<Type30>()) s->k = {2};
        }
    }
    FinishBuild(true, typePlay == TypePlay::boss || typePlay == TypePlay::dailyChallengerFree ||
                          typePlay == TypePlay::dailyChallengerPaid);
}

// The endless level comes from its own assembled record, not from the level list, so mandangchon
// is not range-checked here. Entries with IDs 0 to 49 are used, and ParentWave needs at least 50
// slots or SpawnLevel refuses the build.
void Done_GameController::SinhWaveEndLess(ImportXMLParent& T) {
    BuildFromReader(T, T.ENDLESSGHEP, 50, ReaderBuild::endless);
}

// Shares its level lookup with SinhWaveTest and differs in the reader and in the build kind, which
// gives its ordinary waves a fixed xacSuatRaBP and leaves their formations untimed.
void Done_GameController::SinhWaveTestFighter(ImportXMLTest& T) {
    const int m = mandangchon;
    if (!InRange(T.infomationlevel, m) || !T.infomationlevel[m] || !InRange(T.countWaveEachLV, m)) {
        Log::Error(kWho, "the fighter trial has no level ", m + 1, "; no level is built");
        return;
    }
    BuildFromReader(T, *T.infomationlevel[m], T.countWaveEachLV[m], ReaderBuild::testFighter);
}

// The only reader build whose ordinary formations get their run time set, straight from each
// entry.
void Done_GameController::SinhWaveTest(ImportXMLParent& T) {
    const int m = mandangchon;
    if (!InRange(T.infomationlevel, m) || !T.infomationlevel[m] || !InRange(T.countWaveEachLV, m)) {
        Log::Error(kWho, "the wave test has no level ", m + 1, "; no level is built");
        return;
    }
    BuildFromReader(T, *T.infomationlevel[m], T.countWaveEachLV[m], ReaderBuild::testWave);
}

void Done_GameController::ReaderTitle(GameObject* prefab, int w, int W, int id, const std::string& name,
                                      bool endless) {
    GameObject* title = SpawnTitle(prefab, w);
    Text* label = LabelOf(title);
    // The endless title is put together from the translated word, the entry's ID plus one and its
    // name, so ID 4 shows 5. It returns before SetName and SetSound, which work by level number.
    if (endless) {
        if (label) label->SetText((language ? language->WAVE : std::string()) + std::to_string(id + 1) + ": " + name);
        return;
    }
    if (label) SetName(*label, mandangchon, w, W);
    if (title) SetSound(*title, mandangchon, w, W);
}

// The common build behind the endless and the two test levels. It follows the same per-wave scan
// as SinhWave, but takes table values without the difficulty preset; kind decides the few
// differences. If SpawnLevel fails, it returns early and typePlay stays as it was.
void Done_GameController::BuildFromReader(LevelXmlReader& T, InfoLevel& L, int W, ReaderBuild kind) {
    const int m = mandangchon;
    const bool endless = kind == ReaderBuild::endless;
    if (!SpawnLevel(T.parentLV.get(), T.parentWave.get(), W)) return;
    // The endless level is assembled whole; the test levels run up to their counts.
    auto count = [&](const std::vector<int>& counts, size_t size) {
        if (endless) return static_cast<int>(size);
        return std::min<int>(InRange(counts, m) ? counts[m] : 0, size);
    };
    const int basics = count(T.soluongbasic, L.basic.size());
    const int rocks = count(T.soluongmeterite, L.meteorite.size());
    const int bosses = count(T.soluongBoss, L.Boss.size());
    const auto& groups = T.countenemy;
    const auto& kinds = T.typeMoveEnemy;

    for (int w = 0; w < W; ++w) {
        for (int i = 0; i < basics; ++i) {
            const auto& ep = L.basic[i];
            if (!ep || ep->ID != w) continue;
            auto& e = *ep;
            // Here the tables are held through pointers, so each is tested for null before its
            // range check. The order of the conditions matters.
            if (!kinds || !InRange(*kinds, e.TypeOfWave) || !groups || !InRange(*groups, e.TypeOfWave)) {
                Log::Error(kWho, "wave ", w + 1, ": formation kind ", e.TypeOfWave,
                           " is not in the tables; the entry is skipped");
                continue;
            }
            ReaderTitle(T.Title.get(), w, W, e.ID, e.Name, endless);
            // The warning gets the formation kind in the endless level, but the level number in
            // the test levels.
            if (canhbao) canhbao->sohieu = endless ? e.TypeOfWave : m + 1;
            auto* s = SpawnPart<EnemyLevel1_2>(T.Taoga.get(), w, "spawner", "wave spawner");
            if (!s) continue;
            s->sothutuWave = w + 1;
            s->Done = T.chickenDone && !T.chickenDone->empty() ? (*T.chickenDone)[0] : Ref<Done_DestroyByContact>();
            s->IsBossOnSpaw = false;
            CopyFireSettings(*s, e);
            s->isnhim = e.isnhim;
            s->istrung = e.istrung;
            s->soluongGai = e.soluonggai;
            s->TIME = e.TIME;
            s->k = (*groups)[e.TypeOfWave].moinhom;
            if (e.soluongType30 != 0) {
                s->k = {e.soluongType30};
                s->SoLuongType30 = e.soluongType30;
            }
            s->xaxsuat_raqua = SharedWeights(ep);
            s->xacSuatRaQua = e.xacSuatRaQua;
            // Only the fighter trial sets this value; for the other two builds the spawner keeps
            // its own.
            if (kind == ReaderBuild::testFighter) s->xacSuatRaBP = 45;
            s->health = e.istrung ? e.healthOfEgg : e.health;
            if (e.istrung) s->HealthOfEgg = e.health;
            s->score = e.score;
            s->scale = heSoTiLeManHinh * 0.72f;
            e.scale = s->scale;
            s->min = e.veloboom.min;
            s->max = e.veloboom.max;
            s->isall = e.veloboom.isall;
            s->israndom = e.veloboom.israndom;
            s->delay = e.veloboom.delay;
            s->firerate = e.veloboom.fireRate;
            s->speed = e.veloboom.speed;
            if (!endless) s->kieuquydao = e.TypeOfWave;
            SetSkinToEnemy(*s, e.TypeOfWave);

            GameObject* formation = SpawnChild((*kinds)[e.TypeOfWave].get(), w, "formation");
            if (kind == ReaderBuild::testWave)
                TimeFormation(e.TypeOfWave, formation, e.timeRun, e.typeElectric, e.typeOption);
        }
        for (int j = 0; j < rocks; ++j) {
            const auto& ep = L.meteorite[j];
            if (!ep || ep->ID != w) continue;
            auto& e = *ep;
            ReaderTitle(T.Title.get(), w, W, e.ID, e.Name, endless);
            auto* s = SpawnPart<taothienthach>(T.TaoThienthach.get(), w, "meteorite spawner", "meteorite shower");
            if (!s) continue;
            // The endless level scales fireRate, kmin and kmax by the same 0.7, so the range keeps
            // its proportions: 10 to 20 becomes 7 to 14. Delay and speeds are not reduced.
            const float rate = endless ? 0.7f : 1.0f;
            s->sothutuWave = w + 1;
            s->isRock = e.isRock;
            s->health_of_rock = e.health;
            s->delay = e.timeOnturn;
            s->fireRate = e.fireRate * rate;
            s->kmin = e.kmin * rate;
            s->kmax = e.kmax * rate;
            s->speedy = e.speedy;
            s->speedx = e.speedx;
            s->xaxsuat_raqua = SharedWeights(ep);
            s->xacSuatRaQua = e.xacSuatRaQua;
            if (!e.isRock) {
                s->israndom = e.veloboom.israndom;
                s->min = e.veloboom.min;
                s->max = e.veloboom.max;
                // The flag is cleared in the entry as well as in the spawner, so the record also
                // changes for later readers.
                e.veloboom.isall = false;
                s->isall = false;
                s->delay_bullet = e.veloboom.delay;
                s->firerate = e.veloboom.fireRate;
                s->speed = e.veloboom.speed;
            }
            // The endless level ends on its last slot too, not only the finite ones.
            s->isEndLevel = w == W - 1;
        }
        for (int b = 0; b < bosses; ++b) {
            const auto& ep = L.Boss[b];
            if (!ep || ep->ID != w) continue;
            auto& e = *ep;
            if (!kinds || !InRange(*kinds, e.TypeOfWave) || !T.BossDone || !InRange(*T.BossDone, e.ID_BOSS)) {
                Log::Error(kWho, "wave ", w + 1, ": boss ", e.ID_BOSS, " in formation kind ", e.TypeOfWave,
                           " is not in the tables; the entry is skipped");
                continue;
            }
            ReaderTitle(T.Title.get(), w, W, e.ID, e.Name, endless);
            auto* s = SpawnPart<EnemyLevel1_2>(T.Taoga.get(), w, "spawner", "wave spawner");
            if (!s) continue;
            s->sothutuWave = w + 1;
            s->scale = heSoTiLeManHinh;
            // Test levels compute the boss score from the level and store it in the entry; the
            // endless level uses the score its record already carries. Likewise, only the endless
            // record supplies the boss difficulty, through capdo.
            if (!endless) e.score = 100 + 10 * m;
            s->score = e.score;
            s->Done = (*T.BossDone)[e.ID_BOSS];
            if (endless) s->dokhoBoss = e.capdo;
            s->IsBossOnSpaw = true;
            GameObject* formation = SpawnChild((*kinds)[e.TypeOfWave].get(), w, "boss formation");
            // On the 32nd test level the boss formation is spawned but keeps its own groups and
            // entrance settings.
            if (!endless && m == 31) continue;
            // Boss groups come from row 39 whatever the boss's own formation kind is. If the row
            // is missing, k is left alone and the entrance is still set up.
            if (groups && InRange(*groups, 39)) s->k = (*groups)[39].moinhom;
            else Log::Error(kWho, "the boss group row is missing");
            auto* entrance = formation ? formation->GetComponent<BOSS>() : nullptr;
            if (!entrance) {
                Log::Error(kWho, "the formation of boss ", e.ID_BOSS, " has no boss entrance");
                continue;
            }
            SetEntrance(*entrance, T.waveBoss, e.ID_BOSS);
        }
    }
    FinishBuild(!endless, false);
    // The play mode is switched last, after FinishBuild, so code called during the build still
    // sees the previous mode.
    typePlay = endless ? TypePlay::endless
                       : kind == ReaderBuild::testFighter ? TypePlay::testFighter : TypePlay::testWave;
}
