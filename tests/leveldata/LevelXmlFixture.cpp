/*
 * Builds throwaway level documents for the level-data tests and points the resource layer at a
 * private folder to read them from. The entry builders fill in a complete, readable element with
 * fixed values, and a test changes single attributes through the overrides map. Their strings nest
 * by plain concatenation: entries go into LevelXml, levels into LevelsDocument, and the result
 * goes to TempDataDir::Write. Nothing here parses or checks the text, so a test can slip in a
 * comment, a stray element or a bad value on purpose.
 */
#include "LevelXmlFixture.h"

#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <fstream>

#include "platform/resources/Resources.h"

using platform::Resources;

namespace {

// Writes one self-closing element, its attributes in the order given. The order matters to tests
// that stop a read midway, because they check which fields were filled before the fault. Values
// are inserted without XML escaping, so an override must already be valid attribute text.
std::string Element(const std::string& name,
                    const std::vector<std::pair<std::string, std::string>>& attrs,
                    const Attrs& overrides) {
    std::string s = "<" + name;
    for (const auto& [key, value] : attrs) {
        auto it = overrides.find(name + "." + key);
        // "<absent>" is a marker, not a value: {"Veloboom.Max", "<absent>"} drops Max from
        // Veloboom and leaves its other attributes in place. An override whose key matches no
        // listed attribute has no effect, so a misspelt key leaves the default standing.
        if (it != overrides.end() && it->second == "<absent>") continue;
        s += " " + key + "=\"" + (it != overrides.end() ? it->second : value) + "\"";
    }
    return s + "/>";
}

std::string Mypresent(const Attrs& o) {
    return Element("Mypresent",
                   {{"q0", "1"},
                    {"q1", "2"},
                    {"q2", "3"},
                    {"q3", "4"},
                    {"q4", "5"},
                    {"q5", "6"},
                    {"q6", "7"},
                    {"q7", "8.5"},
                    {"q8", "9.25"},
                    {"XacSuatRaQua", "40"}},
                   o);
}

std::string Veloboom(const Attrs& o) {
    return Element("Veloboom",
                   {{"Speed", "-1.5"},
                    {"Israndom", "1"},
                    {"Isall", "0"},
                    {"Min", "10"},
                    {"Max", "20.5"},
                    {"Delay", "30"},
                    {"FireRate", "30"}},
                   o);
}

}  // namespace

// Remembers the current data folder before replacing it, so nested instances unwind correctly as
// long as they are destroyed in reverse order.
TempDataDir::TempDataDir() : previous_(Resources::dataDir()) {
    // The process id keeps parallel test processes apart, and the counter keeps apart several
    // folders made within one process.
    static std::atomic<int> counter{0};
    path_ = (std::filesystem::temp_directory_path() /
             ("vexora-leveldata-" + std::to_string(getpid()) + "-" + std::to_string(counter++)))
                .string();
    std::filesystem::create_directories(path_);
    Resources::SetDataDir(path_);
}

// Switches the resource layer back before deleting, so it never points at a removed folder. The
// error_code overload keeps a failed deletion from throwing out of the destructor.
TempDataDir::~TempDataDir() {
    Resources::SetDataDir(previous_);
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void TempDataDir::Write(const std::string& name, const std::string& text) const {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and a
    // reader created on the next line sees the whole file. Binary mode keeps the line ends as
    // written.
    std::ofstream(std::filesystem::path(path_) / name, std::ios::binary) << text;
}

// The same override map goes to all child elements, so the element name in the key decides which
// one changes. Tests compare against these defaults, such as Health 30 and Veloboom Min 10 and Max
// 20.5, so changing one here means changing those expectations too.
std::string BasicXml(int id, int difficulty, const Attrs& o) {
    return "<Basic>" +
           Element("Thongsocoban",
                   {{"ID", std::to_string(id)},
                    {"Difficulty", std::to_string(difficulty)},
                    {"Name", "Rows"},
                    {"Health", "30"},
                    {"Score", "100"},
                    {"Scale", "0.72"},
                    {"TypeOfWave", "7"},
                    {"TIME", "3.5"},
                    {"TypeDanduoi", "2"},
                    {"IsTrung", "0"},
                    {"HealthOfEgg", "0"},
                    {"Isnhim", "0"},
                    {"Soluonggai", "0"},
                    {"SoluongType30", "0"}},
                   o) +
           Element("FindAndKill",
                   {{"isFindPlayer", "1"},
                    {"TypeOfFindPlayer", "2"},
                    {"TimeSpace", "2.5"},
                    {"WaitForFly", "1.5"},
                    {"TimeBegin", "3"}},
                   o) +
           Veloboom(o) +
           Element("Mutibullet",
                   {{"Bulletnum", "4"}, {"BulletSpeed", "2.5"}, {"WayNum", "3"}, {"GianCach", "3"}},
                   o) +
           Element("Setdanduoi",
                   {{"BulletNum", "2"},
                    {"BulletSpeed", "2"},
                    {"AccelerationSpeed", "0.5"},
                    {"AutoReleaseTime", "3"},
                    {"BetweenDelay", "4"}},
                   o) +
           Mypresent(o) + "</Basic>";
}

std::string MeteoriteXml(int id, int difficulty, const Attrs& o) {
    return "<Meteorite>" +
           Element("Thongsocoban",
                   {{"ID", std::to_string(id)},
                    {"Difficulty", std::to_string(difficulty)},
                    {"Name", "Rocks"},
                    {"Health", "80"},
                    {"Score", "50"},
                    {"Scale", "1"},
                    {"IsRock", "1"},
                    {"TimeOnturn", "20"},
                    {"FireRate", "0.3"},
                    {"Speedx", "0.3"},
                    {"Speedy", "-0.5"},
                    {"Kmin", "0.45"},
                    {"Kmax", "0.85"}},
                   o) +
           Veloboom(o) + Mypresent(o) + "</Meteorite>";
}

std::string BossXml(int id, int difficulty, int bossId, const Attrs& o) {
    return "<Boss>" +
           Element("Thongsocoban",
                   {{"ID", std::to_string(id)},
                    {"Difficulty", std::to_string(difficulty)},
                    {"Name", "Boss"},
                    {"Health", "1000"},
                    {"Elements", "2"},
                    {"Score", "900"},
                    {"Scale", "1"},
                    {"TypeOfWave", "0"},
                    {"ID_BOSS", std::to_string(bossId)}},
                   o) +
           Mypresent(o) + "</Boss>";
}

std::string LevelXml(const std::vector<std::string>& basics,
                     const std::vector<std::string>& meteorites,
                     const std::vector<std::string>& bosses) {
    auto section = [](const char* name, const std::vector<std::string>& entries) {
        // An empty list leaves out the whole section element rather than writing an empty one, so
        // LevelXml({}) gives a bare "<Level></Level>".
        if (entries.empty()) return std::string();
        std::string s = std::string("<") + name + ">";
        for (const auto& e : entries) s += e;
        return s + "</" + name + ">";
    };
    return "<Level>" + section("Basics", basics) + section("Meteorites", meteorites) +
           section("Bosses", bosses) + "</Level>";
}

std::string LevelsDocument(const std::vector<std::string>& levels) {
    // The declaration has to come first in the text, and the reader refuses a document without
    // one. Levels are inserted unchecked, which lets a test pass "<Empty/>" as a level.
    std::string s = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Root><InfomationLevels>";
    for (const auto& level : levels) s += level;
    return s + "</InfomationLevels></Root>\n";
}
