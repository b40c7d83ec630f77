#include "scene/TemplateCheck.h"

#include <string>
#include <unordered_set>

#include "battle/Done_DestroyByContact.h"
#include "battle/Done_GameController.h"
#include "battle/taothienthach.h"
#include "foundation/ObjectPool.h"
#include "leveldata/ImportXML.h"
#include "leveldata/ImportXMLParent.h"
#include "platform/core/Log.h"

using namespace platform;

namespace scene {
namespace {

class Checker {
public:
    void Require(const GameObject& prefab, bool present, const char* field, const char* what) {
        if (present) return;
        ++missing;
        Log::Error("Scene: pooled template \"", prefab.name(), "\" has no ", what, " (", field, ")");
    }
    int missing = 0;
};

// The enemy templates the wave spawners place: any of them may be laid as an egg.
template <class Table>
void AddHatchers(const Table* table, std::unordered_set<const Done_DestroyByContact*>& out) {
    if (!table || !table->chickenDone) return;
    for (const auto& enemy : *table->chickenDone)
        if (enemy) out.insert(enemy.get());
}

}  // namespace

int CheckPooledTemplates(const Done_GameController& c) {
    std::unordered_set<const Done_DestroyByContact*> hatchers;
    AddHatchers(c.thongtinwave.get(), hatchers);
    AddHatchers(c.Boss.get(), hatchers);
    AddHatchers(c.thongtinwave2.get(), hatchers);
    AddHatchers(c.waveTest.get(), hatchers);

    Checker check;
    for (const ObjectPool::StartupPool& entry : ObjectPool::instance().startupPools) {
        const GameObject* prefab = entry.prefab.get();
        if (!prefab) continue;
        if (const auto* health = prefab->GetComponent<Done_DestroyByContact>()) {
            // Enemy bullets ("dandich") end on contact; everything else that takes hits explodes.
            if (prefab->tag() != "dandich")
                check.Require(*prefab, health->phatno, "Done_DestroyByContact.phatno", "explosion");
            if (hatchers.count(health)) {
                check.Require(*prefab, health->gaconPrefab, "Done_DestroyByContact.gaconPrefab", "chick");
                hatchers.erase(health);
            }
        }
        if (const auto* rocks = prefab->GetComponent<taothienthach>())
            for (const auto& enemy : rocks->DoneEnemy)
                check.Require(*prefab, enemy, "taothienthach.DoneEnemy", "falling rock or enemy");
    }
    // A spawner's enemy that was never pooled would be copied fresh, with whatever it had.
    for (const Done_DestroyByContact* enemy : hatchers)
        check.Require(enemy->gameObject(), false, "ObjectPool.startupPools", "pool");
    return check.missing;
}

}  // namespace scene
