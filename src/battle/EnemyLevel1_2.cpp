/*
 * Places a wave's enemies under the battle's groups, gives them health, shots, drops, looks and
 * explosions, and hands over to the next wave container when the wave ends. PrepareLevel runs over
 * a whole level beforehand and makes room for what its spawners will need. On activation the drop
 * table is built first, then the enemies are placed and recorded in ListAllColor by group and
 * order of placing. The look routine and SetExplosion find enemies through those records, so they
 * must come after the placing. Deactivation clears much of the wave's setup, which has to be
 * supplied again before the spawner can place another wave.
 */
#include "battle/EnemyLevel1_2.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "battle/Done_DestroyByContact.h"
#include "battle/Done_GameController.h"
#include "battle/DropTable.h"
#include "battle/GivePresentToIntroduce.h"
#include "battle/taothienthach.h"
#include "bosses/Controler_heart_image.h"
#include "bosses/Infomation_of_boss.h"
#include "bosses/BaseBoss.h"
#include "enemies/Enemyshoot1.h"
#include "enemies/FindAndFly2.h"
#include "enemies/LV1_W1_ALL.h"
#include "foundation/ObjectPool.h"
#include "foundation/PopupPaper.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/BlockRecycler.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "platform/render/DrawList.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/Store.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"
#include "screens/FormParameterCampaign.h"

using namespace platform;

namespace {
// Room made at load for a battle's tweens: records at once, and points of a flight path.
constexpr size_t kBattleTweens = 384;
constexpr size_t kBattlePathPoints = 32;
constexpr int kBattlePathResolution = 10;
// Track entries, and blocks of each size class up to a routine's usual frame.
constexpr size_t kBattleAnimations = 256;
constexpr size_t kStockedBlockBytes = 1024;
constexpr size_t kStockedBlocks = 256;
// A few of the larger classes too: a routine holding a formation's columns (kind 44) is larger.
constexpr size_t kStockedLargeBlockBytes = 2048;
constexpr size_t kStockedLargeBlocks = 8;
// Colliders and swarm bullets on stage at once (a boss's pattern swarm runs to about 5,400).
constexpr size_t kBattleColliders = 2048;
constexpr size_t kBattleSwarm = 6144;
// Extra children allowed for in the container of the ship's hit effects, on top of those it has
// when the level is prepared.
constexpr size_t kEffectRoom = 256;
// Drops, boss shots and aimed bullets sit under the enemy-bullet containers while they fly.
constexpr size_t kFlyingRoom = 256;
// Explosions still playing from earlier kills when a wave's enemies all go at once.
constexpr int kExplosionsPlaying = 30;
// Routines alive at once (shot controllers, waves, homing shots) and drawables registered.
constexpr size_t kBattleRoutines = 2048;
constexpr size_t kBattleDrawables = 8192;
// Keys a battle may write for the first time (quests, timers, drops of a fresh save).
constexpr size_t kBattleNewKeys = 64;
// Each explosion template's most enemies in one wave: a busy wave kills more than an explosion
// pool holds.
class Blasts {
public:
    // A spawner's enemies' explosions, as SetExplosion gives them; the rest keep their template's.
    void Count(const EnemyLevel1_2& s, int placed) {
        int looked = 0;
        // The same condition under which SetExplosion hands out explosions; with SoLuongType30
        // set, the enemies keep their template's and are counted below.
        if (s.SoLuongType30 == 0 && s.instan) {
            std::array<int, 8> perKind{};
            const size_t kinds = std::min(s.Explosion.size(), perKind.size());
            for (const Point_Instantiate& p : *s.instan)
                if (p.TypeExplosion >= 0 && static_cast<size_t>(p.TypeExplosion) < kinds)
                    perKind[static_cast<size_t>(p.TypeExplosion)] += static_cast<int>(p.x.size());
            for (size_t e = 0; e < kinds; ++e) {
                // Looks can name more members than are placed, so the count is capped. With 20
                // placed, 12 named for kind 0 and 5 for kind 1, the pools get 12 and 5, and the
                // remaining 3 count for the template's own explosion.
                const int n = std::min(perKind[e], placed);
                Add(s.Explosion[e], n);
                looked += n;
            }
        }
        // looked can exceed placed when several kinds are each capped, so the inner min keeps the
        // remainder from going below zero. Kinds past the eight counted above fall into this
        // remainder too.
        if (s.Done) Add(s.Done->phatno, placed - std::min(looked, placed));
    }
    // Each pool stocked for its most, and those still playing from earlier kills.
    void Stock() const {
        for (const auto& [prefab, enemies] : most_) ObjectPool::Stock(prefab, enemies + kExplosionsPlaying);
    }

private:
    void Add(const Ref<GameObject>& prefab, int enemies) {
        if (!prefab || enemies <= 0) return;
        // One entry per prefab, holding the largest count and not the sum: 12 and later 20 leave
        // 20, to which Stock adds its 30.
        auto it = std::find_if(most_.begin(), most_.end(), [&](const auto& b) { return b.first == prefab.get(); });
        if (it == most_.end()) most_.emplace_back(prefab.get(), enemies);
        else it->second = std::max(it->second, enemies);
    }
    std::vector<std::pair<GameObject*, int>> most_;
};

// A boss copy is made at its first activation, in battle; its room is made with the level.
void MakeBossesRoom(const std::vector<GameObject*>& bosses, std::vector<GameObject*>& copies) {
    // Declared outside the loops and cleared before each use, so that their storage serves one
    // copy after another.
    std::vector<Infomation_of_boss*> carried;
    std::vector<BaseBoss*> fighters;
    std::vector<Done_DestroyByContact*> healths;
    std::vector<Graphic*> graphics;
    std::vector<SkeletonComponent*> figures;
    for (GameObject* prefab : bosses) {
        ObjectPool::GetPooled(prefab, copies);
        ObjectPool::GetSpawned(prefab, copies, true);
        for (GameObject* copy : copies) {
            carried.clear();
            copy->GetComponentsInChildren<Infomation_of_boss>(carried, true);
            for (Infomation_of_boss* info : carried) info->MakeRoom(Done_GameController::Current);
            fighters.clear();
            copy->GetComponentsInChildren<BaseBoss>(fighters, true);
            for (BaseBoss* boss : fighters) boss->MakeRoom();
            // Its figures (its own, its parts') are built at its first activation; their looks
            // are built now and taken then.
            figures.clear();
            copy->GetComponentsInChildren<SkeletonComponent>(figures, true);
            for (SkeletonComponent* figure : figures) figure->Prepare(figure->skeletonData);
            // Its health bar is first shown in battle; its graphics' elements are made now.
            healths.clear();
            copy->GetComponentsInChildren<Done_DestroyByContact>(healths, true);
            for (Done_DestroyByContact* health : healths) {
                GameObject* holder = health->controler_heart ? health->controler_heart->Holder() : nullptr;
                if (!holder) continue;
                graphics.clear();
                holder->GetComponentsInChildren<Graphic>(graphics, true);
                for (Graphic* g : graphics) g->rectTransform();
            }
        }
    }
}

}  // namespace

void EnemyLevel1_2::OnCreate() {
    controller = Done_GameController::Current;
    if (!controller) return;
    // listgroup1 has kGroups places, so a longer k must not drive the index past its end.
    const int groups = std::min<int>(kGroups, static_cast<int>(k.size()));
    for (int i = 0; i < groups; ++i) listgroup1[i] = controller->groupenemy[i];
}

void EnemyLevel1_2::OnActivate() {
    // The controller may not have existed when OnCreate ran, so it is looked up again, and the
    // groups are taken afresh on each activation.
    if (!controller) controller = Done_GameController::Current;
    Done_GameController* c = controller.get();
    if (c)
        for (int i = 0; i < kGroups; ++i) listgroup1[i] = c->groupenemy[i];
    // OnDeactivate empties k, so a spawner switched on again without new numbers stops here,
    // before it touches the controller's wave number or enemy count.
    if (k.empty()) {
        Log::Warning("Wave spawner of wave ", sothutuWave, ": no enemies per group; nothing is placed");
        return;
    }
    if (!c) {
        Log::Error("Wave spawner of wave ", sothutuWave, ": no battle controller; nothing is placed");
        return;
    }
    tongSo = 0;
    // For k of 5, 5 and 4 this gives 14, the number passed to the controller at the end of the
    // start.
    for (int n : k) tongSo += n;
    if (warning) warning->Play();
    // Must come before the placing: PlaceEnemy hands each enemy the drop table made here.
    Setup();

    Transform* container = transform().parent();
    // A container with four or more children, or a spawner with no parent, places nothing here.
    // The look and explosion steps below then find no recorded enemies and skip their entries.
    if (container && container->childCount() <= 3) Instaler_Enemy();
    // A boss keeps the look and explosion of its own template.
    if (!IsBossOnSpaw && instan && !instan->empty()) {
        StartRoutine(translate_color());
        SetExplosion();
    }
    // With DontGetSohieuWave set the controller keeps its own wave number, but the text below
    // still shows this spawner's.
    if (!c->DontGetSohieuWave) c->soHieuWave = sothutuWave;
    if (FormParameterCampaign* display = c->formParameterCampaign.get(); display && display->txtWave)
        display->txtWave->SetText((c->language ? c->language->WAVE : std::string()) + std::to_string(sothutuWave));
    if (sothutuWave == 1 || sothutuWave == 6) c->isHanCheRaP = false;
    if (GivePresentToIntroduce::Current) GivePresentToIntroduce::Current->Spaw();
    c->soLuongEnemy = tongSo;
}

// Resetting instan gives up only this spawner's share of the table; a running translate_color
// holds its own. The empty k blocks another start until it is filled again.
void EnemyLevel1_2::OnDeactivate() {
    SoLuongType30 = 0;
    instan.reset();
    k.clear();
    istrung = false;
    isfindPlayer = false;
}

// Runs in two stages. The walk over the wave containers collects templates, looks, bosses,
// explosion counts and the largest wave; only then are pools stocked and copies prepared, since
// the largest figures are not known until the walk is over.
void EnemyLevel1_2::PrepareLevel(Transform& level) {
    // The battle's tweens (formation flights, paths, button rocks) take records made now.
    Tweens::runner().Reserve(kBattleTweens, kBattlePathPoints, kBattlePathResolution);
    // Animations set and routines started at once when a wave comes on take kept blocks.
    AnimationState::StockEntries(kBattleAnimations);
    for (size_t bytes = BlockRecycler::kStep; bytes <= kStockedBlockBytes; bytes += BlockRecycler::kStep)
        BlockRecycler::Stock(bytes, kStockedBlocks);
    // Begins one step above the last class stocked by the loop before, so no class is stocked
    // twice.
    for (size_t bytes = kStockedBlockBytes + BlockRecycler::kStep; bytes <= kStockedLargeBlockBytes;
         bytes += BlockRecycler::kStep)
        BlockRecycler::Stock(bytes, kStockedLargeBlocks);
    World& world = level.gameObject().world();
    world.Module<PhysicsWorld2D>().Reserve(kBattleColliders, kBattleSwarm);
    world.routines().Reserve(kBattleRoutines);
    if (DrawList* draw = world.FindModule<DrawList>()) draw->Reserve(kBattleDrawables);
    if (KeyValueStore* store = world.FindModule<KeyValueStore>()) store->Reserve(kBattleNewKeys);
    std::vector<std::shared_ptr<const SkeletonData>> looks;
    std::vector<GameObject*> templates;
    std::vector<GameObject*> bosses;
    Blasts blasts;
    // Compared by pointer, so a look shared by several waves is kept once and each copy prepares
    // it once.
    auto look = [&looks](const std::shared_ptr<const SkeletonData>& data) {
        if (data && std::find(looks.begin(), looks.end(), data) == looks.end()) looks.push_back(data);
    };
    auto lookList = [&look](const std::shared_ptr<std::vector<Point_Instantiate>>& list) {
        if (list)
            for (const Point_Instantiate& p : *list) look(p.type_enemy);
    };
    auto kind = [&templates](Done_DestroyByContact* prefab) {
        GameObject* o = prefab ? &prefab->gameObject() : nullptr;
        if (o && std::find(templates.begin(), templates.end(), o) == templates.end()) templates.push_back(o);
    };
    int mostPlaced = 0;
    for (int w = 0; w < level.childCount(); ++w) {
        Transform& container = *level.GetChild(w);
        for (int i = 0; i < container.childCount(); ++i) {
            GameObject& part = container.GetChild(i)->gameObject();
            if (LV1_W1_ALL* formation = part.GetComponent<LV1_W1_ALL>()) formation->PrepareRoom();
            if (EnemyLevel1_2* s = part.GetComponent<EnemyLevel1_2>()) {
                s->ReserveForStart();
                int placed = 0;
                // A negative count adds nothing, just as the placing loop runs no turns for it.
                for (int n : s->k) placed += std::max(0, n);
                mostPlaced = std::max(mostPlaced, placed);
                if (s->IsBossOnSpaw) {
                    // A boss spawner adds its boss and nothing else: its looks and explosions are
                    // not handed out at the start, so collecting them would only waste
                    // preparation.
                    if (s->Done) bosses.push_back(&s->Done->gameObject());
                    continue;
                }
                kind(s->Done.get());
                lookList(s->instan);
                // The looks the chicks take after hatching are prepared along with the eggs' own.
                lookList(s->saukhino);
                blasts.Count(*s, placed);
            }
            if (taothienthach* t = part.GetComponent<taothienthach>()) {
                t->ReserveForStart();
                for (const auto& prefab : t->DoneEnemy) kind(prefab.get());
                look(t->SetColor.type_enemy);
                look(t->SetEgg.type_enemy);
            }
        }
    }
    // A wave's enemies are placed under the battle's groups, and a formation may move them all
    // into one group: each has room for the largest wave.
    if (Done_GameController* c = Done_GameController::Current) {
        // With 40 enemies in the largest wave, a group that already has 3 children gets room for
        // 83.
        if (mostPlaced > 0)
            for (const Ref<GameObject>& group : c->groupenemy)
                // Twice: an egg's chick comes out beside it.
                if (group) group->transform().ReserveChildren(2 * static_cast<size_t>(mostPlaced) + group->transform().childCount());
        // The ship's hit effects are placed under one container while they play.
        if (c->ParentOfEffect) c->ParentOfEffect->ReserveChildren(c->ParentOfEffect->childCount() + kEffectRoom);
        // On top of the room pattern controllers ask for their warmed bullets.
        auto flying = [](Transform* t) {
            // Adds to the capacity and not to the child count, so room reserved earlier is kept: a
            // capacity of 500 becomes a request for 756.
            if (t) t->ReserveChildren(t->children().capacity() + kFlyingRoom);
        };
        flying(c->ParentOfBuletEnemy.get());
        if (c->ParentOfPatternBullets && c->ParentOfPatternBullets->childCount() > 0)
            flying(c->ParentOfPatternBullets->GetChild(0));
    }
    // Only after the walk, when each explosion's largest count is settled.
    blasts.Stock();
    std::vector<GameObject*> copies;
    MakeBossesRoom(bosses, copies);
    // An egg's chick comes out of its own pool and takes the egg's look after it.
    for (size_t i = 0, n = templates.size(); i < n; ++i)
        if (auto* egg = templates[i]->GetComponent<Done_DestroyByContact>()) kind(egg->gaconPrefab.get());
    if (looks.empty()) return;
    // templates now holds the chick prefabs too. The loop that added them ran to the count taken
    // before it, so a chick's own gaconPrefab is not followed.
    for (GameObject* prefab : templates) {
        ObjectPool::GetPooled(prefab, copies);
        ObjectPool::GetSpawned(prefab, copies, true);
        for (GameObject* copy : copies) {
            Transform& body = copy->transform();
            SkeletonAnimation* skeleton =
                body.childCount() > 0 ? body.GetChild(0)->gameObject().GetComponent<SkeletonAnimation>() : nullptr;
            if (!skeleton) continue;
            // Its own look first: a copy not taken yet builds it when it is first taken.
            skeleton->Prepare(skeleton->skeletonData);
            // A pooled copy may serve any wave that uses its template, so it gets every look
            // collected from the level. With 6 looks, 50 copies make 350 Prepare calls, counting
            // one each for their own look.
            for (const auto& data : looks) skeleton->Prepare(data);
        }
    }
}

// Makes the start's containers at load, so that placing a wave does not have to grow them. It
// places nothing and leaves instan as it is.
void EnemyLevel1_2::ReserveForStart() {
    if (k.empty()) return;
    // Sized as the start makes them, so that its assignment keeps their room.
    ListAllColor.resize(k.size());
    for (size_t i = 0; i < k.size(); ++i) ListAllColor[i].listDone.reserve(static_cast<size_t>(std::max(0, k[i])));
    // Its own drop table (a copy of a spawner shares its template's), for the start to fill.
    xacxuat_congdon = std::make_shared<std::vector<float>>(11, 0.0f);
    // largeLooksOf_ remembers which table the copy was made from. If instan is replaced before the
    // start, translate_color sees the difference and makes a new copy.
    if (SoLuongType30 > 0 && instan && !instan->empty()) {
        largeLooks_ = LargeLooks(instan);
        largeLooksOf_ = instan;
    }
    size_t placed = 0;
    // Counts the members named by the looks, as SetExplosion can add one map entry for each.
    if (const auto& list = largeLooks_ ? largeLooks_ : instan)
        for (const Point_Instantiate& p : *list) placed += p.x.size();
    SetExplosionToEnemy.reserve(SetExplosionToEnemy.size() + placed);
}

std::shared_ptr<std::vector<Point_Instantiate>> EnemyLevel1_2::LargeLooks(
    const std::shared_ptr<std::vector<Point_Instantiate>>& looks) const {
    // Rewritten in a copy, as the look tables are shared with every later wave that uses them.
    auto own = std::make_shared<std::vector<Point_Instantiate>>(*looks);
    // Needs a table with at least one look and a positive SoLuongType30; both callers check this
    // first.
    Point_Instantiate& first = own->front();
    first.x.resize(SoLuongType30);
    // For SoLuongType30 of 3, x becomes 0, 1, 2 and y becomes 0, 0, 0: the first three enemies of
    // group 0. Later looks in the table stay unchanged.
    for (int n = 0; n < SoLuongType30; ++n) first.x[n] = n;
    first.y.assign(SoLuongType30, 0);
    return own;
}

// Binary search over entries kept sorted by key. It returns the place where the key is or would be
// inserted, possibly the end, so callers must ask Holds before reading the entry.
EnemyLevel1_2::ExplosionMap::Entries::const_iterator EnemyLevel1_2::ExplosionMap::Place(const Key& key) const {
    return std::lower_bound(entries_.begin(), entries_.end(), key,
                            [](const auto& e, const Key& k) { return e.first < k; });
}

// A key not yet present is inserted with an empty Ref at its sorted place, which keeps the search
// valid. Inserting shifts later entries, so a reference from an earlier call must not be kept
// across this one.
Ref<Done_DestroyByContact>& EnemyLevel1_2::ExplosionMap::operator[](const Key& key) {
    const auto at = Place(key);
    if (!Holds(at, key)) return entries_.insert(at, {key, Ref<Done_DestroyByContact>()})->second;
    // Place gives a const iterator; its distance from the start reaches the same entry in writable
    // form.
    return entries_[static_cast<size_t>(at - entries_.cbegin())].second;
}

const Ref<Done_DestroyByContact>& EnemyLevel1_2::ExplosionMap::at(const Key& key) const {
    const auto it = Place(key);
    if (!Holds(it, key)) throw std::out_of_range("EnemyLevel1_2::ExplosionMap::at");
    return it->second;
}

size_t EnemyLevel1_2::ExplosionMap::count(const Key& key) const { return Holds(Place(key), key) ? 1 : 0; }

void EnemyLevel1_2::Setup() {
    // Comes first because it refreshes ownedWeights_, from which the table below is computed.
    IfBuyPlane();
    // A table no enemy holds yet (the spawner's own from its making) is filled in place.
    if (xacxuat_congdon && xacxuat_congdon.use_count() == 1) DropTable::FillCumulative(ownedWeights_, *xacxuat_congdon);
    else xacxuat_congdon = DropTable::Cumulative(ownedWeights_);
    if (controller) controller->UpdateRound();
}

void EnemyLevel1_2::IfBuyPlane() {
    if (!xaxsuat_raqua)
        Log::Warning("Wave spawner of wave ", sothutuWave, ": no drop weights; its enemies drop nothing");
    // Without weights an empty set is used, so a table is still built and enemies do not receive
    // the one from an earlier wave.
    ownedWeights_ = xaxsuat_raqua ? DropTable::Owned(*xaxsuat_raqua) : DropTable::Weights{};
}

void EnemyLevel1_2::Xacsuatraqua(const std::array<float, 9>& qua) {
    // A fresh array: the one held may be the level entry's own.
    xaxsuat_raqua = std::make_shared<std::array<float, 9>>(qua);
    // The last two weights are also kept by themselves: with 3 at index 7 and 5 at index 8,
    // Pmacdinh is 3 and Bmacdinh is 5. The cumulative table follows the new weights only at the
    // next Setup.
    Bmacdinh = qua[8];
    Pmacdinh = qua[7];
}

void EnemyLevel1_2::Instaler_Enemy() {
    if (k.empty()) return;
    // Done before the template check, so that a start without a template leaves empty groups and
    // not enemies from an earlier one.
    ListAllColor.assign(k.size(), ListDoneColor{});
    if (!Done) {
        Log::Error("Wave spawner of wave ", sothutuWave, ": no enemy template; nothing is placed");
        return;
    }
    if (static_cast<int>(k.size()) > kGroups)
        Log::Error("Wave spawner of wave ", sothutuWave, ": ", k.size(), " groups asked for, only ", kGroups,
                   " exist; the rest are not placed");
    GameObject& prefab = Done->gameObject();
    const int groups = std::min<int>(kGroups, static_cast<int>(k.size()));
    for (int i = 0; i < groups; ++i) {
        // A missing group is skipped, not closed up: its record stays empty and later groups keep
        // their index, on which the looks' y values depend.
        if (!listgroup1[i]) {
            Log::Error("Wave spawner of wave ", sothutuWave, ": enemy group ", i, " is missing; its ", k[i],
                       " enemies are not placed");
            continue;
        }
        for (int n = 0; n < k[i]; ++n) PlaceEnemy(i, prefab);
    }
}

// The caller has checked that group i exists, and ListAllColor must already have a record for it.
void EnemyLevel1_2::PlaceEnemy(int i, GameObject& prefab) {
    Transform& group = listgroup1[i]->transform();
    GameObject* copy = ObjectPool::Spawn(&prefab, group.position(), Quaternion::identity());
    Done_DestroyByContact* e = copy ? copy->GetComponent<Done_DestroyByContact>() : nullptr;
    if (!e) {
        Log::Error("Wave spawner of wave ", sothutuWave, ": the enemy template gave no enemy");
        return;
    }
    Enemy = e;
    // The place in listDone is the x by which looks name this enemy: the first one placed in a
    // group is 0. Changing the order of placing would change who gets which look.
    ListAllColor[i].listDone.emplace_back(e);
    copy->transform().SetParent(&group);
    copy->transform().SetPosition(Done_GameController::positionOfGroupEachEnemy[i]);
    // Set after the parent change, so the scale counts relative to the group. A scale of 1.2 with
    // ScaleAllEnemy at 0.5 gives 0.6.
    const float s = scale * Done_GameController::ScaleAllEnemy;
    copy->transform().SetLocalScale(Vector3(s, s, s));
    e->scoreValue = score;

    if (IsBossOnSpaw) {
        e->doKhoBoss = dokhoBoss;
    } else if (istrung) {
        // An egg splits the health: with health 100 and HealthOfEgg 30 it passes 30 and 70. The
        // ordinary enemy below passes 100 and 30, undivided.
        e->Translate_heart(static_cast<float>(HealthOfEgg), static_cast<float>(health - HealthOfEgg),
                           kieuquydao == 30);
    } else {
        e->Translate_heart(static_cast<float>(health), static_cast<float>(HealthOfEgg), kieuquydao == 30);
    }
    e->CaidatBantoa(isnhim, soluongGai);

    Enemyshoot1* fire = copy->GetComponent<Enemyshoot1>();
    if (istrung) {
        e->CaiTrung(false, isdanduoi);
        // The shot values of an egg, including those given to e, are passed on only when the copy
        // has an Enemyshoot1.
        if (fire) {
            fire->NoSpriteBullet = noSpriteBullet;
            if (isdanduoi == 2) {
                e->nhieutia(bulletnum, bulletSpeed, wayNum, giancach);
            } else if (isdanduoi == 1) {
                e->Duoi(_BulletNum, _BulletSpeed, _AccelerationSpeed, _AutoReleaseTime, _BetweenDelay);
            } else if (isdanduoi == 0) {
                // The egg's own shooter starts with both flags off, while e receives the real
                // israndom and isall with the same timing. For types 1 and 2 only e gets the
                // pattern.
                fire->Setup(false, false, max, delay, firerate, speed, IsFindPlayer, timeTobeginFire);
                e->Setup(israndom, isall, max, delay, firerate, speed, IsFindPlayer, timeTobeginFire);
            }
        }
        // An egg only has the dive settings stored on e; an ordinary enemy has its own FindAndFly2
        // switched on at once.
        if (isfindPlayer) {
            e->isGaduoi = true;
            e->SetUp(typeOfFindPlayer, timespace, waitForFly, timeBegin);
        }
    } else {
        if (fire) {
            fire->NoSpriteBullet = noSpriteBullet;
            if (isdanduoi == 2) fire->nhieutia(bulletnum, bulletSpeed, wayNum, giancach);
            else if (isdanduoi == 1) fire->Duoi(_BulletNum, _BulletSpeed, _AccelerationSpeed, _AutoReleaseTime, _BetweenDelay);
            else if (isdanduoi == 0) fire->Setup(israndom, isall, max, delay, firerate, speed, IsFindPlayer, timeTobeginFire);
        }
        if (isfindPlayer) {
            if (FindAndFly2* dive = copy->GetComponent<FindAndFly2>()) {
                dive->SetEnabled(true);
                dive->SetUp(typeOfFindPlayer, timespace, waitForFly, timeBegin);
            }
        }
    }

    e->xacSuatRaQua = xacSuatRaQua;
    e->xacSuatRaBP = xacSuatRaBP;
    // The wave's enemies are handed the same table, which is why Setup refills it in place only
    // while nothing else shares it.
    e->Translate_Present(xacxuat_congdon, xacSuatRaQua);
}

Routine EnemyLevel1_2::translate_color() {
    // Held for the whole routine: the spawner's own field is cleared when the wave ends.
    std::shared_ptr<std::vector<Point_Instantiate>> looks = instan;
    if (!looks) co_return;
    // The copy made at load is used only if it came from this very table; otherwise one is made
    // now. instan is switched to it as well.
    if (SoLuongType30 > 0 && !looks->empty()) {
        // The large enemies all take the first look (made at load when the level was prepared).
        instan = looks = largeLooks_ && largeLooksOf_ == looks ? largeLooks_ : LargeLooks(looks);
    }
    // Taken before the first wait, because OnDeactivate may clear istrung while the routine is
    // suspended.
    const std::shared_ptr<std::vector<Point_Instantiate>> chicks = saukhino;
    const bool egg = istrung;
    for (size_t q = 0; q < looks->size(); ++q) {
        const Point_Instantiate& look = (*looks)[q];
        // Each x and y pair names one enemy: x of 0 and 2 with y of 1 and 1 picks the first and
        // third enemies of group 1.
        for (size_t t = 0; t < look.x.size(); ++t) {
            xx = look.x[t];
            // A y list shorter than x gives -1, which counts as a group without members, so the
            // entry is skipped.
            yy = t < look.y.size() ? look.y[t] : -1;
            const int members = yy >= 0 && yy < static_cast<int>(ListAllColor.size())
                                    ? static_cast<int>(ListAllColor[yy].listDone.size())
                                    : 0;
            if (xx < 0 || xx >= members) {
                Log::Info("xx number of enemy each group > or = number listgroup yy");
                continue;
            }
            Ref<Done_DestroyByContact> member = ListAllColor[yy].listDone[xx];
            if (!member) continue;
            Transform& body = member->transform();
            SkeletonAnimation* skeleton =
                body.childCount() > 0 ? body.GetChild(0)->gameObject().GetComponent<SkeletonAnimation>() : nullptr;
            if (skeleton) {
                skeleton->Initialize(false);
                // A look without skeleton data changes only the animation and skin, and the
                // template's figure stays.
                if (look.type_enemy) skeleton->skeletonData = look.type_enemy;
                skeleton->startingAnimation = look.animationName;
                skeleton->startingLoop = true;
                skeleton->Initialize(true);
                // One wait per enemy with a skeleton, one after another, which spreads the
                // rebuilding out: 40 enemies ask for at most 0.4 seconds in all. The enemy may be
                // gone or inactive afterwards, so it is tested again.
                co_await Seconds(Random::Range(0.0f, 0.01f));
                if (member && member->gameObject().activeInHierarchy()) {
                    skeleton->initialSkinName = look.mySkinName;
                    skeleton->Initialize(true);
                    if (!look.mySkinName.empty()) skeleton->skeleton().SetSkin(look.mySkinName);
                }
            }
            // The chick's look is chosen by the look's index q, not by the enemy, so enemies
            // sharing an egg look also share a chick look. It does not depend on the egg having a
            // skeleton.
            if (egg && member) {
                if (chicks && q < chicks->size()) {
                    const Point_Instantiate& chick = (*chicks)[q];
                    member->sauKhiNo.animationName = chick.animationName;
                    member->sauKhiNo.type_enemy = chick.type_enemy;
                    member->sauKhiNo.mySkinName = chick.mySkinName;
                } else {
                    Log::Warning("Wave spawner of wave ", sothutuWave, ": no chick look for look ", q,
                                 "; its chicks keep their template's look");
                }
            }
        }
    }
}

void EnemyLevel1_2::SetExplosion() {
    if (IsBossOnSpaw || SoLuongType30 != 0 || !instan) return;
    bool beyond = false;
    for (size_t i = 0; i < instan->size(); ++i) {
        const Point_Instantiate& look = (*instan)[i];
        for (size_t j = 0; j < look.x.size(); ++j) {
            const int x = look.x[j];
            const int y = j < look.y.size() ? look.y[j] : -1;
            // The same tests as in translate_color, so looks naming enemies that were not placed
            // are passed over.
            if (y < 0 || y >= static_cast<int>(ListAllColor.size()) || x < 0 ||
                x >= static_cast<int>(ListAllColor[y].listDone.size()))
                continue;
            // Only noted here and logged once after the loops, so a large table does not log for
            // each member.
            if (i >= kExplosionGrid || j >= kExplosionGrid) {
                beyond = true;
                continue;
            }
            Done_DestroyByContact* member = ListAllColor[y].listDone[x].get();
            if (!member) continue;
            // The key is the look's index and the place within it, not group and order. If look 1
            // has x 4 and y 0 at place 2, the key 1, 2 leads to the fifth enemy of group 0.
            SetExplosionToEnemy[{static_cast<int>(i), static_cast<int>(j)}] = member;
            const int kind = look.TypeExplosion;
            // Explosion and scaleExplosion are read with the same index, so kind has to fit both.
            // The enemy stays in the map even when it does not.
            if (kind < 0 || kind >= static_cast<int>(Explosion.size()) ||
                kind >= static_cast<int>(scaleExplosion.size())) {
                Log::Warning("Wave spawner of wave ", sothutuWave, ": look ", i, " names explosion ", kind,
                             ", which is not in its tables; its enemies keep their own");
                continue;
            }
            member->phatno = Explosion[kind];
            member->ScaleExplosion = scaleExplosion[kind];
        }
    }
    if (beyond)
        Log::Error("Wave spawner of wave ", sothutuWave, ": its looks go beyond ", kExplosionGrid, " records of ",
                   kExplosionGrid, " members; those members keep their own explosion");
}

// Ends the running wave. Expects the spawner inside a wave container inside the level, and works
// on whichever container is active, which need not be this spawner's own.
void EnemyLevel1_2::ChangedParent() {
    Done_GameController* c = controller ? controller.get() : Done_GameController::Current;
    Transform* container = transform().parent();
    Transform* level = container ? container->parent() : nullptr;
    if (!c || !level) {
        Log::Error("Wave spawner of wave ", sothutuWave, ": not inside a level; the wave cannot end");
        return;
    }
    const int n = level->childCount();
    sothutu = -1;
    // The last active container wins: with 0 and 2 active, sothutu becomes 2.
    for (int i = 0; i < n; ++i)
        if (level->GetChild(i)->gameObject().activeSelf()) sothutu = i;
    if (sothutu < 0) {
        // Nothing to hand over to: the level ends rather than hanging without a wave.
        Log::Warning("Wave spawner of wave ", sothutuWave, ": no wave container is running; the level ends");
        c->hienthiVictory();
        return;
    }
    Transform& current = *level->GetChild(sothutu);
    // This may switch off the spawner itself and run its OnDeactivate. The steps after it rely on
    // locals and sothutu, which OnDeactivate leaves alone.
    for (int i = 0; i < current.childCount(); ++i) current.GetChild(i)->gameObject().SetActive(false);
    current.gameObject().SetActive(false);

    // A boss battle ends with the first wave that ends, even if more containers follow.
    if (c->typePlay == TypePlay::boss) {
        c->hienthiVictory();
        return;
    }
    // With 5 containers, ending number 3 starts number 4, and ending number 4 brings victory. Q3
    // goes up only on a handover, and only if mandangchon matches the stored level_name.
    if (sothutu < n - 1) {
        if (c->mandangchon == Store::GetInt("level_name")) Store::SetInt("Q3", Store::GetInt("Q3") + 1);
        level->GetChild(sothutu + 1)->gameObject().SetActive(true);
    } else {
        c->hienthiVictory();
    }
    // sothutu still names the wave that has just ended, not the one switched on above. This also
    // runs after the last wave, once victory has been shown.
    if (c->typePlay == TypePlay::endless) {
        c->QuestOfEndless(sothutu);
        Log::Info("Add time vao nhiệm vụ  ", sothutu, Store::GetInt("Q9"));
    }
}
