// The pilot plays all 60 campaign levels at each difficulty, one save per difficulty carried
// from level to level, and writes a table of the runs (level, difficulty, won, lives used,
// time, coins earned, score) and its summary. Run by scripts/campaign, not by ctest.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "battle/Done_DestroyByContact.h"
#include "battle/Done_GameController.h"
#include "common/HangarShopper.h"
#include "common/ReturningPlayer.h"
#include "common/TestPilot.h"
#include "common/TestWorld.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/resources/Resources.h"
#include "platform/store/Store.h"
#include "progression/FormFighter.h"
#include "scene/SceneBuilder.h"
#include "screens/FormSaveMe.h"
#include "screens/UIcontroler.h"

using namespace platform;
using testing_support::TestPilot;
using testing_support::TestWorld;

namespace {

constexpr int kLevels = 60;
constexpr const char* kDifficulties[] = {"normal", "hard", "hell"};

// Health in whole points, but a sliver under one point keeps its decimals: an enemy about to
// fall is not read as one left standing at 0.
std::string Health(float hp) {
    char text[32];
    if (hp > 0.0f && hp < 1.0f) std::snprintf(text, sizeof text, "%.2f", hp);
    else std::snprintf(text, sizeof text, "%.0f", hp);
    return text;
}

struct Row {
    int level = 0;
    int difficulty = 0;
    bool won = false;
    int livesUsed = 0;
    double seconds = 0.0;
    int coins = 0;
    int score = 0;
    int upgrades = 0;  // steps bought in the hangar before the level
    int tries = 1;     // the games played at the level, the last one won or the last allowed
    std::string errors;
};

// One level from its start to its end, the pilot flying; the reward is counted once the
// result screen has paid it.
// `revivePrice` is set to the gold price the revive offer shows, when it shows.
Row PlayLevel(TestWorld& tw, int level, int difficulty, int& revivePrice) {
    Row row;
    row.level = level;
    row.difficulty = difficulty;
    Done_GameController& c = *Done_GameController::Current;
    TestPilot pilot(tw);
    // Off the home screen to the map, as the play button does, so that nothing of the home
    // stands over the battle's screens (the revive offer's buttons).
    if (pilot.TapWhenReady("PlayButton", 5.0)) tw.StepSeconds(1.0);
    c.Default_State();
    c.luachontenman(level);
    c.difficulty = difficulty;
    if (!c.Lv) c.Khoidong();  // the pre-level shop's start button
    if (!c.Lv) {
        row.errors = "the level did not start";
        return row;
    }
    const int goldBefore = Store::GetInt("gold");
    const int livesAtStart = c.mang;
    int lowest = c.mang;
    const double start = tw->clock().unscaledTime();
    const int waves = c.Lv->transform().childCount();
    const double bound = 60.0 + 60.0 * waves;
    const bool why = std::getenv("CAMPAIGN_WHY") != nullptr;
    // CAMPAIGN_TRACE=S prints every S seconds of play where the wave stands: the score, the ship,
    // the enemies the wave still counts and the first of those on the field.
    const double trace = std::getenv("CAMPAIGN_TRACE") ? std::atof(std::getenv("CAMPAIGN_TRACE")) : 0.0;
    double nextTrace = start + trace;
    std::string nearest;
    bool alive = true;
    pilot.FlyUntil(
        [&] {
            if (c.formSaveMe && c.formSaveMe->gameObject().activeInHierarchy() && c.formSaveMe->GoldHoiSinh &&
                c.formSaveMe->anhgemHoiSinh && c.formSaveMe->anhgemHoiSinh->sprite == c.formSaveMe->goldImage) {
                std::string digits;
                for (char ch : c.formSaveMe->GoldHoiSinh->text())
                    if (ch >= '0' && ch <= '9') digits += ch;
                if (!digits.empty()) revivePrice = std::atoi(digits.c_str());
            }
            if (why) {
                GameObject* ship = c.player ? c.player.get() : nullptr;
                const bool up = ship && ship->activeInHierarchy();
                if (up) {
                    float best = 1e9f;
                    const Vector3 at = ship->transform().position();
                    int close = 0, low = 0;
                    for (const auto& o : tw->objects()) {
                        if (!o->activeInHierarchy() || o.get() == ship || !o->GetComponent<Done_DestroyByContact>()) continue;
                        const Vector3 p = o->transform().position();
                        Vector3 d = p - at;
                        d.z = 0;
                        if (o->CompareTag("Enemy")) close += d.magnitude() < 1.5f, low += p.y < -2.0f && p.y > -5.0f;
                        if (d.magnitude() < best) {
                            best = d.magnitude();
                            char where[96];
                            std::snprintf(where, sizeof where, " %.2f at (%.1f,%.1f), ship (%.1f,%.1f)", best, p.x, p.y, at.x, at.y);
                            nearest = o->name() + "/" + o->tag() + where;
                        }
                    }
                    char crowd[64];
                    std::snprintf(crowd, sizeof crowd, "; %d bodies within 1.5, %d below y -2", close, low);
                    nearest += crowd;
                } else if (alive) {
                    std::fprintf(stderr, "  died at wave %d next to %s\n", c.soHieuWave, nearest.c_str());
                }
                alive = up;
            }
            if (trace > 0.0 && tw->clock().unscaledTime() >= nextTrace) {
                nextTrace += trace;
                const Vector3 at = c.player ? c.player->transform().position() : Vector3();
                std::fprintf(stderr, "  t %.0f wave %d score %d counted %d ship (%.1f,%.1f)%s:", tw->clock().unscaledTime() - start,
                             c.soHieuWave, c.campaignScore, c.soLuongEnemy, at.x, at.y,
                             c.player && c.player->activeInHierarchy() ? "" : " down");
                int n = 0;
                for (const auto& o : tw->objects())
                    if (o->activeInHierarchy() && o->CompareTag("Enemy") && n++ < 6) {
                        const auto* h = o->GetComponent<Done_DestroyByContact>();
                        const auto* body = o->GetComponent<Collider2D>();
                        std::fprintf(stderr, " %s(%.2f,%.2f hp %s%s%s)", o->name().c_str(), o->transform().position().x,
                                     o->transform().position().y, Health(h ? h->GetCurrentHealth() : -1.0f).c_str(),
                                     body && !body->enabled() ? " untouchable" : "",
                                     h && !h->CanTakeDameBecauseEndWaveBoss ? " unarmed" : "");
                    }
                int shots = 0;
                float nearestShot = 1e9f;
                for (const auto& o : tw->objects())
                    if (o->activeInHierarchy() && o->CompareTag("dan")) {
                        ++shots;
                        Vector3 d = o->transform().position() - at;
                        nearestShot = std::min(nearestShot, std::fabs(d.x));
                    }
                std::fprintf(stderr, " [%d] shots %d (nearest %.2f off the ship's line)\n", n, shots, nearestShot);
            }
            lowest = std::min(lowest, c.mang);
            return c.state_Idle_Win_Lost != 0;
        },
        bound);
    row.seconds = tw->clock().unscaledTime() - start;
    if (std::getenv("CAMPAIGN_WHY") && c.state_Idle_Win_Lost != 1) {
        std::fprintf(stderr, "  state %d wave %d/%d, enemies:", c.state_Idle_Win_Lost, c.soHieuWave, waves);
        int n = 0;
        for (const auto& o : tw->objects())
            if (o->activeInHierarchy() && o->CompareTag("Enemy") && n++ < 8)
            {
                const auto* h = o->GetComponent<Done_DestroyByContact>();
                const auto* body = o->GetComponent<Collider2D>();
                std::fprintf(stderr, " %s(%.1f,%.1f hp %s%s)", o->name().c_str(), o->transform().position().x,
                             o->transform().position().y, Health(h ? h->GetCurrentHealth() : -1.0f).c_str(),
                             body && !body->enabled() ? " untouchable" : "");
            }
        std::fprintf(stderr, " [%d]\n", n);
    }
    row.won = c.state_Idle_Win_Lost == 1;
    row.livesUsed = row.won ? livesAtStart - lowest : livesAtStart;
    row.score = c.campaignScore;
    tw.StepSeconds(8.0);  // the result screen pays the reward
    row.coins = Store::GetInt("gold") - goldBefore;
    row.errors = pilot.Errors();
    tw.ClearLog();
    return row;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string out = argc > 1 ? argv[1] : "campaign-table.md";
    const int only = argc > 2 ? std::atoi(argv[2]) : -1;  // one difficulty, or all
    std::vector<Row> rows;
    // One game per level, the player's coins, fighters and their upgrades carried over from the
    // level before; hard and hell go on with what the normal campaign left when it was played.
    // CAMPAIGN_GOLD, CAMPAIGN_POWER and CAMPAIGN_LIMIT start a slice as a whole run would have
    // reached it: the coins held and the first fighter's power and level-limit steps;
    // CAMPAIGN_KEYS="power1=18,limitlv1=12,damua3=1" sets further hangar keys (the other
    // fighters' steps, fighters owned); CAMPAIGN_DATA=DIR plays the tables of another data folder.
    int gold = std::getenv("CAMPAIGN_GOLD") ? std::max(0, std::atoi(std::getenv("CAMPAIGN_GOLD"))) : 0;
    if (const char* data = std::getenv("CAMPAIGN_DATA")) Resources::SetDataDir(data);
    std::vector<std::pair<std::string, int>> hangar;
    if (std::getenv("CAMPAIGN_POWER")) hangar.emplace_back("power0", std::atoi(std::getenv("CAMPAIGN_POWER")));
    if (std::getenv("CAMPAIGN_LIMIT")) hangar.emplace_back("limitlv0", std::atoi(std::getenv("CAMPAIGN_LIMIT")));
    if (const char* keys = std::getenv("CAMPAIGN_KEYS")) {
        std::string list = keys;
        for (size_t at = 0; at < list.size();) {
            const size_t end = std::min(list.find(',', at), list.size());
            const std::string item = list.substr(at, end - at);
            if (const size_t eq = item.find('='); eq != std::string::npos && eq > 0)
                hangar.emplace_back(item.substr(0, eq), std::atoi(item.c_str() + eq + 1));
            at = end + 1;
        }
    }
    // CAMPAIGN_REVIVE=P starts a slice knowing the revive price P, as a whole run has seen one by then.
    int revivePrice = std::getenv("CAMPAIGN_REVIVE") ? std::max(0, std::atoi(std::getenv("CAMPAIGN_REVIVE"))) : 0;
    // A player who loses a level plays it again, with what the lost game left: CAMPAIGN_TRIES=N
    // games at most per level (a retry is seeded apart, so it does not replay the lost game).
    const int tries = std::getenv("CAMPAIGN_TRIES") ? std::max(1, std::atoi(std::getenv("CAMPAIGN_TRIES"))) : 3;
    for (int d = 0; d < 3; ++d) {
        if (only >= 0 && d != only) continue;
        int won = 0;
        // CAMPAIGN_FROM=M and CAMPAIGN_LEVELS=N play levels M to N only (a quicker look while tuning).
        const int first = std::getenv("CAMPAIGN_FROM") ? std::clamp(std::atoi(std::getenv("CAMPAIGN_FROM")), 1, kLevels) : 1;
        const int last = std::getenv("CAMPAIGN_LEVELS") ? std::clamp(std::atoi(std::getenv("CAMPAIGN_LEVELS")), 1, kLevels) : kLevels;
        for (int level = first; level <= last; ++level) {
            Row total;
            for (int attempt = 1; attempt <= tries && !total.won; ++attempt) {
                TestWorld tw(9000 + static_cast<uint64_t>(100 * d + level) + 100000 * static_cast<uint64_t>(attempt - 1),
                             LogLevel::Info);
                tw->SetSceneBuilder(scene::BuildScene);
                testing_support::MarkReturningPlayer();
                Store::SetInt("TutorialSaveMe", 1);
                Store::SetInt("gold", gold);
                for (const auto& [key, value] : hangar) Store::SetInt(key, value);
                // Normal goes on from what was won; hard and hell open on a finished normal campaign.
                Store::SetInt("level_name", d > 0 ? kLevels : std::max(won, level - 1));
                tw->LoadScene(scene::kMainScene);
                tw.StepSeconds(1.0);
                Store::SetInt("Touch", 2);
                int bought = 0;
                {
                    TestPilot shopper(tw);
                    // The coins for a revive are kept: the price the offer showed last, and a
                    // quarter more, as the price rises with the levels.
                    bought = testing_support::HangarShopper::Spend(shopper, revivePrice + revivePrice / 4);
                }
                Row row = PlayLevel(tw, level, d, revivePrice);
                row.upgrades = bought;
                row.tries = attempt;
                gold = Store::GetInt("gold");
                hangar.clear();
                for (const char* stat : {"power", "limitlv", "damua"})
                    for (int k = 0; k < FormFighter::total_num_player; ++k) {
                        const std::string key = stat + std::to_string(k);
                        if (Store::HasKey(key)) hangar.emplace_back(key, Store::GetInt(key));
                    }
                if (row.won) won = level;
                // The owned fighters as power/limit, for the next slice's CAMPAIGN_KEYS.
                std::string fleet;
                for (int k = 0; k < FormFighter::total_num_player; ++k)
                    if (Store::GetInt("damua" + std::to_string(k)) == 1)
                        fleet += " " + std::to_string(k) + ":" + std::to_string(Store::GetInt("power" + std::to_string(k))) + "/" +
                                 std::to_string(Store::GetInt("limitlv" + std::to_string(k)));
                std::fprintf(stderr, "%s %d: %s, %d lives, %.0f s, %d coins, score %d, %d upgrades, power %d, limit %d, gold %d, fighters%s%s\n",
                             kDifficulties[d], level, row.won ? "won" : "lost", row.livesUsed, row.seconds, row.coins, row.score, row.upgrades,
                             Store::GetInt("power0"), Store::GetInt("limitlv0"), gold, fleet.c_str(),
                             attempt > 1 ? (", try " + std::to_string(attempt)).c_str() : "");
                // The level's row sums its games: the lives, time, coins and steps they took.
                const Row before = total;
                total = row;
                if (attempt > 1) {
                    total.livesUsed += before.livesUsed;
                    total.seconds += before.seconds;
                    total.coins += before.coins;
                    total.upgrades += before.upgrades;
                    total.errors = before.errors + row.errors;
                }
            }
            rows.push_back(total);
        }
    }

    std::ofstream f(out);
    f << "| level | difficulty | won | tries | lives used | time (s) | coins earned | score | upgrades bought before |\n";
    f << "|---:|---|---|---:|---:|---:|---:|---:|---:|\n";
    for (const Row& r : rows)
        f << "| " << r.level << " | " << kDifficulties[r.difficulty] << " | " << (r.won ? "yes" : "no") << " | " << r.tries << " | "
          << r.livesUsed << " | " << static_cast<int>(r.seconds + 0.5) << " | " << r.coins << " | " << r.score << " | " << r.upgrades << " |\n";
    f << "\n| difficulty | won | won at the first try | lives used | time (min) | coins earned |\n|---|---:|---:|---:|---:|---:|\n";
    for (int d = 0; d < 3; ++d) {
        int won = 0, first = 0, played = 0, lives = 0, coins = 0;
        double seconds = 0.0;
        for (const Row& r : rows)
            if (r.difficulty == d) {
                ++played;
                won += r.won;
                first += r.won && r.tries == 1;
                lives += r.livesUsed;
                coins += r.coins;
                seconds += r.seconds;
            }
        if (played)
            f << "| " << kDifficulties[d] << " | " << won << " / " << played << " | " << first << " | " << lives << " | "
              << static_cast<int>(seconds / 60.0 + 0.5) << " | " << coins << " |\n";
    }
    std::string errors;
    for (const Row& r : rows)
        if (!r.errors.empty()) errors += std::string(kDifficulties[r.difficulty]) + " " + std::to_string(r.level) + ": " + r.errors;
    if (!errors.empty()) f << "\nError lines:\n\n```\n" << errors << "```\n";
    std::cout << "wrote " << out << "\n";
    return 0;
}
