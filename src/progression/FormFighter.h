#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/FormBase.h"

namespace platform {
class ScrollSnap;
class Scrollbar;
}  // namespace platform
class FireAnim;
class UIcontroler;
class PopupPaper;

// The fighter hangar: owns, buys and upgrades the seven fighters. Each fighter has a level
// limit and a power, both starting at 10 and raised one step at a time with gold, gems or
// rewarded videos once enough campaign levels are cleared.
class FormFighter : public platform::Behaviour<FormFighter, FormBase> {
public:
    static constexpr int total_num_player = 7;
    static constexpr int kStartStat = 10;

    // One fighter's economy. A stat below its maximum is at step stat - 10.
    struct Strength_Player {
        int max_power = kStartStat;
        int max_LimitLv = kStartStat;
        std::vector<bool> isGemprice_limitlv;
        std::vector<bool> isGemPrice_power;
        std::vector<int> price_limitlv;
        std::vector<int> price_power;
        bool isBuyByGem = false;
        int priceGold = 0;
        int fistLvUpgradeLvMax = 0;
        int firstLvUpgradePower = 0;
        std::vector<int> CountVideoLimitLv;
        std::vector<int> CountVideoPower;
        std::vector<int> Basic_CP;  // by level limit - 10, up to and with the maximum
        float DameSkin = 0.0f;
        // Set by the load check; a record that failed it offers no purchase and no step.
        bool checked = false;
    };

    int showing_player = 0;
    std::vector<Strength_Player> strength_player = std::vector<Strength_Player>(total_num_player);
    std::array<int, total_num_player> levelToActiveFighter{};
    std::array<int, total_num_player> PriceVideoCoin{};
    int PriceVideoGem = 0;
    std::vector<std::string> nameFighter = std::vector<std::string>(total_num_player);

    std::array<bool, total_num_player> isEnoughtLimitLV{};
    std::array<bool, total_num_player> isEnoughtPower{};
    std::array<bool, total_num_player> isEnoughtToBuyFighter{};
    bool Step1 = false;
    bool Step2 = false;

    using ObjectRef = platform::Ref<platform::GameObject>;
    using TextRef = platform::Ref<platform::Text>;
    using ImageRef = platform::Ref<platform::Image>;
    std::array<ObjectRef, 4> NoteUpgrade;
    ObjectRef ILIMIT, IPOWER, NOTEBUYFIGHTER;
    std::array<ObjectRef, 2> TutorialStep;  // 0 on the power buttons, 1 on the level-limit buttons

    std::array<ObjectRef, total_num_player> typeplayer_mini, typeplayer_mini2, typeplayer_2_type, giamaybay;
    ObjectRef topPlayer, midPlayer, botPlayer;
    ObjectRef streng, buy_plane;
    TextRef priceGoldPlane;
    ImageRef BieuTuongMua;
    std::string Gold = "gold coin";
    std::string Gem = "gem";
    TextRef limitLv, power, price_limitLv, price_power, Price_Video_LimitLv, Price_Video_power, Fighter_CP, Total_CP;
    ImageRef ImageLimitLv, ImagePower;
    ObjectRef limitlv_image, power_image;
    ObjectRef upgrade_lv, upgrade_pow, maxbtn_lv, maxbtn_pow;
    ObjectRef Previous, Next;
    platform::Ref<platform::ScrollSnap> chosenByDrag;
    platform::Ref<platform::Scrollbar> Fighter_Bar;
    platform::Ref<FireAnim> fireanim;
    ObjectRef imagePlane;
    ObjectRef BackGroundFighter;
    platform::Ref<UIcontroler> uIcontroler;
    platform::Ref<PopupPaper> language;

    FormFighter();

    void Open() override;
    void Close() override;

    // The first-run defaults: level limit and power 10 where missing, the first three fighters
    // owned.
    void SetSpace_buy();
    // Redraws the screen for the fighter on show.
    void OpenPlayer();

    void NextPlayer();
    void PreviousPlayer();
    void ChosenPlayer(int a);
    void MoveByDrag();
    void MoveBarFighter(platform::Vector2 a);

    void BuyByGold();
    void Upgrade_limitlv();
    void Upgrade_power();
    // Ask for a rewarded video toward the next step (reward ids 11 and 10).
    void BeforeCheckUpgradeLimitLv();
    void BeforeCheckUpgradePower();
    // The video rewards; each counts only for the request that asked for it.
    void Upgrade_LimitLV_By_Video();
    void Upgrade_power_By_Video();

    // Fighter `NoFighter`'s damage stat; read for every bullet, so it builds no key.
    float GetDameFighter(int NoFighter) const { return StoredPower(NoFighter); }
    static float StoredPower(int fighter);
    void CheckShowNoteUpgrade();

    // The campaign levels a step from `stat` needs.
    int GateLimitLv(int fighter, int stat) const;
    int GatePower(int fighter, int stat) const;
    // The step index of the fighter's next step, or -1 when none is offered (at the maximum,
    // or the record lacks the step).
    int OfferedLimitStep(int fighter) const;
    int OfferedPowerStep(int fighter) const;
    // What the next step costs now, as shown and as charged.
    int LimitPrice(int fighter, int step) const;
    int PowerPrice(int fighter, int step) const;
    // Whether the upgrade button would take the fighter's next step now: offered, owned, its
    // campaign gate passed and its price on hand.
    bool StepOpen(int fighter, bool limit) const;

    // Checks a record's list lengths against its maxima; logs a bad one with its fighter and
    // file and marks it so that it offers nothing.
    bool CheckRecord(int fighter, const std::string& file);

    int ShowCP_Fighter(int a) const;
    int Total_CP_int() const;

private:
    // The step a video was asked for; a completion counts once and only for it.
    struct VideoRequest {
        int fighter = 0;
        int step = 0;
        bool limit = false;
    };
    std::optional<VideoRequest> videoRequest_;

    void MovePlayer(int a);
    void PriceOfPlane();
    void Show_strength();
    void ShowStep(bool limit);
    void CheckToUpgradePower();
    void CheckToUpgradeLimitLv();
    void CheckToBuyFighter();
    void notification();
    void CheckToShowNote();
    void ReadinessPass();
    void AfterUpgradeButton(bool limit);
    void UpgradeByCurrency(bool limit);
    void BeforeVideo(bool limit);
    void StepByVideo(bool limit);
    void LockPopup(const std::string& text);
    void NotEnough(bool gem);
    void Sound(const char* which);
};
