/*
 * Keeps one instance reachable through Curent and fills its eachDifficulty records from the
 * packaged presets at the first frame. OnCreate claims Curent and OnDestroy gives it up, while
 * ReadPresets matches the children of the root to the records by position. The read stops at the
 * first fault, and whatever it has not reached keeps the values it had before.
 */
#include "leveldata/Level_Of_Difficulty.h"

#include <string>

#include "leveldata/XmlFieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/resources/Resources.h"

using namespace platform;

Ref<Level_Of_Difficulty> Level_Of_Difficulty::Curent;

namespace {

constexpr const char* kResource = "Info_Difficulty";
// Comments stay in the tree as nodes, so one placed among the presets takes a preset's position
// and fails as an entry that is not an element.
constexpr unsigned kParseFlags = pugi::parse_default | pugi::parse_comments | pugi::parse_pi;

}  // namespace

// The first instance wins: a later one destroys its whole game object, with any other components
// on it, and leaves Curent as it is.
void Level_Of_Difficulty::OnCreate() {
    if (Curent && Curent.get() != this) {
        Destroy(&gameObject());
        return;
    }
    Curent = this;
}

void Level_Of_Difficulty::OnDestroy() {
    // The check matters for a rejected duplicate: its own end must not clear the reference to the
    // instance that is still in use.
    if (Curent.get() == this) Curent.reset();
}

void Level_Of_Difficulty::OnFirstFrame() {
    ReadPresets();
}

void Level_Of_Difficulty::ReadPresets() {
    std::optional<std::string> text = Resources::LoadText(kResource);
    if (!text) {
        Log::Error("Difficulty presets \"", kResource, "\" are missing from the packaged data");
        return;
    }
    auto doc = std::make_shared<pugi::xml_document>();
    pugi::xml_parse_result parsed = doc->load_buffer(text->data(), text->size(), kParseFlags);
    if (!parsed) {
        Log::Error("Difficulty presets \"", kResource,
                   "\" are not well-formed XML: ", parsed.description(), " at byte ",
                   parsed.offset);
        return;
    }
    // Held in the member because listInfo is only a handle into this document.
    xmlDoc = std::move(doc);
    listInfo = xmlDoc->document_element();
    // The string_view makes this a comparison of the characters; two plain C strings would be
    // compared by address.
    if (std::string_view(listInfo.name()) != "InfoDifficulty") {
        Log::Error("Difficulty presets \"", kResource, "\" have the root \"", listInfo.name(),
                   "\", not \"InfoDifficulty\"");
        return;
    }

    pugi::xml_node preset = listInfo.first_child();
    // Child i fills difficulty i, whatever the child is called, so the order in the XML matters.
    // Children after the third are ignored.
    for (int i = 0; i < kPresets; ++i, preset = preset.next_sibling()) {
        std::string where = std::string(kResource) + ": preset " + std::to_string(i + 1);
        if (!preset) {
            Log::Error(where, " is missing");
            return;
        }
        // The vector is public and may have another size than kPresets, so its real size is
        // checked before the index is used.
        if (static_cast<size_t>(i) >= eachDifficulty.size()) {
            Log::Error(where, " has no record to fill; the scene holds ", eachDifficulty.size());
            return;
        }
        EachDifficulty& d = eachDifficulty[static_cast<size_t>(i)];
        XmlFieldReader r(preset, where);
        DifficultyBasic& b = d.difficultyBasic;
        r.Float("DifficultyBasic", "soluonggai", b.soluonggai);
        r.Float("DifficultyBasic", "waveNum", b.waveNum);
        r.Float("DifficultyBasic", "bulletSpeed", b.bulletSpeed);
        r.Float("DifficultyBasic", "giancach", b.giancach);
        r.Float("DifficultyBasic", "waitForFly", b.waitForFly);
        r.Float("DifficultyBasic", "timespace", b.timespace);
        r.Float("DifficultyBasic", "health", b.health);
        r.Float("DifficultyBasic", "score", b.score);
        r.Float("DifficultyBasic", "veloboom_min", b.veloboom_min);
        // Attribute names must match the XML letter by letter: "voloboom_max" here, but
        // "veloboom_max" in "DifficultyMeteorite" below.
        r.Float("DifficultyBasic", "voloboom_max", b.voloboom_max);
        r.Float("DifficultyBasic", "delay", b.delay);
        r.Float("DifficultyBasic", "fireRate", b.fireRate);
        r.Float("DifficultyBasic", "speed", b.speed);
        DifficultyMeteorite& m = d.difficultyMeteorite;
        r.Float("DifficultyMeteorite", "health", m.health);
        r.Float("DifficultyMeteorite", "timeOnturn", m.timeOnturn);
        r.Float("DifficultyMeteorite", "fireRate", m.fireRate);
        r.Float("DifficultyMeteorite", "kmin", m.kmin);
        r.Float("DifficultyMeteorite", "kmax", m.kmax);
        r.Float("DifficultyMeteorite", "speedy", m.speedy);
        r.Float("DifficultyMeteorite", "veloboom_min", m.veloboom_min);
        r.Float("DifficultyMeteorite", "veloboom_max", m.veloboom_max);
        r.Float("DifficultyMeteorite", "veloboom_speed", m.veloboom_speed);
        r.Int("DifficultyBoss", "dokhoBoss", d.difficultyBoss.dokhoBoss);
        // One check covers all the reads above. After a fault in the second preset, the first is
        // complete, the second holds the fields read before the fault, and the third is untouched.
        if (!r.ok()) return;
    }
}
