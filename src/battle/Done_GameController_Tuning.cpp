// The campaign builder's automatic tuning of wave entries.
#include <numeric>

#include "battle/Done_GameController.h"
#include "platform/core/Log.h"

namespace {

constexpr std::array<float, 9> kDropWeights = {10, 10, 10, 11, 12, 13, 14, 2.5f, 7.5f};

// A kind outside the table is logged and gives 0, so one bad entry does not stop the tuning of the
// rest.
float DelayOf(const ImportXML& table, int kind) {
    if (kind >= 0 && kind < static_cast<int>(table.DelayByTypeLevel.size())) return table.DelayByTypeLevel[kind];
    platform::Log::Error("Level builder: formation kind ", kind, " has no dive delay; 0 is used");
    return 0.0f;
}

// Adds up the row's group sizes. An unknown kind gives 0, which TuneBasic treats like a small
// formation of under 22.
int GroupTotal(const ImportXML& table, int kind) {
    if (kind < 0 || kind >= static_cast<int>(table.countenemy.size())) return 0;
    const auto& row = table.countenemy[kind].moinhom;
    return std::accumulate(row.begin(), row.end(), 0);
}

}  // namespace

// Fills one wave entry from m, t and the entry's index i. The order matters: kind 9 first forces
// the player-seeking settings, and the delay, shot and dive factors are derived from them
// afterwards. Those factors are members, so they outlive the call.
void Done_GameController::TuneBasic(const ImportXML& table, ImportXML::InfoLevel::Basic& e, int m, float t, int i) {
    e.mypresent = kDropWeights;
    if (m == 0) {
        e.xacSuatRaQua = 90;
        e.xacSuatRaBP = 90;
    } else if (m <= 4) {
        e.xacSuatRaQua = 60;
        e.xacSuatRaBP = 50;
    } else if (m <= 20) {
        // The division is whole: m = 5 gives 50 - 2 = 48, and m = 20 gives 40, which joins the
        // flat 40 used above.
        e.xacSuatRaQua = static_cast<float>(50 - m / 2);
        e.xacSuatRaBP = xSBP;
    } else {
        e.xacSuatRaQua = 40;
        e.xacSuatRaBP = xSBP;
    }
    static constexpr int kSpikes[] = {6, 6, 7, 7, 8, 8, 9, 9, 10, 10};
    // Only the first ten entries from m = 40 on are changed; the others keep the soluonggai they
    // came with.
    if (m >= 40 && i >= 0 && i <= 9) e.soluonggai = kSpikes[i];

    auto& dive = e.findAndKill;
    const bool kind9 = e.TypeOfWave == 9;
    if (kind9) {
        dive.typeOfFindPlayer = 1;
        dive.isfindPlayer = true;
    }
    TypeOfWave9_fireRate = kind9 ? 1.5f : 1.0f;
    TypeOfWave9_Speed = kind9 ? 1.2f : 1.0f;
    const float F = TypeOfWave9_fireRate;
    const float S = TypeOfWave9_Speed;
    const float delay = DelayOf(table, e.TypeOfWave);
    dive.timeBegin = e.istrung ? 0.0f : delay;
    hesoBoom = dive.isfindPlayer ? 1.5f : 1.0f;
    const float B = hesoBoom;

    // Outside 0..59 the entry keeps its own health and shot values. The bound also keeps band
    // within 0..5, the size of the two speed tables below.
    if (m >= 0 && m < 60) {
        auto& fire = e.veloboom;
        const int band = m / 10;
        const int shots = 30 - m / 5;
        fire.min = 15 - m / 5;
        fire.delay = 30;
        fire.fireRate = 30;
        // Bands 10-19 and 40-49 form the product in double, the others in single precision.
        double product = 0;
        // For example m = 10 and t = 1 give (30 + 17) * 1.6 = 75.2, stored as 75.
        switch (band) {
            case 0: product = (25 + 1.7f * m) * (1 + 0.6f * t); break;
            case 1: product = (30 + 1.7 * m) * static_cast<double>(1 + 0.6f * t); break;
            case 2: product = (30 + 1.8f * m) * (1 + 0.8f * t); break;
            case 3: product = (30 + 1.9f * m) * (1 + 0.9f * t); break;
            case 4: product = (30 + 2.0 * m) * static_cast<double>(0.8f + 1.1f * t); break;
            default: product = (30 + 2.0f * m) * (1 + 1.1f * t); break;
        }
        const bool eggs = band >= 2 && e.istrung;
        // The cast follows the precision of the band's product, since a rounding difference next
        // to a whole number would shift the truncated health by one. With m = 20, t = 1 and
        // istrung set, 118.8 * 0.66 gives 78.
        if (band == 1 || band == 4) e.health = static_cast<int>(eggs ? product * 0.66f : product);
        else e.health = static_cast<int>(eggs ? static_cast<float>(product) * 0.66f : static_cast<float>(product));
        // The seeking factor B counts only from band 3. At m = 30 shots is 24, so a seeking entry
        // of another kind gets 36, while kind 9 gets 1.5 * 24 / 1.5 = 24.
        fire.max = static_cast<int>(band >= 3 ? B * shots / F : shots / F);
        static constexpr float kBase[] = {1.1f, 1.22f, 1.25f, 1.3f, 1.0f, 1.0f};
        static constexpr float kStep[] = {0.11f, 0.12f, 0.13f, 0.135f, 0.14f, 0.145f};
        fire.speed = -S * (kBase[band] + kStep[band] * m);
    }
    e.veloboom.timeTobeginFire = delay;

    switch (dive.typeOfFindPlayer) {
        case 1: heSoDuoi = 1.0f; break;
        case 2: heSoDuoi = 0.95f; break;
        case 3: heSoDuoi = 0.9f; break;
        default: break;  // keeps the previous entry's factor
    }
    const float D = heSoDuoi;
    const int n = GroupTotal(table, e.TypeOfWave);
    HesoSoluongEnemy = n < 22 ? 0.95f : n <= 31 ? 1.0f : 1.1f;
    const float N = HesoSoluongEnemy;
    if (m >= 1 && m <= 9) {
        dive.waitForFly = N * (D * (1.9f - 0.01f * t - 0.01f * m));
        dive.timespace = N * (D * (2.8f - 0.02f * t - 0.01f * m));
    } else if (m >= 10 && m <= 59) {
        dive.waitForFly = N * (D * (1.9f - 0.02f * t - 0.01f * m));
        dive.timespace = N * (D * (2.5f - 0.02f * t - 0.01f * m));
    }
    // These floors apply at every m. With m = 59, t = 5, D = 0.9 and N = 0.95 the formula gives
    // about 1.03, which is raised to 1.14.
    if (dive.waitForFly < 1.14f) dive.waitForFly = 1.14f;
    if (dive.timespace < 1.74f) dive.timespace = 1.74f;
    e.veloboom.isall = e.typeOption == 0 && m >= 8 && !e.veloboom.IsFindPlayer;
}

// A run time already in the entry wins. A computed one is written back, so a later call with
// another m or t finds it and keeps it. Option 1 with m = 10 and t = 2 gives 8 - 1 - 0.2 = 6.8.
void Done_GameController::FormationRunTime(ImportXML::InfoLevel::Basic& e, int m, float t) {
    if (e.timeRun != 0) {
        timeRunTypeOption = e.timeRun;
        return;
    }
    switch (e.typeOption) {
        case 0: timeRunTypeOption = 0.7f - 0.008f * m; break;
        case 1: timeRunTypeOption = 8 - 0.1f * m - 0.1f * t; break;
        case 2: timeRunTypeOption = 8 - 0.12f * m - 0.07f * t; break;
        case 3: timeRunTypeOption = 4 - 0.05f * m - 0.05f * t; break;
        default: return;  // keeps the previous run time
    }
    e.timeRun = timeRunTypeOption;
}

// Rocks and other meteorites have separate formulas; only the others get shot settings, and a
// rock's veloboom stays as it was. The factor f and the screen ratio affect a rock's fireRate
// alone.
void Done_GameController::TuneMeteorite(ImportXML::InfoLevel::Meteorite& e, int m, float t) {
    static constexpr float kWaveFactor[] = {0.7f, 0.8f, 0.85f, 0.9f, 0.95f, 0.9f};
    const int wave = static_cast<int>(t);
    const float f = wave >= 0 && wave <= 5 ? kWaveFactor[wave] : 1.0f;
    if (e.isRock) {
        // With m = 10 and t = 2 this is 2 * (40 + 2 * 12) = 128; the other branch gives 136.
        e.health = static_cast<int>(2 * (40 + t * (5 + 0.7f * m)));
        e.fireRate = (0.6f - 0.007f * (0.5f * m + f * t)) * 0.44f * heSoTiLeManHinh / 0.9f;
        e.kmin = 0.45f;
        e.kmax = 0.85f;
        e.speedy = 0.5f * (-1 - 0.07f * (0.25f * t + 0.7f * m));
    } else {
        e.health = static_cast<int>(2 * (40 + t * (5 + 0.9f * m)));
        e.fireRate = 0.6f - 0.007f * (m + t);
        e.speedy = -1 - 0.07f * (m + 0.25f * t);
        auto& fire = e.veloboom;
        fire.israndom = true;
        fire.min = 0;
        // The divisor is the size of speedy, so faster meteorites get a lower limit: m = 10 and t
        // = 2 give 11 / 1.735, cut to 6.
        fire.max = static_cast<int>(11 / (1 + 0.07f * (m + 0.25f * t)));
        fire.isall = false;
        fire.delay = 0;
        fire.fireRate = 0.6f - 0.07f * (m + t);
        fire.speed = -1 - 0.2f * m;
    }
    e.mypresent = kDropWeights;
    e.xacSuatRaQua = 60;
    e.xacSuatRaBP = xSBP;
}
