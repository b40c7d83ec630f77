/*
 * Switches the shop between its tab pages and hides the fighter hangar while the shop covers it.
 * Press_three_btn does the hiding and records it in Type; Dong, run from Close, reads that record
 * to bring the hangar back. hienmuacoin follows opening and closing for code outside the shop.
 */
#include "progression/FormShopCoin.h"

#include "battle/Done_GameController.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "progression/FormFighter.h"
#include "screens/UIcontroler.h"

using namespace platform;

namespace {

void Show(const Ref<GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}

void ShowChild(const Ref<GameObject>& row, int i, bool shown) {
    if (!row) return;
    if (Transform* child = row->transform().GetChild(i)) child->gameObject().SetActive(shown);
}

}  // namespace

Done_GameController* FormShopCoin::Controller() const {
    // The assigned controller wins; the current one stands in when none is set.
    return controller ? controller.get() : Done_GameController::Current;
}

void FormShopCoin::ClickSound() {
    if (Done_GameController* c = Controller()) c->PlaySound(c->click);
}

void FormShopCoin::OnCreate() {
    FormBase::OnCreate();
    hienmuacoin = true;
}

void FormShopCoin::Open() {
    FormBase::Open();
    hienmuacoin = true;
}

void FormShopCoin::Close() {
    FormBase::Close();
    // Must come before Dong. Selecting a tab can itself hide an active hangar and set Type, and
    // Dong then undoes that; the other way round the hangar would stay hidden.
    Press_three_btn(0);
    ClickSound();
    Dong();
    if (Done_GameController* c = Controller()) c->ShowAdsOnBack();
    hienmuacoin = false;
}

void FormShopCoin::Press_three_btn(int a) {
    if (a < 0 || a >= kTabs) {
        Log::Warning("Coin shop: there is no tab ", a);
        return;
    }
    ClickSound();
    for (int i = 0; i < kTabs; ++i) {
        Show(threeGroupCoinShop[static_cast<size_t>(i)], i == a);
        // The two rows are complementary: for tab 2, child 2 is off in the first row and on in the
        // second.
        ShowChild(groupBtnCoinShop, i, i != a);
        ShowChild(groupBTNCoinShop2, i, i == a);
    }
    tabGroup = a;
    FormFighter* hangar = uIcontroler ? uIcontroler->formFighter.get() : nullptr;
    // Type is set only when the hangar was really visible. Later tab presses find it hidden and
    // leave the record as it is.
    if (hangar && hangar->gameObject().activeInHierarchy()) {
        hangar->gameObject().SetActive(false);
        Type = 1;
    }
}

void FormShopCoin::Dong() {
    // One active title is enough to bring back the shared one.
    for (const auto& title : Giulaitieude)
        if (title && title->activeSelf()) {
            Show(dungchungTieuDeCoinGem, true);
            break;
        }
    if (Type == 1) {
        Show(Fighter, true);
        // Cleared so that a later closing does not show a hangar the shop did not hide.
        Type = 0;
    }
    if (BuyGemSpaw && BuyGemSpaw->activeSelf()) BuyGemSpaw->SetActive(false);
}

void FormShopCoin::OpenTab(int a) {
    // Opened first; the tab press then replaces whichever page was showing.
    Open();
    Press_three_btn(a);
}

int FormShopCoin::TabOf(const GameObject* page) const {
    for (int i = 0; i < kTabs; ++i)
        if (page && threeGroupCoinShop[static_cast<size_t>(i)].get() == page) return i;
    return -1;
}
