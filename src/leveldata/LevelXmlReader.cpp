/*
 * Turns a packaged level XML table into InfoLevel records in two walks over the same document.
 * ReadXML loads and parses it, then ReadSteps runs as a routine: MakeLevels creates empty records,
 * CountLevels stores their numbers, and after a wait FillLevels reads the values into them. The
 * two walks are matched by position alone, so the document and the record lists must stay
 * unchanged between them. A fault in a step ends the routine with readFinished_ false and leaves
 * the records made so far in place.
 */
#include "leveldata/LevelXmlReader.h"

#include "leveldata/LevelTableCheck.h"
#include "leveldata/XmlFieldReader.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

using namespace platform;

namespace {

// Comments and processing instructions are nodes of the document like elements: a comment
// inside a section is an entry of it.
constexpr unsigned kParseFlags =
    pugi::parse_default | pugi::parse_declaration | pugi::parse_comments | pugi::parse_pi;

// At most `room` records, taken from it; `skipped` counts the entries beyond.
template <class T>
std::vector<std::shared_ptr<T>> NewRecords(pugi::xml_node section, size_t& room, size_t& skipped) {
    std::vector<std::shared_ptr<T>> records;
    // A level may lack a section; its list is then empty and takes no room.
    if (!section) return records;
    for (pugi::xml_node entry = section.first_child(); entry; entry = entry.next_sibling()) {
        // Only entries at the end of a section are passed over, so record j still belongs to child
        // j, which FillLevels relies on.
        if (room == 0) {
            ++skipped;
            continue;
        }
        records.push_back(std::make_shared<T>());
        --room;
    }
    return records;
}

// Indexes from 0 are shown from 1: level 0, section "Basics", entry 2 gives ": level 1, Basics
// entry 3" after the resource name.
std::string Where(const char* resource, size_t level, const char* section, size_t entry) {
    return std::string(resource) + ": level " + std::to_string(level + 1) + ", " + section +
           " entry " + std::to_string(entry + 1);
}

// The result covers the whole record and not just the weights: the reader stays failed after its
// first fault, so a bad field read earlier by the caller also gives false here.
bool ReadDropWeights(XmlFieldReader& r, DropWeights& weights, float& chance) {
    static constexpr const char* kNames[] = {"q0", "q1", "q2", "q3", "q4", "q5", "q6", "q7", "q8"};
    // The loop runs to the size of `weights`, so DropWeights must not have more elements than the
    // nine names above.
    for (size_t k = 0; k < weights.size(); ++k) r.Float("Mypresent", kNames[k], weights[k]);
    r.Float("Mypresent", "XacSuatRaQua", chance);
    return r.ok();
}

// Returns nothing because a fault stays in the reader and shows in the ok() that ReadDropWeights
// returns at the end of the record.
void ReadVeloboom(XmlFieldReader& r, VelocytyBoom& v) {
    r.Float("Veloboom", "Speed", v.speed);
    r.Flag("Veloboom", "Israndom", v.israndom);
    r.Flag("Veloboom", "Isall", v.isall);
    r.Float("Veloboom", "Min", v.min);
    r.Float("Veloboom", "Max", v.max);
    r.Float("Veloboom", "Delay", v.delay);
    r.Float("Veloboom", "FireRate", v.fireRate);
}

}  // namespace

// True means that the document is parsed, not that the levels are filled; that is known from
// readFinished() or OnTableRead. When startsRead() is false the document is only kept in xmlDoc.
bool LevelXmlReader::ReadXML() {
    const char* name = resourceName();
    std::optional<std::string> text = Resources::LoadText(name);
    if (!text) {
        Log::Error("Level table \"", name, "\" is missing from the packaged data");
        return false;
    }
    auto doc = std::make_shared<pugi::xml_document>();
    // load_buffer parses a copy of its own, so the document does not depend on `text`, which ends
    // with this method.
    pugi::xml_parse_result parsed = doc->load_buffer(text->data(), text->size(), kParseFlags);
    if (!parsed) {
        Log::Error("Level table \"", name, "\" is not well-formed XML: ", parsed.description(),
                   " at byte ", parsed.offset);
        return false;
    }
    // Replaced only after a good parse, so a failed load keeps the earlier document. xmlDoc must
    // be held as long as listInfo is used, since a pugi node is only a handle into its document.
    xmlDoc = std::move(doc);
    if (startsRead()) StartRoutine(ReadSteps());
    return true;
}

Routine LevelXmlReader::ReadSteps() {
    // Cleared first so that a repeated read does not count as finished while it runs or after it
    // fails.
    readFinished_ = false;
    // The counts are taken from the lists that MakeLevels builds, so the order matters; if either
    // fails, no value is read.
    if (!MakeLevels() || !CountLevels()) co_return;
    co_await Seconds(0.1);
    if (!FillLevels()) co_return;
    // Bounding needs the values from the XML, so it comes after the fill. It also comes before the
    // flag and OnTableRead, so both stand for a table already bounded, and readFinished() is true
    // inside OnTableRead.
    LevelTableCheck::Bound(resourceName(), infomationlevel);
    readFinished_ = true;
    OnTableRead();
}

bool LevelXmlReader::MakeLevels() {
    // The file is the declaration and then the root, whatever the root's name.
    pugi::xml_node root = xmlDoc->first_child().next_sibling();
    // The root must directly follow the declaration: comments are kept as nodes, so one between
    // them would be taken for the root and the lookup of "InfomationLevels" would fail.
    if (!root) {
        Log::Error("Level table \"", resourceName(),
                   "\" has no root element after the XML declaration");
        return false;
    }
    listInfo = root.child("InfomationLevels");
    if (!listInfo) {
        Log::Error("Level table \"", resourceName(), "\" has no \"InfomationLevels\" element");
        return false;
    }
    infomationlevel.clear();
    // Each child node makes a level, even a comment, which has no sections and so gets three empty
    // lists. FillLevels walks the same nodes and stays in step.
    for (pugi::xml_node level = listInfo.first_child(); level; level = level.next_sibling()) {
        auto info = std::make_shared<InfoLevel>();
        // The room is shared by the three sections in this order, so bosses are the first to be
        // left out. With 30 basics, 15 meteorites and 10 bosses, the room falls from 50 to 20 to
        // 5; five bosses are kept, `skipped` is 5 and the message reports 55 entries.
        size_t room = LevelTableCheck::kMaxWaves, skipped = 0;
        info->basic = NewRecords<Basic>(level.child("Basics"), room, skipped);
        info->meteorite = NewRecords<Meteorite>(level.child("Meteorites"), room, skipped);
        info->Boss = NewRecords<BOSSEX>(level.child("Bosses"), room, skipped);
        if (skipped > 0) {
            // The level is not in the list yet, so size() + 1 is its own number counted from 1.
            Log::Error("Level table \"", resourceName(), "\": level ", infomationlevel.size() + 1, " has ",
                       LevelTableCheck::kMaxWaves + skipped, " entries, more than the ", LevelTableCheck::kMaxWaves,
                       " waves a level holds; the entries after them are left out");
        }
        infomationlevel.push_back(std::move(info));
    }
    return true;
}

bool LevelXmlReader::CountLevels() {
    for (size_t i = 0; i < infomationlevel.size(); ++i) {
        const InfoLevel& level = *infomationlevel[i];
        // The four arrays are public and differ in size, so each is checked before the writes
        // below. At their initial sizes countWaveEachLV is the shortest with 60: index 59 fits,
        // and level 61 at index 60 ends the read.
        if (i >= soluongbasic.size() || i >= soluongmeterite.size() || i >= soluongBoss.size() ||
            i >= countWaveEachLV.size()) {
            Log::Error("Level table \"", resourceName(), "\": level ", i + 1,
                       " is one too many (a table holds at most ", countWaveEachLV.size(),
                       " levels); no values were read");
            // The levels before this one keep the counts already written.
            return false;
        }
        soluongbasic[i] = static_cast<int>(level.basic.size());
        soluongmeterite[i] = static_cast<int>(level.meteorite.size());
        soluongBoss[i] = static_cast<int>(level.Boss.size());
        countWaveEachLV[i] = level.waveCount();
    }
    return true;
}

bool LevelXmlReader::FillLevels() {
    const char* name = resourceName();
    size_t i = 0;
    // Levels are paired by position: node i fills record i, and the size check keeps the index
    // inside the list.
    for (pugi::xml_node node = listInfo.first_child(); node && i < infomationlevel.size();
         node = node.next_sibling(), ++i) {
        InfoLevel& level = *infomationlevel[i];
        pugi::xml_node entry = node.child("Basics").first_child();
        // The record count ends the loop, not the nodes, so entries left out by NewRecords are
        // never read. A missing section gives a null node but also no records, so the loop does
        // not run.
        for (size_t j = 0; j < level.basic.size(); ++j, entry = entry.next_sibling()) {
            // One broken entry ends the read of the whole table: later entries keep their default
            // values, and neither Bound nor OnTableRead runs.
            if (!FillBasic(entry, Where(name, i, "Basics", j), *level.basic[j])) return false;
        }
        entry = node.child("Meteorites").first_child();
        for (size_t j = 0; j < level.meteorite.size(); ++j, entry = entry.next_sibling()) {
            if (!FillMeteorite(entry, Where(name, i, "Meteorites", j), *level.meteorite[j])) {
                return false;
            }
        }
        entry = node.child("Bosses").first_child();
        for (size_t j = 0; j < level.Boss.size(); ++j, entry = entry.next_sibling()) {
            if (!FillBoss(entry, Where(name, i, "Bosses", j), *level.Boss[j])) return false;
        }
    }
    return true;
}

// A difficulty outside 0..10 is not counted and is not an error; the entry keeps its value. 10
// goes to the last slot, 11 to none.
void LevelXmlReader::CountDifficulty(std::array<int, kDifficulties>& counts, int difficulty) {
    if (difficulty >= 0 && difficulty < kDifficulties) ++counts[static_cast<size_t>(difficulty)];
}

// The fields are read without checking each result, since after the first fault the reader turns
// every later call into a no-op. The order of the calls thus decides which fields a broken entry
// still gets.
bool LevelXmlReader::FillBasic(pugi::xml_node node, const std::string& where, Basic& e) {
    XmlFieldReader r(node, where);
    r.Int("Thongsocoban", "ID", e.ID);
    // Counted only if the value was really read; otherwise the default in e.Difficulty would be
    // counted. An entry that fails at a later field stays counted.
    if (r.Int("Thongsocoban", "Difficulty", e.Difficulty)) CountDifficulty(capdoga, e.Difficulty);
    r.Text("Thongsocoban", "Name", e.Name);
    r.Int("Thongsocoban", "Health", e.health);
    r.Int("Thongsocoban", "Score", e.score);
    r.Float("Thongsocoban", "Scale", e.scale);
    r.Int("Thongsocoban", "TypeOfWave", e.TypeOfWave);
    r.Float("Thongsocoban", "TIME", e.TIME);
    // This value is an attribute of "Thongsocoban" although its field lies in findAndKill; the
    // fields read below come from the "FindAndKill" element.
    r.Int("Thongsocoban", "TypeDanduoi", e.findAndKill.isdanduoi);
    r.Flag("Thongsocoban", "IsTrung", e.istrung);
    r.Int("Thongsocoban", "HealthOfEgg", e.healthOfEgg);
    r.Flag("Thongsocoban", "Isnhim", e.isnhim);
    r.Int("Thongsocoban", "Soluonggai", e.soluonggai);
    r.Int("Thongsocoban", "SoluongType30", e.soluongType30);

    r.Flag("FindAndKill", "isFindPlayer", e.findAndKill.isfindPlayer);
    r.Int("FindAndKill", "TypeOfFindPlayer", e.findAndKill.typeOfFindPlayer);
    r.Float("FindAndKill", "TimeSpace", e.findAndKill.timespace);
    r.Float("FindAndKill", "WaitForFly", e.findAndKill.waitForFly);
    r.Float("FindAndKill", "TimeBegin", e.findAndKill.timeBegin);

    ReadVeloboom(r, e.veloboom);

    r.Int("Mutibullet", "Bulletnum", e.mutibullet.bulletnum);
    r.Float("Mutibullet", "BulletSpeed", e.mutibullet.bulletSpeed);
    r.Int("Mutibullet", "WayNum", e.mutibullet.wayNum);
    r.Float("Mutibullet", "GianCach", e.mutibullet.giancach);

    r.Int("Setdanduoi", "BulletNum", e.Setdanduoi._BulletNum);
    r.Float("Setdanduoi", "BulletSpeed", e.Setdanduoi._BulletSpeed);
    r.Float("Setdanduoi", "AccelerationSpeed", e.Setdanduoi._AccelerationSpeed);
    r.Float("Setdanduoi", "AutoReleaseTime", e.Setdanduoi._AutoReleaseTime);
    r.Float("Setdanduoi", "BetweenDelay", e.Setdanduoi._BetweenDelay);

    return ReadDropWeights(r, e.mypresent, e.xacSuatRaQua);
}

// Works like FillBasic but counts into capdothienthach, and needs only the elements
// "Thongsocoban", "Veloboom" and "Mypresent".
bool LevelXmlReader::FillMeteorite(pugi::xml_node node, const std::string& where, Meteorite& e) {
    XmlFieldReader r(node, where);
    r.Int("Thongsocoban", "ID", e.ID);
    if (r.Int("Thongsocoban", "Difficulty", e.Difficulty)) {
        CountDifficulty(capdothienthach, e.Difficulty);
    }
    r.Text("Thongsocoban", "Name", e.Name);
    r.Int("Thongsocoban", "Health", e.health);
    r.Int("Thongsocoban", "Score", e.score);
    r.Float("Thongsocoban", "Scale", e.scale);
    r.Flag("Thongsocoban", "IsRock", e.isRock);
    r.Float("Thongsocoban", "TimeOnturn", e.timeOnturn);
    r.Float("Thongsocoban", "FireRate", e.fireRate);
    r.Float("Thongsocoban", "Speedx", e.speedx);
    r.Float("Thongsocoban", "Speedy", e.speedy);
    r.Float("Thongsocoban", "Kmin", e.kmin);
    r.Float("Thongsocoban", "Kmax", e.kmax);
    ReadVeloboom(r, e.veloboom);
    return ReadDropWeights(r, e.mypresent, e.xacSuatRaQua);
}

// Needs only "Thongsocoban" and "Mypresent"; an entry without "Veloboom" is complete here.
bool LevelXmlReader::FillBoss(pugi::xml_node node, const std::string& where, BOSSEX& e) {
    XmlFieldReader r(node, where);
    r.Int("Thongsocoban", "ID", e.ID);
    if (r.Int("Thongsocoban", "Difficulty", e.Difficulty)) CountDifficulty(capdoBoss, e.Difficulty);
    r.Text("Thongsocoban", "Name", e.Name);
    r.Int("Thongsocoban", "Health", e.health);
    // The attribute is named "Elements" while the field is capdo, so a search for the field name
    // will not find it in the XML.
    r.Int("Thongsocoban", "Elements", e.capdo);
    r.Int("Thongsocoban", "Score", e.score);
    r.Float("Thongsocoban", "Scale", e.scale);
    r.Int("Thongsocoban", "TypeOfWave", e.TypeOfWave);
    r.Int("Thongsocoban", "ID_BOSS", e.ID_BOSS);
    return ReadDropWeights(r, e.mypresent, e.xacSuatRaQua);
}

// Replaces the IDs read from the XML, so it has to run after the fill, which would overwrite them
// again. Numbering restarts for each list of each level: three basics and two meteorites get 0, 1,
// 2 and 0, 1.
void LevelXmlReader::ImPortXML() {
    for (const auto& level : infomationlevel) {
        for (size_t k = 0; k < level->basic.size(); ++k) level->basic[k]->ID = static_cast<int>(k);
        for (size_t k = 0; k < level->meteorite.size(); ++k) {
            level->meteorite[k]->ID = static_cast<int>(k);
        }
        for (size_t k = 0; k < level->Boss.size(); ++k) level->Boss[k]->ID = static_cast<int>(k);
    }
}
