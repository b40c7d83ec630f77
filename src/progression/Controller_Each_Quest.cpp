/*
 * Keeps a quest row in step with the store and pays its prize. Activation redraws the row and
 * binds the claim and go buttons, each once. SetProgress copies the current stage's target, prize
 * and kind into fields; PressGet has Claimable re-read the store, then pays from those fields, so
 * a redraw has to come before a claim. After paying, the stored stage goes up by one and the row
 * is redrawn. The Goto methods hide the quest screen and open the form that TypeOfAchievement
 * leads to.
 */
#include "progression/Controller_Each_Quest.h"
#include "progression/watchtoEarnCoins.h"

#include <string>

#include "battle/Done_GameController.h"
#include "foundation/Earn_gift.h"
#include "foundation/PopupPaper.h"
#include "leveldata/ImportXMLParent.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/store/Store.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/FormDailyTask.h"
#include "progression/FormFighter.h"
#include "progression/FormShopCoin.h"
#include "progression/FormLuckyBox.h"
#include "services/FB_Controller.h"
#include "screens/FormBoss.h"
#include "screens/FormCampaign.h"
#include "screens/FormEndless.h"
#include "screens/FormMenuHome.h"
#include "screens/FormTilleCoinAndGem.h"
#include "screens/ShowNoteAchievement.h"
#include "screens/UIcontroler.h"

using namespace platform;

namespace {

constexpr int kButtons = 1, kDescription = 2, kBar = 3, kLabel = 4, kMarkers = 5;
constexpr int kClaim = 0, kGo = 1, kCompleted = 2, kReward = 3, kBadge = 4;
// Written as the record of a time row whose wave has not been reached. Lower is better on those
// rows, so it fails against a target below it.
constexpr int kUnknownRecord = 100000;

// Gives null for a missing parent or an index outside the children, so lookups can be chained and
// a part that a row lacks is skipped.
GameObject* ChildAt(GameObject* o, int i) {
    if (!o || i < 0 || i >= o->transform().childCount()) return nullptr;
    return &o->transform().GetChild(i)->gameObject();
}

// SetAnh uses the same numbers to pick the icon, so a new kind has to be added in both places. An
// unknown kind gives null, and PressGet then credits nothing.
const char* KeyOfKind(int kind) {
    switch (kind) {
        case 1: return "gold";
        case 2: return "gem";
        case 3: return "CountNormalBox";
        case 4: return "CountEpicBox";
        default: return nullptr;
    }
}

std::string QuestKey(const char* family, int n) { return std::string(family) + std::to_string(n); }

}  // namespace

int Controller_Each_Quest::RecordWave(int quest) {
    switch (quest) {
        case 9: return 10;
        case 10: return 20;
        case 11: return 30;
        case 12: return 40;
        default: return 0;
    }
}

void Controller_Each_Quest::ChestBundle(int quest, std::vector<std::string>& keys, std::vector<int>& amounts) {
    switch (quest) {
        case 114: keys = {"gold"}; amounts = {750}; break;
        case 115: keys = {"gold", "gem"}; amounts = {2000, 2}; break;
        case 116: keys = {"CountNormalBox", "gem"}; amounts = {1, 4}; break;
        default: keys.clear(); amounts.clear(); break;
    }
}

GameObject* Controller_Each_Quest::Part(int child, int sub) const {
    GameObject* o = ChildAt(&gameObject(), child);
    return sub < 0 ? o : ChildAt(o, sub);
}

Text* Controller_Each_Quest::TextAt(int child, int sub, int subsub) const {
    GameObject* o = Part(child, sub);
    if (subsub >= 0) o = ChildAt(o, subsub);
    return o ? o->GetComponent<Text>() : nullptr;
}

void Controller_Each_Quest::Show(int child, int sub, bool on) const {
    if (GameObject* o = Part(child, sub)) o->SetActive(on);
}

Done_GameController* Controller_Each_Quest::Controller() const {
    return controler ? controler.get() : Done_GameController::Current;
}

// The two language lists are indexed by quest number and placed around the target, as in first +
// 50 + second. A number outside a list gives an empty half, so the bare target is still shown.
std::string Controller_Each_Quest::Half(const std::vector<std::string>& halves) const {
    return num_quest >= 0 && num_quest < static_cast<int>(halves.size()) ? halves[num_quest] : std::string();
}

void Controller_Each_Quest::OnActivate() {
    SetProgress();
    SetText();
    if (!isAddListen) {
        SetText();
        isAddListen = true;
        if (GameObject* claim = Part(kButtons, kClaim)) {
            Button* b = claim->GetComponent<Button>();
            if (!b) b = &claim->AddComponent<Button>();
            Ref<Controller_Each_Quest> self(this);
            b->onClick.AddListener([self] {
                if (self) self->PressGet();
            });
        }
    }
    // Binding is tried again on later activations until it succeeds. Types 2 and 3 get no handler
    // while level_name is below 1, so a row first shown at level 0 can still be wired on a later
    // showing.
    if (!goWired_) {
        void (Controller_Each_Quest::*go)() = nullptr;
        const int level = Store::GetInt("level_name");
        switch (TypeOfAchievement) {
            case 1: go = &Controller_Each_Quest::GotoCampaign; break;
            case 2: if (level >= 1) go = &Controller_Each_Quest::GotoBoss; break;
            case 3: if (level >= 1) go = &Controller_Each_Quest::GoToEndless; break;
            case 4: go = &Controller_Each_Quest::GotoLuckyWheel; break;
            case 5: go = &Controller_Each_Quest::GotoLuckyBox; break;
            case 6: go = &Controller_Each_Quest::GotoFighter; break;
            case 7: go = &Controller_Each_Quest::GotoFree; break;
            case 8: Log::Debug("Share FB bt"); break;
            default: break;
        }
        GameObject* button = Part(kButtons, kGo);
        if (go && button) {
            Button* b = button->GetComponent<Button>();
            if (!b) b = &button->AddComponent<Button>();
            Ref<Controller_Each_Quest> self(this);
            b->onClick.AddListener([self, go] {
                if (self) (self.get()->*go)();
            });
            goWired_ = true;
        }
    }
    if (isTime) {
        const int best = Store::GetInt("highscore200");
        const int wave = RecordWave(num_quest);
        // Runs after SetProgress and overrides its buttons. For quest 9 the wave is 10, so a best
        // of 8 or less puts the row on its go button, whatever the stored record says.
        if (wave > 0 && best <= wave - 2) {
            Show(kButtons, kClaim, false);
            Show(kButtons, kGo, true);
            Show(kButtons, kCompleted, false);
            Show(kBar, -1, false);
        }
    }
}

void Controller_Each_Quest::SetAnh(int kind) {
    GameObject* reward = Part(kButtons, kReward);
    Image* icon = reward ? reward->GetComponent<Image>() : nullptr;
    if (!icon) return;
    const char* sprite = nullptr;
    Vector2 size;
    switch (kind) {
        case 1: sprite = gold.c_str(); size = {40.6f, 48.0f}; break;
        case 2: sprite = Gem.c_str(); size = {57.4f, 46.2f}; break;
        case 3: sprite = nomalBox.c_str(); size = {40.6f, 48.0f}; break;
        case 4: sprite = CountEpicBox.c_str(); size = {40.6f, 48.0f}; break;
        default: return;
    }
    icon->sprite = sprite;
    RectTransform::Of(*reward).SetSizeDelta(size);
}

// Turns one marker on and the other two off, so the three states exclude each other. A daily task
// that is not a chest also has its badge hidden here.
void Controller_Each_Quest::Marker(int which) {
    for (int i = 0; i < 3; ++i) Show(kMarkers, i, i == which);
    if (isDailyTask && !IsMainDaiLyTask) Show(kButtons, kBadge, false);
}

void Controller_Each_Quest::Get() { Marker(0); }
void Controller_Each_Quest::UnGet() { Marker(1); }
void Controller_Each_Quest::Complete() { Marker(2); }

void Controller_Each_Quest::CheckLevel() {
    const int wave = RecordWave(num_quest);
    if (wave == 0) return;
    Text* progress = TextAt(kLabel, 0);
    if (Store::GetInt("highscore200") >= wave) {
        if (progress) progress->SetText(std::to_string(Store::GetInt(QuestKey("Q", num_quest))));
        return;
    }
    // Drawing the row writes to the store here: an earlier record is replaced, and Claimable reads
    // the same key. The field is set as well because SetProgress compares tuso right after this
    // call.
    Store::SetInt(QuestKey("Q", num_quest), kUnknownRecord);
    tuso = kUnknownRecord;
    if (progress) {
        progress->SetText(language ? language->Unknow : "?");
        if (num_quest == 9) progress->SetResizeTextForBestFit(true);
    }
}

void Controller_Each_Quest::SetProgress() {
    const int s = Store::GetInt(QuestKey("LVQ", num_quest));
    const int stages = static_cast<int>(mau.size());
    Text* description = TextAt(kDescription);
    const std::string first = language ? Half(language->Q) : std::string();
    const std::string second = language ? Half(language->Q2) : std::string();
    if (s >= 0 && s < stages) {
        mauso = mau[s];
        // The prize lists may be shorter than the target list: a missing amount becomes 0, and a
        // missing kind becomes 0, which has no key and no icon.
        tienthuong = s < static_cast<int>(tien.size()) ? tien[s] : 0;
        typePresent = s < static_cast<int>(TypeOfPresent.size()) ? TypeOfPresent[s] : 0;
        tuso = Store::GetInt(QuestKey("Q", num_quest));
        if (description) description->SetText(first + std::to_string(mauso) + second);
        Text* caption = TextAt(kLabel);
        if (isTime) {
            if (caption) caption->SetText(language ? language->YourTime : "");
            CheckLevel();
        } else {
            if (Text* progress = TextAt(kLabel, 0))
                progress->SetText(std::to_string(tuso) + "/" + std::to_string(mauso));
            // Progress 3 of 5 fills 0.6 of the bar; 7 of 5 is capped at full, though the text
            // still reads 7/5. A target of 0 counts as full, which avoids dividing by it.
            if (GameObject* fill = Part(kBar, 0))
                if (Image* image = fill->GetComponent<Image>())
                    image->fillAmount = mauso > 0 ? std::min(1.0f, static_cast<float>(tuso) / mauso) : 1.0f;
            if (caption) caption->SetText(language ? language->Progress : "");
        }
        Text* amount = TextAt(kButtons, kReward, 0);
        if (IsMainDaiLyTask) {
            // A chest pays its fixed bundle, so that is what it shows.
            std::vector<std::string> keys;
            std::vector<int> amounts;
            ChestBundle(num_quest, keys, amounts);
            std::string shown;
            // The first amount stands bare beside the icon and later ones name their kind: quest
            // 115 reads "2000 +2 gem" with the coin icon, quest 116 "1 +4 gem" with the normal
            // box.
            for (size_t i = 0; i < keys.size(); ++i) {
                if (i > 0) shown += " +" + std::to_string(amounts[i]) + (keys[i] == "gem" ? " gem" : " box");
                else shown = std::to_string(amounts[i]);
            }
            if (amount) amount->SetText(shown);
            SetAnh(keys.empty() ? 0 : keys[0] == "gold" ? 1 : keys[0] == "gem" ? 2 : 3);
        } else {
            if (amount) amount->SetText(std::to_string(tienthuong));
            SetAnh(typePresent);
        }
    }
    if (s < stages) {
        if (!isTime) {
            const bool ready = tuso >= mauso;
            Show(kButtons, kClaim, ready);
            Show(kButtons, kGo, !ready);
            Show(kButtons, kCompleted, false);
            Show(kBar, -1, true);
            Show(kLabel, -1, true);
            Show(kButtons, kReward, true);
            ready ? Get() : UnGet();
        } else if (tuso >= mauso) {
            // The comparison is reversed for time rows: reaching the target means the record is
            // still too slow. With a target of 60, records of 75 and 60 stay in progress and 59
            // can be claimed. The value CheckLevel stores for an unreached wave lands here too.
            Show(kButtons, kClaim, false);
            Show(kButtons, kGo, true);
            Show(kButtons, kCompleted, false);
            Show(kBar, -1, false);
            UnGet();
        } else if (Store::GetInt("highscore200") != 0) {
            Show(kButtons, kClaim, true);
            Show(kButtons, kGo, false);
            Show(kButtons, kCompleted, false);
            Show(kBar, -1, false);
            Get();
        }
        return;
    }
    // Every stage claimed.
    Show(kBar, -1, false);
    Show(kLabel, -1, false);
    Show(kButtons, kClaim, false);
    Show(kButtons, kGo, false);
    Show(kButtons, kCompleted, true);
    Show(kButtons, kReward, false);
    Complete();
    if (description) {
        if (!IsMainDaiLyTask) description->transform().SetLocalPosition(Vector3(3, 20, 0));
        // There is no current stage any more, so the finished row describes its last target. The
        // test covers a row without targets, where back() on the empty vector would be undefined.
        const int last = stages > 0 ? mau.back() : 0;
        description->SetText(first + std::to_string(last) + second);
    }
}

void Controller_Each_Quest::SetText() {
    auto set = [this](int button, const std::string& text) {
        if (Text* t = TextAt(kButtons, button, 0)) {
            t->SetText(text);
            t->SetResizeTextForBestFit(true);
        }
    };
    if (!language) return;
    set(kClaim, language->GetBtnAchie);
    set(kGo, IsMainDaiLyTask ? language->GetBtnAchie : isShare ? language->Share : language->GobtnAchie);
    set(kCompleted, language->CompletebtnAchie);
}

// Reads the store and not the fields, so it judges the state at the moment of the tap. A time row
// has to pass both tests: quest 10 needs a best wave of at least 20 and a record under the target.
bool Controller_Each_Quest::Claimable(int stage) const {
    if (stage < 0 || stage >= static_cast<int>(mau.size())) return false;
    const int progress = Store::GetInt(QuestKey("Q", num_quest));
    if (isTime) return progress < mau[stage] && Store::GetInt("highscore200") >= RecordWave(num_quest) &&
                       Store::GetInt("highscore200") != 0;
    return progress >= mau[stage];
}

void Controller_Each_Quest::PressGet() {
    Done_GameController* c = Controller();
    if (c) c->PlaySound(sound);
    const int s = Store::GetInt(QuestKey("LVQ", num_quest));
    // The button can outlive the state it was shown for (a reset, a second tap).
    if (!Claimable(s)) {
        Log::Info("Quest ", num_quest, ": nothing to claim at stage ", s);
        SetProgress();
        return;
    }
    std::vector<std::string> keys;
    std::vector<int> amounts;
    if (IsMainDaiLyTask) {
        ChestBundle(num_quest, keys, amounts);
    } else {
        if (isDailyTask) Show(kButtons, kBadge, false);
        // Kind and amount are the ones SetProgress last loaded. They are copied into the lists
        // before the refresh below, which overwrites both fields with the next stage's prize.
        if (const char* key = KeyOfKind(typePresent)) {
            keys = {key};
            amounts = {tienthuong};
        }
    }
    for (size_t i = 0; i < keys.size(); ++i) Earn_gift::Earn(keys[i], amounts[i]);
    if (c && !keys.empty()) c->HieuUngNhanTien(keys, amounts);
    // The stage moves on but the progress counter is not reset, so targets are running totals.
    // With targets 10 and 50 and progress 12, the row next shows 12/50; with progress 60 the
    // second stage can be claimed at once.
    Store::SetInt(QuestKey("LVQ", num_quest), s + 1);
    SetProgress();
    if (isDailyTask) {
        // A claimed daily task counts one point towards all three chests, whose rows read Q114,
        // Q115 and Q116 as their progress.
        for (int chest : {114, 115, 116}) Earn_gift::Earn(QuestKey("Q", chest), 1);
        if (UI && UI->formDailyTask) UI->formDailyTask->UpdateMainDailyTask();
    }
    if (ShowNoteAchievement::Current) ShowNoteAchievement::Current->ShowEnable();
    if (c && c->formCoinGem) c->formCoinGem->UpdateGold();
}

void Controller_Each_Quest::GotoCampaign() {
    if (Achievement) Achievement->SetActive(false);
    Done_GameController* c = Controller();
    if (c && c->formMenuHome) {
        c->formMenuHome->Open();
        c->formMenuHome->AutoSelect();
    }
}

void Controller_Each_Quest::GotoBoss() {
    // Tested before GotoCampaign so that a refused press leaves the quest screen open. The button
    // is bound from level 1, so at levels 1 to 3 a press does nothing and level 4 is the first to
    // pass.
    if (Store::GetInt("level_name") <= 3) return;
    GotoCampaign();
    PressBoss();
}

void Controller_Each_Quest::PressBoss() {
    Done_GameController* c = Controller();
    if (!c) return;
    if (c->formCampaign) c->formCampaign->Close();
    FormBoss* boss = UI && UI->formBoss ? UI->formBoss.get() : nullptr;
    if (boss) boss->Open();
    if (MainCamera) MainCamera->SetActive(true);
    if (c->formMenuHome) c->formMenuHome->Close();
}

void Controller_Each_Quest::GoToEndless() {
    // Same arrangement as GotoBoss with a higher limit: level 5 is refused, level 6 goes on.
    if (Store::GetInt("level_name") <= 5) return;
    GotoCampaign();
    PresEndless();
}

void Controller_Each_Quest::PresEndless() {
    Done_GameController* c = Controller();
    if (!c) return;
    if (c->formEndless) c->formEndless->Open();
    if (c->formCampaign) c->formCampaign->Close();
    // The row's own wave builder wins, and the controller's is the fallback. It runs even when
    // there is no endless form to open.
    ImportXMLParent* builder = xmlparent ? xmlparent.get() : c->thongtinwave2.get();
    if (builder) builder->XepRanDom();
    if (c->formEndless) c->formEndless->UpdateHighWave();
    if (MainCamera) MainCamera->SetActive(true);
}

void Controller_Each_Quest::GotoLuckyWheel() {
    if (Achievement) Achievement->SetActive(false);
    Done_GameController* c = Controller();
    if (c && c->formMenuHome) c->formMenuHome->Open();
    if (Lucky_Wheel) Lucky_Wheel->SetActive(true);
    if (watchtoEarnCoins* holder = watchtoEarnCoins::Current) holder->CheckFreeLuckyWheel();
}

void Controller_Each_Quest::GotoLuckyBox() {
    if (Achievement) Achievement->SetActive(false);
    if (UI && UI->formLuckyBox) UI->formLuckyBox->Open();
}

void Controller_Each_Quest::GotoFighter() {
    if (Achievement) Achievement->SetActive(false);
    if (UI && UI->formFighter) UI->formFighter->Open();
}

void Controller_Each_Quest::GotoFree() {
    if (Achievement) Achievement->SetActive(false);
    Done_GameController* c = Controller();
    if (c && c->formMenuHome) c->formMenuHome->Open();
    // The free rewards are a page of the coin shop: the shop opens on its tab.
    FormShopCoin* shop = UI ? UI->FormShopCoin_.get() : nullptr;
    // A result of -1 stands for no shop. With a negative tab the Free object is shown directly, so
    // the button still leads somewhere.
    const int tab = shop ? shop->TabOf(Free.get()) : -1;
    if (tab >= 0)
        shop->OpenTab(tab);
    else if (Free)
        Free->SetActive(true);
}

void Controller_Each_Quest::ShareFB() {
    if (FB_Controller::Current) FB_Controller::Current->shareGame();
}
