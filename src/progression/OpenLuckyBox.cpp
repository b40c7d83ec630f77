/*
 * Draws prizes from a deck of integer weights kept in the store. Build prepares the tables once,
 * and the entry points call it before anything else. Each of the three ways to open settles its
 * cost first and then calls Opening, which runs CickRD three times. CickRD picks a row in
 * proportion to the weights left, and Ham pays it and takes one unit off that row. A counter under
 * nameOfTime tells when the cycle has reached tong draws and Refill must restore the base weights.
 */
#include "progression/OpenLuckyBox.h"

#include <algorithm>
#include <cmath>

#include "battle/Done_GameController.h"
#include "foundation/Earn_gift.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/store/Store.h"
#include "platform/ui/Text.h"
#include "progression/FormLuckyBox.h"
#include "progression/FormOpenBoxOrCard.h"
#include "screens/FormTilleCoinAndGem.h"
#include "screens/UIcontroler.h"
#include "services/Dorv_Interface.h"

using namespace platform;

namespace {

constexpr const char* kCountKeys[] = {"CountNormalBox", "CountEpicBox", "CountSuperRareBox", "CountMysticBox",
                                      "CountUniqueBox"};
constexpr const char* kOpenEvents[] = {"OpenNomalBox", "OpenCountEpicBox", "", "", ""};
constexpr const char* kOpenings = "Q109";

// Skin-piece rows close for good once their counter passes the cap or the skin is owned.
struct Cap {
    int row;
    int cap;
    const char* ownedKey;
};
// Row 12 with cap 4 closes when its counter reaches 5, or as soon as the key type2 exists,
// whatever its value.
constexpr Cap kCaps[] = {{12, 4, "type2"}, {13, 6, "type4"}, {14, 9, "type6"}, {17, 5, "type0"},
                         {18, 5, "type1"}, {19, 7, "type3"}, {20, 8, "type5"}};

}  // namespace

void OpenLuckyBox::OnCreate() {
    if (typeBox >= 0 && typeBox < 5) nameOfCountBox = kCountKeys[typeBox];
}

void OpenLuckyBox::OnActivate() {
    Build();
    if (FormLuckyBox* screen = UI ? UI->formLuckyBox.get() : nullptr) screen->UpdateLuckyBox();
}

void OpenLuckyBox::Build() {
    if (typeBox >= 0 && typeBox < 5) nameOfCountBox = kCountKeys[typeBox];
    // The table may be filled after the component is added; build once it has rows.
    if (built_ || newSX.empty()) return;
    built_ = true;
    soluong = static_cast<int>(newSX.size());
    // The three tables are read with one index, so they are cut to the shortest length before a
    // row is touched.
    if (tenPhanThuong.size() != newSX.size() || soLuongPhanThuong.size() != newSX.size()) {
        Log::Error("Lucky box ", typeBox, ": the prize rows disagree (", tenPhanThuong.size(), " keys, ",
                   soLuongPhanThuong.size(), " amounts, ", newSX.size(), " weights); only the common rows are used");
        soluong = static_cast<int>(std::min({tenPhanThuong.size(), soLuongPhanThuong.size(), newSX.size()}));
        newSX.resize(static_cast<size_t>(soluong));
    }
    count.assign(static_cast<size_t>(soluong), 0);
    // Must run before the weights are seeded and summed: it zeroes closed rows in newSX, which
    // keeps them out of both the deck and tong.
    KiemTra();
    // Only missing weights are written, so a partly used deck carries on where it stood.
    for (int i = 0; i < soluong; ++i)
        if (!Store::HasKey(WeightKey(i)))
            Store::SetInt(WeightKey(i), Boiso * static_cast<int>(newSX[static_cast<size_t>(i)]));
    Congdon(newSX, congdon);
    float sum = 0;
    for (float w : newSX) sum += w;
    // With Boiso 2 and base weights 3 and 1, the deck holds 6 and 2 units and a cycle is 8 draws.
    tong = Boiso * static_cast<int>(sum);
    Congdon(nameOfProbability, congdon1);
    UpdateCount();
}

void OpenLuckyBox::KiemTra() {
    for (const Cap& c : kCaps) {
        if (c.row >= soluong) continue;
        const size_t row = static_cast<size_t>(c.row);
        if (Store::GetInt(tenPhanThuong[row]) > c.cap || Store::HasKey(c.ownedKey)) {
            newSX[row] = 0;
            Store::SetInt(WeightKey(c.row), 0);
        }
    }
}

// Weights 3, 0, 2 give the sums 0, 3, 3, 5. In Check, r = 3 skips row 1, whose range is empty, and
// lands on row 2, so a closed row can't be drawn.
void OpenLuckyBox::Congdon(const std::vector<float>& source, std::vector<float>& sums) {
    sums.assign(source.size() + 1, 0.0f);
    for (size_t i = 0; i < source.size(); ++i) sums[i + 1] = sums[i] + source[i];
}

void OpenLuckyBox::Congdon(const std::string& prefix, std::vector<float>& sums) const {
    sums.assign(static_cast<size_t>(soluong) + 1, 0.0f);
    for (int i = 0; i < soluong; ++i)
        sums[static_cast<size_t>(i) + 1] =
            sums[static_cast<size_t>(i)] + static_cast<float>(std::max(0, Store::GetInt(prefix + std::to_string(i))));
}

int OpenLuckyBox::Check(float r, const std::vector<float>& sums) {
    for (size_t i = 0; i + 1 < sums.size(); ++i)
        if (sums[i] <= r && r < sums[i + 1]) return static_cast<int>(i);
    return -1;
}

// Rows closed by KiemTra have a base weight of 0, so a refill does not reopen them.
void OpenLuckyBox::Refill() {
    Store::SetInt(nameOfTime, 0);
    for (int i = 0; i < soluong; ++i)
        Store::SetInt(WeightKey(i), Boiso * static_cast<int>(newSX[static_cast<size_t>(i)]));
}

int OpenLuckyBox::CickRD() {
    Build();
    // Summed again for each draw, since the previous draw changed the stored weights. The result
    // holds at least the leading 0, so back() is valid even with no rows.
    Congdon(nameOfProbability, congdon1);
    // A deck whose cycle is used up (a cap closed a row mid-cycle, or the cycle was shortened
    // since the counter was stored) is refilled first, so a paid draw always finds a row.
    if (Store::GetInt(nameOfTime) >= tong || congdon1.back() <= 0) {
        Refill();
        Congdon(nameOfProbability, congdon1);
    }
    const float total = congdon1.empty() ? 0.0f : congdon1.back();
    int row = -1;
    if (total > 0) {
        float r = Random::value() * total;
        // Check excludes the upper bound, so an r equal to total would match no row; it is moved
        // to the float just below.
        if (r >= total) r = std::nextafter(total, 0.0f);
        row = Check(r, congdon1);
        if (row >= 0) Ham(row);
    } else {
        Log::Error("Lucky box ", typeBox, ": every prize row is closed; the draw finds nothing");
    }
    const int drawn = Store::GetInt(nameOfTime) + 1;
    Store::SetInt(nameOfTime, drawn);
    Log::Debug("SoluongMohop   ", nameOfTime, "   ", drawn);
    if (drawn >= tong) Refill();
    Congdon(nameOfProbability, congdon1);
    UpdateCount();
    return row;
}

// The order matters. The prize is paid before KiemTra, so a counter that has just passed its cap
// closes the row at once. The unit is taken off before KiemTra too, otherwise a row just set to 0
// would drop to -1.
void OpenLuckyBox::Ham(int row) {
    const size_t i = static_cast<size_t>(row);
    ++count[i];
    Earn_gift::Earn(tenPhanThuong[i], soLuongPhanThuong[i]);
    if (Done_GameController* c = controller.get())
        if (FormTilleCoinAndGem* bar = c->formCoinGem.get()) bar->UpdateGold();
    Store::SetInt(WeightKey(row), Store::GetInt(WeightKey(row)) - 1);
    KiemTra();
    if (FormOpenBoxOrCard* opening = controller ? controller->formOpenBoxOrCard.get() : nullptr)
        opening->HieuUng(row, countGift, soLuongPhanThuong[i], CardOrBox::box);
}

void OpenLuckyBox::UpdateCount() {
    if (Alltext) {
        Transform& holder = Alltext->transform();
        for (int i = 0; i < soluong && i < holder.childCount(); ++i)
            if (Text* label = holder.GetChild(i)->gameObject().GetComponent<Text>())
                label->SetText(std::to_string(count[static_cast<size_t>(i)]));
    }
    if (so) so->SetText(std::to_string(Store::GetInt(nameOfTime)));
}

void OpenLuckyBox::Opening() {
    // The loop runs on the member countGift because Ham passes it on as the position of the draw,
    // 0 to 2. Open comes last, after all three results have been handed over.
    for (countGift = 0; countGift < kDraws; ++countGift) CickRD();
    countGift = 0;
    Dorv_Interface* services = Dorv_Interface::Current;
    if (services && typeBox >= 0 && typeBox < 5 && kOpenEvents[typeBox][0] != '\0')
        services->LogEventString(kOpenEvents[typeBox]);
    FormOpenBoxOrCard* opening = controller ? controller->formOpenBoxOrCard.get() : nullptr;
    if (opening) opening->STT = typeBox;
    const int used = Store::GetInt("gemUseForBox") + GemCanDung;
    Store::SetInt("gemUseForBox", used);
    if (services) services->LogEventInt("gemUseForBox", used);
    if (opening) opening->Open();
}

void OpenLuckyBox::RefreshScreen(bool videos) {
    FormLuckyBox* screen = UI ? UI->formLuckyBox.get() : nullptr;
    if (!screen) return;
    if (videos) screen->UpdateVideoBox();
    screen->UpdateLuckyBox();
}

int OpenLuckyBox::VideosWatched() const { return Store::GetInt(VideoKey()); }

// With GemCanDung 100 and PriceEachVideo 30, two videos leave a price of 40, and four would give
// -20, which becomes 0.
int OpenLuckyBox::GemPrice() const { return std::max(0, GemCanDung - VideosWatched() * PriceEachVideo); }

void OpenLuckyBox::KiemTraSLBox() {
    Build();
    if (Store::GetInt(nameOfCountBox) > 0) {
        Earn_gift::Earn(kOpenings, 1);
        Earn_gift::Earn(nameOfCountBox, -1);
        Opening();
    }
    RefreshScreen(false);
}

void OpenLuckyBox::OpenLuckyCountNormalBox() {
    Build();
    // Read before the video count is cleared below, since the price depends on it. Clearing the
    // count means the discount is spent with the purchase.
    const int price = GemPrice();
    // Checked where it is paid: nothing between this test and the payment changes the gems.
    if (Store::GetInt("gem") < price) {
        GameObject* panel = buymore2 ? buymore2.get() : (controller ? controller->buymore2.get() : nullptr);
        if (panel) panel->SetActive(true);
        return;
    }
    Earn_gift::Earn(kOpenings, 1);
    Earn_gift::Earn("gem", -price);
    Store::SetInt(VideoKey(), 0);
    Opening();
    RefreshScreen(true);
}

void OpenLuckyBox::ByVideo() {
    Build();
    ++openedByVideo;
    const int watched = VideosWatched() + 1;
    // With PriceBoxByVideo 3, the first two videos only raise the stored count, and the third sets
    // it back to 0 and opens the box.
    Store::SetInt(VideoKey(), watched);
    // A count stored before the video price was lowered still opens the box.
    if (watched >= PriceBoxByVideo) {
        Store::SetInt(VideoKey(), 0);
        Earn_gift::Earn(kOpenings, 1);
        Opening();
    }
    RefreshScreen(true);
}
