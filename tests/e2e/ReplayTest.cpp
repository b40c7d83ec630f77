#include <gtest/gtest.h>

#include <sqlite3.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ScenePilot.h"
#include "battle/Done_DestroyByContact.h"
#include "battle/Done_GameController.h"
#include "common/ReturningPlayer.h"
#include "common/TempFolder.h"
#include "common/TestWorld.h"
#include "common/UiDriver.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/InputScript.h"
#include "platform/net/CheatResistantClock.h"
#include "platform/render/Camera.h"
#include "platform/resources/Resources.h"
#include "platform/sdk/LocalNotifications.h"
#include "platform/settings/SettingsTable.h"
#include "platform/store/DateTime.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/Store.h"
#include "scene/SceneBuilder.h"
#include "screens/FormChosenLevel.h"
#include "screens/FormMenuHome.h"
#include "screens/FormMiniShop.h"
#include "screens/UIcontroler.h"

using namespace platform;
using testing_support::TempFolder;
using testing_support::TestWorld;
using testing_support::UiDriver;

namespace {

// The stored rows of a save file, key by key, as text.
std::map<std::string, std::string> StoredRows(const std::string& path) {
    std::map<std::string, std::string> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM player_state", -1, &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW) {
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
            rows[key ? key : ""] = std::to_string(sqlite3_column_int(st, 1)) + ":" + (value ? value : "");
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}

// FNV-1a over every row in key order.
uint64_t Checksum(const std::map<std::string, std::string>& rows) {
    uint64_t h = 1469598103934665603ull;
    auto add = [&h](const std::string& s) {
        for (unsigned char ch : s) h = (h ^ ch) * 1099511628211ull;
        h = (h ^ 0xff) * 1099511628211ull;
    };
    for (const auto& [key, value] : rows) {
        add(key);
        add(value);
    }
    return h;
}

// Spare lives and, once a wave has run twenty seconds, a hit on whatever it still holds four
// times a second: the same in every run, so that a finger sweeping the ship reaches the boss
// and beats it in a bounded time.
struct SpareLives : Behaviour<SpareLives> {
    static constexpr int kWaveFrames = 20 * 60;
    int wave = 0, waves = 0;  // the furthest the run came
    int shownWave = -1, waveFrames = 0;
    std::vector<Done_DestroyByContact*> found;

    void OnFrame() override {
        Done_GameController* c = Done_GameController::Current;
        if (!c) return;
        c->mang = std::max(c->mang, 3);
        wave = std::max(wave, c->soHieuWave);
        if (c->Lv) waves = std::max(waves, c->Lv->transform().childCount());
        if (c->soHieuWave != shownWave) {
            shownWave = c->soHieuWave;
            waveFrames = 0;
        }
        if (!c->Game_state || ++waveFrames <= kWaveFrames || waveFrames % 15 != 0) return;
        found.clear();
        for (const auto& group : c->groupenemy)
            if (group) testing_support::ScenePilot::Below(group->transform(), found);
        for (Done_DestroyByContact* e : found) testing_support::ScenePilot::Kill(*e);
    }
};

// Network answers come on the network's time, not the frames': the replays run with every
// address of the settings blanked, as a player offline would, so that no exchange starts.
void Offline(TestWorld& tw, const TempFolder& folder) {
    std::ifstream in(Resources::dataDir() + "/settings.json");
    const nlohmann::json packaged = nlohmann::json::parse(in, nullptr, false);
    nlohmann::json blank = nlohmann::json::object();
    if (packaged.is_object())
        for (const auto& [name, value] : packaged.items())
            if (value.is_string() && value.get<std::string>().rfind("http", 0) == 0) blank[name] = "";
    std::ofstream out(folder.File("settings.json"));
    out << blank.dump();
    out.close();
    tw->Module<SettingsTable>().SetSources({Resources::dataDir() + "/settings.json", folder.File("settings.json"), false});
}

// What one run left behind.
struct Played {
    std::vector<std::string> log;
    std::map<std::string, std::string> store;
    std::string script;  // what the first run played
    uint64_t frames = 0;
    int wave = 0;
    int waves = 0;
    int outcome = 0;  // the controller's idle / won / lost state at the end
};

// An input script written as it is played: taps on what the screens show, then a finger that
// sweeps the ship across the lower screen.
struct Script {
    std::string text;
    std::string Tap(double at, Vector2 p) {
        std::ostringstream s;
        s << at << " touch " << p.x << ' ' << p.y << '\n' << at + 0.1 << " release\n";
        text += s.str();
        return s.str();
    }
    std::string Sweep(double from, double seconds) {
        std::ostringstream s;
        s << from << " touch 540 360\n";
        for (double t = 0.1; t < seconds; t += 0.1)
            s << from + t << " move " << static_cast<int>(540 + 380 * std::sin(t * 1.05)) << " 360\n";
        text += s.str();
        return s.str();
    }
};

// The game on a returning player's save kept in `saveFile`, from the home screen. With no
// script given, `play` taps its way and writes the script; with one, the whole script is set
// at the start and `play` only steps as many frames as the first run did.
using Play = std::function<void(TestWorld&, Done_GameController&, Script&, Played&)>;

Played PlayOnce(uint64_t seed, const TempFolder& folder, const std::string& saveFile, int levelsWon, const Play& play,
                const std::string* replay, uint64_t frames) {
    Played run;
    {
        TestWorld tw(seed, LogLevel::Info);
        Offline(tw, folder);
        // Both runs see one device time: a reminder falling due mid-run, or a day turning over
        // between the runs (the stored sale and daily-gift days), is no input of a replay.
        static const auto kPinnedClock = std::chrono::system_clock::now();
        static const DateTime kPinnedLocal = DateTime::Now();
        tw->Module<CheatResistantClock>().SetDeviceClock([] { return kPinnedClock; });
        tw->Module<LocalNotifications>().SetClock([] { return kPinnedClock; });
        tw->Module<LocalNotifications>().SetLocalNow([] { return kPinnedLocal; });
        tw->Module<KeyValueStore>().Open(saveFile);
        Store::SetInt("level_name", levelsWon);
        Store::SetInt("TutorialSaveMe", 1);
        Store::SetInt("received_daily_gift", 1);
        testing_support::MarkReturningPlayer();
        testing_support::MarkModesIntroduced();
        if (replay) tw->Module<InputScript>().SetEvents(InputScript::Parse(*replay, "replay"));
        tw->SetSceneBuilder(scene::BuildScene);
        tw->LoadScene(scene::kMainScene);
        Done_GameController& c = *Done_GameController::Current;
        SpareLives& lives = tw.Create("SpareLives").AddComponent<SpareLives>();
        Script script;
        if (replay) {
            while (tw->clock().frameCount() < frames) tw.Step();
        } else {
            play(tw, c, script, run);
        }
        run.frames = tw->clock().frameCount();
        run.wave = lives.wave;
        run.waves = lives.waves;
        run.outcome = c.state_Idle_Win_Lost;
        for (const auto& line : tw.log()) run.log.push_back(std::string(ToString(line.level)) + ": " + line.text);
        run.script = script.text;
    }
    run.store = StoredRows(saveFile);
    return run;
}

// A log line with the wall clock's readings blanked: the time of day is no input of a replay
// (what the game sends its server is stamped with it).
std::string WithoutClock(const std::string& line) {
    static const std::regex kClock(
        R"(\d{1,2}/\d{1,2}/\d{4} \d{1,2}:\d{2}:\d{2}( [AP]M)?|\d{4}-\d{2}-\d{2}[T ]\d{2}:\d{2}:\d{2}(\.\d+)?Z?|\b1\d{9}(\d{3})?(\.\d+)?\b)");
    return std::regex_replace(line, kClock, "<clock>");
}

// The differences of two runs' logs (the first few), or none.
std::string LogDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    std::string out;
    int shown = 0;
    for (size_t i = 0; i < std::min(a.size(), b.size()) && shown < 6; ++i)
        if (WithoutClock(a[i]) != WithoutClock(b[i])) {
            out += "line " + std::to_string(i) + ":\n  " + a[i] + "\n  " + b[i] + "\n";
            ++shown;
        }
    if (a.size() != b.size()) out += "lengths " + std::to_string(a.size()) + " and " + std::to_string(b.size());
    return out;
}

std::string StoreDifference(const std::map<std::string, std::string>& a, const std::map<std::string, std::string>& b) {
    std::string out;
    for (const auto& [key, value] : a) {
        auto it = b.find(key);
        if (it == b.end()) out += "  " + key + " only in the first\n";
        else if (it->second != value) out += "  " + key + ": " + value + " / " + it->second + "\n";
    }
    for (const auto& [key, value] : b)
        if (!a.count(key)) out += "  " + key + " only in the second\n";
    return out;
}

// Plays `play` once, recording its script, then twice more from that script alone; the two
// replays must match each other and the recording, in log and stored state.
void ExpectSameRuns(uint64_t seed, int levelsWon, const Play& play, Played* recorded) {
    TempFolder folder;
    *recorded = PlayOnce(seed, folder, folder.File("first.db"), levelsWon, play, nullptr, 0);
    const std::string& scriptText = recorded->script;
    ASSERT_FALSE(scriptText.empty());
    const Played a = PlayOnce(seed, folder, folder.File("second.db"), levelsWon, play, &scriptText, recorded->frames);
    const Played b = PlayOnce(seed, folder, folder.File("third.db"), levelsWon, play, &scriptText, recorded->frames);

    ASSERT_FALSE(recorded->store.empty()) << "the save file holds the run";
    EXPECT_EQ(a.frames, recorded->frames);
    EXPECT_EQ(LogDifference(a.log, b.log), "") << "two replays of one script";
    EXPECT_EQ(Checksum(a.store), Checksum(b.store)) << StoreDifference(a.store, b.store);
    // The script played from its start does what the taps and sweeps did as they came.
    EXPECT_EQ(LogDifference(recorded->log, a.log), "") << "the recording and its replay";
    EXPECT_EQ(Checksum(recorded->store), Checksum(a.store)) << StoreDifference(recorded->store, a.store);
    EXPECT_EQ(a.outcome, recorded->outcome);
    std::printf("recorded: %llu frames, wave %d of %d, outcome %d, %zu stored keys\n",
                static_cast<unsigned long long>(recorded->frames), recorded->wave, recorded->waves, recorded->outcome,
                recorded->store.size());
    EXPECT_EQ(a.wave, recorded->wave);
    for (const std::string& line : a.log) EXPECT_NE(line.rfind("error: ", 0), 0u) << line;
}

Vector2 ScreenPoint(const Transform& t) {
    const Vector3 at = Camera::main()->WorldToScreenPoint(t.position());
    return {at.x, at.y};
}

// Taps `name` on screen once it shows; false when it does not within `seconds`.
bool TapWhenShown(TestWorld& tw, UiDriver& ui, Script& script, const char* name, double seconds = 5.0) {
    for (double t = 0.0; t < seconds; t += 0.1) {
        if (GameObject* go = tw->FindActiveObject(name)) {
            tw->Module<InputScript>().SetEvents(
                InputScript::Parse(script.Tap(Time::unscaledTime() + 0.1, ui.CenterOf(*go)), name));
            tw.StepSeconds(0.5);
            return true;
        }
        tw.StepSeconds(0.1);
    }
    return false;
}

// The home screen's play button.
bool TapHome(TestWorld& tw, UiDriver& ui, Done_GameController& c, Script& script) {
    Transform* play = c.formMenuHome ? c.formMenuHome->transform().Find("PlayButton") : nullptr;
    if (!play || !play->gameObject().activeInHierarchy()) return false;
    tw->Module<InputScript>().SetEvents(
        InputScript::Parse(script.Tap(Time::unscaledTime() + 0.1, ui.CenterOf(play->gameObject())), "home"));
    tw.StepSeconds(1.0);
    return true;
}

// The battle swept by the finger until it ends (and the result screen has had its say) or
// `bound` seconds have passed.
void SweepUntilTheEnd(TestWorld& tw, Done_GameController& c, Script& script, double bound) {
    tw->Module<InputScript>().SetEvents(InputScript::Parse(script.Sweep(Time::unscaledTime() + 0.1, bound), "sweep"));
    for (double t = 0.0; t < bound && c.state_Idle_Win_Lost == 0; t += 0.5) tw.StepSeconds(0.5);
    tw.StepSeconds(10.0);
}

}  // namespace

// Campaign level 4, which ends with its boss, from the home screen through the map and the
// shop, then played by a finger sweeping the ship to its victory.
TEST(Replay, ACampaignLevelWithItsBossPlaysTheSameTwice) {
    const Play play = [](TestWorld& tw, Done_GameController& c, Script& script, Played&) {
        UiDriver ui(tw);
        tw.StepSeconds(0.5);
        ASSERT_TRUE(TapHome(tw, ui, c, script));
        tw.StepSeconds(0.5);
        GameObject& level4 = *c.UIcontrol->formChosenLevel->allLV[3];
        tw->Module<InputScript>().SetEvents(
            InputScript::Parse(script.Tap(Time::unscaledTime() + 0.1, ScreenPoint(level4.transform())), "map"));
        tw.StepSeconds(3.0);
        FormMiniShop& shop = *c.UIcontrol->formMiniShop;
        ASSERT_TRUE(shop.gameObject().activeInHierarchy()) << "the shop follows the map";
        tw->Module<InputScript>().SetEvents(
            InputScript::Parse(script.Tap(Time::unscaledTime() + 0.1, ui.CenterOf(*shop.StartMiniShop)), "shop"));
        tw.StepSeconds(1.0);
        ASSERT_TRUE(c.Game_state) << "level 4 runs";
        SweepUntilTheEnd(tw, c, script, 600.0);
    };
    Played recorded;
    ExpectSameRuns(44, 3, play, &recorded);
    EXPECT_GT(recorded.waves, 0);
    EXPECT_EQ(recorded.wave, recorded.waves) << "the run reached the boss's wave";
    EXPECT_EQ(recorded.outcome, 1) << "and won";
}

// An endless run from the map's endless button, four minutes of it.
TEST(Replay, AnEndlessRunPlaysTheSameTwice) {
    const Play play = [](TestWorld& tw, Done_GameController& c, Script& script, Played&) {
        UiDriver ui(tw);
        tw.StepSeconds(0.5);
        ASSERT_TRUE(TapHome(tw, ui, c, script));
        ASSERT_TRUE(TapWhenShown(tw, ui, script, "EndlessButton")) << "map";
        ASSERT_TRUE(TapWhenShown(tw, ui, script, "PlayEndless")) << "endless screen";
        FormMiniShop& shop = *c.UIcontrol->formMiniShop;
        if (shop.gameObject().activeInHierarchy()) {
            tw->Module<InputScript>().SetEvents(
                InputScript::Parse(script.Tap(Time::unscaledTime() + 0.1, ui.CenterOf(*shop.StartMiniShop)), "shop"));
            tw.StepSeconds(1.0);
        }
        ASSERT_TRUE(c.Game_state) << "the endless run runs";
        SweepUntilTheEnd(tw, c, script, 240.0);
    };
    Played recorded;
    ExpectSameRuns(45, 12, play, &recorded);
    EXPECT_GE(recorded.wave, 2);
}
