/*
 * Builds the boss table at creation and, on request, draws an endless level from the table that
 * was read. XepRanDom pools the entries by Difficulty, numbers each pool at random through
 * RandomDS, keeps the low numbers and moves them to the wave slots of their difficulty. Pools,
 * table and assembled level share their records, so the IDs a draw writes also show in
 * infomationlevel.
 */
#include "leveldata/ImportXMLParent.h"

#include "battle/Done_GameController.h"
#include "leveldata/ImportXML.h"
#include "leveldata/LevelTableCheck.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

using namespace platform;

namespace {

template <class T>
void Pool(const std::vector<std::shared_ptr<T>>& from, int difficulty,
          std::vector<std::shared_ptr<T>>& into) {
    for (const auto& e : from) {
        if (e->Difficulty == difficulty) into.push_back(e);
    }
}

template <class T>
void TakeDrawn(const std::vector<std::shared_ptr<T>>& pool, int lastSlot,
               std::vector<std::shared_ptr<T>>& into) {
    for (const auto& e : pool) {
        if (e->ID <= lastSlot) into.push_back(e);
    }
}

// Shifts a drawn number 0..4 into its difficulty's block of slots: difficulty 3 adds 5 * 3 - 5 =
// 10 and gives 10..14. It adds to the ID in place, so it must run just once per draw.
template <class T>
void ToWaveSlot(const std::vector<std::shared_ptr<T>>& entries, int wavesPerDifficulty) {
    for (const auto& e : entries) e->ID += wavesPerDifficulty * e->Difficulty - wavesPerDifficulty;
}

}  // namespace

void ImportXMLParent::OnCreate() {
    auto bosses = MakeSharedArray<Ref<Done_DestroyByContact>>();
    for (const auto& boss : Bosss) {
        // An empty boss object still adds a null element, which keeps the index equal to the boss
        // id.
        bosses->push_back(boss ? boss->GetComponent<Done_DestroyByContact>() : nullptr);
    }
    BossDone = std::move(bosses);
    ReadXML();
}

void ImportXMLParent::OnFirstFrame() {
    if (isEndless) return;
    if (!importXML) {
        Log::Warning("ImportXMLParent on \"", gameObject().name(),
                     "\" reads no table and has no editor level table to take its bosses from");
        return;
    }
    waveBoss = importXML->waveBoss;
    BossDone = importXML->BossDone;
}

void ImportXMLParent::OnTableRead() {
    ImPortXML();
    // The fault counts returned are dropped: faults are logged and the table stays in use.
    LevelTableCheck::Check(resourceName(), infomationlevel);
    LevelTableCheck::CheckEndlessPool(resourceName(), infomationlevel, kWavesPerDifficulty);
}

void ImportXMLParent::XepRanDom() {
    if (controller) {
        controller->typePlay = TypePlay::endless;
    } else {
        Log::Warning("ImportXMLParent on \"", gameObject().name(),
                     "\" has no battle controller to set to endless play");
    }
    if (!readFinished()) {
        Log::Warning("The endless level is drawn from \"", resourceName(),
                     "\" before its read has finished; some of its waves may stay empty");
    }

    // Emptied first, or a second draw would pool every entry twice.
    for (InfoLevel& pool : ENDLESS) pool = InfoLevel{};
    for (int d = 0; d < kDifficulties; ++d) {
        InfoLevel& pool = ENDLESS[static_cast<size_t>(d)];
        for (const auto& level : infomationlevel) {
            Pool(level->basic, d, pool.basic);
            Pool(level->meteorite, d, pool.meteorite);
            Pool(level->Boss, d, pool.Boss);
        }
    }

    for (int d = 0; d < kDifficulties; ++d) {
        size_t di = static_cast<size_t>(d);
        InfoLevel& pool = ENDLESS[di];
        capdo[di] = capdoga[di] + capdothienthach[di] + capdoBoss[di];
        // The counts cover only the entries read; after a stopped read the pool can be larger,
        // and every pooled entry still needs its own number.
        if (capdo[di] != pool.waveCount()) {
            Log::Warning("Endless difficulty ", d, ": the read counted ", capdo[di],
                         " entries but the pool holds ", pool.waveCount(),
                         "; the pool is drawn as it is");
            capdo[di] = pool.waveCount();
        }
        if (capdo[di] <= 0) continue;
        RandomDS(0, capdo[di]);
        // One counter runs through all three lists, so a number is unique in the whole pool and
        // not just within its kind. With sau = 4,0,5,2,1,3 for three enemies, two meteorites and a
        // boss, only the enemy numbered 5 misses the level.
        size_t n = 0;
        for (const auto& e : pool.basic) e->ID = sau[n++];
        for (const auto& e : pool.meteorite) e->ID = sau[n++];
        for (const auto& e : pool.Boss) e->ID = sau[n++];
    }

    ENDLESSGHEP = InfoLevel{};
    const int lastSlot = kWavesPerDifficulty - 1;
    for (const InfoLevel& pool : ENDLESS) {
        TakeDrawn(pool.basic, lastSlot, ENDLESSGHEP.basic);
        TakeDrawn(pool.meteorite, lastSlot, ENDLESSGHEP.meteorite);
        TakeDrawn(pool.Boss, lastSlot, ENDLESSGHEP.Boss);
    }
    ToWaveSlot(ENDLESSGHEP.basic, kWavesPerDifficulty);
    ToWaveSlot(ENDLESSGHEP.meteorite, kWavesPerDifficulty);
    ToWaveSlot(ENDLESSGHEP.Boss, kWavesPerDifficulty);
}

// Draws without repeats by erasing each number taken: from 0,1,2 the picks r = 1,1,0 give 1,2,0. A
// `soluong` of zero or less leaves `sau` empty.
void ImportXMLParent::RandomDS(int diembatdau, int soluong) {
    std::vector<int> remaining;
    for (int i = 0; i < soluong; ++i) remaining.push_back(i);
    sau.clear();
    while (!remaining.empty()) {
        int r = Random::Range(0, static_cast<int>(remaining.size()));
        sau.push_back(diembatdau + remaining[static_cast<size_t>(r)]);
        remaining.erase(remaining.begin() + r);
    }
}
